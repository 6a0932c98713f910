/*
 * Checks that PercentCheck draws from 1 to 100 and compares the roll with the chance, using
 * scripted rolls so that the outcome is fixed.
 */
#include "framework/percent_check.h"

#include <gtest/gtest.h>

#include "framework/random.h"

namespace {

TEST(PercentCheckTest, PassesWhenTheRollIsAtMostTheChance) {
  ResetRandom();
  SetRandomScript({50, 51, 100, 1, 1});
  EXPECT_EQ(PercentCheck(50), 1);
  EXPECT_EQ(PercentCheck(50), 0);
  EXPECT_EQ(PercentCheck(100), 1);
  // The lowest roll is 1, so a chance of 0 cannot pass.
  EXPECT_EQ(PercentCheck(0), 0);
  EXPECT_EQ(PercentCheck(1), 1);
  for (const RandomDraw& draw : GetRandomLog()) {
    EXPECT_EQ(draw.min, 1);
    EXPECT_EQ(draw.max, 100);
  }
  EXPECT_EQ(GetRandomScriptErrors(), "");
  ResetRandom();
}

}  // namespace
