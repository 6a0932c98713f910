// The caret: one per program, owned by a window, drawn by the backend over the surface
// (never into it). Created hidden: each HideCaret needs a ShowCaret to undo it.
#pragma once

#include "platform/messages.h"

namespace plat {

int CreateCaret(WindowHandle window, int width, int height);  // replaces an existing caret
int DestroyCaret();                                           // 0 when there is none
int SetCaretPos(int x, int y);
int ShowCaret(WindowHandle window);  // 0 when there is no caret of that window
int HideCaret(WindowHandle window);

struct CaretState {
  WindowHandle window = nullptr;  // nullptr: no caret
  int x = 0, y = 0, width = 0, height = 0;
  int hideCount = 0;
  bool Visible() const { return window != nullptr && hideCount == 0; }
};
CaretState GetCaretState();

}  // namespace plat
