// The active character's inventory through the game object: maximum quantities, weights,
// charges, vehicles as items, removals, and readying and wearing equipment.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

namespace {

// Ids start at 1 because 0 stands for an empty slot: pc->weapon, pc->shield, pc->armor and
// pc->ammo return to 0 when their item is put away. The twelve ids run without a gap, a count that
// NamesListsAndSelections relies on.
enum : int {
  kGold = 1,
  kRations,
  kSword,
  kArmour,
  kShield,
  kTorch,
  kBow,
  kArrows,
  kBolts,
  kAxe,
  kBoat,
  kWand,
};

// Holds a game without a map whose solo character owns an empty inventory over twelve definitions.
// The tests set quantities, charges and weights directly to reach a limit, call the game, then
// compare the whole console text, so an additional message fails them as well.
class GameInventoryTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    defs.Add(kGold, "Gold Coins", kItemCurrency, 1);
    defs.Add(kRations, "Rations", kItemFood, 500)->max = 99;
    CGItemDef* sword = Weapon(kSword, "Short Sword", 1, 1, 6, 0, 1);
    // A percentage of the character's base damage bonus: 50 turns the bonus of 4 into 2 when the
    // sword is readied.
    sword->damageMult = 50;
    defs.Add(kArmour, "Leather Armour", kItemArmor, 10000)->armor = 2;
    defs.Get(kArmour)->itemFlags |= kItemIsArmor;
    defs.Add(kShield, "Wooden Shield", kItemShield, 5000)->armor = 1;
    defs.Add(kTorch, "Torch", kItemLight, 1000)->charges = 3;
    CGItemDef* bow = Weapon(kBow, "Short Bow", 2, 1, 4, 0, 6);
    bow->itemFlags |= kItemTwoHanded;
    // The class must equal the ammunition's own for its bonuses to count; arrows share class 1,
    // bolts have class 2.
    bow->ammoClass = 1;
    bow->weaponRangeColor = 9;
    CGItemDef* arrows = defs.Add(kArrows, "Arrows", kItemAmmo, 20);
    arrows->ammoClass = 1;
    arrows->weaponAb = 1;
    // Only the third dice value is set, so arrows add to the bow's damage without changing which
    // dice are rolled.
    arrows->weaponDice[2] = 2;
    arrows->weaponRange = 2;
    arrows->effect = 11;
    defs.Add(kBolts, "Bolts", kItemAmmo, 20)->ammoClass = 2;
    Weapon(kAxe, "Great Axe", 3, 2, 6, 1, 1)->itemFlags |= kItemTwoHanded;
    // The refId names vehicle definition 1, added below, from which the game builds a boat when
    // the caller supplies none.
    defs.Add(kBoat, "Boat", kItemVehicle, 0)->refId = 1;
    defs.Get(kBoat)->max = 1;
    defs.Add(kWand, "Wand", kItemTool, 0)->charges = 10;
    defs.AddVehicle(1, "Boat")->hp = 20;
    // The game's owning pointers are lent objects that belong to defs; TearDown has to take them
    // back.
    game.scenario.itemDefs.reset(&defs.items);
    game.scenario.vehicleDefs.reset(&defs.vehicles);
    pc = new CGPC;
    ASSERT_EQ(pc->Init(), 1);
    ASSERT_EQ(pc->inventory->items.Init(16), 1);
    pc->inventory->itemDefs = &defs.items;
    // A readied weapon adds to these values, and empty hands fight with them alone: 2 to hit and
    // 1d3+4 damage.
    const std::int16_t base[5] = {10, 2, 1, 3, 4};  // AC, AB, dice count, sides, damage bonus
    for (int i = 0; i < 5; ++i) pc->baseStats[i] = base[i];
    pc->creature->def->ac = 10;
    game.turn.SetSoloPC(pc);
  }
  // Members are destroyed in reverse order, so game goes before defs. Without the two releases its
  // pointers would delete objects that are parts of defs, which would then be destroyed a second
  // time.
  void TearDown() override {
    (void)game.scenario.itemDefs.release();  // borrowed from the fixture
    (void)game.scenario.vehicleDefs.release();
    ConsoleTest::TearDown();
  }
  // Adds a weapon of weight 3000 whose damage is count dice of the given sides plus add. The axe's
  // 2, 6, 1 therefore means 2d6+1.
  CGItemDef* Weapon(int id, const char* name, int ab, int count, int sides, int add, int range) {
    CGItemDef* def = defs.Add(id, name, kItemWeapon, 3000);
    def->itemFlags |= kItemIsWeapon;
    def->weaponAb = static_cast<std::uint16_t>(ab);
    def->weaponDice[0] = static_cast<std::uint16_t>(count);
    def->weaponDice[1] = static_cast<std::uint16_t>(sides);
    def->weaponDice[2] = static_cast<std::uint16_t>(add);
    def->weaponRange = static_cast<std::uint16_t>(range);
    return def;
  }
  // The entry exists before any unit is held, with quantity 0, so tests can fetch it first and
  // fill it later.
  CGItem* Item(int id) { return game.GetInvItemObj(id); }
  CGCreatureDef* Fighting() { return pc->creature->def; }
  // Turns weight checking on and sets the carried weight outright, whatever the inventory really
  // holds. A test can so stand just below or above a limit, but pc->weight then need not match the
  // items.
  void Weights(int carried, int capacity) {
    game.settings.weightsInUse = 1;
    pc->weight = carried;
    pc->weightCapacity = capacity;
  }
  TestItemDefs defs;
  CGame game;
  CGPC* pc = nullptr;
};

