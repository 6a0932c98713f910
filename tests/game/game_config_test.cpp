// scenario1.dat and version.dat as the game object reads them: every key, the line syntax,
// refused values, and what a second read keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "data/word_list.h"
#include "framework/debug_output.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "support/console_fixture.h"

namespace {

// Gives a game that has not been initialised small configuration texts and checks the settings
// they leave, the return values and the messages. A read changes the settings already in the game
// instead of starting from defaults, so tests that need defaults use a new CGame, and others read
// twice to see what stays. A refused line prints a message but does not fail the read; the return
// value tells whether the file could be read.
class GameConfigTest : public ConsoleTest {
 protected:
  // Replaces the file but keeps the same game, so a second call reads new text on top of the
  // settings left by the first.
  int ReadConfig(const std::string& text) {
    WriteTextFile("DATA1/scenario1.dat", text);
    return game.ReadConfigFile();
  }
  CGame game;
};

// One line of configuration, a function that turns the affected settings into one number, and the
// number expected. Using double lets whole numbers, fractions and flags share a table. Where a
// line sets several values they are packed by decimal place: ZOOMENEMIES: 2 6 1 gives 2 * 100 + 6
// * 10 + 1 = 261.
struct KeyCase {
  const char* line;
  std::function<double(const CGameSettings&)> field;
  double want;
};

// The table also fixes the line syntax. Keys are case-sensitive and need the colon directly after
// them, so "startmap: 5" and "STARTMAP : 9" leave the default 1, while the space after the colon
// may be missing. Text where a number belongs reads as 0. CHEAT works by its presence: "CHEAT: 0"
// and a bare "CHEAT" both turn it on, but "CHEAT " with a trailing space does not.
TEST_F(GameConfigTest, EveryKeySetsItsSetting) {
  // Some results differ from the number written. OFFER: 300 becomes 44, which is 300 - 256, as the
  // value is kept in eight bits. CCWEIGHTMULT: 3 gives 31 because it also switches weightsInUse
  // on. WIN: FLAG 12 gives mode 2 and value 12, and an unknown word such as SLAY gives 0 for both.
  // The AI flags start at 3, so turning one group flag off leaves the other, and ATTACKERSDEFENDED
  // adds 4 to make 7. A negative RETREATCHECKBASEXP ends as 0.
  const KeyCase cases[] = {
      {"CCPOINTS: 70000", [](const CGameSettings& s) { return s.ccPoints; }, 70000},
      {"CCMINATTRIB: 3", [](const CGameSettings& s) { return s.ccMinAttrib; }, 3},
      {"CCMAXATTRIB: 18", [](const CGameSettings& s) { return s.ccMaxAttrib; }, 18},
      {"CCABMULT: 1.5", [](const CGameSettings& s) { return s.ccAbMult; }, 1.5},
      {"CCDDBMULT: 0.25", [](const CGameSettings& s) { return s.ccDdbMult; }, 0.25},
      {"CCSAVEMOD: -2", [](const CGameSettings& s) { return s.ccSaveMod; }, -2},
      {"CCWEIGHTMULT: 3", [](const CGameSettings& s) { return s.ccWeightMult * 10 + s.weightsInUse; }, 31},
      {"PCATTRIBMOD: -10", [](const CGameSettings& s) { return s.pcAttribMod; }, -10},
      {"STARTMAP: 4", [](const CGameSettings& s) { return s.startMap; }, 4},
      {"STARTMAP:7", [](const CGameSettings& s) { return s.startMap; }, 7},
      {"STARTMAP : 9", [](const CGameSettings& s) { return s.startMap; }, 1},
      {"STARTMAP: x5", [](const CGameSettings& s) { return s.startMap; }, 0},
      {"startmap: 5", [](const CGameSettings& s) { return s.startMap; }, 1},
      {"WIN: FLAG 12", [](const CGameSettings& s) { return s.winMode * 100 + s.winValue; }, 212},
      {"WIN: KILL 7", [](const CGameSettings& s) { return s.winMode * 100 + s.winValue; }, 107},
      {"WIN: SLAY 7", [](const CGameSettings& s) { return s.winMode * 100 + s.winValue; }, 0},
      {"FOOD: 40", [](const CGameSettings& s) { return s.food; }, 40},
      {"NOFOODDAMAGE: 1", [](const CGameSettings& s) { return s.noFoodDamage; }, 1},
      {"OFFER: 300", [](const CGameSettings& s) { return s.offer; }, 44},
      {"FPTURNINGFREE: 1", [](const CGameSettings& s) { return s.fpTurningFree; }, 1},
      {"ITEMTERRAINCAP: 6", [](const CGameSettings& s) { return s.itemTerrainCap; }, 6},
      {"NOEVILXP: 5", [](const CGameSettings& s) { return s.flags; }, kGameFlagNoEvilXP},
      {"VERBOSITY: 4", [](const CGameSettings& s) { return s.messageLevel; }, 4},
      {"TEXTPAUSE: 1", [](const CGameSettings& s) { return s.textPause; }, 1},
      {"STATS: 2", [](const CGameSettings& s) { return s.statsLayout; }, 2},
      {"SBFIELD: 4 FOOD", [](const CGameSettings& s) { return s.sbField4 * 10 + s.sbField5; }, 20},
      {"SBFIELD: 5 GOLD", [](const CGameSettings& s) { return s.sbField4 * 10 + s.sbField5; }, 4},
      {"EQUIPTYPE: 1", [](const CGameSettings& s) { return s.equipType; }, 1},
      {"FXATTACK: 3", [](const CGameSettings& s) { return s.fxAttack; }, 3},
      {"FXDELAY: 250", [](const CGameSettings& s) { return s.fxDelay; }, 250},
      {"AIDIAGONAL: 0", [](const CGameSettings& s) { return s.aiDiagonal; }, 0},
      {"AIMOVETYPE: 2", [](const CGameSettings& s) { return s.aiMoveType; }, 2},
      {"AIATTACKTYPE: CLOSEST", [](const CGameSettings& s) { return s.aiAttackType; }, 2},
      {"AIATTACKTYPE: 3", [](const CGameSettings& s) { return s.aiAttackType; }, 3},
      {"AIRETREATTYPE: 2", [](const CGameSettings& s) { return s.aiRetreatType; }, 2},
      {"AINOWANDERFREQ: 9", [](const CGameSettings& s) { return s.aiNoWanderFreq; }, 9},
      {"AIDOGROUPRETREAT: 0", [](const CGameSettings& s) { return s.aiFlags; }, kAIFlagGroupDisband},
      {"AIDOGROUPDISBAND: 0", [](const CGameSettings& s) { return s.aiFlags; }, kAIFlagGroupRetreat},
      {"VISIBILITY: 1", [](const CGameSettings& s) { return s.visibility; }, 1},
      {"WIND: 3", [](const CGameSettings& s) { return s.wind; }, 3},
      {"WINDCALM: 5", [](const CGameSettings& s) { return s.windCalm; }, 5},
      {"VMTYPE: 2", [](const CGameSettings& s) { return s.vmType; }, 2},
      {"VMCHARTILE: 22", [](const CGameSettings& s) { return s.vmCharTile; }, 22},
      {"TURNSCRIPTDELETE: 1", [](const CGameSettings& s) { return s.flags; }, kGameFlagTurnScriptDelete},
      {"ANIMATE: 0", [](const CGameSettings& s) { return s.animate; }, 0},
      {"VMANIMATE: 0", [](const CGameSettings& s) { return s.vmAnimate; }, 0},
      {"FINDENEMYDIST: 6", [](const CGameSettings& s) { return s.findEnemyDist; }, 6},
      {"ATTACKERSDEFENDED: 1", [](const CGameSettings& s) { return s.aiFlags; }, 7},
      {"GROUPRETREAT: 30", [](const CGameSettings& s) { return s.groupRetreat; }, 30},
      {"RETREATCHECKDELAY: 3", [](const CGameSettings& s) { return s.retreatCheckDelay; }, 3},
      {"RETREATCHECKXP: 12", [](const CGameSettings& s) { return s.retreatCheckXP; }, 12},
      {"RETREATCHECKBASEXP: 8", [](const CGameSettings& s) { return s.retreatCheckBaseXP; }, 8},
      {"RETREATCHECKBASEXP: -8", [](const CGameSettings& s) { return s.retreatCheckBaseXP; }, 0},
      {"RETREATCHECKDISTINC: 2", [](const CGameSettings& s) { return s.retreatCheckDistInc; }, 2},
      {"ZOOMENEMIES: 5",
       [](const CGameSettings& s) { return s.zoomEnemies[0] * 100 + s.zoomEnemies[1] * 10 + s.zoomEnemies[2]; },
       500},
      {"ZOOMENEMIES: 2 6 1",
       [](const CGameSettings& s) { return s.zoomEnemies[0] * 100 + s.zoomEnemies[1] * 10 + s.zoomEnemies[2]; },
       261},
      {"ZMSCREENLOCK: 1", [](const CGameSettings& s) { return s.flags; }, kGameFlagZMScreenLock},
      {"LIGHTRATE: 10 2", [](const CGameSettings& s) { return s.lightRate * 10 + s.lightPointRate; }, 102},
      {"POISONRATE: 4 3", [](const CGameSettings& s) { return s.poisonDurationRate * 10 + s.poisonDamageRate; }, 43},
      {"TRAPUNSKILLED: 1", [](const CGameSettings& s) { return s.trapUnskilled; }, 1},
      {"CFSAVE: 0", [](const CGameSettings& s) { return s.cfSave; }, 0},
      {"CHEAT: 0", [](const CGameSettings& s) { return s.cheatsEnabled; }, 1},
      {"CHEAT", [](const CGameSettings& s) { return s.cheatsEnabled; }, 1},
      {"CHEAT ", [](const CGameSettings& s) { return s.cheatsEnabled; }, 0},
      {"PARTY: 4", [](const CGameSettings& s) { return s.party; }, 4},
  };
  for (const KeyCase& c : cases) {
    // A new game per line, since settings outlast a read and an earlier case would hide a key that
    // does nothing.
    CGame fresh;
    WriteTextFile("DATA1/scenario1.dat", std::string(c.line) + "\n");
    // The read succeeds for lines it does not recognise too, so it is the value below that proves
    // a key was taken.
    ASSERT_EQ(fresh.ReadConfigFile(), 1) << c.line;
    // Both sides are brought to float because the multipliers are compared as fractions; the
    // largest whole number here, 70000, is still exact in a float.
    EXPECT_FLOAT_EQ(static_cast<float>(c.field(fresh.settings)), static_cast<float>(c.want)) << c.line;
  }
  // Unknown keys and odd values in the table are passed over without a message.
  EXPECT_EQ(AllText(), "");
}

// A missing scenario file returns 0 but prints nothing, and the settings stay as the constructor
// made them. The other tests lean on these defaults when they show that a line had no effect.
TEST_F(GameConfigTest, MissingFileKeepsTheDefaults) {
  EXPECT_EQ(game.ReadConfigFile(), 0);
  const CGameSettings& s = game.settings;
  EXPECT_EQ(s.startMap, 1);
  EXPECT_EQ(s.ccMinAttrib, 1);
  EXPECT_FLOAT_EQ(s.ccAbMult, 1.0f);
  EXPECT_EQ(s.offer, 100);
  EXPECT_EQ(s.messageLevel, 2);
  EXPECT_EQ(s.fxAttack, 2);
  EXPECT_EQ(s.fxDelay, 1000);
  // Both group flags, retreat and disband, are on from the start.
  EXPECT_EQ(s.aiFlags, 3);
  EXPECT_EQ(s.aiNoWanderFreq, 4);
  EXPECT_EQ(s.windCalm, 20);
  EXPECT_EQ(s.groupRetreat, 25);
  EXPECT_EQ(s.retreatCheckDelay, 255);
  EXPECT_EQ(s.retreatCheckDistInc, -1);
  EXPECT_EQ(s.zoomEnemies[0], 1);
  EXPECT_EQ(s.lightPointRate, 1);
  EXPECT_EQ(s.poisonDamageRate, 1);
  EXPECT_EQ(s.cfSave, 1);
  EXPECT_EQ(s.cheatsEnabled, 0);
  // The texts have no default string; the pointer stays null until a line sets one.
  EXPECT_EQ(s.strReady, nullptr);
  EXPECT_EQ(AllText(), "");
}

// Eight lines, eight messages, and the read still returns 1. A line is taken whole or not at all:
// in LIGHTRATE: 0 2 the good 2 is dropped with the bad 0, and in LIGHTRATE: 7 0 the 7 goes as
// well. A missing second number counts as 0, so POISONRATE: 3 is refused for its damage rate.
TEST_F(GameConfigTest, RefusedValuesSayWhyAndChangeNothing) {
  ASSERT_EQ(ReadConfig("LIGHTRATE: 0 2\n"
                       "LIGHTRATE: 7 0\n"
                       "POISONRATE: 0 1\n"
                       "POISONRATE: 3\n"
                       "SBFIELD: 3 HP\n"
                       "ZOOMENEMIES: 2 6\n"
                       "ZOOMENEMIES: 1 2 3 4\n"
                       "ZOOMENEMIES:\n"),
            1);
  const CGameSettings& s = game.settings;
  // Zero is the value a game starts with, but a line may not set it.
  EXPECT_EQ(s.lightRate, 0);
  EXPECT_EQ(s.lightPointRate, 1);
  EXPECT_EQ(s.poisonDurationRate, 0);
  EXPECT_EQ(s.poisonDamageRate, 1);
  EXPECT_EQ(s.sbField4 + s.sbField5, 0);
  // Neither two, four nor no numbers are accepted, so the first entry keeps its default of 1.
  EXPECT_EQ(s.zoomEnemies[0], 1);
  EXPECT_EQ(AllText(),
            "ERROR (ReadConfigFile/LIGHTRATE): Invalid light rate 0\n"
            "ERROR (ReadConfigFile/LIGHTRATE): Invalid point rate 0\n"
            "ERROR (ReadConfigFile/POISONRATE): Invalid duration rate 0\n"
            "ERROR (ReadConfigFile/POISONRATE): Invalid damage rate 0\n"
            "ERROR (ReadConfigFile/SBFIELD): Invalid pos 3\n"
            "ERROR (ReadConfigFile/ZOOMENEMIES): Use 1 or 3 params\n"
            "ERROR (ReadConfigFile/ZOOMENEMIES): Use 1 or 3 params\n"
            "ERROR (ReadConfigFile/ZOOMENEMIES): Use 1 or 3 params\n");
}

// Mixes line ends on purpose: LF, CR LF, and a last line closed by a lone CR. A leading # hides
// one line, and the pair of comment marks hides the PARTY: line between them.
TEST_F(GameConfigTest, TextsCommentsAndLineEnds) {
  ASSERT_EQ(ReadConfig("# CHEAT: 1\n"
                       "/*\r\n"
                       "PARTY: 3\n"
                       "*/\r\n"
                       "STRREADY: \"Ready  now\" and the rest\r\n"
                       "STRWEAR:   Put on\r\n"
                       "WIN: KILL 9\n"
                       "WIN: KILL\n"
                       "FXDELAY: 12\r"),
            1);
  const CGameSettings& s = game.settings;
  EXPECT_EQ(s.cheatsEnabled, 0);
  EXPECT_EQ(s.party, 0);
  // Quotes keep inner spaces as written, and what follows the closing quote is dropped. Without
  // quotes the text runs to the line end, less the leading spaces and the CR.
  EXPECT_STREQ(s.strReady.get(), "Ready  now");
  EXPECT_STREQ(s.strWear.get(), "Put on");
  EXPECT_EQ(s.winMode, kWinKill);
  // The later WIN: KILL has no number and leaves the 9 alone.
  EXPECT_EQ(s.winValue, 9);
  // The CR at the end of the file is not part of the number.
  EXPECT_EQ(s.fxDelay, 12);
  EXPECT_EQ(AllText(), "");
}

// Shows that the excess is thrown away with its own line. If the rest of a cut line were read as a
// new one, the lines after it, down to STARTMAP: 6, could be lost.
TEST_F(GameConfigTest, OverlongKeysAndValuesAreCut) {
  const std::string longKey(600, 'K');
  const std::string longValue(5000, 'v');
  ASSERT_EQ(ReadConfig(longKey + ": 5\n" + "STRWEAR: " + longValue + "\n" + "STRREADY: \"" + longValue +
                       "\"\nSTARTMAP: 6\n"),
            1);
  // Has to hold before strlen, which must not be given a null pointer.
  ASSERT_NE(game.settings.strWear.get(), nullptr);
  // 5000 characters are cut to 1023, which with the closing zero makes 1024. The quoted text ends
  // at the same length, even though its closing quote lies beyond the cut.
  EXPECT_EQ(std::strlen(game.settings.strWear.get()), 1023u);
  EXPECT_EQ(std::strlen(game.settings.strReady.get()), 1023u);
  EXPECT_EQ(game.settings.startMap, 6);
}

// The second file names neither the start map nor the text, so both survive from the first. Within
// one file the last line with a key wins: VERBOSITY goes 3, 1, then 4.
TEST_F(GameConfigTest, ASecondReadKeepsWhatItDoesNotName) {
  ASSERT_EQ(ReadConfig("STARTMAP: 3\nSTRREADY: \"Arm\"\nVERBOSITY: 3\n"), 1);
  ASSERT_EQ(ReadConfig("VERBOSITY: 1\nVERBOSITY: 4\n"), 1);
  EXPECT_EQ(game.settings.startMap, 3);
  EXPECT_STREQ(game.settings.strReady.get(), "Arm");
  EXPECT_EQ(game.settings.messageLevel, 4);
}

// PLUGINCMD before any plug-in is loaded is ignored; names outside the data set, and a
// library that is not there, are refused before anything is made.
TEST_F(GameConfigTest, PlugInsNeedTheManager) {
  // The first line passes without a message. The last path is inside the data set, but as no such
  // library exists it gets the same message as the two outside it. The read itself still returns
  // 1.
  ASSERT_EQ(ReadConfig("PLUGINCMD: hello\n"
                       "PLUGIN: ../outside.dll\n"
                       "PLUGIN: /usr/lib/abs.so\n"
                       "PLUGIN: DATA1\\demo.dll\n"),
            1);
  // Still null after four lines, so a refused plug-in must not leave a manager behind.
  EXPECT_EQ(game.services.pluginManager.get(), nullptr);
  EXPECT_EQ(AllText(),
            "ERROR (ReadConfigFile PLUGIN): Invalid path ../outside.dll\n"
            "ERROR (ReadConfigFile PLUGIN): Invalid path /usr/lib/abs.so\n"
            "ERROR (ReadConfigFile PLUGIN): Invalid path DATA1\\demo.dll\n");
}

TEST_F(GameConfigTest, VersionFileKeepsTheLastSaveWord) {
  EXPECT_EQ(game.ReadVersionFile(), 1);
  EXPECT_EQ(game.scenario.saveVersion.get(), nullptr);
  WriteTextFile("DATA1/version.dat", "# versions\nSAVE: A-1\nOTHER: x\nSAVE: B-2 tail\nSAVE:\n");
  EXPECT_EQ(game.ReadVersionFile(), 1);
  EXPECT_STREQ(game.scenario.saveVersion.get(), "B-2");
  EXPECT_EQ(AllText(), "ERROR (ReadVersionFile): DATA1/version.dat, line 5: SAVE: without a version\n");
}

TEST_F(GameConfigTest, DefaultsLastFile) {
  // There is no file yet, and that counts as success.
  EXPECT_EQ(game.LoadGameDefaultsLastFile(nullptr), 1);
  WriteTextFile("DATA1/DefaultsLast.dat", "OTHER: 1\n");
  // A file that lacks the requested key is also a success and prints nothing.
  EXPECT_EQ(game.LoadGameDefaultsLastFile("INVORDER:"), 1);
  EXPECT_EQ(AllText(), "");
  // A game that has its own order keeps it: the line is not read.
  WriteTextFile("DATA1/DefaultsLast.dat", "OTHER: 1\nINVORDER: 2 5 4\n");
  // Even an empty list counts as the game's own order. The game owns it through invOrder.
  game.turn.invOrder.reset(new CWList);
  // A plain copy of the pointer, to check that the list was not exchanged for another.
  CWList* const own = game.turn.invOrder.get();
  EXPECT_EQ(game.LoadGameDefaultsLastFile("INVORDER:"), 1);
  EXPECT_EQ(game.turn.invOrder.get(), own);
  EXPECT_EQ(AllText(), "");
  game.turn.invOrder.reset();
  // Without item definitions there is no order to size: the load says so and fails.
  EXPECT_EQ(game.LoadGameDefaultsLastFile(nullptr), 0);
  // Three messages, from the inside out: the order could not be made, the key could not be loaded,
  // and the file and line where that happened.
  EXPECT_EQ(AllText(),
            "ERROR (LoadInvOrder): Failed to load or create list\n"
            "ERROR (LoadGameDefaultsLastFile): Could not load inventory order\n"
            "ERROR (LoadGameDefaultsLastFile): Could not load DATA1/DefaultsLast.dat, line 2\n");
  // Missing is no failure; there but unreadable is.
  std::filesystem::remove("DATA1/DefaultsLast.dat");
  // A directory of that name exists but cannot be read as a file, which gives a read failure
  // without depending on file permissions.
  std::filesystem::create_directory("DATA1/DefaultsLast.dat");
  EXPECT_EQ(game.LoadGameDefaultsLastFile("INVORDER:"), 0);
  // The earlier messages are still on the display, so the new one is searched for. Beginning the
  // search text with the end of the old output shows that nothing was printed between them.
  EXPECT_NE(AllText().find("line 2\nERROR (LoadGameDefaultsLastFile): Could not read DATA1/DefaultsLast.dat"),
            std::string::npos)
      << AllText();
}

}  // namespace
