// Window messages, the message queue and timers: what the engine's loops wait on.
#pragma once
#include <cstdint>

namespace plat {

struct Window;
using WindowHandle = Window*;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// Message numbers are the design's own (they match what its handlers test for).
enum MessageId : std::uint32_t {
  kMsgNull = 0x0000,
  kMsgDestroy = 0x0002,
  kMsgSetFocus = 0x0007,
  kMsgKillFocus = 0x0008,
  kMsgPaint = 0x000F,
  kMsgClose = 0x0010,
  kMsgQuit = 0x0012,
  kMsgKeyDown = 0x0100,
  kMsgKeyUp = 0x0101,
  kMsgChar = 0x0102,
  kMsgTimer = 0x0113,
};

struct Message {
  WindowHandle window = nullptr;  // nullptr for thread messages (quit)
  std::uint32_t message = kMsgNull;
  WParam wParam = 0;
  LParam lParam = 0;
};

// Waits for the next message. Returns 0 when it is the quit message (wParam holds the
// exit code), else 1. Order: posted messages, the quit message, backend input, paints,
// due timers; with nothing to do it blocks (real clock) or lets the headless script act.
int GetMessage(Message* out);

// The next message when one is ready (posted, quit, backend input, paint, due timer), without
// waiting and without letting the headless script act: 1 and *out, else 0.
int PeekMessage(Message* out);

// A key down whose key makes a character puts a character message at the front of the
// queue (US layout; Shift for case and symbols; Ctrl+letter 1..26). Returns 1 when it did.
int TranslateMessage(const Message& msg);

// Calls the window procedure of msg.window; 0 for a message without a live window.
LResult DispatchMessage(const Message& msg);

// Calls the window procedure at once, without the queue.
LResult SendMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);

void PostMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam);
void PostQuitMessage(int exitCode);

// Timers by (window, id): a timer message every period ms, delivered by GetMessage; at most
// one is pending per timer, so periods missed while nobody waited are dropped.
// Setting an existing (window, id) restarts it with the new period (0 counts as 1 ms). 1/0.
int SetTimer(WindowHandle window, std::uintptr_t id, std::uint32_t periodMs);
int KillTimer(WindowHandle window, std::uintptr_t id);  // 0 when there is no such timer

// Milliseconds of the platform clock: real time, or the virtual clock of the headless backend.
std::uint64_t NowMs();

// Key state as of the last key message taken by GetMessage (the thread's view, as Windows has it).
int IsKeyDown(int virtualKey);

// The shell tells the platform while a timed pause runs: the headless script then lets the
// clock jump to the next timer instead of taking its next input step.
void SetTimedPauseDepth(int depth);
// The shell tells the platform that a timed pause of ms begins (the headless backend's pause
// hook sees it).
void NotifyTimedPause(unsigned ms);
// The input object tells the platform while a non-blocking key poll waits for its key (the
// flight and orbit loops poll between timed pauses): the headless script then takes its
// next input step during a timed pause too, as a player types while the loop sleeps.
void SetKeyPollWanted(int wanted);

}  // namespace plat