// An addition is taken whole or refused whole: 98 + 3 exceeds 99, so nothing is added although one
// unit would fit, and the message counts the 2 that would not.
TEST_F(GameInventoryTest, UnitsComeInUnderTheMaximumAndTheWeight) {
  CGItem* rations = Item(kRations);
  ASSERT_NE(rations, nullptr);
  EXPECT_EQ(game.ApplyIncInvItem(rations, 98, 0, nullptr), rations);
  EXPECT_EQ(game.ApplyIncInvItem(rations, 3, 0, nullptr), nullptr);
  EXPECT_EQ(rations->quantity, 98);
  // Without weights in use (CCWEIGHTMULT 0) nothing is too heavy.
  CGItem* gold = Item(kGold);
  EXPECT_NE(game.ApplyIncInvItem(gold, 2000000, 0, nullptr), nullptr);
  EXPECT_EQ(pc->weight, 0);
  Weights(1000, 2000);
  // Reaches both checks at once: 98 + 1 is exactly the permitted 99, and 1000 + 500 stays under
  // 2000. The sword's 3000 on top of 1500 does not.
  EXPECT_EQ(game.ApplyIncInvItem(rations, 1, 0, nullptr), rations);
  EXPECT_EQ(pc->weight, 1500);
  EXPECT_EQ(game.ApplyIncInvItem(Item(kSword), 1, 0, nullptr), nullptr);
  EXPECT_EQ(game.ApplyIncInvItem(nullptr, 1, 0, nullptr), nullptr);
  EXPECT_EQ(AllText(),
            "Could not get 2 Rations (already have 98 of 99)\n"
            "Too heavy!\n"
            "ERROR (ApplyIncInvItem): Item object param may not be empty\n");
}

// Partly used units are pooled. One charge left in the held torch and one in the new torch make 2,
// which fits in a single torch of 3, so neither the quantity nor the weight grows.
TEST_F(GameInventoryTest, AUnitMergedIntoUsedChargesAddsNoWeight) {
  Weights(0, 100000);
  CGItem* torch = Item(kTorch);
  EXPECT_NE(game.ApplyIncInvItem(torch, 1, 0, nullptr), nullptr);
  torch->charges = 1;
  EXPECT_NE(game.ApplyIncInvItem(torch, 1, 1, nullptr), nullptr);  // 2 and 2 used of 3
  EXPECT_EQ(torch->quantity, 1);
  EXPECT_EQ(torch->charges, 2);
  EXPECT_EQ(pc->weight, 1000);
  // The running weight must agree with the sum computed afresh from the items, or later removals
  // would drift.
  EXPECT_EQ(pc->weight, pc->inventory->GetInventoryWeight());
}

