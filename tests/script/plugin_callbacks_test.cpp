// The call-backs plug-ins call: every query of APICommand and its errors, single script lines
// through APIScriptCommand, APIMessage's flag, and the game they answer for.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/byte_list.h"
#include "data/inventory.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "script/plugin_api.h"
#include "script/plugin_manager.h"
#include "script/script_state.h"
#include "support/demo_game_fixture.h"
#include "support/plugin_fixture.h"

namespace {

// Calls the functions a plug-in uses to reach the game and checks their answers, return values and
// printed reports. They answer for one registered game, a pointer kept outside the fixtures, which
// the tests set, clear or let the game's own start and end change. The first fixture has a game
// without party or map, so queries about those give no answer. The second plays the demo, where
// the same queries read real values, and its last two tests load a plug-in to follow the
// registration through a restart and a reset.
class PlugInCallbacksTest : public PlugInTest {
 protected:
  // The base has to run first, because the game registered here is the one it sets up.
  void SetUp() override {
    PlugInTest::SetUp();
    SetAPIGame(game.get());
  }
  // APICommand with the arguments as a vector; "" for no answer.
  static std::string Ask(const char* command, const std::vector<const char*>& args = {}) {
    // The count comes from the vector, so a null entry still counts: {"1", nullptr} is passed as
    // two arguments.
    const char* answer = APICommand(command, static_cast<int>(args.size()), args.data());
    // Building a std::string from null is undefined, hence the test. Null and an empty answer look
    // alike afterwards, so tests that need the difference call APICommand themselves.
    return answer ? answer : "";
  }
  static int Run(const char* command, const std::vector<const char*>& args = {}) {
    return APIScriptCommand(command, static_cast<int>(args.size()), args.data());
  }
};

// The cases share one game and one display, so the display is cleared before each of them.
TEST_F(PlugInCallbacksTest, EveryQueryAnswersOrReportsItsFault) {
  struct Case {
    const char* command;
    std::vector<const char*> args;
    // Queued before the query. Input echoes what it reads, so "abc" is both answer and printed
    // text, while InputKey answers with the key's code as decimal text, 13 for return, and prints
    // nothing.
    const char* keys;
    const char* answer;  // "" for none
    const char* printed;
  };
  // A null argument is reported like a missing one, as the Message and RandomInt cases show.
  const char* underrun = "ERROR (APICommand): Argument underrun";
  // GetFlag and GetItemCount check their arguments before they look for a party: without one, "1"
  // gets a silent no answer, but an empty list still gets the report.
  const Case cases[] = {
      {"Message", {"100% %s %d"}, "", "", "100% %s %d"},
      {"Message", {}, "", "", underrun},
      {"Message", {nullptr}, "", "", underrun},
      {"message", {"x"}, "", "", "ERROR (APICommand): Invalid command (message)"},
      {"Input", {}, "abc{RETURN}", "abc", "abc"},
      {"InputKey", {}, "{RETURN}", "13", ""},
      {"RandomInt", {"4", "4"}, "", "4", ""},
      {"RandomInt", {"7"}, "", "", underrun},
      {"RandomInt", {"1", nullptr}, "", "", underrun},
      {"GetScriptTag", {}, "", "0", ""},
      {"GetScriptState", {}, "", "NORM", ""},
      {"GetWorkDir", {}, "", "save/Default1", ""},
      {"GetDataDir", {}, "", "DATA1", ""},
      // No party and no map yet, as for a plug-in's main and PLUGINCMD.
      {"GetFlag", {"1"}, "", "", ""},
      {"GetFlag", {}, "", "", underrun},
      {"GetDarkness", {}, "", "", ""},
      {"GetItemCount", {"1"}, "", "", ""},
      {"GetItemCount", {}, "", "", underrun},
      {"Unknown", {"1", "2"}, "", "", "ERROR (APICommand): Invalid command (Unknown)"},
      {nullptr, {}, "", "", "ERROR (APICommand): Invalid command ()"},
  };
  for (const Case& c : cases) {
    display->Clear();
    ScriptKeys(c.keys);
    EXPECT_EQ(Ask(c.command, c.args), c.answer) << (c.command ? c.command : "null");
    EXPECT_EQ(Printed(), c.printed) << (c.command ? c.command : "null");
  }
}

// From INT_MIN to INT_MAX there are 4294967296 values, one more than 32 bits can count, so a width
// computed as high - low + 1 in an int would overflow.
TEST_F(PlugInCallbacksTest, RandomIntSpansTheWholeIntRange) {
  SetRandomScript({INT_MIN, INT_MAX});
  EXPECT_EQ(Ask("RandomInt", {"-2147483648", "2147483647"}), "-2147483648");
  EXPECT_EQ(Ask("RandomInt", {"-2147483648", "2147483647"}), "2147483647");
  EXPECT_EQ(GetRandomScriptErrors(), "");
  // Back to drawn numbers, so that the range is also tried without scripted results.
  ResetRandom();
  // Read as long long, so an answer outside the int range would show up in the comparisons below.
  const long long drawn = std::atoll(Ask("RandomInt", {"-2147483648", "2147483647"}).c_str());
  EXPECT_GE(drawn, INT_MIN);
  EXPECT_LE(drawn, INT_MAX);
}

// The lines run on one engine, and the queries between them read the tag and state the line before
// left, so the order of the steps matters.
TEST_F(PlugInCallbacksTest, ScriptLinesRunOnTheEmbeddedEngine) {
  // A jump with no script attached only notes its tag.
  EXPECT_EQ(Run("GOTO", {"7"}), 1);
  EXPECT_EQ(Ask("GetScriptTag"), "7");
  EXPECT_EQ(Run("BREAK", {"INC"}), 1);
  // The words differ by direction: BREAK takes INC, and the query answers ENC for the state it
  // sets.
  EXPECT_EQ(Ask("GetScriptState"), "ENC");
  game->engine.resultState = kScriptTrm;
  EXPECT_EQ(Ask("GetScriptState"), "");
  // Each line starts without a pending tag.
  EXPECT_EQ(Run("NOOP"), 1);
  // The 7 noted by the GOTO is gone.
  EXPECT_EQ(Ask("GetScriptTag"), "0");
  EXPECT_EQ(Run("Message", {"%s stays"}), 1);
  EXPECT_EQ(Printed(), "%s stays");
  display->Clear();
  EXPECT_EQ(Run("NoSuchCommand"), 0);
  EXPECT_EQ(Printed(), "SCRIPT ERROR: Invalid command (0)\nSCRIPT ERROR: Line 0");
}

TEST_F(PlugInCallbacksTest, ScriptLinesRefuseBadArgumentsAndCutLongOnes) {
  const char* one[] = {"x"};
  const char* none[] = {nullptr};
  // One entry more than allowed; the same array serves the accepted call with a count of 256.
  std::vector<const char*> many(257, "1");
  struct Case {
    const char* command;
    int argc;
    const char* const* argv;
  };
  const Case cases[] = {
      {nullptr, 0, nullptr}, {"NOOP", -1, one}, {"NOOP", 1, nullptr}, {"NOOP", 1, none}, {"NOOP", 257, many.data()},
  };
  for (const Case& c : cases) {
    display->Clear();
    // Called directly, because Run takes the count from its vector and could not pass -1 or a
    // count without an array.
    EXPECT_EQ(APIScriptCommand(c.command, c.argc, c.argv), 0) << c.argc;
    EXPECT_EQ(Printed(), "ERROR (APIScriptCommand): Invalid arguments") << c.argc;
  }
  display->Clear();
  EXPECT_EQ(APIScriptCommand("NOOP", 256, many.data()), 1);
  const std::string longText(600, 'x');
  EXPECT_EQ(Run("Message", {longText.c_str()}), 1);
  const std::string printed = Printed();
  // Of the 600 characters 511 are kept. They are counted one by one because the display breaks
  // long text into rows, which puts line breaks into the printed text.
  EXPECT_EQ(std::count(printed.begin(), printed.end(), 'x'), 511);
}

TEST_F(PlugInCallbacksTest, MessagesEndTheLineByTheFlagsLowByte) {
  // The low byte of 0x100 is 0, so the line stays open and "two" follows on it. 0x201 has the low
  // byte 1, which ends the line.
  EXPECT_EQ(APIMessage("one %d ", 0x100), 1);
  EXPECT_EQ(APIMessage("two", 0x201), 1);
  EXPECT_EQ(APIMessage(nullptr, 1), 0);
  EXPECT_EQ(APIAppTest(), 1);
  EXPECT_EQ(Printed(), "one %d two\nAPIAppTest");
}

TEST_F(PlugInCallbacksTest, WithoutARegisteredGameNothingAnswers) {
  SetAPIGame(nullptr);
  EXPECT_EQ(Ask("GetDataDir"), "");
  // No report for the unknown name either: the game is looked for before the command.
  EXPECT_EQ(Ask("Unknown"), "");
  EXPECT_EQ(Run("NOOP"), 0);
  EXPECT_EQ(Printed(), "");
}

// The queries that need a party and a map, on the demo with its default character; and the
// registration, which ends with the game and comes back with the next.
class PlugInGameTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    // Plug-in state outlives a game, so what an earlier test registered or allowed would otherwise
    // carry over.
    ResetPlugInState();
  }
  void TearDown() override {
    ResetPlugInState();
    DemoGameTest::TearDown();
  }
};

