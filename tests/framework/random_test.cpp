/*
 * Checks RandomInt with seeded draws, with results scripted by SetRandomScript, and with a minimum
 * above the maximum. Generator, script, log and script errors are state that lasts between calls,
 * so the fixtures reset it around each test. The second fixture adds a console, where the printed
 * messages can be read.
 */
#include "framework/random.h"

#include <gtest/gtest.h>

#include "framework/debug_output.h"
#include "support/console_fixture.h"

#include <set>
#include <vector>

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetRandom(); }
  void TearDown() override { ResetRandom(); }
};

TEST_F(RandomTest, SeedGivesTheSameFifteenBitSequenceEverywhere) {
  SeedRandomWith(1);
  EXPECT_EQ(RandomInt(0, 32767), 16838);
  EXPECT_EQ(RandomInt(0, 32767), 5758);
  EXPECT_EQ(RandomInt(0, 32767), 10113);
  SeedRandomWith(1);
  // 16838 % 6 is 2, so this draw is 3: the minimum plus the remainder by the size of the range.
  EXPECT_EQ(RandomInt(1, 6), 1 + 16838 % 6);
}

TEST_F(RandomTest, ResultsStayInRangeAndCoverIt) {
  SeedRandomWith(1234);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int r = RandomInt(-2, 3);
    ASSERT_GE(r, -2);
    ASSERT_LE(r, 3);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(RandomInt(5, 5), 5);
  EXPECT_EQ(RandomInt(6, 1), 0);
  // This range has 2^32 values, more than an int can count.
  const int wide = RandomInt(INT32_MIN, INT32_MAX);
  EXPECT_GE(wide, INT32_MIN);
}

TEST_F(RandomTest, ScriptedResultsAreReturnedAndLogged) {
  SeedRandomWith(77);
  const int expectedAfterScript = [] {
    SeedRandomWith(77);
    return RandomInt(1, 100);
  }();
  // Seeded again, because the lambda has used one draw; the two scripted results must not advance
  // the generator.
  SeedRandomWith(77);
  SetRandomScript({4, 100});
  EXPECT_EQ(RandomInt(1, 6), 4);
  EXPECT_EQ(RandomInt(1, 100), 100);
  EXPECT_EQ(RandomInt(1, 100), expectedAfterScript);  // the generator takes over
  ASSERT_EQ(GetRandomLog().size(), 3u);
  EXPECT_EQ(GetRandomLog()[0].min, 1);
  EXPECT_EQ(GetRandomLog()[0].max, 6);
  EXPECT_EQ(GetRandomLog()[0].result, 4);
  EXPECT_EQ(GetRandomLog()[1].result, 100);
  EXPECT_EQ(GetRandomLog()[2].result, expectedAfterScript);
  EXPECT_EQ(GetRandomScriptErrors(), "");
}

TEST_F(RandomTest, ScriptedResultOutsideTheCallsRangeIsReported) {
  SetRandomScript({7, 0});
  // The scripted 7 is pulled down to the maximum 6, and the 0 after it up to the minimum 1.
  EXPECT_EQ(RandomInt(1, 6), 6);
  EXPECT_EQ(RandomInt(1, 6), 1);
  EXPECT_NE(GetRandomScriptErrors().find("RandomInt(1, 6): scripted result 7 is out of range"), std::string::npos);
  EXPECT_NE(GetRandomScriptErrors().find("scripted result 0"), std::string::npos);
  ResetRandom();
  EXPECT_EQ(GetRandomScriptErrors(), "");
  EXPECT_TRUE(GetRandomLog().empty());
}

}  // namespace

namespace {

class RandomPrintTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetRandom();
    ResetDebugOutput();
  }
  void TearDown() override {
    ResetDebugOutput();
    ResetRandom();
    ConsoleTest::TearDown();
  }
};

TEST_F(RandomPrintTest, MinAboveMaxPrintsAndGivesZeroWithoutDrawing) {
  SetRandomScript({3});
  EXPECT_EQ(RandomInt(6, 1), 0);
  EXPECT_EQ(AllText(), "ERROR (RandomInt): Min 6 > Max 1\n");
  EXPECT_TRUE(GetRandomLog().empty());
  // The refused call left the scripted 3 in place.
  EXPECT_EQ(RandomInt(1, 6), 3);
}

TEST_F(RandomPrintTest, EveryResultIsADebugMessage) {
  RandomInt(5, 5);
  EXPECT_EQ(AllText(), "");
  ToggleDebugOutput();
  RandomInt(5, 5);
  RandomInt(-3, -3);
  // The result is printed as unsigned: -3 becomes 2^32 - 3 = 4294967293.
  EXPECT_EQ(AllText(), "DBG: Modified random number = 5\nDBG: Modified random number = 4294967293\n");
}

}  // namespace
