/*
 * Runs the headless backend from scripts and checks which messages come out, in what order and at
 * what clock time. A test queues steps, by calls or from a script file, then pumps GetMessage; a
 * step is taken only when no message is waiting, and the clock is a simulated one that moves only
 * when a wait, sleep or timed pause moves it. Once the steps have run out the backend sends a
 * close, and a further wait counts as stuck. Script files are tested for every kind of step, for
 * refusal of bad lines and unreadable files, and for steps that fail while running.
 */
#include "platform/headless.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/detail/platform_state.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// What a message looks like in an expectation: "down 65", "char 97", "close" ...
std::string Describe(const plat::Message& m) {
  switch (m.message) {
    case plat::kMsgKeyDown: return "down " + std::to_string(m.wParam);
    case plat::kMsgKeyUp: return "up " + std::to_string(m.wParam);
    case plat::kMsgChar: return "char " + std::to_string(m.wParam);
    // The time is the clock at the moment of this call, not a part of the message, so a timer has
    // to be described before the next GetMessage can move the clock.
    case plat::kMsgTimer: return "timer@" + std::to_string(plat::NowMs());
    case plat::kMsgClose: return "close";
    case plat::kMsgPaint: return "paint";
    case plat::kMsgQuit: return "quit";
    default: return "msg " + std::to_string(m.message);
  }
}

class HeadlessBackendTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    window_ = MakeWindow(16, 8);
    ASSERT_NE(window_, nullptr);
    // This settles the new window's pending paint, so that no paint message turns up among the
    // scripted ones.
    plat::ValidateWindow(window_);
  }

  // Pumps like the engine's main loop (translating keys) until the close arrives.
  std::vector<std::string> RunUntilClose() {
    // The loop needs no scripted close, since one arrives by itself when the steps run out. Each
    // message is translated before the next is fetched, because the character has to come between
    // its key's down and up. The close is recorded but not translated.
    std::vector<std::string> seen;
    plat::Message msg;
    while (plat::GetMessage(&msg)) {
      seen.push_back(Describe(msg));
      if (msg.message == plat::kMsgClose) break;
      plat::TranslateMessage(msg);
    }
    return seen;
  }

  plat::WindowHandle window_ = nullptr;
};

// Modifiers go down in a fixed order, Shift before Ctrl, and come up in reverse. With Ctrl held
// the character is the letter's code less 64, so X gives 88 - 64 = 24.
TEST_F(HeadlessBackendTest, KeyStepsWithModifiersAndText) {
  plat::ScriptKey(plat::kVkF1 + 1);
  plat::ScriptKey('X', plat::kModShift | plat::kModCtrl);
  // Text becomes one step for each character, so with the two keys above there are four. Each
  // turns into the key that types it: a is key 65 with no modifier, and ! is key 49 with Shift.
  plat::ScriptText("a!");
  EXPECT_EQ(plat::ScriptStepsLeft(), 4u);
  std::vector<std::string> expected = {
      "down 113", "up 113",                                   // F2: no character
      "down 16", "down 17", "down 88", "char 24", "up 88", "up 17", "up 16",  // Ctrl+Shift+X
      "down 65", "char 97", "up 65",                          // a
      "down 16", "down 49", "char 33", "up 49", "up 16",      // Shift+1 = !
      "close"};
  EXPECT_EQ(RunUntilClose(), expected);
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
}

TEST_F(HeadlessBackendTest, StepsWaitUntilTheQueueIsEmpty) {
  plat::ScriptKey('A');
  plat::ScriptCheck([] { EXPECT_EQ(plat::ScriptStepsLeft(), 1u); });
  plat::ScriptKey('B');
  // The message is posted after three steps were queued and is still delivered before the first of
  // them.
  plat::PostMessage(window_, plat::kMsgSetFocus, 0, 0);
  plat::Message msg;
  plat::GetMessage(&msg);
  EXPECT_EQ(msg.message, plat::kMsgSetFocus);
  EXPECT_EQ(plat::ScriptStepsLeft(), 3u);  // nothing taken while a message was queued
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "down 65");
  EXPECT_EQ(plat::ScriptStepsLeft(), 2u);  // one step at a time
}

