/*
 * Drives the headless message queue by posting, taking, translating and dispatching messages, and
 * checks their order, the key state, timers and window lifetime. The fixture makes one window
 * whose procedure logs into g_seen, while Next takes a single message and keeps GetMessage's
 * result. Time is virtual: scripted advances run as messages are taken, so a test queues its
 * script first and then drains it. Once the script and the pending messages are used up, a close
 * request arrives, which several tests use as the end mark.
 */
#include "platform/messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// Global because the window procedure is a free function with no fixture to write to; SetUp
// empties it for each test.
std::vector<plat::Message> g_seen;

// Records what it is sent and ignores close requests, so the window stays.
plat::LResult RecordingProc(plat::WindowHandle w, std::uint32_t m, plat::WParam wp, plat::LParam lp) {
  g_seen.push_back(plat::Message{w, m, wp, lp});
  return m == plat::kMsgClose ? 0 : plat::DefWindowProc(w, m, wp, lp);
}

class MessageQueueTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // Cleared before the window is made, so anything sent during creation would be logged. The
    // dispatch test counts exactly one entry and thus relies on creation sending nothing.
    g_seen.clear();
    window_ = MakeWindow(64, 32, RecordingProc);
    ASSERT_NE(window_, nullptr);
    plat::ValidateWindow(window_);  // the first paint of a new window is not under test
  }

  // Takes one message and leaves GetMessage's result in last_, which is 0 for a quit message and 1
  // for the others checked here.
  plat::Message Next() {
    plat::Message msg;
    last_ = plat::GetMessage(&msg);
    return msg;
  }

  plat::WindowHandle window_ = nullptr;
  int last_ = 1;
};

TEST_F(MessageQueueTest, OrderIsPostedThenQuitThenPaintThenTimer) {
  // The sources are set up in the reverse of the expected order, so plain arrival order cannot
  // pass for priority.
  plat::SetTimer(window_, 7, 5);
  plat::ScriptAdvance(5);
  plat::InvalidateWindow(window_);
  plat::PostQuitMessage(4);
  plat::PostMessage(window_, plat::kMsgKeyDown, 'A', 0);
  plat::PostMessage(window_, plat::kMsgKeyUp, 'A', 0);

  EXPECT_EQ(Next().message, plat::kMsgKeyDown);
  EXPECT_EQ(Next().message, plat::kMsgKeyUp);
  plat::Message quit = Next();
  // A quit message ends a normal loop by its 0 result, yet the message is still filled in, with
  // the exit code 4 in wParam.
  EXPECT_EQ(last_, 0);
  EXPECT_EQ(quit.message, plat::kMsgQuit);
  EXPECT_EQ(quit.wParam, 4u);
  plat::Message paint = Next();
  EXPECT_EQ(last_, 1);  // the quit message comes once per post
  EXPECT_EQ(paint.message, plat::kMsgPaint);
  EXPECT_EQ(paint.window, window_);
  plat::Message timer = Next();
  EXPECT_EQ(timer.message, plat::kMsgTimer);
  EXPECT_EQ(timer.wParam, 7u);
  EXPECT_EQ(plat::NowMs(), 5u);
}

TEST_F(MessageQueueTest, PaintsAreCoalescedAndHandedOutOnce) {
  plat::InvalidateWindow(window_);
  plat::InvalidateWindow(window_);
  plat::PostMessage(window_, plat::kMsgSetFocus, 0, 0);
  // Posted last but taken first, because paints wait for posted messages.
  EXPECT_EQ(Next().message, plat::kMsgSetFocus);
  EXPECT_EQ(Next().message, plat::kMsgPaint);
  // Not validated, yet no second paint: the script's closing request comes next.
  EXPECT_EQ(Next().message, plat::kMsgClose);

  plat::InvalidateWindow(window_);
  plat::ValidateWindow(window_);
  plat::PostMessage(window_, plat::kMsgKillFocus, 0, 0);
  EXPECT_EQ(Next().message, plat::kMsgKillFocus);
}

