/*
 * Checks the application shell on a headless platform: running a program through ExeMain, nested
 * message loops, sleeps, clipboard, scaled drawing and time. A factory of plain functions builds a
 * RecordingUI, and g_ui lets the tests look at it while the shell runs it. Tests queue input and
 * checks with the Script calls before entering a loop, which then works through them in order.
 * Time comes from a virtual clock, so a sleep need not take real time.
 */
#include "framework/shell.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/game_ui_factory.h"
#include "framework/message_handler.h"
#include "framework/shared_buffers.h"
#include "platform/drawing.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/system.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// An application object that records what reaches it and can run a key wait of its own.
class RecordingUI : public CMessageHandler {
 public:
  // Returns 1 for a message it has dealt with and 0 for one it leaves to others.
  int HandleMessage(plat::WindowHandle, std::uint32_t message, plat::WParam wParam, plat::LParam,
                    plat::LResult* result) override {
    *result = 0;
    if (message == plat::kMsgDestroy) {
      // Destroying the window is what ends the loops: AQuit makes AIsQuitting true, and the nested
      // wait below tests that.
      AQuit();
      return 1;
    }
    if (message == plat::kMsgKeyDown || message == plat::kMsgChar) {
      if (AGetSleepDepth() > 0) return 1;  // dropped, as the application object does
      keys.push_back(static_cast<int>(wParam));
      if (message == plat::kMsgKeyDown && wParam == 'W') {
        // A nested key wait, as the console's waits run it.
        while (!AIsQuitting()) APumpMessage();
        waitEnded = true;
      }
      return 1;
    }
    return 0;
  }
  std::vector<int> keys;
  bool waitEnded = false;
  // Differs from "(none)", so a path that was never set can be told from a null one.
  std::string configPath = "(unset)";
  int startResult = 1;
};

// Set by create and cleared by destroy in the factory, except where a test builds and deletes the
// object itself.
RecordingUI* g_ui = nullptr;

const GameUIFactory kRecordingFactory{
    [] { return static_cast<CMessageHandler*>(g_ui = new RecordingUI()); },
    [](CMessageHandler* ui, const char* path) {
      static_cast<RecordingUI*>(ui)->configPath = path ? path : "(none)";
    },
    [](CMessageHandler* ui) {
      if (!ACreateMainWindow(0, 0, 320, 200)) return 0;
      ASetMessageHandler(ui);
      return static_cast<RecordingUI*>(ui)->startResult;
    },
    [](CMessageHandler* ui) {
      // The handler is removed first, so no message can reach the object once it is deleted.
      ASetMessageHandler(nullptr);
      delete static_cast<RecordingUI*>(ui);
      g_ui = nullptr;
    }};

class ShellTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    SetGameUIFactory(&kRecordingFactory);
  }
  void TearDown() override {
    SetGameUIFactory(nullptr);
    ResetShellState();
    HeadlessTest::TearDown();
  }
};

TEST_F(ShellTest, CommandLineBecomesConfigPathAndEmptyMeansNone) {
  std::string seen;
  // The check runs inside ExeMain's loop. Destroying the object sets g_ui to nullptr, so the path
  // has to be copied out while the loop still runs.
  plat::ScriptCheck([&] { seen = g_ui->configPath; });
  EXPECT_EQ(ExeMain(nullptr, nullptr, "other/main.cfg"), 1);
  EXPECT_EQ(seen, "other/main.cfg");

  ResetShellState();
  plat::ScriptCheck([&] { seen = g_ui->configPath; });
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 1);
  EXPECT_EQ(seen, "(none)");
}

TEST_F(ShellTest, FailedStartReturnsZeroWithoutRunningTheLoop) {
  // Static, because TearDown unregisters the table only after the test body has returned.
  static const GameUIFactory failing{
      kRecordingFactory.create, kRecordingFactory.setConfigPath, [](CMessageHandler*) { return 0; },
      kRecordingFactory.destroy};
  SetGameUIFactory(&failing);
  plat::ScriptKey('A');
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 0);
  EXPECT_EQ(plat::ScriptStepsLeft(), 1u);  // the loop never asked for input
  EXPECT_EQ(g_ui, nullptr);                // EndApp ran
}

TEST_F(ShellTest, NoApplicationObjectReportsAndFails) {
  SetGameUIFactory(nullptr);
  // The headless message box writes to standard error.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "MESSAGE, Kelvo Framework (v2.0): ERROR: Could not instantiate CGameUI object\n");
}

TEST_F(ShellTest, ClosingTheWindowDuringAKeyWaitEndsTheMainLoop) {
  bool ended = false;
  plat::ScriptKey('W');  // starts the nested wait
  plat::ScriptClose();
  plat::ScriptCheck([&] { ended = true; });  // never reached: the loop has ended
  // W starts the inner wait, the close sets the quit state, the inner wait ends, and the main loop
  // must then end as well.
  EXPECT_EQ(ExeMain(nullptr, nullptr, ""), 1);
  EXPECT_FALSE(ended);
  EXPECT_TRUE(AIsQuitting());
  EXPECT_FALSE(plat::IsStuck());
}

