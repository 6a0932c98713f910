// The message queue: posted messages, quit, backend input, paints and timers, in that order.
#include <algorithm>
#include <cerrno>

#include "platform/detail/platform_state.h"
#include "platform/keys.h"
#include "platform/messages.h"

namespace plat {

namespace {

// Supplies the program's message loop. GetMessage and PeekMessage both draw from TakeReady; when
// it has nothing, GetMessage waits through the backend's idle function or a short real sleep and
// tries again, while PeekMessage returns at once. Taking a key message updates the shared key
// table, from which TranslateMessage works out the character, so a key down should be translated
// before the next message is taken. DispatchMessage then calls the window's procedure. Timers are
// kept as deadlines on the NowMs clock and become messages only when taken.
bool TakePosted(PlatformState& s, Message* out) {
  while (!s.queue.empty()) {
    Message msg = s.queue.front();
    s.queue.pop_front();
    // A window destroyed after the post takes its messages with it.
    if (msg.window != nullptr && LiveWindow(msg.window) == nullptr) continue;
    *out = msg;
    return true;
  }
  return false;
}

bool TakePaint(PlatformState& s, Message* out) {
  for (auto& window : s.windows) {
    if (window->destroyed || !window->paintDue) continue;
    // Cleared here, not by validation, so a procedure that never validates cannot loop.
    window->paintDue = false;
    *out = Message{window.get(), kMsgPaint, 0, 0};
    return true;
  }
  return false;
}

bool TakeTimer(PlatformState& s, Message* out) {
  std::uint64_t now = NowMs();
  Timer* due = nullptr;
  for (auto& timer : s.timers) {
    // Picks the earliest deadline; on a tie the timer nearer the front of the list wins.
    if (timer.deadline <= now && (due == nullptr || timer.deadline < due->deadline)) due = &timer;
  }
  if (due == nullptr) return false;
  // At most one message per timer is ever pending: periods missed while the program was busy
  // are dropped, and the timer keeps its phase.
  const std::uint64_t missed = (now - due->deadline) / due->period;
  // With period 100, deadline 200 and now 450, two further periods were missed and the deadline
  // becomes 500. SetTimer keeps the period at 1 or more, so the division cannot be by zero.
  due->deadline += (missed + 1) * due->period;
  *out = Message{due->window, kMsgTimer, due->id, 0};
  return true;
}

// The table follows messages as they are taken, not as they are posted, so a key still waiting in
// the queue does not count as down. Codes of 256 and above have no entry.
void NoteKeyState(PlatformState& s, const Message& msg) {
  if (msg.message != kMsgKeyDown && msg.message != kMsgKeyUp) return;
  if (msg.wParam < 256) s.keyDown[msg.wParam] = msg.message == kMsgKeyDown;
}

// Posted messages, the quit message, backend input, paints, due timers.
bool TakeReady(PlatformState& s, Message* msg) {
  if (TakePosted(s, msg)) return true;
  if (s.quitPosted) {
    // The quit message is delivered once for each request.
    s.quitPosted = false;
    *msg = Message{nullptr, kMsgQuit, static_cast<WParam>(s.quitCode), 0};
    return true;
  }
  if (s.ops->pollInput != nullptr) {
    s.ops->pollInput();
    if (TakePosted(s, msg)) return true;
  }
  return TakePaint(s, msg) || TakeTimer(s, msg);
}

}  // namespace

int GetMessage(Message* out) {
  PlatformState& s = State();
  Message msg;
  for (;;) {
    // Tested on every turn, because idle may set stuck when a script has run out; the loop then
    // ends with a quit message.
    if (!s.started || s.stuck) {
      msg = Message{nullptr, kMsgQuit, 0, 0};
      break;
    }
    if (TakeReady(s, &msg)) break;
    if (s.ops->idle != nullptr) {
      s.ops->idle(NextTimerDeadline());
    } else {
      std::uint64_t next = NextTimerDeadline();
      std::uint64_t now = NowMs();
      // Sleeps at most 10 ms, so backend input that arrives meanwhile is soon polled: a timer 4 ms
      // away gives 4, one 500 ms away gives 10.
      RealSleepMs(next == UINT64_MAX ? 10 : static_cast<unsigned>(std::min<std::uint64_t>(next - now, 10)));
    }
  }
  NoteKeyState(s, msg);
  if (out != nullptr) *out = msg;
  return msg.message == kMsgQuit ? 0 : 1;
}

// Takes the message off the queue. It never calls idle, so a loop that only peeks does not advance
// the headless script or its clock. A quit message returns 1 here, not 0 as from GetMessage.
int PeekMessage(Message* out) {
  PlatformState& s = State();
  Message msg;
  if (!s.started || s.stuck || !TakeReady(s, &msg)) return 0;
  NoteKeyState(s, msg);
  if (out != nullptr) *out = msg;
  return 1;
}

// Queues the character of a key down, using the Shift and Ctrl states noted so far. A second call
// for the same message would queue a second character.
int TranslateMessage(const Message& msg) {
  if (msg.message != kMsgKeyDown) return 0;
  int c = KeyCharacter(static_cast<int>(msg.wParam), IsKeyDown(kVkShift) != 0, IsKeyDown(kVkControl) != 0);
  if (c == 0) return 0;
  // Ahead of whatever is queued, so the character follows its key down at once.
  State().queue.push_front(Message{msg.window, kMsgChar, static_cast<WParam>(c), msg.lParam});
  return 1;
}

LResult DispatchMessage(const Message& msg) {
  Window* window = LiveWindow(msg.window);
  if (window == nullptr || window->proc == nullptr) return 0;
  return window->proc(window, msg.message, msg.wParam, msg.lParam);
}

// Calls the procedure before returning, past the queue, so a key message sent this way does not
// change the key table.
LResult SendMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  return DispatchMessage(Message{window, message, wParam, lParam});
}

