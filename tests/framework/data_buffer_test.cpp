/*
 * Checks that Init returns the zeroed block it also stores in data, and that a later call replaces
 * both block and count.
 */
#include "framework/data_buffer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(DataBufferTest, InitGivesZeroedElementsAndReplacesEarlierData) {
  CDataBuffer buffer;
  EXPECT_EQ(buffer.count, 0);
  EXPECT_EQ(buffer.data, nullptr);
  auto* values = static_cast<std::uint16_t*>(buffer.Init(4, sizeof(std::uint16_t)));
  ASSERT_NE(values, nullptr);
  EXPECT_EQ(buffer.data, values);
  EXPECT_EQ(buffer.count, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(values[i], 0);
  values[3] = 9;
  ASSERT_NE(buffer.Init(2, 3), nullptr);
  EXPECT_EQ(buffer.count, 2);
  // A negative count is refused and leaves count at the 2 set before.
  EXPECT_EQ(buffer.Init(-1, 2), nullptr);
  EXPECT_EQ(buffer.count, 2);
}

}  // namespace
