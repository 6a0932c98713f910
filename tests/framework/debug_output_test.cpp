/*
 * Checks the debug printers against the console text and the shared message buffer. The fixture
 * starts each test with the switch off; a test turns it on with ToggleDebugOutput, prints, and
 * then reads back either the console or the text left in GetMessageBuffer. The printing calls
 * whose results are checked return 1 whether or not they print.
 */
#include "framework/debug_output.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/shared_buffers.h"
#include "support/console_fixture.h"

namespace {

class DebugOutputTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetDebugOutput();
  }
  void TearDown() override {
    ResetDebugOutput();
    ConsoleTest::TearDown();
  }
};

TEST_F(DebugOutputTest, NothingIsPrintedWhileOff) {
  EXPECT_EQ(IsDebugOutputOn(), 0);
  EXPECT_EQ(DebugMessage("Loading %c definitions", 'C'), 1);
  EXPECT_EQ(DebugText("DBG (LoadMap): %d", 3), 1);
  EXPECT_EQ(DebugTextNoLF("%d ", 1), 1);
  EXPECT_EQ(DebugNewLine(), 1);
  EXPECT_EQ(AllText(), "");
}

TEST_F(DebugOutputTest, ToggleFlipsTheSwitch) {
  EXPECT_EQ(ToggleDebugOutput(), 1);
  EXPECT_EQ(IsDebugOutputOn(), 1);
  EXPECT_EQ(ToggleDebugOutput(), 0);
  EXPECT_EQ(IsDebugOutputOn(), 0);
}

TEST_F(DebugOutputTest, PrintsWhileOn) {
  ToggleDebugOutput();
  EXPECT_EQ(DebugMessage("Loading %c definitions", 'C'), 1);
  EXPECT_EQ(DebugText("DBG (LoadMap): map %d", 3), 1);
  DebugTextNoLF("%d ", 7);
  DebugTextNoLF("%d ", 8);
  DebugNewLine();
  DebugText("after");
  EXPECT_EQ(AllText(), "DBG: Loading C definitions\nDBG (LoadMap): map 3\n7 8\nafter\n");
}

TEST_F(DebugOutputTest, LongMessagesAreCutToTheMessageBuffer) {
  ToggleDebugOutput();
  const std::string longText(700, 'x');
  DebugMessage("%s", longText.c_str());
  // The 5 characters of "DBG: " count too: 705 are cut to the buffer size less its terminating
  // zero.
  EXPECT_EQ(std::strlen(GetMessageBuffer()), static_cast<std::size_t>(kMessageBufferSize - 1));
  EXPECT_EQ(std::string(GetMessageBuffer(), 6), "DBG: x");
  DebugText("%s", longText.c_str());
  EXPECT_EQ(std::strlen(GetMessageBuffer()), static_cast<std::size_t>(kMessageBufferSize - 1));
}

TEST_F(DebugOutputTest, MessageMayQuoteTheMessageBuffer) {
  ToggleDebugOutput();
  DebugText("abc");
  // The argument is the very buffer the message is built in, so writing the prefix first would
  // overwrite abc before it is read.
  DebugMessage("%s", GetMessageBuffer());
  EXPECT_TRUE(ShowsLine("DBG: abc"));
}

}  // namespace
