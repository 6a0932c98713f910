/*
 * Checks that FormatInts fills each %d from a list of values, turns %% into a percent sign and
 * copies other text as it stands.
 */
#include "framework/int_format.h"

#include <gtest/gtest.h>

namespace {

TEST(IntFormatTest, OnlyNumbersAndPercentSignsAreReplaced) {
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"Fire burns for %d!", "Fire burns for 7!"},
      {"%d and %d", "7 and 0"},  // past the last value
      {"100%% sure", "100% sure"},
      {"%s %x %n %5d %", "%s %x %n %5d %"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatInts(c.format, {7}), c.text) << c.format;
  EXPECT_EQ(FormatInts(nullptr, {7}), "");
  // Values go in order with nothing between them: -3 then 12 give -312.
  EXPECT_EQ(FormatInts("%d%d", {-3, 12}), "-312");
}

}  // namespace
