// The resistance entries of the items held, and the point budget of given resistances.
#include "rules/pc_resistance_upkeep.h"

#include <gtest/gtest.h>

#include "data/item.h"
#include "data/item_def.h"
#include "data/pc_resistances.h"
#include "data/resistance_groups.h"
#include "framework/data_buffer.h"
#include "rules/rules_fixture.h"

namespace {

// Tests how the resistance list of a character follows the items held, and how a point budget
// limits a resistance. SetUp gives item 9 a resistance record and fills a group table: group 1 is
// missing, group 2 has two pairs and group 3 is empty. The list pointer starts null and is filled
// by the first successful add. The budget test at the end uses none of this and checks plain
// 16-bit arithmetic.
class PCResUpkeepTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    def.id = 9;
    def.res = new CGItemRes;
    def.res->id = 6;
    def.res->chance = 50;
    def.res->charges = 2;
    def.res->repItem = 4;
    def.itemFlags |= kItemOwnsRes;
    item.Init(9, &def);
    ASSERT_EQ(groups.Init(3), 1);
    auto* group = new CDataBuffer;
    // Init returns the new storage, so the pairs can be written straight into it.
    auto* entries = static_cast<CGResistEntry*>(group->Init(2, sizeof(CGResistEntry)));
    entries[0] = {1, 100};
    entries[1] = {6, 20};
    groups.SetAt(2, group);
    groups.SetAt(3, new CDataBuffer);  // no entries
  }
  void TearDown() override {
    // The list was made by the code under test but belongs to the fixture. The groups are deleted
    // here one by one; slot 1 is null, which delete accepts.
    delete list;
    for (int id = 1; id <= 3; ++id) delete groups.At(id);
    RulesTest::TearDown();
  }
  CGItemDef def;
  CGItem item;
  CResistanceList groups;
  CPCResList* list = nullptr;
};

TEST_F(PCResUpkeepTest, AnItemComingInAddsItsEntryAndGoingOutRemovesIt) {
  // The add is made while the quantity is still 0, which is how the first unit is told from later
  // ones.
  ASSERT_EQ(CheckAddItemPCRes(&list, &item, &groups), 1);
  ASSERT_NE(list, nullptr);
  const CPCResNode* entry = list->head;
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->kind, kResItem);
  EXPECT_EQ(entry->rid, 6);
  EXPECT_EQ(entry->chance, 50);
  EXPECT_EQ(entry->itemId, 9);
  EXPECT_EQ(entry->points, 2);
  EXPECT_EQ(entry->trid, 4);
  // Held already: a second unit adds nothing; while held, nothing goes.
  item.quantity = 1;
  EXPECT_EQ(CheckAddItemPCRes(&list, &item, &groups), 1);
  EXPECT_EQ(RemoveItemPCRes(list, &item), 1);
  EXPECT_NE(list->head, nullptr);
  item.quantity = 0;
  // Removal works the other way round: the quantity must already be 0 when it is called, or the
  // entry stays.
  EXPECT_EQ(RemoveItemPCRes(list, &item), 1);
  EXPECT_EQ(list->head, nullptr);
}

TEST_F(PCResUpkeepTest, AGroupRecordAddsAnEntryPerPair) {
  def.res->flags |= kItemResGroup;
  // With the group flag the record's ID names a group, here 2, and each pair supplies its own
  // resistance and chance. The record's chance of 50 is not used: ID 6 gets 20.
  def.res->id = 2;
  ASSERT_EQ(CheckAddItemPCRes(&list, &item, &groups), 1);
  ASSERT_NE(list->Find(1), nullptr);
  EXPECT_EQ(list->Find(1)->chance, 100);
  EXPECT_EQ(list->Find(6)->chance, 20);
  EXPECT_EQ(list->Find(6)->itemId, 9);
  // Both entries carry the item's ID, so one call removes the two of them.
  EXPECT_EQ(list->RemoveItem(9), 2);
}

TEST_F(PCResUpkeepTest, FaultsOfTheRecordAndTheGroups) {
  struct Case {
    std::uint8_t flags;
    std::uint16_t id;
    bool withGroups;
    bool withRecord;
    const char* message;
  };
  const Case cases[] = {
      {kItemResGroup, 2, false, true, "ERROR (CheckAddItemPCRes): Missing PC resistance table for item 9"},
      {kItemResGroup, 1, true, true, "ERROR (CheckAddItemPCRes): Missing resistance table entry 1 for item 9"},
      {kItemResGroup, 3, true, true, "ERROR (CheckAddItemPCRes): Invalid size 0 in resistance table entry 3 for item 9"},
      {0, 6, true, false, "ERROR (CheckAddItemPCRes): Could not get resistance object for item 9"},
  };
  CGItemRes* record = def.res;
  // The flags, ID and record are set afresh for each case. The last case takes the record away
  // while the item flag still promises one, which is an error and not the same as an item without
  // a record.
  for (const Case& c : cases) {
    record->flags = c.flags;
    record->id = c.id;
    def.res = c.withRecord ? record : nullptr;
    EXPECT_EQ(CheckAddItemPCRes(&list, &item, c.withGroups ? &groups : nullptr), 0) << c.message;
    EXPECT_TRUE(ShowsLine(c.message)) << AllText();
  }
  def.res = record;
  // An item without a record has no entries to keep.
  def.itemFlags = 0;
  EXPECT_EQ(CheckAddItemPCRes(&list, &item, &groups), 1);
  EXPECT_EQ(CheckCreatePCResList(nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CheckCreatePCResList): Missing param(s)"));
}

TEST(ResPointsFromBudgetTest, SixteenBitArithmetic) {
  struct Case {
    std::int16_t spent;
    std::int16_t maxPoints;
    std::int16_t budget;
    std::int16_t points;
  };
  const Case cases[] = {
      {100, 4, 100, 0},     // nothing left
      {120, 4, 100, 0},
      {90, 4, 100, 2},      // 10 left of room for 20: 10 / 5
      {0, 4, 100, 4},       // room enough: the maximum
      {0, 20, 100, 20},     // 100 is not below 5 x 20
      {0, 7000, 30000, 7000},  // 5 x 7000 wraps negative: the maximum
      {-30000, 4, 30000, -1107},  // the budget left wraps to -5536
  };
  // In the third case 10 is left and 5 x 4 = 20 is wanted, so 10 / 5 = 2 points. The product 35000
  // wraps to -30536, and 30000 is not below that. The remainder 60000 wraps to -5536, and dividing
  // by 5 truncates to -1107.
  for (const Case& c : cases)
    EXPECT_EQ(GetResPointsFromBudget(c.spent, c.maxPoints, c.budget), c.points)
        << c.spent << " " << c.maxPoints << " " << c.budget;
}

}  // namespace
