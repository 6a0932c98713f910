/*
 * Checks a table of ID and pointer pairs that is filled in two ways: SetAt writes a chosen slot,
 * and Add writes slots in turn and starts over when the end is reached. An ID of 0 marks an empty
 * slot. Get remembers its last hit in cachedId and cachedItem, so many cases call Get, change the
 * table and call Get again to show that no outdated pointer comes back.
 */
#include "framework/vpi_list.h"

#include <gtest/gtest.h>

#include "framework/shared_buffers.h"
#include "support/console_fixture.h"

namespace {

int a, b, c, d, e;

// With 4 slots and a wrap start of 1, IDs 10, 11 and 12 go to slots 1, 2 and 3, and 13 returns to
// slot 1 and replaces 10. Slot 0 is reached only by SetAt, which does not move the ring: 14 still
// goes to slot 2.
TEST(VPIListTest, AddRingWrapsToWrapStartAndLeavesLowerSlotsToSetAt) {
  CVPIList list;
  ASSERT_EQ(list.Init(4, 1), 1);
  EXPECT_EQ(list.Add(10, &a), 1);
  EXPECT_EQ(list.Add(11, &b), 1);
  EXPECT_EQ(list.Add(12, &c), 1);
  EXPECT_EQ(list.Add(13, &d), 1);  // overwrites slot 1
  EXPECT_EQ(list.GetIDAt(0), 0);
  EXPECT_EQ(list.GetAt(0), nullptr);
  EXPECT_EQ(list.GetIDAt(1), 13);
  EXPECT_EQ(list.GetAt(1), &d);
  EXPECT_EQ(list.GetIDAt(2), 11);
  EXPECT_EQ(list.GetIDAt(3), 12);
  EXPECT_EQ(list.Get(10), nullptr);
  ASSERT_EQ(list.SetAt(0, 20, &e), 1);
  EXPECT_EQ(list.Get(20), &e);
  EXPECT_EQ(list.Add(14, &a), 1);  // slot 2
  EXPECT_EQ(list.GetIDAt(2), 14);
  EXPECT_EQ(list.GetIDAt(0), 20);
}

// Each change hits the slot that Get has just cached: it is replaced, then removed, then
// overwritten by Add. SetAt did not advance the ring, so the first Add lands in slot 0.
TEST(VPIListTest, GetServesFromCacheUntilCachedSlotChanges) {
  CVPIList list;
  ASSERT_EQ(list.Init(3, 0), 1);
  list.SetAt(0, 5, &a);
  list.SetAt(2, 7, &b);
  EXPECT_EQ(list.Get(7), &b);
  EXPECT_EQ(list.cachedId, 7);
  EXPECT_EQ(list.cachedItem, &b);

  ASSERT_EQ(list.SetAt(2, 7, &c), 1);  // replaced in place
  EXPECT_EQ(list.Get(7), &c);

  ASSERT_EQ(list.RemoveAt(2), 1);
  EXPECT_EQ(list.Get(7), nullptr);
  EXPECT_EQ(list.Get(5), &a);

  list.Add(9, &d);  // ring slot 0 held the cached ID 5
  EXPECT_EQ(list.Get(5), nullptr);
  EXPECT_EQ(list.Get(9), &d);
}

// FindPos takes 0 as a search for a free slot and finds slot 1 behind the used one. Get does not
// treat it as an ID.
TEST(VPIListTest, IdZeroFindsFirstEmptySlotButGetGivesNothing) {
  CVPIList list;
  ASSERT_EQ(list.Init(3, 0), 1);
  list.SetAt(0, 4, &a);
  int slot = -1;
  EXPECT_EQ(list.FindPos(0, &slot), 1);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(list.Get(0), nullptr);
  EXPECT_EQ(list.Get(4), &a);
  EXPECT_EQ(list.Get(0), nullptr);
}

// The first Get caches a from slot 2. Writing the same ID into the lower slot 1 must drop that
// entry, or Get and FindPos would disagree.
TEST(VPIListTest, FindPosGivesFirstOfDuplicatesAndGetAgrees) {
  CVPIList list;
  ASSERT_EQ(list.Init(4, 0), 1);
  list.SetAt(2, 8, &a);
  EXPECT_EQ(list.Get(8), &a);
  list.SetAt(1, 8, &b);
  int slot = -1;
  EXPECT_EQ(list.FindPos(8, &slot), 1);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(list.Get(8), &b);
  EXPECT_EQ(list.FindPos(99, &slot), 0);
}

TEST(VPIListTest, SlotRoutinesRefuseSlotsOutsideTheTable) {
  CVPIList list;
  ASSERT_EQ(list.Init(2, 0), 1);
  EXPECT_EQ(list.SetAt(-1, 1, &a), 0);
  EXPECT_EQ(list.SetAt(2, 1, &a), 0);
  EXPECT_EQ(list.GetAt(2), nullptr);
  EXPECT_EQ(list.GetIDAt(-1), 0);
  EXPECT_EQ(list.RemoveAt(2), 0);
  EXPECT_EQ(list.RemoveAt(1), 1);  // already empty
}

// Both searches include the start slot and do not wrap: from 2, forward reaches slot 3 and
// backward reaches slot 1. From 4 or from 0 nothing is left to find, and 5 lies outside the table.
TEST(VPIListTest, LinearSearchesRunFromStart) {
  CVPIList list;
  ASSERT_EQ(list.Init(5, 0), 1);
  list.SetAt(1, 3, &a);
  list.SetAt(3, 3, &b);
  int slot = -1;
  EXPECT_EQ(list.GetPosLSForward(3, &slot, 2), 1);
  EXPECT_EQ(slot, 3);
  EXPECT_EQ(list.GetPosLSBackward(3, &slot, 2), 1);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(list.GetPosLSForward(3, &slot, 4), 0);
  EXPECT_EQ(list.GetPosLSBackward(3, &slot, 0), 0);
  EXPECT_EQ(list.GetPosLSBackward(3, &slot, 5), 0);
}

// Two adds fill both slots and bring next back to 0. Growing to 5 leaves it there, so the ring
// position does not jump to the new empty slots.
TEST(VPIListTest, GrowKeepsContentsRingAndCache) {
  CVPIList list;
  ASSERT_EQ(list.Init(2, 0), 1);
  list.Add(1, &a);
  list.Add(2, &b);
  EXPECT_EQ(list.next, 0);
  EXPECT_EQ(list.Get(2), &b);
  ASSERT_EQ(list.Grow(3), 1);
  EXPECT_EQ(list.GetCount(), 5);
  EXPECT_EQ(list.GetAt(0), &a);
  EXPECT_EQ(list.GetIDAt(1), 2);
  EXPECT_EQ(list.GetIDAt(4), 0);
  EXPECT_EQ(list.next, 0);
  EXPECT_EQ(list.cachedId, 2);
  EXPECT_EQ(list.Get(2), &b);
}

}  // namespace