void PostMessage(WindowHandle window, std::uint32_t message, WParam wParam, LParam lParam) {
  PostInput(Message{window, message, wParam, lParam});
}

// Messages are dropped silently before the platform has started or when their window is gone; one
// with no window is accepted.
void PostInput(const Message& msg) {
  PlatformState& s = State();
  if (!s.started) return;
  if (msg.window != nullptr && LiveWindow(msg.window) == nullptr) return;
  s.queue.push_back(msg);
}

// Sets a flag instead of queueing, so messages already posted are delivered first. A second call
// before delivery replaces the exit code.
void PostQuitMessage(int exitCode) {
  PlatformState& s = State();
  s.quitPosted = true;
  s.quitCode = exitCode;
}

int SetTimer(WindowHandle window, std::uintptr_t id, std::uint32_t periodMs) {
  PlatformState& s = State();
  if (LiveWindow(window) == nullptr) {
    s.lastError = EINVAL;
    return 0;
  }
  // A zero period would fire on every wait without the clock moving.
  std::uint32_t period = std::max<std::uint32_t>(periodMs, 1);
  std::uint64_t deadline = NowMs() + period;
  // The same window and id restart the existing timer, counting the new period from now, instead
  // of adding a second one.
  for (auto& timer : s.timers) {
    if (timer.window == window && timer.id == id) {
      timer.period = period;
      timer.deadline = deadline;
      return 1;
    }
  }
  s.timers.push_back(Timer{window, id, period, deadline});
  return 1;
}

// Since a tick becomes a message only when taken, none is left in the queue after the timer is
// removed.
int KillTimer(WindowHandle window, std::uintptr_t id) {
  PlatformState& s = State();
  auto it = std::find_if(s.timers.begin(), s.timers.end(),
                         [&](const Timer& t) { return t.window == window && t.id == id; });
  if (it == s.timers.end()) {
    s.lastError = EINVAL;
    return 0;
  }
  s.timers.erase(it);
  return 1;
}

// UINT64_MAX means no timer is set; GetMessage and HeadlessIdle test for it.
std::uint64_t NextTimerDeadline() {
  std::uint64_t next = UINT64_MAX;
  for (const auto& timer : State().timers) next = std::min(next, timer.deadline);
  return next;
}

std::uint64_t NowMs() {
  const BackendOps* ops = State().ops;
  return ops != nullptr && ops->now != nullptr ? ops->now() : RealNowMs();
}

int IsKeyDown(int virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  return State().keyDown[virtualKey] ? 1 : 0;
}

void SetTimedPauseDepth(int depth) { State().timedPauseDepth = depth < 0 ? 0 : depth; }

void SetKeyPollWanted(int wanted) { State().keyPollWanted = wanted != 0; }

}  // namespace plat