// An inventory entry has room for one vehicle only. It is built from the definition when the
// caller passes null, otherwise the caller's object is taken over.
TEST_F(GameInventoryTest, AVehicleItemGetsItsVehicle) {
  CGItem* boat = Item(kBoat);
  ASSERT_NE(game.ApplyIncInvItem(boat, 1, 0, nullptr), nullptr);
  CGVehicle* made = boat->CarriedVehicle();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->defId, 1);
  EXPECT_EQ(made->hp, 20);
  // Setting the quantity back to 0 makes the next addition count as the first craft, so it is not
  // refused.
  boat->quantity = 0;
  auto* given = new CGVehicle;
  ASSERT_NE(game.ApplyIncInvItem(boat, 1, 0, given), nullptr);
  EXPECT_EQ(boat->CarriedVehicle(), given);
  // A second craft while one is carried is refused: the carried one stays, the offered one is the caller's.
  CGVehicle second;
  // Clearing the maximum of 1 keeps that check from refusing first, so the one-craft rule is what
  // answers.
  defs.Get(kBoat)->max = 0;
  EXPECT_EQ(game.ApplyIncInvItem(boat, 1, 0, &second), nullptr);
  EXPECT_EQ(boat->CarriedVehicle(), given);
  EXPECT_EQ(boat->quantity, 1);
  EXPECT_EQ(AllText(), "You already carry one of these\n");
  display->Clear();
  // A definition naming no vehicle definition makes none.
  defs.Get(kBoat)->refId = 3;
  boat->quantity = 0;
  // Detaches the vehicle from the entry so that the test owns it again and can delete it exactly
  // once.
  boat->TakeContents();
  delete given;
  EXPECT_EQ(game.ApplyIncInvItem(boat, 1, 0, nullptr), nullptr);
  EXPECT_EQ(AllText(), "ERROR (Inventory): Could not create vehicle: 3\n");
}

// The result is how many of the offered units must stay behind. With 95 held, 7 more make 102,
// which is 3 over 99. Both limits are tested and each prints its own message, but the larger
// shortfall is returned.
TEST_F(GameInventoryTest, OverMaxCountsTheUnitsThatCannotBeTaken) {
  CGItem* rations = Item(kRations);
  rations->quantity = 95;
  EXPECT_EQ(game.OverMaxInvItem(rations, 3), 0);
  EXPECT_EQ(game.OverMaxInvItem(rations, 7), 3);
  Weights(0, 1200);
  // A capacity of 1200 holds two rations of 500, so one of three is left over.
  EXPECT_EQ(game.OverMaxInvItem(rations, 3), 1);  // two fit
  EXPECT_EQ(game.OverMaxInvItem(rations, 10), 8);  // the larger of 6 and 8
  // Carrying more than the capacity already: none fit, never fewer than none.
  Weights(5000, 1200);
  // The room is negative here, yet the answer is capped at the 2 units asked for.
  EXPECT_EQ(game.OverMaxInvItem(rations, 2), 2);
  // A result of 0 also comes back for a bad quantity or a null item, so only the message tells
  // these from a gift that fits.
  EXPECT_EQ(game.OverMaxInvItem(Item(kGold), 0), 0);
  EXPECT_EQ(game.OverMaxInvItem(nullptr, 1), 0);
  EXPECT_EQ(AllText(),
            "Could not get 3 Rations (already have 95 of 99)\n"
            "Could not get 1 Rations (too heavy)\n"
            "Could not get 6 Rations (already have 95 of 99)\n"
            "Could not get 8 Rations (too heavy)\n"
            "Could not get 2 Rations (too heavy)\n"
            "ERROR (OverMaxInvItem): Quantity parameter out of range (0)\n"
            "ERROR (OverMaxInvItem): Missing item object parameter\n");
}

TEST_F(GameInventoryTest, GivingSendsWhatDoesNotFitToTheGround) {
  EXPECT_EQ(game.GiveInvItem(kRations, 10), 1);
  EXPECT_EQ(Item(kRations)->quantity, 10);
  // Without a map there is no ground: units that do not fit are refused.
  Weights(0, 1500);
  // Of 10 rations at 500 each, 1500 admits 3 and leaves 7 for the ground. As the ground item
  // cannot be created, the 3 are not kept either and the quantity stays at 10.
  EXPECT_EQ(game.GiveInvItem(kRations, 10), 0);  // 3 would fit
  EXPECT_EQ(Item(kRations)->quantity, 10);
  EXPECT_EQ(game.GiveInvItem(kGold, 10), 1);
  // Chooses the item by its type instead of its id: currency leads to the gold. A negative
  // quantity fails, and so does a type that has no definition, such as the key.
  EXPECT_EQ(game.GiveItemByGID(kItemCurrency, 5), 1);
  EXPECT_EQ(Item(kGold)->quantity, 15);
  EXPECT_EQ(game.GiveItemByGID(kItemCurrency, -1), 0);
  EXPECT_EQ(game.GiveItemByGID(kItemKey, 1), 0);
  EXPECT_EQ(AllText(),
            "Could not get 7 Rations (too heavy)\n"
            "ERROR (CreateApplyItem): Undefined item list\n"
            "ERROR (GiveInvItem): Could not create ground item Rations\n"
            "ERROR (GiveItemByGID): Failed\n"
            "ERROR (GiveItemByGID): Failed\n");
}

