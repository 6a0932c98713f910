// The inventory screen and the numbered lists: formats, filters, weights, charges and the
// custom order.
#include "rules/inventory_listing.h"

#include <gtest/gtest.h>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/word_list.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

namespace {

// Checks the printed text and the return values of the inventory listings against one small
// inventory. SetUp defines five items and gives a quantity to four of them through Hold, so the
// Arrows have an entry but nothing held. Both tests compare the whole console text at once, so the
// listing calls must run in the order of the expected lines.
class InventoryListingTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    defs.Add(1, "Gold Coins", kItemCurrency, 1);
    defs.Add(2, "Rations", kItemFood, 500);
    defs.Add(3, "Short Sword", kItemWeapon, 3000)->itemFlags |= kItemIsWeapon;
    defs.Add(4, "Torch", kItemLight, 1000)->charges = 100;
    defs.Add(5, "Arrows", kItemAmmo, 20);
    // The list needs its size and the inventory its definitions before the first Hold, because
    // Hold makes its entries through GetCreateItem.
    ASSERT_EQ(inventory.items.Init(5), 1);
    inventory.itemDefs = &defs.items;
    Hold(1, 100);
    Hold(2, 5);
    Hold(3, 1);
    Hold(4, 2)->charges = 40;
    inventory.GetCreateItem(5);  // known, none held
  }
  CGItem* Hold(int id, int quantity) {
    CGItem* item = inventory.GetCreateItem(id);
    item->quantity = quantity;
    return item;
  }
  TestItemDefs defs;
  CGInventory inventory;
};

TEST_F(InventoryListingTest, TheInventoryScreen) {
  // The weights shown are quantity times unit weight over 1000: 5 rations of 500 give 2.5, and 100
  // coins of 1 give 0.1.
  DisplayInventory(&inventory, 1, nullptr);
  DisplayInventory(nullptr, 0, nullptr);
  EXPECT_EQ(AllText(),
            "INVENTORY:\n"
            "C=Charges\n"
            "W=Weight\n"
            "Gold Coins: 100 (W:0.1)\n"
            "Rations: 5 (W:2.5)\n"
            "Short Sword: 1 (W:3)\n"
            "Torch: 2 (W:2) (C:40/100)\n"
            "\n"
            "None!\n");
}

TEST_F(InventoryListingTest, FormatsFiltersAndOrder) {
  // The result is the number of entries listed: four, because the Arrows have quantity 0.
  EXPECT_EQ(ListInventory(&inventory, 1, 0, nullptr), 4);
  EXPECT_EQ(ListInventory(&inventory, 2, 6, nullptr), 1);
  EXPECT_EQ(ListInventory(&inventory, 3, kItemFood, nullptr), 1);
  EXPECT_EQ(ListInventory(&inventory, 4, 0, nullptr), 4);
  EXPECT_EQ(ListInventory(&inventory, 9, kItemAmmo, nullptr), 0);
  EXPECT_EQ(ListInventory(&inventory, 9, kItemCurrency, nullptr), 1);
  EXPECT_EQ(AllText(),
            "1: Gold Coins\n2: Rations\n3: Short Sword\n4: Torch\n"
            "Short Sword-1\n"
            "1: Rations (5)\n"
            "1: Gold Coins (100)\n2: Rations (5)\n3: Short Sword\n4: Torch (2) (C:40/100)\n"
            "1: 100 Gold Coins\n");

  CWList order;
  ASSERT_EQ(order.Init(6), 1);
  // Skipping the empty slot and the unheld item 5 leaves 4, 2, 3, 1, so the third item is 3 and
  // there is no fifth. Counting starts at 1, so 0 finds nothing.
  const std::uint16_t ids[] = {4, 0, 2, 5, 3, 1};
  for (int i = 0; i < 6; ++i) order.items[i] = ids[i];
  EXPECT_EQ(GetNthInventoryItem(&inventory, 0, 1, &order), inventory.GetItem(4));
  EXPECT_EQ(GetNthInventoryItem(&inventory, 0, 3, &order), inventory.GetItem(3));
  EXPECT_EQ(GetNthInventoryItem(&inventory, 0, 5, &order), nullptr);
  EXPECT_EQ(GetNthInventoryItem(&inventory, 0, 0, &order), nullptr);
  EXPECT_EQ(GetNthInventoryItem(&inventory, kItemFood, 1, nullptr), inventory.GetItem(2));
  // Order positions count the list's own slots, empty and unheld ones included.
  EXPECT_EQ(GetNthInventoryOrderPos(&inventory, &order, 1), 0);
  // Item 2 is second and sits at index 2, after the empty slot; item 3 is third and sits at index
  // 4, after the unheld 5.
  EXPECT_EQ(GetNthInventoryOrderPos(&inventory, &order, 2), 2);
  EXPECT_EQ(GetNthInventoryOrderPos(&inventory, &order, 3), 4);
  EXPECT_EQ(GetNthInventoryOrderPos(&inventory, &order, 5), -1);
}

}  // namespace
