// The resistance list: point entries replacing each other, pools and their references, and
// removals that never leave an entry on a freed pool, whatever a character file said.
#include "data/pc_resistances.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/pc_list_forms.h"
#include "support/console_fixture.h"
#include "support/temp_file.h"

namespace {

class PCResListTest : public ConsoleTest {
 protected:
  // The kinds and IDs of the entries in list order.
  std::vector<int> Rids() const {
    std::vector<int> rids;
    for (const CPCResNode* node = list.head; node; node = node->next) rids.push_back(node->rid);
    return rids;
  }
  int Count() const { return static_cast<int>(Rids().size()); }
  CPCResList list;
};

TEST_F(PCResListTest, APointEntryOfTheSameIdReplacesOneOfNoHigherChance) {
  CPCResNode* strong = list.AddPointDef(3, 80, 4, 0, nullptr);
  ASSERT_NE(strong, nullptr);
  EXPECT_EQ(list.AddPointDef(3, 70, 9, 0, nullptr), nullptr) << "the higher chance wins";
  EXPECT_EQ(Count(), 1);
  CPCResNode* equal = list.AddPointDef(3, 80, 9, 0, nullptr);
  ASSERT_NE(equal, nullptr);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(list.head, equal);
  EXPECT_EQ(list.head->points, 9);
  EXPECT_EQ(list.Find(3), equal);
  EXPECT_EQ(list.Find(4), nullptr);
}

TEST_F(PCResListTest, PoolsCountTheirEntriesAndGoWithTheLast) {
  CPCResNode* pool = list.AddPointPool(10);
  list.SetTRID(pool, 7);
  list.AddPointDef(1, 50, 2, 7, pool);
  list.AddPointDef(2, 50, 3, 7, pool);
  EXPECT_EQ(pool->itemId, 2);
  // An entry of another TRID takes the old entry's place alone; the pool keeps the other.
  list.AddPointDef(1, 60, 2, 0, nullptr);
  EXPECT_EQ(pool->itemId, 1);
  EXPECT_EQ(Count(), 3);
  // The last entry removed takes its pool along.
  EXPECT_EQ(list.RemoveDecRefUsage(list.Find(2)), 1);
  EXPECT_EQ(Rids(), std::vector<int>{1});
  EXPECT_EQ(list.head->pool, nullptr);
}

TEST_F(PCResListTest, ANewEntryOfTheSameTridDropsTheOldPoolWithAllItsEntries) {
  CPCResNode* pool = list.AddPointPool(10);
  list.SetTRID(pool, 7);
  list.AddPointDef(1, 50, 2, 7, pool);
  list.AddPointDef(2, 50, 3, 7, pool);
  CPCResNode* fresh = list.AddPointPool(6);
  CPCResNode* entry = list.AddPointDef(1, 50, 1, 7, fresh);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(Count(), 2) << "the new pool and its entry";
  EXPECT_EQ(list.IndexOf(fresh), 2);
  EXPECT_EQ(fresh->itemId, 1);
  EXPECT_EQ(list.GetTRID(1), 7);
}

TEST_F(PCResListTest, ReplacingAnEntryOnTheSamePoolKeepsThePool) {
  CPCResNode* pool = list.AddPointPool(10);
  list.SetTRID(pool, 7);
  list.AddPointDef(1, 50, 2, 7, pool);
  CPCResNode* entry = list.AddPointDef(1, 50, 4, 7, pool);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(list.IndexOf(pool), 2);
  EXPECT_EQ(entry->pool, pool);
  EXPECT_EQ(pool->itemId, 1);
}

TEST_F(PCResListTest, PointsOfPoolsAndOfEntriesThatPayForThemselves) {
  CPCResNode* pool = list.AddPointPool(10);
  list.SetTRID(pool, 7);
  list.AddPointDef(1, 50, 2, 7, pool);  // paid by the pool: not counted
  list.AddPointDef(2, 50, 3, 0, nullptr);
  list.AddItemEntry(4, 100, 9, 5, 0);
  EXPECT_EQ(list.GetPoolPoints(0), 5 * 13);
  EXPECT_EQ(list.GetPoolPoints(7), 5 * 3);
  EXPECT_EQ(list.RemovePoints(), 1);
  EXPECT_EQ(Rids(), std::vector<int>{4});
  EXPECT_EQ(list.RemovePoints(), 2);
  EXPECT_EQ(list.RemoveItem(9), 1);
  EXPECT_EQ(list.head, nullptr);
}

TEST_F(PCResListTest, RemovalsOfWhatIsNotThere) {
  CPCResNode stranger;
  EXPECT_EQ(list.RemovePPoolAndRefs(&stranger), 0);
  EXPECT_TRUE(ShowsLine("ERROR (RemovePPoolAndRefs): Remove failed"));
  EXPECT_EQ(list.RemoveDecRefUsage(&stranger), 0);
  EXPECT_TRUE(ShowsLine("ERROR (RemoveDecRefUsage): Remove failed"));
  CPCResNode* pool = list.AddPointPool(1);
  EXPECT_EQ(list.RemoveEmptyPool(pool), 2);
  pool->points = 0;
  EXPECT_EQ(list.RemoveEmptyPool(pool), 1);
  EXPECT_EQ(list.head, nullptr);
}

// A character file may give a pool a count that does not match its entries.
TEST_F(PCResListTest, AWrongPoolCountFromAFileLoadsAndFreesClean) {
  CPCResList* loaded = nullptr;
  FilePtr file = RawFile(" PPOOL UC 1 PT 5; PDEF RI 3 CH 50 UPT 1 REF 1; PDEF RI 4 CH 50 UPT 1 REF 1\n");
  ASSERT_EQ(LoadPCResListOpenFile(file.get(), &loaded), 1);
  ASSERT_NE(loaded, nullptr);
  // Its one counted reference gone, the pool goes, and the entry it did not count with it.
  EXPECT_EQ(loaded->RemoveDecRefUsage(loaded->Find(3)), 1);
  EXPECT_EQ(loaded->head, nullptr);
  delete loaded;

  // Entries linked in a ring are cut apart and removed together.
  loaded = nullptr;
  file = RawFile(" PDEF RI 3 REF 2; PDEF RI 4 REF 1; ITEM RI 5 I 2\n");
  ASSERT_EQ(LoadPCResListOpenFile(file.get(), &loaded), 1);
  EXPECT_EQ(loaded->Remove(loaded->Find(3)), 1);
  ASSERT_NE(loaded->head, nullptr);
  EXPECT_EQ(loaded->head->rid, 5);
  EXPECT_EQ(loaded->head->next, nullptr);
  delete loaded;
}

}  // namespace
