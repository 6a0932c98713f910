#include "game/qmap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The (kind, index) pairs of a cell's stack, top first.
std::vector<std::pair<int, int>> StackAt(CQMap& qmap, int x, int y) {
  std::vector<std::pair<int, int>> stack;
  for (CQMapEntry* entry = qmap.GetHead(x, y, 0); entry; entry = qmap.GetEntry(entry->next, 0, 0))
    stack.emplace_back(entry->kind, entry->index);
  return stack;
}

using Stack = std::vector<std::pair<int, int>>;

TEST(QMapTest, InitMakesAnEmptyMapOfItsSize) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(5, 3, 256), 1);
  int width = 0, height = 0;
  qmap.GetSize(&width, &height);
  EXPECT_EQ(width, 5);
  EXPECT_EQ(height, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(qmap.IsEmpty(x, y), 1);
      EXPECT_EQ(qmap.GetTrigger(x, y), 0);
    }

  // A second Init drops what the first held.
  ASSERT_NE(qmap.AddAt(4, 2, kQMapCreature, 1), nullptr);
  ASSERT_EQ(qmap.SetTriggerRect(9, 0, 0, -1, -1), 1);
  ASSERT_EQ(qmap.Init(2, 2, 8), 1);
  EXPECT_EQ(qmap.IsEmpty(0, 0), 1);
  EXPECT_EQ(qmap.GetTrigger(0, 0), 0);
  EXPECT_EQ(qmap.IsEmpty(4, 2), 0);  // outside the new size

  struct Bad {
    int width, height, capacity;
  };
  for (const Bad& bad : {Bad{0, 3, 256}, Bad{3, -1, 256}, Bad{3, 3, 0}, Bad{3, 3, 65536}}) {
    CQMap other;
    EXPECT_EQ(other.Init(bad.width, bad.height, bad.capacity), 0)
        << bad.width << "x" << bad.height << " capacity " << bad.capacity;
  }
}

TEST(QMapTest, TheNewestOccupantIsOnTop) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(4, 4, 16), 1);
  ASSERT_NE(qmap.AddAt(1, 2, kQMapItem, 7), nullptr);
  ASSERT_NE(qmap.AddAt(1, 2, kQMapCreature, 3), nullptr);
  CQMapEntry* top = qmap.AddAt(1, 2, kQMapVehicle, 5);
  ASSERT_NE(top, nullptr);

  EXPECT_EQ(StackAt(qmap, 1, 2), (Stack{{kQMapVehicle, 5}, {kQMapCreature, 3}, {kQMapItem, 7}}));
  EXPECT_EQ(qmap.GetHead(1, 2, 0), top);
  EXPECT_EQ(qmap.GetHead(1, 2, kQMapVehicle), top);
  // Only the top entry answers for the cell: the creature below is not found.
  EXPECT_EQ(qmap.GetHead(1, 2, kQMapCreature), nullptr);
  EXPECT_EQ(qmap.IsEmpty(1, 2), 0);
  EXPECT_EQ(qmap.IsEmpty(2, 1), 1);

  // Taking off the top shows the one below.
  EXPECT_EQ(qmap.RemoveTop(1, 2), 1);
  EXPECT_EQ(StackAt(qmap, 1, 2), (Stack{{kQMapCreature, 3}, {kQMapItem, 7}}));
  EXPECT_EQ(qmap.RemoveTop(1, 2), 1);
  EXPECT_EQ(qmap.RemoveTop(1, 2), 1);
  EXPECT_EQ(qmap.IsEmpty(1, 2), 1);
  EXPECT_EQ(qmap.RemoveTop(1, 2), 0);
}

TEST(QMapTest, RemovalFromAnyDepthKeepsTheRestInOrder) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(3, 3, 16), 1);
  CQMapEntry* bottom = qmap.AddAt(0, 0, kQMapItem, 1);
  ASSERT_NE(qmap.AddAt(0, 0, kQMapItem, 2), nullptr);
  ASSERT_NE(qmap.AddAt(0, 0, kQMapCreature, 2), nullptr);
  ASSERT_NE(qmap.AddAt(0, 0, kQMapLocation, 4), nullptr);
  ASSERT_NE(bottom, nullptr);

  int depth = -1;
  // By kind and index: the item 2, not the creature 2 above it.
  EXPECT_EQ(qmap.RemoveObjectEntry(&depth, 0, 0, kQMapItem, 2, 1), 2);
  EXPECT_EQ(depth, 2);
  EXPECT_EQ(StackAt(qmap, 0, 0), (Stack{{kQMapLocation, 4}, {kQMapCreature, 2}, {kQMapItem, 1}}));
  // Kind 0 takes the first with that index from the top.
  EXPECT_EQ(qmap.RemoveObjectEntry(&depth, 0, 0, 0, 2, 1), 3);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(qmap.RemoveObjectEntry(&depth, 0, 0, kQMapVehicle, 4, 1), 0);

  // By pointer, from the bottom, without freeing: the entry keeps its slot.
  EXPECT_EQ(qmap.RemoveEntry(&depth, 0, 0, bottom, 0), 1);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(qmap.GetEntry(1, kQMapItem, 0), bottom);
  EXPECT_EQ(bottom->next, 0);
  EXPECT_EQ(StackAt(qmap, 0, 0), (Stack{{kQMapLocation, 4}}));
  EXPECT_EQ(qmap.RemoveEntry(&depth, 0, 0, bottom, 1), 0);  // no longer in that stack

  // An entry kept by number moves to another cell.
  EXPECT_EQ(qmap.PushEntry(2, 2, 1, nullptr), 1);
  EXPECT_EQ(qmap.GetHead(2, 2, kQMapItem), bottom);
  EXPECT_EQ(qmap.PopEntry(2, 2, 0), 1);
  EXPECT_EQ(qmap.IsEmpty(2, 2), 1);
  EXPECT_EQ(qmap.GetEntry(1, 0, 0), bottom);
}

