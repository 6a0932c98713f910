// The flag commands' conditions: each condition word at the range's edges, and the words
// that are none.
#include "script/compare_range.h"

#include <gtest/gtest.h>

namespace {

TEST(CompareRangeTest, EachConditionAroundTheRange) {
  struct Case {
    const char* condition;
    bool below, low, inside, high, above;  // 2, 3, 4, 5, 6 against 3-5
  };
  // The range counts as one block: "==" holds anywhere from 3 to 5, ">" needs a value past 5, and
  // ">=" starts at 5, not at 3. So 4 fails both "<" and ">=", which are not opposites here.
  const Case cases[] = {
      {"==", false, true, true, true, false}, {"!=", true, false, false, false, true},
      {">", false, false, false, false, true}, {"<", true, false, false, false, false},
      {">=", false, false, false, true, true}, {"<=", true, true, false, false, false},
  };
  const ScriptRange range{3, 5};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    std::int32_t condition = -1;
    // CompareRange takes the looked-up code, not the word, so a failed lookup ends the test before
    // the checks below use it.
    ASSERT_EQ(kRangeConditions.ValueOf(c.condition, &condition), 1);
    EXPECT_EQ(CompareRange(2, condition, range), c.below);
    EXPECT_EQ(CompareRange(3, condition, range), c.low);
    EXPECT_EQ(CompareRange(4, condition, range), c.inside);
    EXPECT_EQ(CompareRange(5, condition, range), c.high);
    EXPECT_EQ(CompareRange(6, condition, range), c.above);
  }
  std::int32_t condition = 0;
  for (const char* word : {"=", "=>", "<>", "eq", ""}) EXPECT_EQ(kRangeConditions.ValueOf(word, &condition), 0) << word;
}

}  // namespace
