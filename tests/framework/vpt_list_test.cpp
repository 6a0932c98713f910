/*
 * Checks that a CVPTList sized by Init takes pointer and type pairs at positions counted from 1,
 * and answers 0 or null for a position outside 1 to that size.
 */
#include "framework/vpt_list.h"

#include <gtest/gtest.h>

namespace {

int a, b, c;

TEST(VPTListTest, AddFillsFirstFreePairAndFailsWhenFull) {
  CVPTList list;
  ASSERT_EQ(list.Init(2), 1);
  int pos = 0;
  EXPECT_EQ(list.Add(&pos, &a, 7), 1);
  EXPECT_EQ(pos, 1);
  EXPECT_EQ(list.Add(&pos, &b, -2), 1);
  EXPECT_EQ(pos, 2);
  EXPECT_EQ(list.Add(&pos, &c, 1), 0);
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItem(1), &a);
  EXPECT_EQ(list.GetType(1), 7);
  EXPECT_EQ(list.GetType(2), -2);
}

TEST(VPTListTest, PositionsOutsideGiveNothing) {
  CVPTList list;
  ASSERT_EQ(list.Init(2), 1);
  // Position 2 is set while position 1 is still empty: SetAt needs no Add before it.
  EXPECT_EQ(list.SetAt(2, &c, 4), 1);
  EXPECT_EQ(list.SetAt(0, &c, 4), 0);
  EXPECT_EQ(list.SetAt(3, &c, 4), 0);
  EXPECT_EQ(list.GetItem(2), &c);
  EXPECT_EQ(list.GetItem(0), nullptr);
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(list.GetType(0), 0);
  EXPECT_EQ(list.GetType(3), 0);
}

}  // namespace