TEST(QMapTest, EntryListGrowsPastItsCapacityAndReusesFreedSlots) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(2, 1, 2), 1);
  for (int i = 1; i <= 5; ++i) {
    int number = 0;
    ASSERT_NE(qmap.NewEntry(&number, kQMapCreature, i), nullptr);
    EXPECT_EQ(number, i);
    ASSERT_EQ(qmap.PushEntry(i % 2, 0, number, nullptr), 1);
  }
  EXPECT_EQ(StackAt(qmap, 1, 0), (Stack{{1, 5}, {1, 3}, {1, 1}}));
  EXPECT_EQ(StackAt(qmap, 0, 0), (Stack{{1, 4}, {1, 2}}));

  EXPECT_EQ(qmap.RemoveObjectEntry(nullptr, 1, 0, kQMapCreature, 3, 1), 3);
  int number = 0;
  ASSERT_NE(qmap.NewEntry(&number, kQMapItem, 9), nullptr);
  EXPECT_EQ(number, 3);

  // Taking an entry out empties its slot; the caller owns it then.
  CQMapEntry* taken = qmap.GetEntry(3, kQMapItem, 1);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(qmap.GetEntry(3, 0, 0), nullptr);
  delete taken;
  EXPECT_EQ(qmap.GetEntry(2, kQMapItem, 0), nullptr);  // kind mismatch
  EXPECT_EQ(qmap.GetEntry(0, 0, 0), nullptr);
  EXPECT_EQ(qmap.GetEntry(99, 0, 0), nullptr);
}

TEST(QMapTest, EntryNumbersStopAtSixteenBits) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(1, 1, 65500), 1);
  int number = 0;
  for (int i = 0; i < 65535; ++i) ASSERT_NE(qmap.NewEntry(&number, kQMapItem, 1), nullptr) << i;
  EXPECT_EQ(number, 65535);
  EXPECT_EQ(qmap.NewEntry(&number, kQMapItem, 1), nullptr);
  ASSERT_EQ(qmap.PushEntry(0, 0, 65535, nullptr), 1);
  EXPECT_EQ(qmap.GetHead(0, 0, 0), qmap.GetEntry(65535, 0, 0));
}

TEST(QMapTest, PositionsOutsideTheMapAreRefused) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(4, 3, 8), 1);
  int number = 0;
  ASSERT_NE(qmap.NewEntry(&number, kQMapCreature, 1), nullptr);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {4, 3}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    EXPECT_EQ(qmap.AddAt(x, y, kQMapItem, 2), nullptr);
    EXPECT_EQ(qmap.PushEntry(x, y, number, nullptr), 0);
    EXPECT_EQ(qmap.IsEmpty(x, y), 0);
    EXPECT_EQ(qmap.GetHead(x, y, 0), nullptr);
    EXPECT_EQ(qmap.RemoveTop(x, y), 0);
    EXPECT_EQ(qmap.RemoveObjectEntry(nullptr, x, y, 0, 1, 1), 0);
    EXPECT_EQ(qmap.SetTriggerRect(5, x, y, -1, -1), 0);
    EXPECT_EQ(qmap.GetTrigger(x, y), 0);
  }
  // A refused AddAt leaves no entry behind: the next one takes slot 2.
  ASSERT_NE(qmap.NewEntry(&number, kQMapItem, 2), nullptr);
  EXPECT_EQ(number, 2);

  CQMap uninitialised;
  EXPECT_EQ(uninitialised.AddAt(0, 0, kQMapItem, 1), nullptr);
  EXPECT_EQ(uninitialised.IsEmpty(0, 0), 0);
}

TEST(QMapTest, TriggerRectangles) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(4, 3, 8), 1);
  auto marked = [&] {
    std::vector<int> ids;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) ids.push_back(qmap.GetTrigger(x, y));
    return ids;
  };

  ASSERT_EQ(qmap.SetTriggerRect(7, 2, 1, -1, -1), 1);  // one cell
  EXPECT_EQ(marked(), (std::vector<int>{0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0}));
  ASSERT_EQ(qmap.SetTriggerRect(3, 1, 0, 3, 1), 1);
  EXPECT_EQ(marked(), (std::vector<int>{0, 3, 3, 3, 0, 3, 3, 3, 0, 0, 0, 0}));
  ASSERT_EQ(qmap.SetTriggerRect(5, 0, 0, -1, 2), 1);  // column 0, rows 0 to 2
  ASSERT_EQ(qmap.SetTriggerRect(6, 1, 2, 3, -1), 1);  // row 2, columns 1 to 3
  EXPECT_EQ(marked(), (std::vector<int>{5, 3, 3, 3, 5, 3, 3, 3, 5, 6, 6, 6}));

  EXPECT_EQ(qmap.SetTriggerRect(9, 0, 0, 4, 0), 0);  // x2 past the map
  EXPECT_EQ(qmap.SetTriggerRect(9, 0, 0, 0, 3), 0);
  EXPECT_EQ(qmap.GetTrigger(0, 0), 5);

  // Triggers and stacks live side by side in a cell.
  CQMapEntry* creature = qmap.AddAt(1, 1, kQMapCreature, 1);
  ASSERT_NE(creature, nullptr);
  qmap.ClearTriggers();
  EXPECT_EQ(marked(), std::vector<int>(12, 0));
  EXPECT_EQ(qmap.GetHead(1, 1, kQMapCreature), creature);
}

}  // namespace