// The timer repeats every 100, so an advance of 250 passes it at 100 and 200 and then stops at
// 250. The key takes no time of its own, and the check, which runs after the key's messages have
// been read, still finds 250.
TEST_F(HeadlessBackendTest, AdvanceDeliversTimersThenGoesOn) {
  plat::SetTimer(window_, 1, 100);
  plat::ScriptAdvance(250);
  plat::ScriptKey('Q');
  plat::ScriptCheck([] { EXPECT_EQ(plat::NowMs(), 250u); });
  // The clock stops at the end of the advance: no timer at 300 before the key.
  std::vector<std::string> expected = {"timer@100", "timer@200", "down 81", "char 113", "up 81", "close"};
  EXPECT_EQ(RunUntilClose(), expected);
}

// While the pause depth is above zero a wait leaves the script alone and moves the clock to the
// next timer due. The timers fall due at 100, 200 and 250, in order of time and not in the order
// they were set.
TEST_F(HeadlessBackendTest, TimedPauseJumpsTheClockInsteadOfTakingSteps) {
  plat::SetTimer(window_, 2, 250);
  plat::SetTimer(window_, 1, 100);
  plat::ScriptKey('A');
  plat::SetTimedPauseDepth(1);
  plat::Message msg;
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "timer@100");
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "timer@200");
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "timer@250");
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u);
  // Keys posted at once arrive during the pause all the same.
  plat::PostKeyNow('Z');
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "down 90");
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u);
  // With the timers gone and the depth back at 0 the script goes on, but only after the queued
  // release of key 90. No character shows up here because this test never calls TranslateMessage.
  plat::KillTimer(window_, 1);
  plat::KillTimer(window_, 2);
  plat::SetTimedPauseDepth(0);
  plat::GetMessage(&msg);  // up 90
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "down 65");
}

// The first wait with no steps left gets a close for the window, and the run is not yet stuck. The
// second gets quit with a return of 0, and from then on even a posted message is no longer
// delivered.
TEST_F(HeadlessBackendTest, StuckRunGetsQuitFromThenOn) {
  plat::Message msg;
  ASSERT_EQ(plat::GetMessage(&msg), 1);
  EXPECT_EQ(msg.message, plat::kMsgClose);
  EXPECT_EQ(msg.window, window_);
  EXPECT_FALSE(plat::IsStuck());
  // The close is ignored, so the engine waits again.
  EXPECT_EQ(plat::GetMessage(&msg), 0);
  EXPECT_EQ(msg.message, plat::kMsgQuit);
  EXPECT_TRUE(plat::IsStuck());
  plat::PostMessage(window_, plat::kMsgSetFocus, 0, 0);
  EXPECT_EQ(plat::GetMessage(&msg), 0);
}

TEST_F(HeadlessBackendTest, StuckRunExitsWithStatus3ByDefault) {
  // The threadsafe style starts the test program afresh for the child and runs this test again up
  // to the statement, where the fast style would only fork. What the body does, the exit included,
  // stays in the child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        plat::SetExitOnStuck(true);
        plat::Message msg;
        while (true) plat::GetMessage(&msg);
      },
      testing::ExitedWithCode(3), "script has run out");
}

std::vector<std::uint64_t> g_clockSeen;
// UINT64_MAX stands for no deadline.
std::uint64_t g_sourceDeadline = UINT64_MAX;

// A deadline that has been reached is cleared here; otherwise the source would go on reporting a
// time already past.
void RecordClock(std::uint64_t now) {
  g_clockSeen.push_back(now);
  if (now >= g_sourceDeadline) g_sourceDeadline = UINT64_MAX;
}

std::uint64_t SourceDeadline() { return g_sourceDeadline; }

// The advance to 300 halts at the timer's 100, the source's 150, the timer's 200 and then 300,
// where timer and end coincide. The blocking sleep of 50 is a single move to 350.
TEST_F(HeadlessBackendTest, ClockListenersSeeEveryMoveAndSourcesStopTheClock) {
  // Both globals outlive a test, so they are set before the listeners are hooked up.
  g_clockSeen.clear();
  g_sourceDeadline = 150;
  plat::State().clockListeners.push_back(RecordClock);
  plat::State().deadlineSources.push_back(SourceDeadline);
  plat::SetTimer(window_, 1, 100);
  plat::ScriptAdvance(300);
  // Were this timer left running, it would fall due at 400 and be delivered before the timer at
  // 450 that is expected further down.
  plat::ScriptCheck([this] { plat::KillTimer(window_, 1); });
  plat::ScriptCheck([] { plat::SleepBlocking(50); });
  RunUntilClose();
  std::vector<std::uint64_t> expected = {100, 150, 200, 300, 350};
  EXPECT_EQ(g_clockSeen, expected);

  // During a timed pause a source's deadline counts like a timer.
  g_sourceDeadline = 400;
  // Set at 350, this timer falls due at 450. The wait stops at the source's 400 on the way, which
  // the listener sees but which produces no message.
  plat::SetTimer(window_, 2, 100);
  plat::SetTimedPauseDepth(1);
  plat::Message msg;
  plat::GetMessage(&msg);
  EXPECT_EQ(Describe(msg), "timer@450");
  EXPECT_EQ(g_clockSeen.back(), 450u);
  EXPECT_EQ(g_clockSeen[g_clockSeen.size() - 2], 400u);
}

