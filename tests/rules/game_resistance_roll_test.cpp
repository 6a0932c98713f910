// The resistance roll: an item entry and its charges, point entries paid by themselves or by
// a pool, exhausted sources removed, and the chance roll.
#include <gtest/gtest.h>

#include "data/pc_resistances.h"
#include "rules/pc_resistance_upkeep.h"
#include "rules/power_fixture.h"

namespace {

class ResistanceRollTest : public PowerRulesTest {};

TEST_F(ResistanceRollTest, AChargedItemSpendsItsChargesAndLeavesItsReplacement) {
  game->GiveInvItem(kAmulet, 1);
  CGItem* amulet = pc->inventory->GetItem(kAmulet);
  ASSERT_EQ(amulet->charges, 2);
  Draws({60, 61});
  EXPECT_EQ(game->ResistanceRoll(7, "Evil Eye"), 1);
  EXPECT_TRUE(ShowsLine("Evil Eye resisted by Amulet"));
  EXPECT_EQ(amulet->charges, 1);
  // Not resisted, the charge is spent all the same; the last one takes the amulet and its
  // entry, and leaves an empty vial.
  EXPECT_EQ(game->ResistanceRoll(7, "Evil Eye"), 0);
  EXPECT_EQ(Held(kAmulet), 0);
  EXPECT_EQ(Held(kVial), 1);
  EXPECT_EQ(pc->resistances->Find(7), nullptr);
  EXPECT_EQ(game->ResistanceRoll(7, "Evil Eye"), 0);
  EXPECT_EQ(GetRandomLog().size(), 2u);
}

TEST_F(ResistanceRollTest, AnItemEntryNeedsTheItemAndItsCharges) {
  ASSERT_EQ(CheckCreatePCResList(&pc->resistances), 1);
  pc->resistances->AddItemEntry(7, 100, kAmulet, 3, 0);
  EXPECT_EQ(game->ResistanceRoll(7, nullptr), 0) << "not held";
  pc->inventory->GetCreateItem(kAmulet)->quantity = 1;
  EXPECT_EQ(game->ResistanceRoll(7, nullptr), 0) << "two charges of three";
  pc->resistances->Find(7)->points = 0;
  EXPECT_EQ(game->ResistanceRoll(7, nullptr), 1);
  EXPECT_TRUE(GetRandomLog().empty());
}

TEST_F(ResistanceRollTest, PointsArePaidFromAPoolUntilItIsGoneWithItsEntries) {
  ASSERT_EQ(CheckCreatePCResList(&pc->resistances), 1);
  CPCResList* list = pc->resistances;
  CPCResNode* pool = list->AddPointPool(3);
  list->AddPointDef(9, 100, 2, 0, pool);
  list->AddPointDef(8, 100, 1, 0, pool);
  EXPECT_EQ(game->ResistanceRoll(9, "Frost"), 1);
  EXPECT_TRUE(ShowsLine("Frost resisted by charge-based resistance"));
  EXPECT_EQ(pool->points, 1);
  EXPECT_EQ(game->ResistanceRoll(9, "Frost"), 0) << "1 point left of 2";
  EXPECT_EQ(list->head, nullptr) << "the pool went with both its entries";
}

TEST_F(ResistanceRollTest, AnEntryThatPaysForItselfGoesWithItsLastPoint) {
  ASSERT_EQ(CheckCreatePCResList(&pc->resistances), 1);
  pc->resistances->AddPointDef(9, 40, 1, 0, nullptr);
  game->SetMessageLevel(3);
  Draws({41});
  EXPECT_EQ(game->ResistanceRoll(9, "Frost"), 0);
  EXPECT_TRUE(ShowsLine("Resist roll (%): 41"));
  EXPECT_EQ(pc->resistances->head, nullptr);
}

}  // namespace