// Removing more than is held changes nothing: 5 of 4 is refused, and taking 3 afterwards leaves 1
// ration and a weight of 500.
TEST_F(GameInventoryTest, RemovingUnitsAndRepairingTheWeight) {
  Weights(0, 10000);
  CGItem* rations = Item(kRations);
  ASSERT_NE(game.ApplyIncInvItem(rations, 4, 0, nullptr), nullptr);
  EXPECT_EQ(game.RemoveInvItemQty(rations, 5), 0);
  EXPECT_EQ(game.RemoveInvItemQty(rations, 3), 1);
  EXPECT_EQ(rations->quantity, 1);
  EXPECT_EQ(pc->weight, 500);
  EXPECT_EQ(game.DecInvItemCount(rations), 1);
  EXPECT_EQ(rations->quantity, 0);
  EXPECT_EQ(pc->weight, 0);
  // A weight that would drop below 0 is recomputed; one above the capacity is kept.
  Item(kArmour)->quantity = 2;
  pc->weight = 100;
  EXPECT_EQ(game.RemoveInvItemOne(Item(kGold)), 1);  // an item not held: quantity -1
  pc->weight = -5;
  // The recount finds two armours at 10000 each. That 20000 exceeds the capacity of 10000, but it
  // is only reported, and the call still succeeds.
  EXPECT_EQ(game.VerifyWeight(), 1);
  EXPECT_EQ(pc->weight, 20000);
  EXPECT_EQ(AllText(),
            "ERROR (VerifyWeight): Inventory weight has attempted to drop to -5;\n"
            "recalculating\n"
            "ERROR (VerifyWeight): Inventory weight 20000 greater than maximum of 10000\n");
}

// The charges field describes only the unit in use; the units behind it are full. Two torches of 3
// charges thus give six uses, and asking for more than remain uses up none.
TEST_F(GameInventoryTest, ChargesRunOutUnitByUnit) {
  CGItem* torch = Item(kTorch);
  torch->quantity = 2;
  EXPECT_EQ(torch->charges, 3);
  EXPECT_EQ(game.UseItemCharge(torch), 1);
  EXPECT_EQ(game.UseItemCharge(torch), 1);
  EXPECT_EQ(torch->charges, 1);
  EXPECT_EQ(game.UseItemCharge(torch), 1);  // the last charge: a unit goes, the next is full
  EXPECT_EQ(torch->quantity, 1);
  EXPECT_EQ(torch->charges, 3);
  EXPECT_EQ(game.HasItemCharges(torch, 3), 1);
  EXPECT_EQ(game.HasItemCharges(torch, 4), 0);
  EXPECT_EQ(game.UseItemCharges(torch, 4), 0);
  EXPECT_EQ(game.UseItemCharges(torch, 3), 1);
  EXPECT_EQ(torch->quantity, 0);
  // Without charges a use is a unit.
  CGItem* gold = Item(kGold);
  gold->quantity = 5;
  EXPECT_EQ(game.HasItemCharges(gold, 5), 1);
  EXPECT_EQ(game.UseItemCharges(gold, 6), 0);
  EXPECT_EQ(game.UseItemCharges(gold, 2), 1);
  EXPECT_EQ(game.UseItemCharge(gold), 1);
  EXPECT_EQ(gold->quantity, 2);
  // With useCharges at 0 the two calls differ: a single use succeeds and costs nothing, while the
  // counted form fails. The quantity stays at 2 in both cases.
  defs.Get(kGold)->useCharges = 0;
  EXPECT_EQ(game.UseItemCharge(gold), 1);
  EXPECT_EQ(game.UseItemCharges(gold, 1), 0);
  EXPECT_EQ(gold->quantity, 2);
}

