// Charges of incoming units, item kinds, and the filter codes of the listings.
#include "rules/item_rules.h"

#include <gtest/gtest.h>

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "support/console_fixture.h"

namespace {

// Tests rules that work on single items and definitions without an inventory. The charge test
// passes the unit count by pointer and checks both the count and the charges left on the item. The
// other tests set the kind, the flags or the equipment slots directly and check the answer, using
// tables where there are many combinations.
class ItemRulesTest : public ConsoleTest {};

TEST_F(ItemRulesTest, ChargesOfAPartlyUsedUnitCombine) {
  CGItemDef wand;
  wand.charges = 10;
  CGItem item;
  item.def = &wand;
  struct Case {
    int held, incoming, units, unitsAfter, chargesAfter;
  };
  const Case cases[] = {
      {3, 5, 1, 0, 8},   // 7 and 5 used: one whole unit, 2 used of the next
      {8, 9, 1, 1, 7},   // 2 and 1 used
      {10, 4, 2, 2, 4},  // a full unit held
      {6, 0, 3, 3, 6},   // no incoming charges: nothing to do
  };
  // Used charges of both sides are added and each full 10 takes one unit away. For 3 and 5 that is
  // 7 + 5 = 12 used, so one unit goes and 10 - 2 = 8 charges remain.
  for (const Case& c : cases) {
    item.charges = static_cast<std::int16_t>(c.held);
    int units = c.units;
    EXPECT_EQ(CombineItemCharges(&units, &item, c.incoming), 1);
    EXPECT_EQ(units, c.unitsAfter) << c.held << "+" << c.incoming;
    EXPECT_EQ(item.charges, c.chargesAfter) << c.held << "+" << c.incoming;
  }
  // A definition without charges leaves the item as it is and still counts as success.
  wand.charges = 0;
  item.charges = 3;
  int units = 1;
  EXPECT_EQ(CombineItemCharges(&units, &item, 5), 1);
  EXPECT_EQ(item.charges, 3);
  EXPECT_EQ(CombineItemCharges(&units, nullptr, 5), 0);
  EXPECT_EQ(AllText(), "ERROR (CombineItemCharges): Missing parameter(s)\n");
}

TEST_F(ItemRulesTest, KindsHandsAndEquipment) {
  CGItemDef def;
  // With kind 0 the kind is worked out from the flags, but only when a single one of the two
  // decides it; weapon and armor together give 0. A kind that is set wins over the flags.
  def.kind = 0;
  def.itemFlags = kItemIsWeapon;
  EXPECT_EQ(GetItemKind(&def), kItemWeapon);
  def.itemFlags = kItemIsArmor;
  EXPECT_EQ(GetItemKind(&def), kItemArmor);
  def.itemFlags = kItemIsWeapon | kItemIsArmor;
  EXPECT_EQ(GetItemKind(&def), 0);
  def.kind = kItemShield;
  EXPECT_EQ(GetItemKind(&def), kItemShield);
  EXPECT_EQ(IsItemTwoHanded(&def), 0);
  def.itemFlags |= kItemTwoHanded;
  EXPECT_EQ(IsItemTwoHanded(&def), 1);

  CGPC pc;
  CGItem item;
  item.defId = 7;
  EXPECT_EQ(IsItemEquipped(&item, &pc), 0);
  pc.fifthSlot = 7;  // the fifth slot does not count
  EXPECT_EQ(IsItemEquipped(&item, &pc), 0);
  // Each slot is set and cleared in turn, so a match can come only from the slot under test.
  for (std::uint16_t* slot : {&pc.weapon, &pc.armor, &pc.shield, &pc.ammo}) {
    *slot = 7;
    EXPECT_EQ(IsItemEquipped(&item, &pc), 1);
    *slot = 0;
  }
}

TEST_F(ItemRulesTest, FilterCodes) {
  struct Case {
    int type;
    std::uint8_t flags;
    int filter;
    int passes;
  };
  // Filter 6 goes by the weapon flag, not by the kind alone. Filters 18, 19 and 20 cover groups of
  // kinds, and 18 also turns away core items: the same food passes without the flag and fails with
  // it. Filter 0 lets the key through, and kItemLight compares the kind itself.
  const Case cases[] = {
      {kItemWeapon, kItemIsWeapon, 6, 1}, {kItemWeapon, 0, 6, 0},        {kItemArmor, kItemIsArmor, 7, 1},
      {kItemShield, 0, 8, 1},             {kItemFood, 0, 18, 1},         {kItemFood, kItemCore, 18, 0},
      {kItemSpell, 0, 18, 0},             {kItemShield, 0, 18, 0},       {kItemVehicle, 0, 19, 1},
      {kItemScript, 0, 19, 1},            {kItemTool, 0, 19, 0},         {kItemAmmo, 0, 20, 1},
      {kItemShield, 0, 20, 1},            {kItemWeapon, kItemIsWeapon, 20, 1}, {kItemLight, 0, 20, 0},
      {kItemLight, 0, kItemLight, 1},     {kItemKey, 0, 0, 1},           {kItemKey, 0, kItemLight, 0},
  };
  for (const Case& c : cases) {
    CGItemDef def;
    def.kind = static_cast<std::uint16_t>(c.type);
    def.itemFlags = c.flags;
    EXPECT_EQ(ItemPassesFilter(&def, c.filter), c.passes) << "type " << c.type << " filter " << c.filter;
  }
}

}  // namespace
