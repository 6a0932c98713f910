/*
 * Checks the error code and its text, the blocking sleep, and local time under the headless
 * backend and without it. Headless time starts at a fixed moment, or at one given in the
 * environment, and moves with the virtual clock, which lets the tests compare exact strings.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "platform/backend.h"
#include "platform/messages.h"
#include "support/headless_fixture.h"

namespace {

class SystemTest : public HeadlessTest {};

TEST_F(SystemTest, ErrorCodesAndTheirTexts) {
  plat::SetLastError(ENOENT);
  EXPECT_EQ(plat::GetLastError(), ENOENT);
  // The marker text shows that code 0 yields no text and leaves the buffer alone.
  char text[64] = "untouched";
  EXPECT_EQ(plat::FormatErrorText(0, text, sizeof text), 0);
  EXPECT_STREQ(text, "untouched");
  ASSERT_EQ(plat::FormatErrorText(ENOENT, text, sizeof text), 1);
  EXPECT_STREQ(text, std::strerror(ENOENT));
  char tiny[4];
  ASSERT_EQ(plat::FormatErrorText(ENOENT, tiny, sizeof tiny), 1);
  // Four bytes hold three characters and the terminator; a shortened text still counts as success.
  EXPECT_EQ(std::strlen(tiny), 3u);
}

TEST_F(SystemTest, BlockingSleepRunsOnTheVirtualClock) {
  auto start = std::chrono::steady_clock::now();
  plat::SleepBlocking(250);
  EXPECT_EQ(plat::NowMs(), 250u);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
}

// Puts all seven fields into one string, so a single comparison covers them.
std::string Shown(const plat::LocalTime& t) {
  char text[48];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

TEST_F(SystemTest, HeadlessLocalTimeStartsAtAFixedMomentAndMovesWithTheVirtualClock) {
  EXPECT_EQ(Shown(plat::GetLocalTime()), "2000-01-01 12:34:56.789");
  // 56.789 s plus 3.211 s is exactly 60, so the carry into the minute is tested too.
  plat::SleepBlocking(3211);
  EXPECT_EQ(Shown(plat::GetLocalTime()), "2000-01-01 12:35:00.000");
}

TEST_F(SystemTest, LocalTimeFromTheEnvironment) {
  // A null second value means the backend must refuse to start. Up to three decimals are taken as
  // a fraction: .25 is 250 ms and .007 is 7 ms.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "1970-01-01 00:00:00.000"},
      {"1700000000.25", "2023-11-14 22:13:20.250"},
      {"1700000000.007", "2023-11-14 22:13:20.007"},
      {"", "2000-01-01 12:34:56.789"},  // unset
      {"abc", nullptr},
      {"12x", nullptr},
      {"-5", nullptr},
      {"1.", nullptr},
      {"1.2345", nullptr},
      {"99999999999999999999", nullptr},
  };
  for (const auto& [given, shown] : cases) {
    // The variable is set while the backend is down, so each row needs a fresh start.
    plat::ShutdownBackend();
    setenv("KELVO_LOCAL_TIME", given, 1);
    testing::internal::CaptureStderr();
    const int started = plat::StartBackend(plat::BackendKind::kHeadless);
    const std::string err = testing::internal::GetCapturedStderr();
    // Unset before any check, since a failing ASSERT would leave the test with the variable still
    // set.
    unsetenv("KELVO_LOCAL_TIME");
    if (shown == nullptr) {
      EXPECT_EQ(started, 0) << given;
      EXPECT_NE(err.find("KELVO_LOCAL_TIME"), std::string::npos) << given;
      continue;
    }
    ASSERT_EQ(started, 1) << given;
    EXPECT_EQ(Shown(plat::GetLocalTime()), shown) << given;
  }
}

TEST(LocalTimeTest, WithoutTheHeadlessBackendItIsTheRealClock) {
  plat::ShutdownBackend();
  plat::LocalTime t = plat::GetLocalTime();
  EXPECT_GE(t.year, 2024);
  EXPECT_TRUE(t.month >= 1 && t.month <= 12);
  EXPECT_TRUE(t.day >= 1 && t.day <= 31);
  EXPECT_TRUE(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60);
  // Second 60 is allowed for a leap second.
  EXPECT_TRUE(t.second >= 0 && t.second <= 60 && t.millisecond >= 0 && t.millisecond < 1000);
}

}  // namespace
