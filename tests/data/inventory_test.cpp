// The inventory's slots: binding items read from a file, making items on demand, look-ups by
// type, quantities and the carried weight.
#include "data/inventory.h"

#include <gtest/gtest.h>

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

namespace {

// Every test gets a fresh copy of this state: five item definitions, one vehicle definition and an
// inventory with eight empty slots.
class InventoryTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    defs.Add(1, "Gold Coins", kItemCurrency, 1);
    defs.Add(2, "Rations", kItemFood, 500)->charges = 0;
    defs.Add(3, "Torch", kItemLight, 1000)->charges = 100;
    defs.Add(4, "Candle", kItemLight, 100);
    defs.Add(5, "Boat", kItemVehicle, 0)->refId = 1;
    defs.AddVehicle(1, "Boat")->hp = 20;
    // Eight slots against five definitions leave two different bad IDs for the tests: 7 has a slot
    // but no definition, 9 has neither.
    ASSERT_EQ(inventory.items.Init(8), 1);
  }
  // An item as a file gives it: instance and definition ID, a quantity, no definition yet.
  CGItem* Put(int slot, int defId, int quantity) {
    auto* item = new CGItem;
    item->id = static_cast<std::uint16_t>(slot);
    item->defId = static_cast<std::uint16_t>(defId);
    item->quantity = quantity;
    inventory.items.SetAt(slot, item);
    return item;
  }
  TestItemDefs defs;
  CGInventory inventory;
};

TEST_F(InventoryTest, InitListBindsItemsAndReportsWhatItCannot) {
  CGItem* torch = Put(3, 3, 2);
  // Slot and definition ID differ on purpose here: the message has to name item 6 by its slot and
  // 9 as the missing definition.
  Put(6, 9, 1);                  // no such definition
  CGItem* boat = Put(5, 5, 1);   // a vehicle item without its vehicle
  // Without item definitions the call fails as a whole, and silently: the text checked at the end
  // holds nothing from it.
  EXPECT_EQ(inventory.InitList(nullptr, nullptr), 0);
  // An item that cannot be bound does not fail the call; the result is 1 although items 5 and 6
  // are both reported.
  EXPECT_EQ(inventory.InitList(&defs.items, &defs.vehicles), 1);
  EXPECT_EQ(torch->def, defs.items.Get(3));
  EXPECT_EQ(torch->charges, 100);  // a new instance takes the definition's charges
  // The missing vehicle is reported, but the item itself still gets its definition.
  EXPECT_EQ(boat->def, defs.items.Get(5));
  EXPECT_EQ(inventory.itemDefs, &defs.items);
  // Item 5 comes before item 6 although slot 6 was filled first: messages follow the slots, not
  // the order of insertion.
  EXPECT_EQ(AllText(),
            "ERROR (CGInventory::InitList, item 5): Vehicle missing object reference\n"
            "ERROR (CGInventory::InitList, item 6): Could not apply item - no definition for\n"
            "9\n");  // wrapped at the display's 80 columns
}

TEST_F(InventoryTest, InitListBindsACarriedVehicle) {
  CGItem* boat = Put(5, 5, 1);
  boat->def = static_cast<CGItemDef*>(defs.items.Get(5));  // so that the contents are its vehicle
  auto* vehicle = new CGVehicle;
  vehicle->defId = 1;
  boat->SetContents(kItemVehicle, vehicle);
  // Missing vehicle definitions leave only the vehicle unbound; the call still returns 1, and its
  // message carries no item number.
  EXPECT_EQ(inventory.InitList(&defs.items, nullptr), 1);
  EXPECT_EQ(vehicle->def, nullptr);
  EXPECT_EQ(inventory.InitList(&defs.items, &defs.vehicles), 1);
  EXPECT_EQ(vehicle->def, defs.vehicles.Get(1));
  EXPECT_EQ(vehicle->hp, 20);
  // Only vehicle definition 1 exists, so ID 3 cannot be resolved. Clearing def makes the vehicle
  // unbound again before the third call.
  vehicle->defId = 3;
  vehicle->def = nullptr;
  EXPECT_EQ(inventory.InitList(&defs.items, &defs.vehicles), 1);
  EXPECT_EQ(AllText(),
            "ERROR (CGInventory::InitList): Could not apply vehicle - no definitions\n"
            "ERROR (CGInventory::InitList, item 5): Could not apply vehicle item - no\n"
            "definition for 3\n");
}

TEST_F(InventoryTest, ItemsComeOnDemandAndAreFoundByType) {
  // InitList would set this pointer too; with no items to bind it is set directly, as
  // GetCreateItem takes its definitions from here.
  inventory.itemDefs = &defs.items;
  EXPECT_EQ(inventory.GetCreateItem(7), nullptr);  // no definition
  EXPECT_EQ(inventory.GetCreateItem(9), nullptr);  // outside the slots
  CGItem* candle = inventory.GetCreateItem(4);
  ASSERT_NE(candle, nullptr);
  EXPECT_EQ(candle->id, 4);
  // An item made on demand starts with quantity 0, so it exists in its slot without counting as
  // held.
  EXPECT_EQ(candle->quantity, 0);
  EXPECT_EQ(inventory.GetCreateItem(4), candle);
  CGItem* torch = inventory.GetCreateItem(3);

  // The torch in slot 3 is found before the candle in slot 4, though the candle was made first.
  // Quantity plays no part in FindByType, unlike FindHeldByType.
  EXPECT_EQ(inventory.FindByType(kItemLight), torch);
  EXPECT_EQ(inventory.FindHeldByType(kItemLight), nullptr);
  int more = 1;
  CGItem* found = torch;
  // Both lights have quantity 0, so Find fails and overwrites the old pointer in found with null.
  EXPECT_EQ(inventory.Find(kItemLight, &more, &found), 0);
  EXPECT_EQ(found, nullptr);
  candle->quantity = 3;
  EXPECT_EQ(inventory.FindHeldByType(kItemLight), candle);
  EXPECT_EQ(inventory.Find(kItemLight, &more, &found), 1);
  EXPECT_EQ(found, candle);
  // The candle is the only light held, so nothing more follows it; once the torch is held too,
  // Find returns the torch and sets more to 1.
  EXPECT_EQ(more, 0);
  torch->quantity = 2;
  EXPECT_EQ(inventory.Find(kItemLight, &more, &found), 1);
  EXPECT_EQ(found, torch);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(inventory.GetInvQuantity(4), 3);
  EXPECT_EQ(inventory.GetInvQuantity(5), 0);
  // 2 torches and 3 candles make 5.
  EXPECT_EQ(inventory.GetInvQuantityByType(kItemLight), 5);
  EXPECT_EQ(inventory.Find(kItemLight, nullptr, &found), 0);
  EXPECT_EQ(AllText(), "ERROR (Inventory find): Missing parameter\n");
}

TEST_F(InventoryTest, WeightIsComputedPastThe32BitRange) {
  inventory.itemDefs = &defs.items;
  // 3,000,000 x 1000 is 3,000,000,000, above the signed 32-bit limit of 2,147,483,647; the 4
  // rations of 500 add 2000.
  inventory.GetCreateItem(3)->quantity = 3000000;  // 3,000,000 torches of 1000 thousandths
  inventory.GetCreateItem(2)->quantity = 4;
  EXPECT_EQ(inventory.GetInventoryWeight(), 3000000000LL + 2000);
  // The torch keeps its slot, but at quantity 0 it adds no weight, which leaves the 2000 of the
  // rations.
  inventory.GetItem(3)->quantity = 0;
  EXPECT_EQ(inventory.GetInventoryWeight(), 2000);
}

}  // namespace
