#include "framework/circle_iterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace {

using Offset = std::pair<int, int>;

std::vector<Offset> Walk(int from, int to, int cx = 0, int cy = 0) {
  CCircleIterator rings;
  EXPECT_EQ(rings.Init(from, to), 1);
  rings.SetCenter(cx, cy);
  std::vector<Offset> out;
  int x = 0, y = 0, result = 0;
  while ((result = rings.Next(&x, &y)) == 1 && out.size() < 1000) out.emplace_back(x - cx, y - cy);
  EXPECT_EQ(result, 3);
  EXPECT_EQ(rings.Next(&x, &y), 3) << "the walk stays over";
  return out;
}

// Rings 1 to 3 in the order of their walk, clockwise from the north-west.
TEST(CircleIterator, TheFirstRingsInTheirOrder) {
  const std::vector<Offset> one = {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
  const std::vector<Offset> two = {{-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0},  {2, 1},
                                   {1, 2},   {0, 2},  {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}};
  const std::vector<Offset> three = {{-2, -2}, {-1, -3}, {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0},  {3, 1},
                                     {2, 2},   {1, 3},   {0, 3},  {-1, 3}, {-2, 2}, {-3, 1}, {-3, 0}, {-3, -1}};
  EXPECT_EQ(Walk(1, 1), one);
  EXPECT_EQ(Walk(2, 2), two);
  EXPECT_EQ(Walk(3, 3), three);
  std::vector<Offset> firstTwo = one;
  firstTwo.insert(firstTwo.end(), two.begin(), two.end());
  EXPECT_EQ(Walk(1, 2, 40, -7), firstTwo) << "around another centre";
}

// Rings 1 to 5: 8, 12, 16, 24 and 28 positions, 88 different ones that fill a disc.
TEST(CircleIterator, FiveRingsCoverADiscOnce) {
  const std::vector<Offset> all = Walk(1, 5);
  ASSERT_EQ(all.size(), 88u);
  const std::set<Offset> distinct(all.begin(), all.end());
  EXPECT_EQ(distinct.size(), 88u);
  EXPECT_EQ(distinct.count({0, 0}), 0u);
  const std::size_t sizes[5] = {8, 12, 16, 24, 28};
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(Walk(r, r).size(), sizes[r - 1]) << r;
  // A disc: from every position, the one a step nearer the centre on either axis is there too.
  for (const Offset& o : all) {
    EXPECT_LE(std::max(std::abs(o.first), std::abs(o.second)), 5);
    const Offset inX{o.first - (o.first > 0) + (o.first < 0), o.second};
    const Offset inY{o.first, o.second - (o.second > 0) + (o.second < 0)};
    for (const Offset& in : {inX, inY}) {
      if (in != Offset{0, 0} && in != o) {
        EXPECT_EQ(distinct.count(in), 1u) << o.first << "," << o.second;
      }
    }
  }
}

TEST(CircleIterator, UnsetOrPastItsLastRing) {
  CCircleIterator never;
  int x = 5, y = 5;
  EXPECT_EQ(never.Next(&x, &y), 0);
  EXPECT_EQ(x * 10 + y, 55);
  // A last ring below the first: the first ring alone.
  EXPECT_EQ(Walk(1, 0).size(), 8u);
  CCircleIterator rings;
  rings.Init(1, 3);
  rings.SetCenter(4, 9);
  rings.GetCenter(&x, &y);
  EXPECT_EQ(x * 10 + y, 49);
  EXPECT_EQ(rings.GetRadius(), 1);
}

}  // namespace