TEST_F(PlugInGameTest, QueriesReadTheActiveCharacterAndTheMap) {
  ASSERT_NE(StartWithDefaultCharacter(), nullptr);
  SetAPIGame(game);
  CGPC* pc = game->turn.currentPC;
  ASSERT_NE(pc, nullptr);
  ASSERT_EQ(pc->flags->Set(3, 42), 1);
  const char* three[] = {"3"};
  EXPECT_STREQ(APICommand("GetFlag", 1, three), "42");
  const char* beyond[] = {"100000"};
  // A flag number past the end gives null, not "0".
  EXPECT_EQ(APICommand("GetFlag", 1, beyond), nullptr);
  game->world.mapData->darkness = 5;
  EXPECT_STREQ(APICommand("GetDarkness", 0, nullptr), "5");

  // An item defined but never held: its entry is made, with nothing in it.
  int unheld = 0;
  for (int id = 1; id <= pc->inventory->items.GetCount() && !unheld; ++id)
    if (!pc->inventory->GetItem(id) && game->scenario.itemDefs->At(id)) unheld = id;
  // The search starts at 1, so 0 can stand for nothing found.
  ASSERT_NE(unheld, 0);
  const std::string id = std::to_string(unheld);
  const char* idArg[] = {id.c_str()};
  EXPECT_STREQ(APICommand("GetItemCount", 1, idArg), "0");
  EXPECT_NE(pc->inventory->GetItem(unheld), nullptr);
  // An ID without a definition makes no entry.
  int undefined = pc->inventory->items.GetCount() + 1;
  // Setting undefined also ends the loop, since it is the loop's bound. With 100 entries and no
  // definition for 40 it goes from 101 to 40; if none is missing, it stays one past the table.
  for (int id = 1; id < undefined; ++id)
    if (!game->scenario.itemDefs->At(id)) undefined = id;
  const std::string none = std::to_string(undefined);
  const char* noneArg[] = {none.c_str()};
  EXPECT_EQ(APICommand("GetItemCount", 1, noneArg), nullptr);
  EXPECT_EQ(pc->inventory->GetItem(undefined), nullptr);
}