TEST_F(MessageQueueTest, TranslatedCharacterGoesAheadOfQueuedMessages) {
  // With Shift this queues four messages: Shift down, B down, B up, Shift up. The translated
  // character must come before the B up that is already waiting.
  plat::PostKeyNow('B', plat::kModShift);
  EXPECT_EQ(Next().wParam, plat::kVkShift);
  EXPECT_EQ(plat::IsKeyDown(plat::kVkShift), 1);
  plat::Message down = Next();
  ASSERT_EQ(down.message, plat::kMsgKeyDown);
  // Gives 'B' rather than 'b' because taking the Shift message above has set the key state.
  EXPECT_EQ(plat::TranslateMessage(down), 1);
  plat::Message ch = Next();
  EXPECT_EQ(ch.message, plat::kMsgChar);
  EXPECT_EQ(ch.wParam, static_cast<plat::WParam>('B'));
  EXPECT_EQ(Next().message, plat::kMsgKeyUp);
  plat::Message shiftUp = Next();
  EXPECT_EQ(shiftUp.message, plat::kMsgKeyUp);
  EXPECT_EQ(plat::IsKeyDown(plat::kVkShift), 0);

  // Keys without a character, and messages other than key down, give none.
  EXPECT_EQ(plat::TranslateMessage(plat::Message{window_, plat::kMsgKeyDown, plat::kVkF1 + 1, 0}), 0);
  EXPECT_EQ(plat::TranslateMessage(plat::Message{window_, plat::kMsgKeyUp, 'A', 0}), 0);
  // The close request shows that neither refused translation left a character in the queue.
  EXPECT_EQ(Next().message, plat::kMsgClose);
}

TEST_F(MessageQueueTest, KeyStateFollowsMessagesTakenNotPosted) {
  plat::PostMessage(window_, plat::kMsgKeyDown, plat::kVkControl, 0);
  EXPECT_EQ(plat::IsKeyDown(plat::kVkControl), 0);
  Next();
  EXPECT_EQ(plat::IsKeyDown(plat::kVkControl), 1);
  plat::PostMessage(window_, plat::kMsgKeyDown, 'C', 0);
  EXPECT_EQ(plat::TranslateMessage(Next()), 1);
  EXPECT_EQ(Next().wParam, 3u);  // Ctrl+C
  // Codes outside 0 to 255 count as not pressed.
  EXPECT_EQ(plat::IsKeyDown(-1), 0);
  EXPECT_EQ(plat::IsKeyDown(256), 0);
}

TEST_F(MessageQueueTest, DispatchReachesOnlyLiveWindows) {
  EXPECT_EQ(plat::DispatchMessage(plat::Message{window_, plat::kMsgSetFocus, 1, 2}), 0);
  ASSERT_EQ(g_seen.size(), 1u);
  EXPECT_EQ(g_seen[0].wParam, 1u);
  EXPECT_EQ(g_seen[0].lParam, 2);

  plat::PostMessage(window_, plat::kMsgSetFocus, 0, 0);  // queued before the window goes
  plat::WindowHandle other = MakeWindow(8, 8, RecordingProc);
  // Drops the new window's first paint, which would otherwise come before the close request
  // expected at the end.
  plat::ValidateWindow(other);
  plat::DestroyWindow(window_);
  ASSERT_EQ(g_seen.back().message, plat::kMsgDestroy);
  g_seen.clear();
  plat::PostMessage(window_, plat::kMsgSetFocus, 0, 0);  // posted after
  EXPECT_EQ(plat::DispatchMessage(plat::Message{window_, plat::kMsgSetFocus, 0, 0}), 0);
  EXPECT_EQ(plat::DispatchMessage(plat::Message{nullptr, plat::kMsgSetFocus, 0, 0}), 0);
  // A non-null pointer that was never a window: the handle has to be checked by value before
  // anything is read through it.
  plat::Window* bogus = reinterpret_cast<plat::Window*>(&g_seen);
  EXPECT_EQ(plat::SendMessage(bogus, plat::kMsgSetFocus, 0, 0), 0);
  EXPECT_TRUE(g_seen.empty());

  // Only the close for the window that is left remains.
  plat::Message msg = Next();
  EXPECT_EQ(msg.message, plat::kMsgClose);
  EXPECT_EQ(msg.window, other);
}

