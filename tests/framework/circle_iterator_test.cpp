// The circle walk: the rings' positions in their order, the disc they make together, the
// walk's end and an iterator never given a ring.
#include "framework/circle_iterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using Offset = std::pair<int, int>;
using Offsets = std::vector<Offset>;

// The offsets from the centre of each position of the rings from..to, in walk order.
Offsets Walk(int from, int to, int* last = nullptr, int cx = 100, int cy = -50) {
  CCircleIterator iterator;
  EXPECT_EQ(iterator.Init(from, to), 1);
  iterator.SetCenter(cx, cy);
  Offsets offsets;
  int x = 0, y = 0, result = 0;
  while ((result = iterator.Next(&x, &y)) == 1 && offsets.size() < 1000) offsets.emplace_back(x - cx, y - cy);
  if (last) *last = result;
  return offsets;
}

TEST(CircleIteratorTest, TheFirstRingsInTheirOrder) {
  const Offsets one = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  const Offsets two = {{-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0},  {2, 1},
                       {1, 2},   {0, 2},  {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}};
  const Offsets three = {{-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0},  {3, 1},
                         {2, 2},   {1, 3},   {0, 3},  {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1}};
  EXPECT_EQ(Walk(1, 1), one);
  EXPECT_EQ(Walk(2, 2), two);
  EXPECT_EQ(Walk(3, 3), three);
  Offsets firstTwo = one;
  firstTwo.insert(firstTwo.end(), two.begin(), two.end());
  EXPECT_EQ(Walk(1, 2, nullptr, 40, -7), firstTwo) << "two rings in a row, around another centre";
}

TEST(CircleIteratorTest, RingsOneToFiveMakeADiscOf88WithoutTheCentre) {
  const int sizes[] = {8, 12, 16, 24, 28};
  for (int radius = 1; radius <= 5; ++radius) EXPECT_EQ(Walk(radius, radius).size(), sizes[radius - 1]) << radius;
  int last = 0;
  const Offsets all = Walk(1, 5, &last);
  EXPECT_EQ(last, 3);
  EXPECT_EQ(all.size(), 88u);
  const std::set<Offset> distinct(all.begin(), all.end());
  EXPECT_EQ(distinct.size(), 88u);
  EXPECT_EQ(distinct.count({0, 0}), 0u);
  for (const auto& [dx, dy] : all) EXPECT_LE(dx * dx + dy * dy, 5 * 5 + 5) << dx << " " << dy;
  // No holes: from every position, the one a step nearer the centre on either axis is there too.
  for (const Offset& o : all) {
    const Offset inX{o.first - (o.first > 0) + (o.first < 0), o.second};
    const Offset inY{o.first, o.second - (o.second > 0) + (o.second < 0)};
    for (const Offset& in : {inX, inY}) {
      if (in != Offset{0, 0} && in != o) {
        EXPECT_EQ(distinct.count(in), 1u) << o.first << "," << o.second;
      }
    }
  }
  // The effects' largest range walks the same way.
  EXPECT_GT(Walk(1, 8).size(), 88u);
}

TEST(CircleIteratorTest, TheWalkEndsAndAnIteratorWithoutARingFails) {
  CCircleIterator iterator;
  int x = 7, y = 7;
  EXPECT_EQ(iterator.Next(&x, &y), 0);
  EXPECT_EQ(x * 10 + y, 77);
  iterator.Init(1, 1);
  iterator.SetCenter(4, 9);
  for (int i = 0; i < 8; ++i) ASSERT_EQ(iterator.Next(&x, &y), 1);
  EXPECT_EQ(iterator.Next(&x, &y), 3);
  EXPECT_EQ(iterator.Next(&x, &y), 3) << "and stays at its end";
  EXPECT_EQ(iterator.GetRadius(), 1);
  iterator.GetCenter(&x, &y);
  EXPECT_EQ(x * 10 + y, 49);
  // A last ring below the first: the first ring alone.
  EXPECT_EQ(Walk(1, 0).size(), 8u);
}

}  // namespace
