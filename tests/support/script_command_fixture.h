// The table harness of the script command groups. A case is a script and what the game holds
// when it starts (flags, the script flag, the target and the context's numbers, the party's
// cell, keys typed, anything else a set-up routine puts there); the harness runs it as script
// 90 on a game of a small test map and compares what it left: the text printed, the run's
// result and final state, flags, context, slot, sounds played, trigger cells, the screen
// tiles of the overhead view and the effect calls the effect commands made.
//
// The map: the tests' 20 x 30 grass map (map 1) with mountains at (7, 5) and (5, 8), its east
// and west edges wrapping and the others closed; triggers 1 (on the cells (6, 5) and (6, 6),
// prints "step"), 2 (done, on no cell, prints "two"), 3 (on (10, 10), a script that fails)
// and a random-encounter table. Wren, a walker with a flag list of 64 and 100 gold, stands
// at (5, 5) facing east; a Giant Rat (creature 1) stands at (8, 5).
//
//   const ScriptCase kCases[] = {
//       {.name = "SetFlagAddsUpTo255", .script = "10 SetFlag 5 +200\n",
//        .in = {.flags = {{5, 100}}}, .out = {.flags = {{5, 255}}}},
//   };
//   SCRIPT_COMMAND_CASES(FlagCommandsTest, kCases);
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/script_object.h"
#include "support/walker_game_fixture.h"

class ScriptCommandTest;

struct ScriptCaseIn {
  std::vector<std::pair<int, int>> flags{};  // flag n = value
  int sflag = 0;
  int targetX = 0;
  int targetY = 0;
  std::int32_t number = 0;
  std::int32_t amount = 0;
  std::optional<std::pair<int, int>> party{};  // where the party stands
  const char* keys = nullptr;                // typed as ScriptKeys types them
  std::function<void(ScriptCommandTest&)> setUp{};
};

struct ScriptCaseOut {
  // The whole text printed, compared as Flat() gives it (a line the display wrapped reads
  // whole); nullptr: not compared.
  const char* printed = nullptr;
  int ran = 1;                    // the run's result
  int state = -1;                 // the final state of a run that ran; -1: not compared
  std::vector<std::pair<int, int>> flags{};
  int sflag = -1;
  std::optional<std::pair<int, int>> target{};
  std::optional<std::int32_t> number{};
  std::optional<std::int32_t> amount{};
  ScriptObjectKind slot = ScriptObjectKind::kNone;  // what the slot holds afterwards
  std::optional<std::vector<int>> sounds{};           // the sound IDs played, in order
  std::vector<std::pair<std::pair<int, int>, int>> cells{};        // ((x, y), trigger ID)
  std::vector<std::pair<std::pair<int, int>, int>> screenTiles{};  // ((col, row), tile)
  std::optional<std::vector<std::string>> fx{};  // the effect calls, as DescribeFXCall writes them
  std::function<void(ScriptCommandTest&)> check{};
};

struct ScriptCase {
  const char* name;  // the test's name
  const char* script;
  ScriptCaseIn in{};
  ScriptCaseOut out{};
};

class ScriptCommandTest : public WalkerGameTest {
 public:
  // For the cases' own set-up and checks.
  CGame& Game() const { return *game; }
  CGPC& Walker() const { return *pc; }
  bool Shows(const std::string& line) const { return ShowsLine(line); }  // a whole row
  bool ShowsPart(const std::string& part) const { return ShowsText(part); }
  CGPC* Join(const char* name, int hp) { return JoinParty(name, hp, hp > 0 ? hp : 10); }

 protected:
  void SetUp() override;
  void TearDown() override;
  // The test map's game, started; nullptr (after the reason in the text) when it cannot be.
  CGame* StartCommandMap();
  // Starts the map, sets the case up, runs it and compares.
  void RunCase(const ScriptCase& c);
  // The lines as script 90 on the game as it is: the run's result.
  int RunLines(const std::string& lines);
  // The text printed since the last clear, without the line break that ends its last line.
  std::string Printed() const;
  std::vector<std::string> fxCalls{};  // the effect calls of the run
};

// "name": for the tests' names.
std::string ScriptCaseName(const ::testing::TestParamInfo<ScriptCase>& info);
void PrintTo(const ScriptCase& c, std::ostream* out);

// Each case of a table as a test of its own, named after the case.
#define SCRIPT_COMMAND_CASES(Suite, cases)                                                    \
  class Suite : public ScriptCommandTest, public ::testing::WithParamInterface<ScriptCase> {}; \
  TEST_P(Suite, Runs) { RunCase(GetParam()); }                                                \
  INSTANTIATE_TEST_SUITE_P(Table, Suite, ::testing::ValuesIn(cases), ScriptCaseName)
