// The custom inventory order: made in definition order, read from "INVORDER:", checked
// against the definitions, and changed by the player.
#include "rules/inventory_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/word_list.h"
#include "platform/headless.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"
#include "support/temp_file.h"

namespace {

// Tests the life of an order list, a row of item IDs in which 0 marks an empty place. It is
// created from the definitions or read from a file, then checked and repaired, and lastly
// rearranged by scripted player keys. The definitions have gaps at 3 and 5, so the tests can tell
// an undefined ID from one that is out of range. Lists come back as raw pointers, and each test
// deletes its own.
class InventoryOrderTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    defs.Add(1, "Gold Coins", kItemCurrency);
    defs.Add(2, "Rations", kItemFood);
    defs.Add(4, "Torch", kItemLight);
    defs.Add(6, "Key", kItemKey);  // the highest defined ID, at the last slot
  }
  // Copies the whole list, empty places included, so a comparison also checks its size.
  static std::vector<int> Ids(const CWList* list) { return std::vector<int>(list->items, list->items + list->count); }
  // The caller owns the list returned and must delete it.
  static CWList* Order(const std::vector<int>& ids) {
    auto* list = new CWList;
    list->Init(static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i) list->items[i] = static_cast<std::uint16_t>(ids[i]);
    return list;
  }
  TestItemDefs defs{6};
};

TEST_F(InventoryOrderTest, MadeInDefinitionOrderAndReadSizedToTheDefinitions) {
  CWList* made = CreateInvOrderList(&defs.items);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(Ids(made), (std::vector<int>{1, 2, 4, 6}));
  delete made;
  // Reading stops at the next keyword, so the 1 after "NEXT:" is not taken. The list still gets
  // four places, one per definition, and the two unread ones stay 0.
  FilePtr file = RawFile(" 6 4\nNEXT: 1\n");
  CWList* read = LoadInvOrder(file.get(), &defs.items);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Ids(read), (std::vector<int>{6, 4, 0, 0}));
  delete read;
  EXPECT_EQ(CreateInvOrderList(nullptr), nullptr);
  EXPECT_EQ(LoadInvOrder(file.get(), nullptr), nullptr);
  EXPECT_EQ(AllText(),
            "ERROR (CreateInvOrderList): Missing param(s)\n"
            "ERROR (LoadInvOrder): Failed to load or create list\n");
}

TEST_F(InventoryOrderTest, CheckDropsBadEntriesAndAddsMissingOnes) {
  struct Case {
    std::vector<int> before;
    int result;
    std::vector<int> after;
  };
  const Case cases[] = {
      {{2, 1, 4, 6}, 1, {2, 1, 4, 6}},     // the highest ID in the last place stays
      {{6, 0, 0, 0}, 1, {6, 1, 2, 4}},     // missing IDs fill the empty places in order
      {{7, 2, 2, 3, 0}, 1, {1, 2, 4, 6, 0}},  // out of range, repeated, undefined
      {{4, 1}, 0, {4, 1}},                 // no room left for 2 and 6
  };
  // In the third case 7, the second 2 and 3 are cleared, leaving 2 at index 1. The missing 1, 4
  // and 6 then fill indexes 0, 2 and 3, and the last place stays 0. In the fourth case the check
  // ends at the first ID without room, so 2 is reported and 6 is not.
  for (const Case& c : cases) {
    CWList* order = Order(c.before);
    EXPECT_EQ(CheckInvOrderList(order, &defs.items), c.result);
    // After a failed check the contents are not compared, only the result.
    if (c.result) {
      EXPECT_EQ(Ids(order), c.after);
    }
    delete order;
  }
  EXPECT_EQ(AllText(),
            "ERROR (CheckInvOrderList): Item ID 7 out of range; removing from order\n"
            "WARNING (CheckInvOrderList): Item ID 2 order already defined; removing\n"
            "duplicate entry from order\n"
            "ERROR (CheckInvOrderList): Item ID 3 undefined; removing from order\n"
            "ERROR (CheckInvOrderList): No open positions in the order list to automatically\n"
            "define item ID 2\n");
}

TEST_F(InventoryOrderTest, CheckRefusesMissingParts) {
  CWList empty;
  CWList* one = Order({1});
  EXPECT_EQ(CheckInvOrderList(one, nullptr), 0);
  EXPECT_EQ(CheckInvOrderList(nullptr, &defs.items), 0);
  // A list of size 0 is refused with its own message, apart from the one for a null pointer.
  ASSERT_EQ(empty.Init(0), 1);
  EXPECT_EQ(CheckInvOrderList(&empty, &defs.items), 0);
  CVPList none;
  EXPECT_EQ(CheckInvOrderList(one, &none), 0);
  delete one;
  EXPECT_EQ(AllText(),
            "ERROR (CheckInvOrderList): Missing parameter(s)\n"
            "ERROR (CheckInvOrderList): Missing order list\n"
            "ERROR (CheckInvOrderList): Invalid order list size 0\n"
            "ERROR (CheckInvOrderList): Invalid definitions list size 0\n");
}

TEST_F(InventoryOrderTest, ThePlayerMovesHeldItems) {
  CGInventory inventory;
  ASSERT_EQ(inventory.items.Init(6), 1);
  inventory.itemDefs = &defs.items;
  for (int id : {1, 2, 4, 6}) inventory.GetCreateItem(id)->quantity = 1;
  inventory.GetItem(2)->quantity = 0;  // not held: not listed, keeps its place

  CWList* order = nullptr;
  // Declining the offer to make an order leaves the pointer null and returns 1.
  ScriptKeys("N");
  EXPECT_EQ(ReorderInventory(&inventory, &order, &defs.items), 1);
  EXPECT_EQ(order, nullptr);
  // Made on request; 3 (Key) moves before 1 (Gold Coins); 9 is no item, so it asks again.
  ScriptKeys("Y3{RETURN}1{RETURN}9{RETURN}{RETURN}");
  // The unheld Rations are left out of the numbering, so the list reads 1 Gold Coins, 2 Torch, 3
  // Key. Moving the Key to the front turns 1, 2, 4, 6 into 6, 1, 2, 4, with 2 still between its
  // neighbours. The result is 2 here, against 1 when nothing was changed.
  EXPECT_EQ(ReorderInventory(&inventory, &order, &defs.items), 2);
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(Ids(order), (std::vector<int>{6, 1, 2, 4}));
  // No keys may be left over: the last empty RETURN must be the one that ends the dialogue.
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
  EXPECT_TRUE(ShowsLine("(<RETURN> to exit"));
  EXPECT_TRUE(ShowsLine("1: Key"));
  delete order;
  EXPECT_EQ(ReorderInventory(nullptr, &order, &defs.items), 1);
  EXPECT_TRUE(ShowsLine("Not allowed; no inventory"));
}

}  // namespace