// Moving hands over the charges and the contained vehicle. The source goes back to its
// definition's full 10 charges and loses its vehicle pointer, so two items never hold the same
// vehicle.
TEST_F(GameInventoryTest, SubObjectsMoveBetweenItems) {
  CGItem* from = Item(kWand);
  CGItem other;
  other.def = defs.Get(kWand);
  from->charges = 4;
  EXPECT_EQ(game.MoveItemSubObjects(from, &other), 1);
  EXPECT_EQ(other.charges, 4);
  EXPECT_EQ(from->charges, 10);
  CGItem* boat = Item(kBoat);
  auto* vehicle = new CGVehicle;
  boat->SetContents(kItemVehicle, vehicle);
  CGItem carried;
  carried.def = defs.Get(kBoat);
  EXPECT_EQ(game.MoveItemSubObjects(boat, &carried), 1);
  EXPECT_EQ(carried.CarriedVehicle(), vehicle);
  EXPECT_EQ(boat->CarriedVehicle(), nullptr);
}

// Type 6 is the weapon slot. A null definition empties the slot and brings the fighting values
// back to the base ones; an unknown type such as 5 is refused with an error.
TEST_F(GameInventoryTest, ReadyingAWeaponSetsTheFightingValues) {
  EXPECT_EQ(game.DoReady(defs.Get(kSword), 6), 1);
  EXPECT_EQ(pc->weapon, kSword);
  EXPECT_EQ(Fighting()->ab, 3);  // 1 + base 2
  EXPECT_EQ(Fighting()->dice[0], 1);
  EXPECT_EQ(Fighting()->dice[1], 6);
  EXPECT_EQ(Fighting()->dice[2], 2);  // half the base damage bonus 4
  EXPECT_EQ(Fighting()->range, 1);
  EXPECT_EQ(game.DoReady(nullptr, 6), 1);
  EXPECT_EQ(pc->weapon, 0);
  EXPECT_EQ(Fighting()->ab, 2);
  EXPECT_EQ(Fighting()->dice[1], 3);
  EXPECT_EQ(Fighting()->dice[2], 4);
  EXPECT_EQ(Fighting()->range, 0);
  EXPECT_EQ(game.DoReady(defs.Get(kSword), 5), 0);
  EXPECT_EQ(AllText(), "ERROR (DoReady): Invalid type (5)\n");
}

// Type 8 is the shield slot. Readying one side of a conflict silently puts the other away and
// takes its bonus with it: the axe brings the armour class from 11 back to 10, and the shield
// brings the attack value from 5 back to 2.
TEST_F(GameInventoryTest, TwoHandsAndAShieldExcludeEachOther) {
  EXPECT_EQ(game.DoReady(defs.Get(kShield), 8), 1);
  EXPECT_EQ(Fighting()->ac, 11);
  EXPECT_EQ(game.DoReady(defs.Get(kAxe), 6), 1);  // the shield goes
  EXPECT_EQ(pc->shield, 0);
  EXPECT_EQ(Fighting()->ac, 10);
  EXPECT_EQ(Fighting()->ab, 5);
  EXPECT_EQ(game.DoReady(defs.Get(kShield), 8), 1);  // the axe goes
  EXPECT_EQ(pc->weapon, 0);
  EXPECT_EQ(Fighting()->ab, 2);
  EXPECT_EQ(Fighting()->ac, 11);
  EXPECT_EQ(game.DoReady(defs.Get(kSword), 6), 1);  // one hand: the shield stays
  EXPECT_EQ(pc->shield, kShield);
  EXPECT_EQ(game.DoReady(nullptr, 8), 1);
  EXPECT_EQ(Fighting()->ac, 10);
  EXPECT_EQ(game.DoWear(defs.Get(kArmour)), 1);
  EXPECT_EQ(Fighting()->ac, 12);
  EXPECT_EQ(game.DoWear(nullptr), 1);
  EXPECT_EQ(pc->armor, 0);
  EXPECT_EQ(Fighting()->ac, 10);
  // A worn item whose definition is gone cannot be taken off.
  pc->armor = 15;
  pc->shield = 15;
  // The old item's definition is needed to take it off, so putting on a valid armour fails too
  // while id 15 is worn.
  EXPECT_EQ(game.DoWear(defs.Get(kArmour)), 0);
  EXPECT_EQ(game.DoReady(defs.Get(kShield), 8), 0);
  EXPECT_EQ(AllText(),
            "ERROR (DoWear): Could not get definition object (15)\n"
            "ERROR (Ready): Could not get definition object (15)\n");
}

