// The line walk: the start first, one cell on at each step in each direction, the length.
#include "script/sline_iterator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Walk(int direction, int length) {
  CSLineIterator line;
  line.Init(direction, length);
  line.SetStart(10, 20);
  std::string walked;
  int x = 0, y = 0, result = 0;
  while ((result = line.Next(&x, &y)) == 1) walked += std::to_string(x) + "," + std::to_string(y) + " ";
  return walked + std::to_string(result);
}

TEST(SLineIteratorTest, FromTheStartInEachDirection) {
  EXPECT_EQ(Walk(0, 3), "10,20 10,19 10,18 2");
  EXPECT_EQ(Walk(1, 2), "10,20 11,20 2");
  EXPECT_EQ(Walk(2, 1), "10,20 2");
  EXPECT_EQ(Walk(3, 3), "10,20 9,20 8,20 2");
  EXPECT_EQ(Walk(1, 0), "2");
  EXPECT_EQ(Walk(4, 3), "0");
  EXPECT_EQ(Walk(-1, 3), "0");
}

}  // namespace
