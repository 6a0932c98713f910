/*
 * Runs DiceRoll over a table of scripted draws, comparing the sum, the number of draws taken and
 * the message shown, then checks a roll of fifty dice against its possible range.
 */
#include "rules/dice_roll.h"

#include <gtest/gtest.h>

#include <vector>

#include "rules/rules_fixture.h"

namespace {

class DiceRollTest : public RulesTest {};

TEST_F(DiceRollTest, LimitsAndRolls) {
  struct Case {
    int count, sides, add;
    std::vector<int> draws;
    int result;
    const char* message;
  };
  const Case cases[] = {
      {0, 0, 5, {}, 5, nullptr},
      {-2, 6, 5, {}, 5, nullptr},
      {1, 0, 5, {}, 0, "ERROR (DiceRoll): Type 0 > min of 1 when amount < 1"},
      {51, 6, 0, {}, 0, "ERROR (DiceRoll): Amount 51 > max of 50"},
      {3, 6, -2, {1, 6, 4}, 9, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ResetRandom();
    SetRandomScript(c.draws);
    EXPECT_EQ(DiceRoll(c.count, c.sides, c.add), c.result);
    // Each die takes one draw, and a refused or empty roll takes none; 1 + 6 + 4 - 2 gives the 9
    // of the last case.
    EXPECT_EQ(GetRandomLog().size(), c.draws.size());
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message));
    }
  }
  ResetRandom();
  DiceRoll(50, 6, 0);
  EXPECT_EQ(GetRandomLog().size(), 0u);  // unscripted draws are not logged
  // An empty script still turns the log on, while the draws themselves stay random, so the roll
  // below can only be held to 50 x 1 up to 50 x 6.
  SetRandomScript({});
  const int fifty = DiceRoll(50, 6, 0);
  EXPECT_GE(fifty, 50);
  EXPECT_LE(fifty, 300);
  EXPECT_EQ(GetRandomLog().size(), 50u);
}

}  // namespace
