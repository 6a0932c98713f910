// YELL with a yell script of keywords and without one (a line read and dropped), and REST:
// only where attacks open zoom maps, the end states of a rest script that asks first, and a
// zoom-map fight going straight on to the next player turn. The scripts are the tests' own:
// the demo's answer by place and pass turns (tests/script/demo_scripts_test.cpp).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "commands/world_commands_fixture.h"
#include "framework/debug_output.h"
#include "platform/headless.h"

namespace {

// Runs YELL and REST against two scripts held here as text, then compares the whole printed output
// and the number of world turns. The fixture writes both scripts into DATA1 once the base class
// has set the game up. A test reaches the failure paths by rewriting or deleting a file between
// two commands, which works because the script is loaded anew for each command. Where a command
// should return 0 it is called directly, since Run expects 1.
const char* const kYellScript =
    "SCRIPT: 10\n"
    "10 InitKWList 4\n"
    "11 AddKeyWords HELP 100 HELLO 200 HALLO 200 TOBIN 300\n"
    "20 DoStringInput -IMESSAGE \"Your voice echoes away. Nobody answers.\"\n"
    "21 BREAK\n"
    "100 Message \"'Help yourself first!' someone shouts back from far off.\"\n"
    "101 BREAK\n"
    "200 Message \"A dog barks somewhere, then falls silent.\"\n"
    "201 BREAK\n"
    "300 Message \"'In the shop, by the east gate of the square!' calls a voice.\"\n"
    "301 BREAK\n"
    "END\n";
const char* const kRestScript =
    "SCRIPT: 6\n"
    "10 Message \"Rest a while, weapons at hand? (Y/N)\"\n"
    "11 Verify 30\n"
    "20 Message \"You stay on your guard.\"\n"
    "21 BREAK ABORT\n"
    "30 Message \"You catch your breath.\"\n"
    "31 BREAK\n"
    "END\n";

class GameYellRestCommandsTest : public WorldCommandsTest {
 protected:
  void SetUp() override {
    WorldCommandsTest::SetUp();
    WriteTextFile("DATA1/script-yell.dat", kYellScript);
    WriteTextFile("DATA1/script-rest.dat", kRestScript);
  }
  void TearDown() override {
    // The debug switch is flipped by a free function, not through the fixture's game, so it is put
    // back here before another test compares exact output.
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
  // The yell before this shows that the failed load is reported only with debug output on. An
  // empty line costs a turn too: 2 + 1 + 1 = 4.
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

  // BREAK ERROR still returns 1 and prints the prompt, while a script that cannot be loaded
  // returns 0 without one. Neither takes time, so the count stays at 1.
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
  // The same Y took a world turn in the test before; with a group size set in zoom attack mode it
  // takes none.
  game->turn.zmGroupSize = 2;
  EXPECT_EQ(Rest("Y"), "REST\nRest a while, weapons at hand? (Y/N)\nYES\nYou catch your breath.\nCMD:");
  EXPECT_EQ(Turns(), 0) << "no world turn";
}

}  // namespace