TEST_F(MessageQueueTest, DefaultProcedureDestroysOnCloseAndValidatesPaint) {
  plat::WindowHandle plain = MakeWindow(8, 8);
  EXPECT_EQ(plat::DefWindowProc(plain, plat::kMsgPaint, 0, 0), 0);
  EXPECT_EQ(plat::SendMessage(plain, plat::kMsgClose, 0, 0), 0);
  EXPECT_EQ(plat::IsWindow(plain), 0);
  EXPECT_EQ(plat::IsWindow(window_), 1);
}

// Timer ids and the clock at each delivery.
std::vector<std::pair<plat::WParam, std::uint64_t>> TimersUntilClose(plat::WindowHandle window) {
  // The clock is read right after each message is taken, so every pair holds the moment of
  // delivery. Other messages and other windows' timers are dropped, and a quit message ends the
  // loop too.
  std::vector<std::pair<plat::WParam, std::uint64_t>> got;
  plat::Message msg;
  while (plat::GetMessage(&msg) && msg.message != plat::kMsgClose) {
    if (msg.message == plat::kMsgTimer && msg.window == window) got.emplace_back(msg.wParam, plat::NowMs());
  }
  return got;
}

TEST_F(MessageQueueTest, AdvanceDeliversEveryPeriodInOrder) {
  plat::SetTimer(window_, 1, 100);
  plat::SetTimer(window_, 2, 250);
  // One advance stops at each due time instead of jumping to 500, so timer 2 fires at 250, between
  // the ticks at 200 and 300. At 500 both are due and timer 1 comes first.
  plat::ScriptAdvance(500);
  std::vector<std::pair<plat::WParam, std::uint64_t>> expected = {
      {1, 100}, {1, 200}, {2, 250}, {1, 300}, {1, 400}, {1, 500}, {2, 500}};
  EXPECT_EQ(TimersUntilClose(window_), expected);
  EXPECT_EQ(plat::NowMs(), 500u);
}

TEST_F(MessageQueueTest, StalledTimerPostsOneMessageAndKeepsItsPhase) {
  plat::SetTimer(window_, 1, 100);
  plat::SleepBlocking(1000);  // ten periods without taking a message
  // The ten missed periods collapse into one message at 1000. The next tick keeps to multiples of
  // 100 and comes at 1100; the advance ends at 1150, before 1200.
  plat::ScriptAdvance(150);
  std::vector<std::pair<plat::WParam, std::uint64_t>> expected = {{1, 1000}, {1, 1100}};
  EXPECT_EQ(TimersUntilClose(window_), expected);
}

TEST_F(MessageQueueTest, TimedPauseCostsNoRealTime) {
  auto start = std::chrono::steady_clock::now();
  plat::SetTimer(window_, 2, 250);
  plat::SetTimedPauseDepth(1);
  plat::Message msg = Next();
  EXPECT_EQ(msg.message, plat::kMsgTimer);
  EXPECT_EQ(plat::NowMs(), 250u);
  // The limit is below the 250 ms timer period, so really waiting for the timer would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(MessageQueueTest, SetTimerRestartsAndKillTimerStops) {
  EXPECT_EQ(plat::SetTimer(window_, 1, 100), 1);
  EXPECT_EQ(plat::SetTimer(window_, 1, 30), 1);  // same id: new period from now
  EXPECT_EQ(plat::SetTimer(nullptr, 1, 30), 0);
  // Ticks come at 30 and 60. The check then runs at 70 and kills the timer before its tick at 90,
  // and the second advance takes the clock to 170 in silence.
  plat::ScriptAdvance(70);
  plat::ScriptCheck([this] { EXPECT_EQ(plat::KillTimer(window_, 1), 1); });
  plat::ScriptAdvance(100);
  std::vector<std::pair<plat::WParam, std::uint64_t>> expected = {{1, 30}, {1, 60}};
  EXPECT_EQ(TimersUntilClose(window_), expected);
  EXPECT_EQ(plat::KillTimer(window_, 1), 0);
  EXPECT_EQ(plat::NowMs(), 170u);
}

TEST_F(MessageQueueTest, TimersOfADestroyedWindowStop) {
  plat::WindowHandle other = MakeWindow(8, 8);
  plat::SetTimer(other, 1, 10);
  plat::DestroyWindow(other);
  // Destroying the window has already removed its timers, so there is none left to kill.
  EXPECT_EQ(plat::KillTimer(other, 1), 0);
}

}  // namespace
