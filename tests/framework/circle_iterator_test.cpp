// The circle walk: the rings' positions in their order, the disc they make together, the
// walk's end and an iterator never given a ring.
#include "framework/circle_iterator.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

using Offsets = std::vector<std::pair<int, int>>;

// The offsets from the centre of each position of the rings from..to, in walk order.
Offsets Walk(int from, int to, int* last = nullptr) {
  CCircleIterator iterator;
  iterator.Init(from, to);
  iterator.SetCenter(100, -50);
  Offsets offsets;
  int x = 0, y = 0, result = 0;
  while ((result = iterator.Next(&x, &y)) == 1) offsets.emplace_back(x - 100, y + 50);
  if (last) *last = result;
  return offsets;
}

TEST(CircleIteratorTest, TheFirstRingsInTheirOrder) {
  EXPECT_EQ(Walk(1, 1), (Offsets{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}}));
  EXPECT_EQ(Walk(2, 2), (Offsets{{-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}, {-1, 2},
                                 {-2, 1}, {-2, 0}, {-2, -1}}));
  EXPECT_EQ(Walk(3, 3), (Offsets{{-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0}, {3, 1}, {2, 2},
                                 {1, 3}, {0, 3}, {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1}}));
}

TEST(CircleIteratorTest, RingsOneToFiveMakeADiscOf88WithoutTheCentre) {
  const int sizes[] = {8, 12, 16, 24, 28};
  for (int radius = 1; radius <= 5; ++radius) EXPECT_EQ(Walk(radius, radius).size(), sizes[radius - 1]) << radius;
  int last = 0;
  const Offsets all = Walk(1, 5, &last);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(all.size(), 88u);
  const std::set<std::pair<int, int>> distinct(all.begin(), all.end());
  EXPECT_EQ(distinct.size(), 88u);
  EXPECT_EQ(distinct.count({0, 0}), 0u);
  for (const auto& [dx, dy] : all) EXPECT_LE(dx * dx + dy * dy, 5 * 5 + 5) << dx << " " << dy;
  // The effects' largest range walks the same way.
  EXPECT_GT(Walk(1, 8).size(), 88u);
}

TEST(CircleIteratorTest, TheWalkEndsAndAnIteratorWithoutARingFails) {
  CCircleIterator iterator;
  int x = 7, y = 7;
  EXPECT_EQ(iterator.Next(&x, &y), 0);
  EXPECT_EQ(x, 7);
  iterator.Init(1, 1);
  for (int i = 0; i < 8; ++i) ASSERT_EQ(iterator.Next(&x, &y), 1);
  EXPECT_EQ(iterator.Next(&x, &y), 3);
  EXPECT_EQ(iterator.Next(&x, &y), 3) << "and stays at its end";
  EXPECT_EQ(iterator.GetRadius(), 1);
}

}  // namespace