namespace {

using VPIListPrintTest = ConsoleTest;

// A bad start prints a line and leaves the slot variable alone. An ID that FindPos cannot find is
// an ordinary miss and prints nothing.
TEST_F(VPIListPrintTest, ForwardSearchOutsideTheTablePrintsItsStart) {
  CVPIList list;
  ASSERT_EQ(list.Init(2, 0), 1);
  int slot = -1;
  EXPECT_EQ(list.GetPosLSForward(0, &slot, 2), 0);
  EXPECT_EQ(list.GetPosLSForward(0, &slot, -1), 0);
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(list.FindPos(1, &slot), 0);
  EXPECT_EQ(AllText(),
            "DBG (CVPIList::GetPosLSForward): Invalid start position 2\n"
            "DBG (CVPIList::GetPosLSForward): Invalid start position -1\n");
}

// The failure is kept as the last error text for the caller to fetch, and the console stays empty.
TEST_F(VPIListPrintTest, InitFailureLeavesItsLine) {
  ResetSharedBuffers();
  CVPIList list;
  EXPECT_EQ(list.Init(-1, 0), 0);
  EXPECT_STREQ(GetLastErrorText(), "CVPIList::Init: Failed to create container list");
  EXPECT_EQ(AllText(), "");
}

}  // namespace
