// The console layer's module state, its binding to the display and input object, and output.
#include "framework/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "framework/shared_buffers.h"
#include "framework/text_display.h"
#include "framework/text_input.h"

namespace {

// The one set of bindings that the free functions below share. A null display makes the print
// functions return 0.
struct ConsoleState {
  CTextDisplay* display = nullptr;  // not owned
  CTextInput* input = nullptr;      // not owned
  int inputMode = 0;                // 0 until the configuration sets it
  char inputBuffer[kInputBufferSize] = {};
};

// Built on the first call, so the state is ready even when other static initialisation uses the
// console.
ConsoleState& State() {
  static ConsoleState state;
  return state;
}

// Formats into the message buffer, cut to its size. Through a local copy, so that an argument
// that is the message buffer itself is read whole before it is overwritten.
const char* FormatMessageText(const char* format, va_list args) {
  char text[kMessageBufferSize];
  std::vsnprintf(text, sizeof text, format, args);
  char* buffer = GetMessageBuffer();
  std::memcpy(buffer, text, sizeof text);
  return buffer;
}

}  // namespace

int SetConsoleInput(CTextInput* input) {
  State().input = input;
  // The display comes along with the input, so a null input also unbinds the display.
  State().display = input ? input->GetDisplay() : nullptr;
  return 1;
}

int SetConsoleDisplay(CTextDisplay* display) {
  State().display = display;
  // The input must keep the same display as the prints, or its echo and the messages could part.
  if (State().input) State().input->SetDisplay(display);
  return 1;
}

int SwitchTextDisplay(CTextDisplay* display) {
  if (!display) return 0;
  CTextDisplay* old = State().display;
  // Switching to the current display must not blank it, so this returns before the old display is
  // touched.
  if (display == old) return 1;
  if (old) {
    old->DestroyCaret();
    old->Blank();
  }
  SetConsoleDisplay(display);
  display->CreateCaret();
  return 1;
}

CTextDisplay* GetTextDisplay() { return State().display; }
CTextInput* GetTextInput() { return State().input; }
char* GetInputBuffer() { return State().inputBuffer; }

int PrintMessage(const char* format, ...) {
  CTextDisplay* display = State().display;
  if (!display) return 0;
  // A null format still prints an empty line here, whereas PrintPrompt prints nothing for it.
  if (!format) return display->Print("", 1, 0);
  va_list args;
  va_start(args, format);
  const char* text = FormatMessageText(format, args);
  va_end(args);
  return display->Print(text, 1, 0);
}

int PrintPrompt(const char* format, ...) {
  CTextDisplay* display = State().display;
  if (!display || !format) return display ? 1 : 0;
  va_list args;
  va_start(args, format);
  const char* text = FormatMessageText(format, args);
  va_end(args);
  return display->Print(text, 0, 0);
}

int PrintMessageClipped(const char* format, ...) {
  CTextDisplay* display = State().display;
  if (!display) return 0;
  if (!format) return display->PrintClipped("", 1, 0);
  va_list args;
  va_start(args, format);
  const char* text = FormatMessageText(format, args);
  va_end(args);
  return display->PrintClipped(text, 1, 0);
}

// The text goes to the display directly: it is not formatted, nor cut to the message buffer's
// size.
int PrintText(const char* text) {
  CTextDisplay* display = State().display;
  return display ? display->Print(text, 1, 0) : 0;
}

int PrintLines(const char* text) {
  CTextDisplay* display = State().display;
  return display ? display->PrintLines(text) : 0;
}

int PrintChar(char c) {
  CTextDisplay* display = State().display;
  return display ? display->PrintChar(c) : 0;
}

int PrintNewLine() {
  CTextDisplay* display = State().display;
  return display ? display->NewLine() : 0;
}

int SetTextAutoPause(int flag) {
  CTextDisplay* display = State().display;
  return display ? display->SetAutoPause(flag) : 0;
}

int GetTextAutoPause() {
  CTextDisplay* display = State().display;
  return display ? display->GetAutoPause() : 0;
}

void SetInputMode(int mode) { State().inputMode = mode; }

// The configured mode overrides the caller's, and 1 is the fallback when both are 0. With 3
// configured, a request for 1 gives 3; with none configured, 0 gives 1.
int GetInputMode(int mode) {
  if (State().inputMode != 0) return State().inputMode;
  return mode != 0 ? mode : 1;
}

// Only the pointers are dropped; the display and input objects live on with their owners. The
// input buffer is emptied but keeps its address.
void ResetConsole() { State() = ConsoleState(); }
