// YELL with the demo's yell script and without one (a line read and dropped), and REST: only
// where attacks open zoom maps, the end states of the rest script, and a zoom-map fight going
// straight on to the next player turn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "commands/world_commands_fixture.h"
#include "framework/debug_output.h"
#include "platform/headless.h"

namespace {

class GameYellRestCommandsTest : public WorldCommandsTest {
 protected:
  void TearDown() override {
    ResetDebugOutput();
    WorldCommandsTest::TearDown();
  }
  std::string Yell(const std::string& keys) {
    return Run(keys, [this] { return game->Yell(); });
  }
  std::string Rest(const std::string& keys) {
    return Run(keys, [this] { return game->Rest(); });
  }
};

TEST_F(GameYellRestCommandsTest, AYellIsAnsweredByTheScriptOrHeardByNobody) {
  EXPECT_EQ(Yell("HELP{RETURN}"), "YELL WHAT?\nHELP\n'Help yourself first!' someone shouts back from far off.\nCMD:");
  EXPECT_EQ(Yell("FIRE{RETURN}"), "YELL WHAT?\nFIRE\nYour voice echoes away. Nobody answers.\nCMD:");
  EXPECT_EQ(Turns(), 2);

  std::remove("DATA1/script-yell.dat");
  EXPECT_EQ(Yell("HELLO THERE{RETURN}"), "YELL WHAT?\nHELLO THERE\nCMD:");
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u) << "the line was read";
  ToggleDebugOutput();
  const std::string debug = Yell("{RETURN}");
  EXPECT_EQ(debug.rfind("YELL WHAT?\nLoad of YELL script failed\n", 0), 0u) << debug;
  EXPECT_EQ(Turns(), 4);
}

TEST_F(GameYellRestCommandsTest, RestNeedsTheZoomAttackModeAndFollowsTheScriptsEndState) {
  EXPECT_EQ(Rest(""), "REST\nNOT HERE!\nCMD:");
  game->turn.zoomAttackMode = 1;
  const std::string asked = "REST\nRest a while, weapons at hand? (Y/N)\n";
  EXPECT_EQ(Rest("N"), asked + "NO\nYou stay on your guard.\nCMD:") << "ABORT: no time";
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(Rest("Y"), asked + "YES\nYou catch your breath.\nCMD:");
  EXPECT_EQ(Turns(), 1);

  WriteTextFile("DATA1/script-rest.dat", "SCRIPT: 1\n10 BREAK ERROR\nEND\n");
  EXPECT_EQ(Rest(""), "REST\nError (Rest): Script failed\nCMD:");
  std::remove("DATA1/script-rest.dat");
  display->Clear();
  EXPECT_EQ(game->Rest(), 0);
  EXPECT_EQ(AllText(), "REST\nERROR (RunScript): Could not load script DATA1\\script-rest.dat\n");
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameYellRestCommandsTest, InAZoomMapFightTheRestGoesStraightToTheNextPlayerTurn) {
  game->turn.zoomAttackMode = 1;
  game->turn.zmGroupSize = 2;
  EXPECT_EQ(Rest("Y"), "REST\nRest a while, weapons at hand? (Y/N)\nYES\nYou catch your breath.\nCMD:");
  EXPECT_EQ(Turns(), 0) << "no world turn";
}

}  // namespace
