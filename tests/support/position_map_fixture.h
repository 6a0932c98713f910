// The harness on a map of its own for the position, world and tile commands: map 1 is 16 x
// 12 grass with a mountain at (7, 5) and deep water along column 0, its west edge wrapping,
// its east edge filled with tile 9 and linked to map 3, the other edges filled with
// mountains; UPMAP 3, DOWNMAP 2. Wren stands at (5, 5) facing east, a Giant Rat (creature 1)
// at (8, 5). Darkness and the rest are the cases' set-up.
//
//   POSITION_MAP_CASES(PositionCommandsTest, kCases);
#pragma once
#include <cstdint>

#include "support/script_command_fixture.h"

constexpr int kPositionMapWidth = 16;
constexpr int kPositionMapHeight = 12;
constexpr std::uint16_t kLinkedEdgeTile = 9;

class PositionMapTest : public ScriptCommandTest {
 protected:
  void SetUp() override;
};

// A check that the party stands at (x, y) facing that way, its own creature with it.
std::function<void(ScriptCommandTest&)> StandsAt(int map, int x, int y, int facing);

#define POSITION_MAP_CASES(Suite, cases)                                                    \
  class Suite : public PositionMapTest, public ::testing::WithParamInterface<ScriptCase> {}; \
  TEST_P(Suite, Runs) { RunCase(GetParam()); }                                              \
  INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::ValuesIn(cases), ScriptCaseName)
