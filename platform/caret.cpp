// The one caret of the program: its owner, place, size and hide count. Backends draw it.
#include "platform/caret.h"

#include <cerrno>

#include "platform/detail/platform_state.h"

namespace plat {

namespace {

// A null window stands for whichever window owns the caret.
bool OwnsCaret(WindowHandle window) {
  const CaretState& caret = State().caret;
  return caret.window != nullptr && (window == nullptr || window == caret.window);
}

int Fail() {
  State().lastError = EINVAL;
  return 0;
}

}  // namespace

int CreateCaret(WindowHandle window, int width, int height) {
  if (LiveWindow(window) == nullptr) return Fail();
  CaretState& caret = State().caret;
  caret = CaretState{};
  caret.window = window;
  caret.width = width;
  caret.height = height;
  caret.hideCount = 1;  // created hidden
  return 1;
}

int DestroyCaret() {
  CaretState& caret = State().caret;
  if (caret.window == nullptr) return Fail();
  caret = CaretState{};
  return 1;
}

int SetCaretPos(int x, int y) {
  CaretState& caret = State().caret;
  if (caret.window == nullptr) return Fail();
  caret.x = x;
  caret.y = y;
  return 1;
}

int ShowCaret(WindowHandle window) {
  if (!OwnsCaret(window)) return Fail();
  CaretState& caret = State().caret;
  if (caret.hideCount > 0) --caret.hideCount;
  return 1;
}

int HideCaret(WindowHandle window) {
  if (!OwnsCaret(window)) return Fail();
  ++State().caret.hideCount;
  return 1;
}

CaretState GetCaretState() { return State().caret; }

}  // namespace plat
