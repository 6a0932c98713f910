// The per-turn script: set by the map start, continued after each turn, paused by WaitTurns.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "game/game_settings.h"
#include "script/script_command_table.h"
#include "script/script_engine.h"
#include "support/script_fixture.h"

namespace {

class TurnScriptTest : public ScriptTest {
 protected:
  // One turn's run of the turn script; what it printed.
  std::string Turn() {
    const std::string before = Printed();
    EXPECT_EQ(game->CheckRunTurnScript(), 1);
    const std::string after = Printed();
    std::string added = after.substr(before.size());
    if (!added.empty() && added[0] == '\n') added.erase(0, 1);
    return added;
  }
};

TEST_F(TurnScriptTest, WaitTurnsPausesTheTurnScriptOneTurnLessThanItsCount) {
  struct Case {
    int turns;
    std::vector<std::string> printed;  // per turn, from the turn that runs WaitTurns
  };
  const Case cases[] = {
      {1, {"before\nafter", "", ""}},
      {2, {"before", "after", ""}},  // the line after it runs at the end of the next turn
      {3, {"before", "", "after", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.turns);
    WriteScript(3, "10 Message before\n20 WaitTurns " + std::to_string(c.turns) + "\n30 Message after\n");
    ASSERT_EQ(game->SetTurnScript(3), 1);
    for (std::size_t turn = 0; turn < c.printed.size(); ++turn) EXPECT_EQ(Turn(), c.printed[turn]) << turn;
  }
  EXPECT_EQ(game->context.depth, 0);
}

TEST_F(TurnScriptTest, ALoopingTurnScriptGetsItsFullAllowanceEachTurn) {
  WriteScript(3, "10 Message tick\n20 WaitTurns 2\n30 GOTO 10\n");
  ASSERT_EQ(game->SetTurnScript(3), 1);
  for (int turn = 0; turn < 4; ++turn) EXPECT_EQ(Turn(), "tick") << turn;
}

TEST_F(TurnScriptTest, NoTurnScriptWhileExtraTurnsRun) {
  WriteScript(3, "10 Message tick\n20 WaitTurns 2\n30 GOTO 10\n");
  ASSERT_EQ(game->SetTurnScript(3), 1);
  game->turn.extraTurns = 2;
  EXPECT_EQ(Turn(), "");
  game->turn.extraTurns = 0;
  EXPECT_EQ(Turn(), "tick");
}

TEST_F(TurnScriptTest, SettingAndClearingFreeTheOldScript) {
  WriteScript(3, "10 Message three\n");
  WriteScript(4, "10 Message four\n");
  EXPECT_EQ(game->SetTurnScript(0), 1);  // nothing set yet
  EXPECT_EQ(game->services.turnEngine.get(), nullptr);

  ASSERT_EQ(game->SetTurnScript(3), 1);
  EXPECT_EQ(Turn(), "three");
  EXPECT_EQ(Turn(), "");  // a finished turn script stays finished
  ASSERT_EQ(game->SetTurnScript(4), 1);  // the leak checker sees script 3 freed
  EXPECT_EQ(Turn(), "four");

  // Cleared: the engine is kept and reset, or deleted when the scenario asks for it.
  ASSERT_EQ(game->SetTurnScript(0), 1);
  EXPECT_NE(game->services.turnEngine.get(), nullptr);
  EXPECT_EQ(game->services.turnScript.get(), nullptr);
  EXPECT_EQ(Turn(), "");
  ASSERT_EQ(game->SetTurnScript(3), 1);
  game->settings.flags |= kGameFlagTurnScriptDelete;
  ASSERT_EQ(game->SetTurnScript(0), 1);
  EXPECT_EQ(game->services.turnEngine.get(), nullptr);
  EXPECT_EQ(game->services.turnScript.get(), nullptr);
  ASSERT_EQ(game->SetTurnScript(4), 1);  // a new engine after a deleted one
  EXPECT_EQ(Turn(), "four");

  EXPECT_EQ(game->SetTurnScript(77), 0);  // no such script: the turn script stays
  EXPECT_NE(game->services.turnScript.get(), nullptr);
}

// A command of the turn script that leaves the map (Teleport, a border) sets the next map's
// turn script, or clears it, while its own line still runs: the old script stops there, the
// new one runs on in the same turn, and nothing is read after it was freed.
std::uint16_t nextTurnScript = 0;
int LeaveForTheNextMap(CGame& game, CScriptEngine&, const ScriptArgView&) {
  return game.SetTurnScript(nextTurnScript) ? 1 : 0;
}

TEST_F(TurnScriptTest, ACommandThatReplacesTheTurnScriptStopsTheOldOneThere) {
  WriteScript(3, "10 Message before\n20 Teleport 2 1 1\n30 Message after\n");
  WriteScript(4, "10 Message four\n");
  // The game of these tests has no map: the stand-in's row asks for none.
  ASSERT_EQ(game->scriptCommands.Install({28, kScriptNeedsNothing, Args().More(), LeaveForTheNextMap}), 1);
  struct Case {
    std::uint16_t next;
    bool deleteFlag;
  };
  for (const Case& c : {Case{0, true}, Case{0, false}, Case{4, false}, Case{4, true}}) {
    SCOPED_TRACE(testing::Message() << c.next << " " << c.deleteFlag);
    game->settings.flags = c.deleteFlag ? kGameFlagTurnScriptDelete : 0;
    nextTurnScript = c.next;
    ASSERT_EQ(game->SetTurnScript(3), 1);
    EXPECT_EQ(Turn(), c.next ? "before\nfour" : "before");
    EXPECT_EQ(Turn(), "");
    EXPECT_EQ(game->services.turnEngine == nullptr, c.next == 0 && c.deleteFlag);
    EXPECT_TRUE(game->services.retiredTurnScripts.empty());
    EXPECT_TRUE(game->services.retiredTurnEngines.empty());
  }
}

TEST_F(TurnScriptTest, AFailedCommandFailsTheTurn) {
  WriteScript(3, "10 Sound 1 -BOGUS\n");
  ASSERT_EQ(game->SetTurnScript(3), 1);
  EXPECT_EQ(game->CheckRunTurnScript(), 0);
  EXPECT_EQ(Printed(),
            "SCRIPT ERROR (Sound): Invalid option: -BOGUS\nSCRIPT ERROR: Line 0\n"
            "ERROR (CheckRunTurnScript): RunTurnScript failed");
  EXPECT_EQ(game->context.autoRedraw, 1);
}

}  // namespace
