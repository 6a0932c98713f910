/*
 * Checks that a power's chance is compared with one roll up to 100, and that a roll equal to it
 * succeeds.
 */
#include "data/power.h"

#include <gtest/gtest.h>

#include "framework/random.h"

namespace {

TEST(PowerTest, RollChanceIsAPercentRollAtMostTheChance) {
  CGPower power;
  power.chance = 30;
  ResetRandom();
  SetRandomScript({30, 31});
  EXPECT_EQ(power.RollChance(), 1);
  EXPECT_EQ(power.RollChance(), 0);
  ASSERT_EQ(GetRandomLog().size(), 2u);
  EXPECT_EQ(GetRandomLog()[0].max, 100);
  ResetRandom();
}

}  // namespace