class ScriptFileTest : public HeadlessBackendTest {};

std::string DumpText() { return "row one\nrow two\n"; }

// The sample also mixes in a comment, an empty line, a CRLF ending, leading blanks and a
// lower-case key name, all of which must be accepted. The blank after Hi belongs to the text and
// is typed as key 32.
TEST_F(ScriptFileTest, EveryStepKind) {
  plat::SetTextDumpProvider(DumpText);
  std::string path = WriteTextFile("steps.txt",
                                   "# a comment\n"
                                   "\n"
                                   "key Q\r\n"
                                   "key RETURN ctrl\n"
                                   "  key a shift\n"
                                   "text Hi \n"
                                   "wait 250\n"
                                   "shot out/shot.png\n"
                                   "dump out/rows.txt\n"
                                   "close\n"
                                   "key ESCAPE\n");
  // The folder has to exist beforehand, because a dump into a missing one fails and ends the run.
  std::filesystem::create_directories("out");
  std::string error;
  ASSERT_EQ(plat::LoadScriptFile(path.c_str(), &error), 1) << error;
  // Three keys, three characters of text, the wait, the shot, the dump, the close and the last key
  // make 11; comments and empty lines add none.
  EXPECT_EQ(plat::ScriptStepsLeft(), 11u);
  // The timer falls due exactly when the wait of 250 ends, and it is still delivered, so the end
  // of a wait is included.
  plat::SetTimer(window_, 1, 250);
  std::vector<std::string> expected = {
      "down 81", "char 113", "up 81",                                      // key Q
      "down 17", "down 13", "char 10", "up 13", "up 17",                   // key RETURN ctrl
      "down 16", "down 65", "char 65", "up 65", "up 16",                   // key a shift
      "down 16", "down 72", "char 72", "up 72", "up 16",                   // H
      "down 73", "char 105", "up 73", "down 32", "char 32", "up 32",       // i and a blank
      "timer@250", "close"};
  EXPECT_EQ(RunUntilClose(), expected);
  EXPECT_TRUE(std::filesystem::exists("out/shot.png"));
  EXPECT_EQ(ReadTextFile("out/rows.txt"), DumpText());
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u);  // key ESCAPE, after the close
}

TEST_F(ScriptFileTest, BadLinesAreRefusedWithTheirNumber) {
  const std::pair<std::string, const char*> cases[] = {
      {"key A\n\nfoo bar\n", "LINE 3: unknown step 'foo'"},
      {std::string("key A\nkey F\0OO\n", 15), "LINE 2: a NUL byte in the line"},
      {"key NOSUCH\n", "LINE 1: unknown key 'NOSUCH'"},
      {"key A alt\n", "LINE 1: unknown modifier 'alt'"},
      {"key\n", "LINE 1: key needs a key name"},
      {"wait soon\n", "LINE 1: wait needs a number of milliseconds, not 'soon'"},
      {"wait -5\n", "LINE 1: wait needs a number of milliseconds, not '-5'"},
      {"wait\n", "LINE 1: wait needs a number of milliseconds, not ''"},
      {"# fine\nshot\n", "LINE 2: shot needs a file name"},
      {"close now\n", "LINE 1: unknown step 'close now'"},
      {"text caf\xE9\n", "LINE 1: no key types '\\xE9'"},
      {"Key A\n", "LINE 1: unknown step 'Key'"},
  };
  for (const auto& [text, message] : cases) {
    std::string path = WriteTextFile("bad.txt", text);
    std::string error;
    EXPECT_EQ(plat::LoadScriptFile(path.c_str(), &error), 0) << text.c_str();
    EXPECT_EQ(error, message);
    // The first case begins with a good key step, yet nothing of it stays queued: a file is taken
    // whole or not at all.
    EXPECT_EQ(plat::ScriptStepsLeft(), 0u) << "a bad file adds no steps: " << text.c_str();
  }
}