// Type 9 is the ammunition slot. It may be filled before the weapon or with the wrong class;
// bonuses are worked out again whenever weapon or ammunition changes.
TEST_F(GameInventoryTest, AmmunitionCountsOnlyForItsClass) {
  EXPECT_EQ(game.DoReady(defs.Get(kArrows), 9), 1);
  EXPECT_EQ(pc->ammoReadied, 1);
  EXPECT_EQ(Fighting()->ab, 0);  // nothing readied yet to fire it
  EXPECT_EQ(game.DoReady(defs.Get(kBow), 6), 1);
  EXPECT_EQ(pc->ammoRequired, 1);
  EXPECT_EQ(Fighting()->ab, 5);        // 2 + base 2 + arrows 1
  EXPECT_EQ(Fighting()->dice[2], 6);   // base 4 + arrows 2
  // The bow's 6 plus the arrows' 2; with bolts readied it falls back to 6.
  EXPECT_EQ(Fighting()->range, 8);
  EXPECT_EQ(Fighting()->rangeColor, 9);
  EXPECT_EQ(Fighting()->arEffect, 11);
  EXPECT_EQ(game.DoReady(defs.Get(kBolts), 9), 1);  // another class: stays readied, adds nothing
  EXPECT_EQ(pc->ammo, kBolts);
  EXPECT_EQ(Fighting()->ab, 4);
  EXPECT_EQ(Fighting()->range, 6);
  EXPECT_EQ(Fighting()->arEffect, 0);
  EXPECT_EQ(game.DoReady(defs.Get(kArrows), 9), 1);
  EXPECT_EQ(Fighting()->ab, 5);
  EXPECT_EQ(game.DoReady(nullptr, 9), 1);
  EXPECT_EQ(pc->ammo, 0);
  EXPECT_EQ(pc->ammoReadied, 0);
  EXPECT_EQ(Fighting()->ab, 4);
  EXPECT_EQ(Fighting()->dice[2], 4);
}

TEST_F(GameInventoryTest, NamesListsAndSelections) {
  // The word for an empty slot depends on the slot: hands, skin or none. A number that is no
  // equipment slot, such as 3, also gives "None".
  EXPECT_STREQ(game.GetEquippedItemName(6), "Hands");
  EXPECT_STREQ(game.GetEquippedItemName(7), "Skin");
  EXPECT_STREQ(game.GetEquippedItemName(8), "None");
  pc->weapon = kSword;
  pc->fifthSlot = kWand;
  EXPECT_STREQ(game.GetEquippedItemName(6), "Short Sword");
  EXPECT_STREQ(game.GetEquippedItemName(10), "Wand");
  EXPECT_STREQ(game.GetEquippedItemName(3), "None");
  EXPECT_STREQ(game.GetItemDefName(kBolts), "Bolts");
  EXPECT_STREQ(game.GetItemDefName(40), "None");
  int count = 0;
  // Asks for the third match in id order, while count receives the total number of matches, not
  // the position. It is filled even when the position lies past the end: a filter of 0 matches all
  // 12, so the 13th is null and count is 12.
  EXPECT_EQ(game.FindItemDefByFilter(20, 3, &count), defs.Get(kBow));
  EXPECT_EQ(count, 6);  // sword, shield, bow, arrows, bolts, axe
  EXPECT_EQ(game.FindItemDefByFilter(kItemAmmo, 2, &count), defs.Get(kBolts));
  EXPECT_EQ(game.FindItemDefByFilter(0, 13, &count), nullptr);
  EXPECT_EQ(count, 12);
  Item(kSword)->quantity = 1;
  Item(kAxe)->quantity = 1;
  Item(kTorch)->quantity = 2;
  // Only items actually held are listed and numbered: the bow is a weapon but has quantity 0, and
  // the torches are held but of another type. The axe is therefore choice 2 and there is no choice
  // 3.
  EXPECT_EQ(game.ListInvItemsByType(6, 2), 2);
  EXPECT_EQ(game.SelectInvItemByType(6, 2), Item(kAxe));
  EXPECT_EQ(game.SelectInvItemByType(6, 3), nullptr);
  EXPECT_EQ(AllText(), "Short Sword-1 Great Axe-1\n");
}

}  // namespace
