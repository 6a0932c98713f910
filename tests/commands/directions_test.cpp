// The direction prompts: the compass keys with and without "here", the first-person keys
// relative to each facing, and the direction and block names.
#include "commands/directions.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/text_display.h"
#include "platform/keys.h"
#include "support/console_fixture.h"

namespace {

// Three prompts are driven with scripted or directly passed keys, and the tests compare the
// outputs, the return value and the text shown. PromptDirCode yields a single code, while
// GetDirection and PromptRelDirection yield a step and a cancel flag. Output variables start at
// values no direction uses, which tells a written result from an untouched one.
class DirectionsTest : public ConsoleTest {};

// The party's split asks for a direction code; "here" is a code of its own.
TEST_F(DirectionsTest, DirectionCodesOfTheSplit) {
  const struct {
    const char* keys;
    int result, direction;
    const char* text;
  } cases[] = {
      {"{UP}", 1, kDirNorth, "NORTH"}, {"{RIGHT}", 1, kDirEast, "EAST"}, {"{DOWN}", 1, kDirSouth, "SOUTH"},
      {"{LEFT}", 1, kDirWest, "WEST"}, {" ", 1, kDirHere, "HERE"},       {"X", 0, 9, "NONE!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    display->Clear();
    ScriptKeys(c.keys);
    // The starting 9 is what the X row expects back: a refused key returns 0 and leaves the
    // caller's variable as it was.
    int direction = 9;
    EXPECT_EQ(PromptDirCode(&direction), c.result);
    EXPECT_EQ(direction, c.direction);
    EXPECT_EQ(AllText(), std::string(c.text) + "\n");
  }
}

TEST_F(DirectionsTest, CompassKeysGiveTheirStepAndWord) {
  const struct {
    const char* keys;
    int allowHere;
    int dx, dy, cancelled;
    const char* text;
  } cases[] = {
      {"{LEFT}", 0, -1, 0, 0, "WEST"},   {"{UP}", 0, 0, -1, 0, "NORTH"},
      {"{RIGHT}", 0, 1, 0, 0, "EAST"},   {"{DOWN}", 0, 0, 1, 0, "SOUTH"},
      {" ", 1, 0, 0, 0, "HERE"},         {" ", 0, 0, 0, 1, "NOT HERE!\n"},
      {"X", 1, 0, 0, 1, "NOTHING!\n"},   {"{RETURN}", 0, 0, 0, 1, "NOTHING!\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    display->Clear();
    ScriptKeys(c.keys);
    int dx = 7, dy = 7, cancelled = 7;
    // The result is 1 even for a cancelled prompt, so callers must look at the cancel flag. A
    // cancel also writes a zero step over the 7s.
    EXPECT_EQ(GetDirection(&dx, &dy, &cancelled, c.allowHere), 1);
    EXPECT_EQ(dx, c.dx);
    EXPECT_EQ(dy, c.dy);
    EXPECT_EQ(cancelled, c.cancelled);
    // An accepted word leaves the line open for the command to continue, whereas a cancel ends it.
    EXPECT_EQ(AllText(), c.text);
  }
}

TEST_F(DirectionsTest, FirstPersonKeysTurnWithTheFacing) {
  const struct {
    int key, facing;
    int dx, dy;
    const char* word;
  } cases[] = {
      {plat::kVkUp, 0, 0, -1, "AHEAD"},    {plat::kVkUp, 3, -1, 0, "AHEAD"},
      {plat::kVkRight, 0, 1, 0, "RIGHT"},  {plat::kVkRight, 3, 0, -1, "RIGHT"},
      {plat::kVkDown, 1, -1, 0, "BEHIND"}, {plat::kVkLeft, 0, -1, 0, "LEFT"},
      {plat::kVkLeft, 2, 1, 0, "LEFT"},    {plat::kVkSpace, 2, 0, 0, "HERE"},
  };
  for (const auto& c : cases) {
    display->Clear();
    int dx = 7, dy = 7, cancelled = 7;
    EXPECT_EQ(PromptRelDirection(&dx, &dy, &cancelled, c.key, c.facing), 1);
    EXPECT_EQ(dx, c.dx) << c.word << " " << c.facing;
    EXPECT_EQ(dy, c.dy) << c.word << " " << c.facing;
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(AllText(), c.word);
  }
  display->Clear();
  int dx = 0, dy = 0, cancelled = 0;
  EXPECT_EQ(PromptRelDirection(&dx, &dy, &cancelled, 'Q', 0), 1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(AllText(), "NOTHING!\n");
}

TEST(DirectionNamesTest, NamesOfDirectionsAndBlockValues) {
  EXPECT_STREQ(GetDirName(0), "NORTH");
  EXPECT_STREQ(GetDirName(3), "WEST");
  // Values beyond the four directions, negative ones included, must give NONE and not index past
  // the names.
  EXPECT_STREQ(GetDirName(4), "NONE");
  EXPECT_STREQ(GetDirName(255), "NONE");
  EXPECT_STREQ(GetDirName(-1), "NONE");
  EXPECT_STREQ(GetBlockName(1), "UNBLOCKED");
  EXPECT_STREQ(GetBlockName(2), "BLOCKED");
  EXPECT_STREQ(GetBlockName(3), "NONE");
}

}  // namespace