TEST_F(PlugInGameTest, TheRegistrationEndsWithItsGameAndTheNextGameRegisters) {
  CopyFixturePlugIn("demo", "DATA1/plugins/demo.so");
  WriteTextFile("DATA1/scenario1.dat",
                ReadTextFile("DATA1/scenario1.dat") + "PLUGIN: DATA1/plugins/demo.so\nPLUGINCMD: query GetDataDir\n");
  // With 1 the plug-in runs without the question to the player, so no key has to be queued.
  setenv("KELVO_PLUGINS", "1", 1);
  ASSERT_EQ(ui->InitGame(), 1);
  EXPECT_EQ(GetAPIGame(), ui->GetGame());
  EXPECT_TRUE(ShowsLine("Initializing game ... DATA1")) << AllText();
  ui->FreeGame();
  // A registration that stayed would point at the freed game, and the two calls below would use
  // it.
  EXPECT_EQ(GetAPIGame(), nullptr);
  EXPECT_EQ(APICommand("GetDataDir", 0, nullptr), nullptr);
  EXPECT_EQ(APIScriptCommand("NOOP", 0, nullptr), 0);
  ASSERT_EQ(ui->InitGame(), 1);
  EXPECT_EQ(GetAPIGame(), ui->GetGame());
  EXPECT_STREQ(APICommand("GetDataDir", 0, nullptr), "DATA1");
}

// A reset reads the configuration again while the party and the map still point at the
// tables just freed: the plug-ins called then find neither, as at the game's start.
TEST_F(PlugInGameTest, AResetsPlugInsFindNoPartyOrMapWhileTheTablesAreRead) {
  ASSERT_NE(StartWithDefaultCharacter(), nullptr);
  CGPC* pc = game->turn.currentPC;
  int unheld = 0;
  for (int id = 1; id <= pc->inventory->items.GetCount() && !unheld; ++id)
    if (!pc->inventory->GetItem(id) && game->scenario.itemDefs->At(id)) unheld = id;
  ASSERT_NE(unheld, 0);
  CopyFixturePlugIn("demo", "DATA1/plugins/demo.so");
  WriteTextFile("DATA1/scenario1.dat", ReadTextFile("DATA1/scenario1.dat") + "PLUGIN: DATA1/plugins/demo.so\n" +
                                           "PLUGINCMD: query GetItemCount " + std::to_string(unheld) + "\n" +
                                           "PLUGINCMD: query GetFlag 1\nPLUGINCMD: query GetDarkness\n" +
                                           "PLUGINCMD: script NeedRedraw 1\nPLUGINCMD: script SetView PC\n");
  setenv("KELVO_PLUGINS", "1", 1);
  // The reload at the end needs this save.
  ASSERT_EQ(game->SaveGame(), 1) << AllText();
  ASSERT_EQ(game->UnloadScenarioData(), 1);
  display->Clear();
  ASSERT_EQ(game->LoadScenarioData(), 1);
  // The three queries find nothing, NeedRedraw works without a game in play and answers 1, and
  // SetView reports and answers 0.
  EXPECT_EQ(AllText(), "<none>\n<none>\n<none>\n1\nSCRIPT ERROR (SetView): No game in play\nSCRIPT ERROR: Line 2\n0\n");
  // Back in play once the save is loaded on the new tables.
  ASSERT_EQ(game->ReloadCurrentGame(), 1) << AllText();
  const std::string id = std::to_string(unheld);
  const char* idArg[] = {id.c_str()};
  EXPECT_STREQ(APICommand("GetItemCount", 1, idArg), "0");
  // The temporary vector lives until the end of the whole expression, so its array is valid during
  // the call.
  EXPECT_EQ(APIScriptCommand("SetView", 1, std::vector<const char*>{"PC"}.data()), 1);
}

}  // namespace