// A file that is no readable regular file is refused with its reason, never read as an empty
// script or waited on.
TEST_F(ScriptFileTest, WhatIsNoReadableFileIsRefused) {
  std::filesystem::create_directory("adir");
  // Opening a FIFO to read normally blocks until someone writes to it, so a loader that simply
  // opened the path would hang here.
  ASSERT_EQ(mkfifo("afifo", 0644), 0);
  WriteTextFile("locked.txt", "key A\n");
  chmod("locked.txt", 0);
  struct Case {
    const char* path;
    const char* reason;
  };
  std::vector<Case> cases = {{"missing.txt", "No such file or directory"},
                             {"adir", "Not a regular file"},
                             {"afifo", "Not a regular file"},
                             {"/dev/null", "Not a regular file"}};
  if (geteuid() != 0) cases.push_back({"locked.txt", "Permission denied"});  // root reads anything
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(plat::LoadScriptFile(c.path, &error), 0) << c.path;
    EXPECT_EQ(error, std::string("cannot read the script file: ") + c.reason);
    EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
  }
}

// A shot or dump that cannot be written ends the run: every later wait gets the quit message
// (tests), or the process ends with status 2 and the step's own message.
TEST_F(ScriptFileTest, FailedShotOrDumpEndsTheRun) {
  ASSERT_EQ(mkfifo("pipe.png", 0644), 0);
  for (const char* step : {"shot pipe.png", "dump no/such/dir/rows.txt"}) {
    SCOPED_TRACE(step);
    // A failed step ends the run for good, so each round needs a fresh backend and a new window in
    // place of the fixture's.
    plat::ShutdownBackend();
    ASSERT_EQ(plat::StartBackend(plat::BackendKind::kHeadless), 1);
    // A freshly started backend ends the process on a failed step, so this is switched off to let
    // the test see the quit message.
    plat::SetExitOnStuck(false);
    window_ = MakeWindow(16, 8);
    plat::ValidateWindow(window_);
    std::string error;
    // Two steps are loaded: the failing one is taken and the key after it must remain, hence the
    // one step left below.
    ASSERT_EQ(plat::LoadScriptFile(WriteTextFile("s.txt", std::string(step) + "\nkey A\n").c_str(), &error), 1);
    testing::internal::CaptureStderr();
    plat::Message msg;
    EXPECT_EQ(plat::GetMessage(&msg), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(plat::ScriptStepFailed());
    EXPECT_TRUE(plat::IsStuck());
    EXPECT_EQ(plat::ScriptStepsLeft(), 1u) << "the steps after it are not taken";
    EXPECT_NE(err.find("headless: could not write the"), std::string::npos) << err;
  }
  // The child starts the backend again to get the default behaviour, where a failed step exits
  // with status 2, apart from the 3 of a script that has run out. The loop is bounded, so a
  // backend that did not exit would fail the test and not hang it.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        plat::ShutdownBackend();  // the default: a failed step exits
        plat::StartBackend(plat::BackendKind::kHeadless);
        plat::ValidateWindow(MakeWindow(16, 8));
        plat::ScriptShot("pipe.png");
        plat::Message msg;
        for (int i = 0; i < 100; ++i) plat::GetMessage(&msg);
      },
      testing::ExitedWithCode(2), "could not write the screen shot pipe.png: Not a regular file");
}

TEST_F(HeadlessBackendTest, ScreenSizeAndClipboardAndMessageBox) {
  int w = 0, h = 0;
  ASSERT_EQ(plat::GetScreenSize(&w, &h), 1);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 1024);
  plat::SetHeadlessScreenSize(800, 600);
  plat::GetScreenSize(&w, &h);
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);

  // While the clipboard holds nothing the call returns 0 and leaves the caller's string as it was.
  std::string text = "unchanged";
  EXPECT_EQ(plat::GetClipboardText(&text), 0);
  EXPECT_EQ(text, "unchanged");
  plat::SetClipboardText("copied");
  EXPECT_EQ(plat::GetClipboardText(&text), 1);
  EXPECT_EQ(text, "copied");

  testing::internal::CaptureStderr();
  // The text comes first and the caption second, but the output puts the caption in front. The
  // call returns without waiting for an answer, so a scripted run does not stop here.
  plat::MessageBox("Something failed", "Caption");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Caption: Something failed\n");
}

}  // namespace
