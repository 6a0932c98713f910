// The main window: its class, creation, procedure, message handler and paint routines.
#include <cstdio>

#include "framework/message_handler.h"
#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "framework/shell_state.h"
#include "platform/window.h"

// The state is built on the first call, so code that runs before main can use it as well.
ShellState& Shell() {
  static ShellState state;
  return state;
}

// Overwrites the pointers without destroying the window or the application object; whoever needs
// them released must do that first.
void ResetShellState() { Shell() = ShellState(); }

void ASetMessageHandler(CMessageHandler* handler) { Shell().handler = handler; }

// The handler is looked up for each message, so a change by ASetMessageHandler counts from the
// next one. The default procedure runs when no handler is set or when HandleMessage returns false,
// and a result written by a handler that declined is dropped.
plat::LResult AWindowProc(plat::WindowHandle window, std::uint32_t message, plat::WParam wParam,
                          plat::LParam lParam) {
  if (CMessageHandler* handler = Shell().handler) {
    plat::LResult result = 0;
    if (handler->HandleMessage(window, message, wParam, lParam, &result)) return result;
  }
  return plat::DefWindowProc(window, message, wParam, lParam);
}

int CreateWindow(void* /*instance*/, const char* className, const char* title, int whiteBackground,
                 int fullScreen, int width, int height, plat::WindowHandle* windowOut) {
  // A class is registered once per name. A later window of the same class skips this, and its
  // whiteBackground value then has no effect.
  if (!plat::ClassExists(className) && !plat::RegisterWindowClass(className, AWindowProc, whiteBackground)) {
    char reason[256];
    AFormatLastError(reason, sizeof reason);
    SetLastErrorText("ERROR (CreateWindow): Could not create class (%s)", reason);
  }
  plat::WindowHandle window = plat::CreateWindow(className, title, fullScreen, width, height);
  if (!window) {
    SetLastErrorText("ERROR (CreateWindow): Could not create window");
    return 0;
  }
  if (windowOut) *windowOut = window;
  return 1;
}

int ACreateMainWindow(int whiteBackground, int fullScreen, int width, int height) {
  plat::WindowHandle window = nullptr;
  if (!CreateWindow(Shell().instance, kMainWindowClass, kMainWindowTitle, whiteBackground, fullScreen,
                    width, height, &window))
    return 0;
  // Set only after success, so a failed attempt keeps the earlier handle. While the window is
  // being created, AGetMainWindow still gives the old value.
  Shell().mainWindow = window;
  return 1;
}

plat::WindowHandle AGetMainWindow() { return Shell().mainWindow; }

int AGetClientSize(int* width, int* height) {
  // Read into locals first, so a failed query leaves the caller's values as they were.
  int w = 0, h = 0;
  if (!plat::GetClientSize(Shell().mainWindow, &w, &h)) return 0;
  if (width) *width = w;
  if (height) *height = h;
  return 1;
}

int AGetScreenSize(int* width, int* height) {
  int w = 0, h = 0;
  plat::GetScreenSize(&w, &h);
  if (width) *width = w;
  if (height) *height = h;
  return 1;
}

// Each APumpMessage waits until it has dispatched one message of the main window or met the quit
// message, so this call can block. The second one comes after the invalidation so that the repaint
// it asks for can be served here.
int ARedrawWindow() {
  APumpMessage();
  plat::InvalidateWindow(Shell().mainWindow);
  APumpMessage();
  return 1;
}

// Calls the procedure directly instead of queueing a message, so the handler has finished painting
// when this returns.
void ASendPaint() { AWindowProc(Shell().mainWindow, plat::kMsgPaint, 0, 0); }

void AValidatePaint() { plat::ValidateWindow(Shell().mainWindow); }
