/*
 * Checks small helpers for flag bytes, bit masks, common divisors, array moves, saturation and
 * percentages; each test feeds one group fixed inputs, edges and refused values among them.
 */
#include "framework/number_utils.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

TEST(NumberUtilsTest, FlagBytes) {
  std::uint8_t flags = 0x01;
  SetFlag(&flags, 0x0C, 1);
  EXPECT_EQ(flags, 0x0D);
  // 0x0D without the bits of 0x05 is 0x08.
  SetFlag(&flags, 0x05, 0);
  EXPECT_EQ(flags, 0x08);
  EXPECT_EQ(TestFlag(0x0A, 0x02), 1);
  EXPECT_EQ(TestFlag(0x0A, 0x05), 0);
}

TEST(NumberUtilsTest, BitRangeMask) {
  EXPECT_EQ(BitRangeMask(2, 4), 28);
  EXPECT_EQ(BitRangeMask(0, 7), 255);
  // Bits 5 to 12 reach past the byte, so just 5 to 7 remain: 0x20 + 0x40 + 0x80 = 0xE0.
  EXPECT_EQ(BitRangeMask(5, 12), 0xE0);
  EXPECT_EQ(BitRangeMask(3, 3), 0x08);
  EXPECT_EQ(BitRangeMask(4, 2), 0);
}

TEST(NumberUtilsTest, GreatestCommonDivisor) {
  struct Case {
    int a, b, gcd;
  };
  // An input below 1 gives 1 here, so (0, 5) is 1 and not the usual 5.
  const Case cases[] = {{12, 18, 6}, {18, 12, 6}, {7, 13, 1}, {5, 5, 5}, {1, 9, 1},
                        {64, 48, 16}, {0, 5, 1}, {5, 0, 1}, {-4, 8, 1}};
  for (const Case& c : cases) EXPECT_EQ(GreatestCommonDivisor(c.a, c.b), c.gcd) << c.a << "," << c.b;
}

TEST(NumberUtilsTest, MoveArrayElementShiftsTheElementsBetween) {
  struct Case {
    int from, to, result;
    std::vector<std::int16_t> expected;
  };
  const Case cases[] = {
      {0, 3, 1, {'b', 'c', 'd', 'a'}}, {3, 0, 1, {'d', 'a', 'b', 'c'}}, {1, 2, 1, {'a', 'c', 'b', 'd'}},
      {2, 2, 1, {'a', 'b', 'c', 'd'}}, {4, 0, 0, {'a', 'b', 'c', 'd'}}, {0, -1, 0, {'a', 'b', 'c', 'd'}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh array, so a refused move can be seen to change nothing.
    std::vector<std::int16_t> v{'a', 'b', 'c', 'd'};
    EXPECT_EQ(MoveArrayElement16(v.data(), 4, c.from, c.to), c.result) << c.from << "->" << c.to;
    EXPECT_EQ(v, c.expected) << c.from << "->" << c.to;
  }
  std::uint32_t wide[] = {1, 2, 3};
  EXPECT_EQ(MoveArrayElement32(wide, 3, 2, 0), 1);
  EXPECT_EQ(wide[0], 3u);
  EXPECT_EQ(wide[2], 2u);
}

TEST(NumberUtilsTest, WideSumsSaturateAtTheFieldsWidth) {
  EXPECT_EQ(SaturateS16(std::int64_t{32000} + 40000), INT16_MAX);
  EXPECT_EQ(SaturateS16(std::int64_t{-32000} - 40000), INT16_MIN);
  // -5 - INT32_MAX is below the 32-bit range, hence the 64-bit first operand.
  EXPECT_EQ(SaturateS16(std::int64_t{-5} - INT32_MAX), INT16_MIN);
  EXPECT_EQ(SaturateS16(-123), -123);
  EXPECT_EQ(SaturateU8(256), 255);
  EXPECT_EQ(SaturateU8(-1), 0);
}

TEST(NumberUtilsTest, PercentIsComputedInSinglePrecision) {
  EXPECT_EQ(static_cast<int>(PercentOfFloat(100, 3)), 3);
  // 7 percent of 10 is 0.7, which the cast cuts to 0.
  EXPECT_EQ(static_cast<int>(PercentOfFloat(7, 10)), 0);
  EXPECT_EQ(static_cast<int>(PercentOfFloat(250, 40)), 100);
  // Truncation keeps to the int range whatever the product.
  EXPECT_EQ(TruncToInt(-2.7f), -2);
  EXPECT_EQ(TruncToInt(3.0e9f), INT_MAX);
  // The lower limit is -INT_MAX, one above INT_MIN.
  EXPECT_EQ(TruncToInt(-3.0e9f), -INT_MAX);
  EXPECT_EQ(TruncToInt(std::nanf("")), 0);
}

}  // namespace
