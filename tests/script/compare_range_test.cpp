// The flag commands' conditions and ranges: each condition at the range's edges, and ranges
// read at both widths without overflow.
#include "script/compare_range.h"

#include <gtest/gtest.h>

namespace {

TEST(CompareRangeTest, EachConditionAroundTheRange) {
  struct Case {
    const char* condition;
    bool below, low, inside, high, above;  // 2, 3, 4, 5, 6 against 3-5
  };
  const Case cases[] = {
      {nullptr, false, true, true, true, false}, {"==", false, true, true, true, false},
      {"!=", true, false, false, false, true},   {">", false, false, false, false, true},
      {"<", true, false, false, false, false},   {">=", false, false, false, true, true},
      {"<=", true, true, false, false, false},
  };
  const CompareRangeValues range = ReadCompareRange("3-5", RangeWidth::kU16);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition ? c.condition : "none");
    RangeCondition condition{};
    ASSERT_EQ(ReadRangeCondition(c.condition, &condition), 1);
    EXPECT_EQ(CompareRange(2, condition, range), c.below);
    EXPECT_EQ(CompareRange(3, condition, range), c.low);
    EXPECT_EQ(CompareRange(4, condition, range), c.inside);
    EXPECT_EQ(CompareRange(5, condition, range), c.high);
    EXPECT_EQ(CompareRange(6, condition, range), c.above);
  }
  RangeCondition condition{};
  for (const char* word : {"=", "=>", "<>", "eq", ""}) EXPECT_EQ(ReadRangeCondition(word, &condition), 0) << word;
}

TEST(CompareRangeTest, RangesAtTheirWidths) {
  struct Case {
    const char* text;
    RangeWidth width;
    std::int32_t low, high;
  };
  const Case cases[] = {
      {"7", RangeWidth::kU16, 7, 7},
      {"3-5", RangeWidth::kU16, 3, 5},
      {"5-3", RangeWidth::kU16, 5, 5},           // a high below the low is raised to it
      {"-3", RangeWidth::kU16, 65533, 65533},    // a sign of the low number is its own
      {"70000-70001", RangeWidth::kU16, 4464, 4465},
      {"5-", RangeWidth::kU16, 5, 5},
      {"abc", RangeWidth::kU16, 0, 0},
      {"-5--2", RangeWidth::kS32, -5, -2},
      {"99999999999-1", RangeWidth::kS32, 1215752191, 1215752191},
      {" 2-4", RangeWidth::kS32, 2, 4},
  };
  for (const Case& c : cases) {
    const CompareRangeValues range = ReadCompareRange(c.text, c.width);
    EXPECT_EQ(range.low, c.low) << c.text;
    EXPECT_EQ(range.high, c.high) << c.text;
  }
  EXPECT_EQ(ReadCompareRange(nullptr, RangeWidth::kS32).low, 0);
}

}  // namespace
