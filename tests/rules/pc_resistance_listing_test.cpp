// The listings of a resistance list: every kind of entry, and the point-based ones alone.
#include "rules/pc_resistance_listing.h"

#include <gtest/gtest.h>

#include "data/pc_resistances.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

// Builds one resistance list with a pool, two point-based entries, two item entries and one of an
// unknown kind, then compares two listings of it. New entries go to the front, so the expected
// text runs in reverse order of the calls in SetUp.
class PCResListingTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    CPCResNode* pool = list.AddPointPool(12);
    list.SetTRID(pool, 3);
    // This entry draws on the pool: the listing shows the pool's 12 points, with 2 spent per use.
    list.AddPointDef(5, 40, 2, 3, pool);
    // Without a pool the third value, 6, is the entry's own points, used one at a time.
    list.AddPointDef(7, 100, 6, 0, nullptr);
    // Zero charges and a zero replacement item are left out of the printed line.
    list.AddItemEntry(6, 50, 9, 0, 0);
    list.AddItemEntry(1, 100, 8, 3, 4);
    list.AddFirst()->kind = 9;
  }
  CPCResList list;
};

TEST_F(PCResListingTest, TheDebugListingShowsEveryEntry) {
  DebugPCResList(&list);
  EXPECT_EQ(AllText(),
            "UNKNOWN\n"
            "ITEM: ResID: 1  Chance: 100  ID: 8  Charges: 3  RepItem: 4\n"
            "ITEM: ResID: 6  Chance: 50  ID: 9\n"
            "POINTDEF: ResID: 7  Chance: 100  UsePoints: 1  Points: 6\n"
            "POINTDEF: ResID: 5  Chance: 40  UsePoints: 2  Points: 12 (pool)  TRID: 3\n"
            "POINTPOOL: Points: 12  TRID: 3\n");
}

TEST_F(PCResListingTest, TheStatisticsShowThePointBasedEntries) {
  DisplayChargeResistances(&list);
  EXPECT_EQ(AllText(),
            "Charge-based resistances:\n"
            " Type: 7  Chance: 100  Points: 1 6\n"
            " Type: 5  Chance: 40  Points: 2 12 (pool)\n");
  display->Clear();
  CPCResList items;
  // With no point-based entry even the heading is left out.
  items.AddItemEntry(6, 50, 9, 0, 0);
  DisplayChargeResistances(&items);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
