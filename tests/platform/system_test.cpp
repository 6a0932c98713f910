#include "platform/system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/messages.h"
#include "support/headless_test.h"

namespace {

class SystemTest : public HeadlessTest {};

TEST_F(SystemTest, ErrorCodesAndTheirTexts) {
  plat::SetLastError(ENOENT);
  EXPECT_EQ(plat::GetLastError(), ENOENT);
  char text[64] = "untouched";
  EXPECT_EQ(plat::FormatErrorText(0, text, sizeof text), 0);
  EXPECT_STREQ(text, "untouched");
  ASSERT_EQ(plat::FormatErrorText(ENOENT, text, sizeof text), 1);
  EXPECT_STREQ(text, std::strerror(ENOENT));
  char tiny[4];
  ASSERT_EQ(plat::FormatErrorText(ENOENT, tiny, sizeof tiny), 1);
  EXPECT_EQ(std::strlen(tiny), 3u);
}

TEST_F(SystemTest, BlockingSleepRunsOnTheVirtualClock) {
  auto start = std::chrono::steady_clock::now();
  plat::SleepBlocking(250);
  EXPECT_EQ(plat::NowMs(), 250u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

TEST_F(SystemTest, LocalTimeIsTheRealClock) {
  plat::SleepBlocking(5000);  // the virtual clock does not move it
  plat::LocalTime t = plat::GetLocalTime();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12);
  EXPECT_TRUE(t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60);
  EXPECT_TRUE(t.second >= 0 && t.second <= 60 && t.millisecond >= 0 && t.millisecond < 1000);
}

}  // namespace
