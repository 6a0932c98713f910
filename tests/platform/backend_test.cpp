/*
 * Checks that the headless backend can be stopped and started afresh, and that environment
 * variables choose the backend and its input script. The fixture gives each test a running
 * backend, so the tests that depend on the environment shut it down first, set the variables and
 * then call StartBackend themselves. Backend and variables belong to the whole process, so the
 * teardown resets them.
 */
#include "platform/backend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/caret.h"
#include "platform/headless.h"
#include "platform/system.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

class BackendTest : public HeadlessTest {
 protected:
  // Runs even after a failed ASSERT, so neither a script path nor a refused backend name reaches
  // the next test's start.
  void TearDown() override {
    unsetenv("KELVO_SCRIPT");
    setenv("KELVO_BACKEND", "headless", 1);
    HeadlessTest::TearDown();
  }
};

TEST_F(BackendTest, ShutdownFreesEverythingAndStartWorksAgain) {
  plat::WindowHandle window = MakeWindow();
  plat::SetTimer(window, 1, 10);
  plat::PostMessage(window, plat::kMsgSetFocus, 0, 0);
  plat::CreateCaret(window, 1, 1);
  plat::ScriptKey('A');
  // Moves the clock off zero, so that the NowMs check after the restart proves a reset.
  plat::SleepBlocking(500);
  plat::ShutdownBackend();
  EXPECT_EQ(plat::IsBackendStarted(), 0);
  EXPECT_EQ(plat::CreateWindow("KelvoTestWindow", "x", 0, 8, 8), nullptr);

  ASSERT_EQ(plat::StartBackend(plat::BackendKind::kHeadless), 1);
  plat::SetExitOnStuck(false);
  // A second start reports success but switches nothing: kSdl is asked for and kHeadless stays.
  EXPECT_EQ(plat::StartBackend(plat::BackendKind::kSdl), 1);  // already running
  EXPECT_EQ(plat::GetBackendKind(), plat::BackendKind::kHeadless);
  EXPECT_EQ(plat::GetInputWindow(), nullptr);
  EXPECT_EQ(plat::ClassExists("KelvoTestWindow"), 0);
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
  EXPECT_EQ(plat::NowMs(), 0u);
  EXPECT_EQ(plat::GetCaretState().window, nullptr);
  plat::Message msg;
  EXPECT_EQ(plat::GetMessage(&msg), 0);  // nothing left to deliver: no window to close
  EXPECT_TRUE(plat::IsStuck());
}

TEST_F(BackendTest, EnvironmentChoosesTheBackend) {
  plat::ShutdownBackend();
  setenv("KELVO_BACKEND", "vulkan", 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(plat::StartBackend(), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("'vulkan'"), std::string::npos);
  EXPECT_EQ(plat::IsBackendStarted(), 0);

  setenv("KELVO_BACKEND", "headless", 1);
  ASSERT_EQ(plat::StartBackend(), 1);
  EXPECT_EQ(plat::GetBackendKind(), plat::BackendKind::kHeadless);
}

TEST_F(BackendTest, ScriptFileFromTheEnvironment) {
  plat::ShutdownBackend();
  setenv("KELVO_BACKEND", "headless", 1);
  // Each line of the file is one step, hence the two steps left below.
  setenv("KELVO_SCRIPT", WriteTextFile("good.txt", "key A\nwait 5\n").c_str(), 1);
  ASSERT_EQ(plat::StartBackend(), 1);
  EXPECT_EQ(plat::ScriptStepsLeft(), 2u);

  // A refused script ends the process with its own error alone and status 2.
  plat::ShutdownBackend();
  std::filesystem::create_directory("scripts");
  // The threadsafe style runs the test again from its start in a fresh child process, which
  // repeats the setup above.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::pair<std::string, std::string> refused[] = {
      {WriteTextFile("bad.txt", "key A\nwait 5\nfoo\n"), "KELVO_SCRIPT .*bad.txt: LINE 3: unknown step 'foo'"},
      {"scripts", "KELVO_SCRIPT scripts: cannot read the script file: Not a regular file"},
  };
  for (const auto& [script, message] : refused) {
    setenv("KELVO_SCRIPT", script.c_str(), 1);
    // The exit happens in the child, so here the backend stays stopped for the next pass.
    EXPECT_EXIT(plat::StartBackend(), testing::ExitedWithCode(plat::kExitScriptFailed), message);
  }
}

TEST_F(BackendTest, DumpGoesToTheRegisteredProvider) {
  EXPECT_EQ(plat::DumpTextDisplays(), "");
  plat::SetTextDumpProvider([] { return std::string("rows"); });
  EXPECT_EQ(plat::DumpTextDisplays(), "rows");
}

}  // namespace
