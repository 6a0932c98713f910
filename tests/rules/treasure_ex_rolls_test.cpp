// The rolls of treasure tables: an ordinary entry's chance and dice, an (Ex) entry's amount and
// chance, and a SELECT table's weighted choice, each with the draws it makes.
#include <gtest/gtest.h>

#include <vector>

#include "data/treasure_ex.h"
#include "rules/treasure_table.h"
#include "rules_fixture.h"

namespace {

class TreasureRollsTest : public RulesTest {
 protected:
  static std::vector<int> Ranges() {
    std::vector<int> out;
    for (const RandomDraw& d : GetRandomLog()) out.push_back(d.max);
    return out;
  }
};

TEST_F(TreasureRollsTest, AnOrdinaryEntryRollsItsChanceThenItsDice) {
  CGTreasureEntry entry;
  entry.chance = 40;
  entry.diceCount = 2;
  entry.diceSides = 6;
  entry.diceAdd = 1;
  SetRandomScript({41, 40, 3, 4});
  EXPECT_EQ(CGTreasureTable::Roll(entry), 0);
  EXPECT_EQ(CGTreasureTable::Roll(entry), 8);
  EXPECT_EQ(Ranges(), (std::vector<int>{100, 100, 6, 6}));
}

TEST_F(TreasureRollsTest, ExAmountsAndChances) {
  const struct {
    int base, count, sides;
    std::vector<int> draws;
    int amount;
  } cases[] = {
      {0, 0, 0, {}, 1},  // base 0 without dice gives one unit
      {7, 0, 0, {}, 7},
      {2, 2, 4, {3, 1}, 6},
  };
  for (const auto& c : cases) {
    ResetRandom();
    SetRandomScript(c.draws);
    CGTreasureExEntry entry;
    entry.base = c.base;
    entry.diceCount = static_cast<std::uint8_t>(c.count);
    entry.diceSides = static_cast<std::uint8_t>(c.sides);
    EXPECT_EQ(entry.GetAmount(), c.amount) << c.base;
    EXPECT_EQ(GetRandomLog().size(), c.draws.size()) << c.base;
  }
  ResetRandom();
  CGTreasureExEntry always;
  EXPECT_EQ(always.RollChance(), 1);  // chance 0: no draw
  EXPECT_TRUE(GetRandomLog().empty());
  CGTreasureExEntry often;
  often.chance = 30;
  SetRandomScript({30, 31, 1});
  EXPECT_EQ(often.RollChance(), 1);
  EXPECT_EQ(often.RollChance(), 0);
  EXPECT_EQ(often.RollChance(), 1);
}

// Weights 1, 1, 2: the third entry takes half of the rolls.
TEST_F(TreasureRollsTest, ASelectTablePicksByWeight) {
  CGTreasureTableEx table;
  ASSERT_EQ(table.Init(3), 1);
  table.type = kTreasureExSelect;
  for (int i = 0; i < 3; ++i) {
    CGTreasureExEntry entry;
    entry.kind = kTreasureExItemChance;
    entry.chance = static_cast<std::int16_t>(i == 2 ? 2 : 1);
    entry.id = static_cast<std::uint16_t>(i + 1);
    ASSERT_EQ(table.Add(i, entry), 1);
  }
  SetRandomScript({1, 2, 3, 4});
  std::vector<int> picked;
  for (int i = 0; i < 4; ++i) picked.push_back(table.SelectEntry()->id);
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 3}));
  EXPECT_EQ(Ranges(), (std::vector<int>{4, 4, 4, 4}));
  CGTreasureTableEx empty;
  ASSERT_EQ(empty.Init(1), 1);
  EXPECT_EQ(empty.SelectEntry(), nullptr);  // no weights: no draw
  EXPECT_EQ(GetRandomLog().size(), 4u);
}

}  // namespace