TEST_F(ShellTest, KeysTypedDuringASleepAreDroppedNotQueued) {
  g_ui = new RecordingUI();
  ASSERT_EQ(ACreateMainWindow(0, 0, 320, 200), 1);
  ASetMessageHandler(g_ui);
  // Both keys are queued before the sleep, which takes them off the queue while the sleep depth is
  // above 0.
  plat::PostKeyNow('A');
  plat::PostKeyNow('B', plat::kModShift);
  auto realStart = std::chrono::steady_clock::now();
  std::uint64_t clockStart = plat::NowMs();
  EXPECT_EQ(ASleep(250), 1);
  EXPECT_GE(plat::NowMs() - clockStart, 250u);
  EXPECT_LT(std::chrono::steady_clock::now() - realStart, std::chrono::milliseconds(200));
  EXPECT_EQ(AGetSleepDepth(), 0);
  EXPECT_TRUE(g_ui->keys.empty());
  // Nothing was kept for later: the next message is the next script step.
  bool reached = false;
  plat::ScriptCheck([&] { reached = true; });
  plat::ScriptKey('C');
  APumpMessage();  // takes the check, then C's key down
  EXPECT_TRUE(reached);
  ASSERT_FALSE(g_ui->keys.empty());
  EXPECT_EQ(g_ui->keys.front(), 'C');
  ASetMessageHandler(nullptr);
  delete g_ui;
  g_ui = nullptr;
}

TEST_F(ShellTest, QuitDuringASleepEndsItAndKeepsTheQuitForOuterLoops) {
  ASSERT_EQ(ACreateMainWindow(0, 0, 320, 200), 1);
  AQuit();
  EXPECT_EQ(ASleep(1000), 1);
  EXPECT_TRUE(AIsQuitting());
  plat::Message msg;
  // GetMessage gives 0 for a quit message, so the sleep must not have swallowed it.
  EXPECT_EQ(plat::GetMessage(&msg), 0);  // re-posted for the enclosing loop
}

TEST_F(ShellTest, ClipboardGivesAtMost1023Characters) {
  // An unusable pointer and -1 to start with: the failed call has to overwrite both.
  char* text = reinterpret_cast<char*>(1);
  int length = -1;
  plat::SetClipboardText("");
  EXPECT_EQ(AGetClipboardText(&text, &length), 0);
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(length, 0);

  std::string big(5000, 'x');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>('a' + i % 26);
  plat::SetClipboardText(big);
  ASSERT_EQ(AGetClipboardText(&text, &length), 1);
  EXPECT_EQ(length, 1023);
  EXPECT_EQ(std::string(text), big.substr(0, 1023));
  // The text is the caller's to release with free.
  std::free(text);
  EXPECT_EQ(AGetClipboardText(nullptr, nullptr), 0);
}

TEST_F(ShellTest, ScaledBitmapCoversItsScaledRectangle) {
  ASSERT_EQ(ACreateMainWindow(0, 0, 1024, 512), 1);
  std::vector<std::uint32_t> pixels(256 * 128, 0x00FF8040u);
  // 256 by 128 at scale 3 is 768 by 384; placed at 10, 20 it ends at 778 and 404, inside the 1024
  // by 512 window.
  ASSERT_EQ(DisplayScaledBitmap(pixels.data(), 256, 128, 10, 20, 3, 3), 1);
  int w = 0, h = 0;
  std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  ASSERT_NE(surface, nullptr);
  int covered = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      bool inside = x >= 10 && x < 10 + 768 && y >= 20 && y < 20 + 384;
      bool drawn = (surface[y * w + x] & 0xFFFFFFu) == 0xFF8040u;
      EXPECT_EQ(drawn, inside) << x << "," << y;
      // Stops at the first wrong pixel, or one misplaced bitmap could report thousands.
      if (drawn != inside) return;
      covered += drawn;
    }
  EXPECT_EQ(covered, 768 * 384);
  EXPECT_EQ(DisplayScaledBitmap(nullptr, 256, 128, 0, 0, 1, 1), 0);
}

TEST_F(ShellTest, ScaledBitmapWithoutWindowLeavesTheLastError) {
  std::uint32_t pixel = 0;
  EXPECT_EQ(DisplayScaledBitmap(&pixel, 1, 1, 0, 0, 1, 1), 0);
  EXPECT_STREQ(GetLastErrorText(), "ERROR (DisplayScaledBitmap): Failed to get DC from given Window handle");
}

// The seed is the local second times its millisecond: read at the moment the time text shows,
// which the virtual clock holds still between the two reads.
TEST_F(ShellTest, TimeTextAndSeed) {
  // The second and third readings come 1250 and 211 virtual milliseconds after the one before, so
  // the seed is tried at different times.
  for (unsigned step : {0u, 1250u, 211u}) {
    ASSERT_EQ(ASleepBlocking(step), 1);
    char buffer[64];
    AFormatTime(buffer, sizeof buffer);
    int h = -1, m = -1, s = -1, ms = -1;
    ASSERT_EQ(std::sscanf(buffer, "H:%d M:%d S:%d MS:%d", &h, &m, &s, &ms), 4) << buffer;
    // The seconds may reach 60 on a leap second.
    EXPECT_TRUE(h >= 0 && h < 24 && m >= 0 && m < 60 && s >= 0 && s < 61 && ms >= 0 && ms < 1000) << buffer;
    // For example, S:12 MS:250 must give the seed 3000.
    EXPECT_EQ(ALocalTimeSeed(), s * ms) << buffer;
  }
}

TEST_F(ShellTest, FailedWindowCreationLeavesItsLine) {
  EXPECT_EQ(ACreateMainWindow(0, 0, 0, 0), 0);
  EXPECT_STREQ(GetLastErrorText(), "ERROR (CreateWindow): Could not create window");
}

}  // namespace
