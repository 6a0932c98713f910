/*
 * Checks a resizable table of pointers whose positions count from 1 while its items array counts
 * from 0. A null pointer marks a free slot, which is what CountUsed and AddFree go by. Init sets
 * the size, AddFree only fills gaps, and Add may enlarge the table when no gap is left.
 */
#include "framework/vp_list.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"

namespace {

int a, b, c;

TEST(VPListTest, PositionsAreOneBased) {
  CVPList list;
  ASSERT_EQ(list.Init(3), 1);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.SetAt(1, &a), 1);
  EXPECT_EQ(list.SetAt(3, &c), 1);
  EXPECT_EQ(list.SetAt(0, &b), 0);
  EXPECT_EQ(list.SetAt(4, &b), 0);
  EXPECT_EQ(list.items[0], &a);
  EXPECT_EQ(list.Get(3), &c);
  EXPECT_EQ(list.Get(2), nullptr);
  EXPECT_EQ(list.CountUsed(), 2);
}

// A full table leaves the position untouched, and Add with a growth of 0 has no way to make room,
// so it fails too.
TEST(VPListTest, AddFreeTakesFirstEmptySlotAndFailsWhenFull) {
  CVPList list;
  ASSERT_EQ(list.Init(2), 1);
  list.SetAt(1, &a);
  int pos = 0;
  EXPECT_EQ(list.AddFree(&pos, &b), 1);
  EXPECT_EQ(pos, 2);
  pos = 0;
  EXPECT_EQ(list.AddFree(&pos, &c), 0);
  EXPECT_EQ(pos, 0);
  EXPECT_EQ(list.Add(nullptr, &c, 0), 0);
  EXPECT_EQ(list.GetCount(), 2);
}

// Two full slots grown by 10 make 12, and the new item takes position 3, the first slot behind the
// old ones.
TEST(VPListTest, AddGrowsFullListAndPutsItemInFirstNewSlot) {
  CVPList list;
  ASSERT_EQ(list.Init(2), 1);
  list.SetAt(1, &a);
  list.SetAt(2, &b);
  int pos = 0;
  ASSERT_EQ(list.Add(&pos, &c, 10), 1);
  EXPECT_EQ(pos, 3);
  EXPECT_EQ(list.GetCount(), 12);
  EXPECT_EQ(list.Get(1), &a);
  EXPECT_EQ(list.Get(2), &b);
  EXPECT_EQ(list.Get(3), &c);
  EXPECT_EQ(list.CountUsed(), 3);
}

// Shrinking to 2 drops c for good. Growing to 4 afterwards gives empty slots and does not bring it
// back.
TEST(VPListTest, ResizeKeepsLeadingItems) {
  CVPList list;
  ASSERT_EQ(list.Init(3), 1);
  list.SetAt(1, &a);
  list.SetAt(3, &c);
  ASSERT_EQ(list.Resize(2), 1);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.Get(1), &a);
  EXPECT_EQ(list.CountUsed(), 1);
  ASSERT_EQ(list.Resize(4), 1);
  EXPECT_EQ(list.Get(1), &a);
  EXPECT_EQ(list.items[2], nullptr);
  EXPECT_EQ(list.items[3], nullptr);
}

TEST(VPListTest, EmptyListHasNoSlots) {
  CVPList list;
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_EQ(list.CountUsed(), 0);
  EXPECT_EQ(list.AddFree(nullptr, &a), 0);
  int pos = 0;
  EXPECT_EQ(list.Add(&pos, &a, 1), 1);
  EXPECT_EQ(pos, 1);
}

}  // namespace

namespace {

using VPListPrintTest = ConsoleTest;

// The message shows the position after 1 is subtracted, so 0 is printed as -1 and 3 as 2.
TEST_F(VPListPrintTest, GetOutsidePrintsZeroBasedIndex) {
  CVPList list;
  ASSERT_EQ(list.Init(2), 1);
  EXPECT_EQ(list.Get(0), nullptr);
  EXPECT_EQ(list.Get(3), nullptr);
  EXPECT_EQ(AllText(),
            "ERROR (CVPList::Get): Position out of range: -1\n"
            "ERROR (CVPList::Get): Position out of range: 2\n");
}

}  // namespace
