// The nested message pumps, the timed wait, the game timer and the quit flag.
#include "framework/shared_buffers.h"
#include "framework/shell.h"
#include "framework/shell_state.h"
#include "platform/system.h"

namespace {
// Windows never runs a timer faster than this; a 0 ms pause still yields once.
constexpr unsigned kMinimumTimerMs = 10;
constexpr int kMaxServedMessages = 64;
}  // namespace

int APumpMessage() {
  plat::Message msg;
  for (;;) {
    if (plat::GetMessage(&msg) == 0) {
      AQuit();
      return 1;
    }
    if (msg.window != Shell().mainWindow || msg.window == nullptr) continue;
    plat::TranslateMessage(msg);
    plat::DispatchMessage(msg);
    return 1;
  }
}

int AServeMessages() {
  ShellState& shell = Shell();
  plat::WindowHandle main = shell.mainWindow;
  if (!main) return 1;
  plat::Message msg;
  // Bounded: a timer that is always due cannot hold the caller here.
  for (int served = 0; served < kMaxServedMessages && plat::PeekMessage(&msg); ++served) {
    if (msg.message == plat::kMsgQuit) {
      AQuit();
      return 1;
    }
    if (msg.window != main) continue;
    const bool key = msg.message == plat::kMsgKeyDown || msg.message == plat::kMsgKeyUp || msg.message == plat::kMsgChar;
    // A key seen as during a timed pause: the input object keeps its state, the key is dropped.
    if (key) {
      ++shell.sleepDepth;
      plat::SetTimedPauseDepth(shell.sleepDepth);
    }
    plat::DispatchMessage(msg);
    if (key) {
      --shell.sleepDepth;
      plat::SetTimedPauseDepth(shell.sleepDepth);
    }
  }
  return 1;
}

int ASleep(unsigned milliseconds) {
  ShellState& shell = Shell();
  plat::WindowHandle main = shell.mainWindow;
  unsigned period = milliseconds < kMinimumTimerMs ? kMinimumTimerMs : milliseconds;
  if (!plat::SetTimer(main, kSleepTimerId, period)) return 0;
  ++shell.sleepDepth;
  plat::SetTimedPauseDepth(shell.sleepDepth);
  plat::NotifyTimedPause(period);
  auto leave = [&shell] {
    --shell.sleepDepth;
    plat::SetTimedPauseDepth(shell.sleepDepth);
  };
  plat::Message msg;
  while (plat::GetMessage(&msg) != 0) {
    if (msg.message == plat::kMsgTimer && msg.window == main && msg.wParam == kSleepTimerId) {
      leave();
      if (!plat::KillTimer(main, kSleepTimerId)) {
        SetLastErrorText("ERROR (ASleep): Failed to kill timer");
        return 0;
      }
      return 1;
    }
    plat::TranslateMessage(msg);
    plat::DispatchMessage(msg);
  }
  leave();
  plat::KillTimer(main, kSleepTimerId);
  AQuit();
  return 1;
}

int AGetSleepDepth() { return Shell().sleepDepth; }

int ASleepBlocking(unsigned milliseconds) {
  plat::SleepBlocking(milliseconds);
  return 1;
}

int AStartGameTimer(unsigned milliseconds) {
  return plat::SetTimer(Shell().mainWindow, kGameTimerId, milliseconds) ? 1 : 0;
}

int AStopGameTimer() { return plat::KillTimer(Shell().mainWindow, kGameTimerId) ? 1 : 0; }

void AQuit() {
  plat::PostQuitMessage(0);
  Shell().quitting = 1;
}

int AIsQuitting() { return Shell().quitting; }
