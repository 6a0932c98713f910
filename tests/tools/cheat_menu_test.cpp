// The cheat menu: nothing without CHEAT; with it every code of the table echoed as it is
// typed, the help list, refused keys at each step, the ending after a failed action and the
// codes that leave with only the text pause.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "data/map.h"
#include "framework/shell.h"
#include "framework/text_input.h"
#include "game/game_ui_control.h"
#include "platform/keys.h"
#include "tools/cheat_codes.h"
#include "tools/cheat_fixture.h"

namespace {

using CheatMenuTest = CheatGameTest;

// Gives what is left of the text after its first from lines, by moving past one newline for each.
// The tests pass 2 to drop the two heading lines, so the result starts at the ">" of the menu's
// own line.
std::string Lines(const std::string& text, std::size_t from) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < from && pos != std::string::npos; ++i) pos = text.find('\n', pos) + 1;
  return pos == std::string::npos ? "" : text.substr(pos);
}

// These two lines open the output of each run of the menu that is allowed to cheat. The 2 passed
// to Lines matches them, so a change in their number has to be made there too.
constexpr const char* kHeading = "CHEAT\nPress F1 for cheat help/menu\n";

// Every code, with the keys its action reads: the echo line after "> ", what follows it (its
// start), whether the action failed and whether the prompt ends it.
TEST_F(CheatMenuTest, EveryCodeEchoesItsWordsAndRunsOnce) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  // The rows run in order on one game, and some depend on those before. AI and EN each come twice
  // to switch and switch back, and the jumps build on each other: from 32 32, left gives 0 32, up
  // 0 0, right 63 0 and down 63 63. Put a new row where it does not disturb such a chain.
  const struct {
    const char* keys;
    // Null means that no words are echoed and the output follows "> " on the same line. An empty
    // string means that the line holds the ">" alone.
    const char* echo;
    const char* then;  // the start of what follows the echo line
    bool failed;
    // False for the codes that leave without the turn prompt, ZW and VM.
    bool prompt;
  } cases[] = {
      {"AD", "ANGER DEFENDERS", "", false, true},
      {"AI", "AI", "NPC AI: 0\n", false, true},
      {"AI", "AI", "NPC AI: 1\n", false, true},
      {"AL{ESCAPE}", "ALLEY, SET", "ALLY -- NOTHING!", false, true},
      {"AM", "AI MOVE TYPE", "NYI\n", false, true},
      {"AN{ESCAPE}", "ANGER NPC", "ANGER -- NOTHING!", false, true},
      {"AT{RETURN}", "ALTER TILE", "Tile ID?", false, true},
      {"B{ESCAPE}", "BALANCE", "BALANCE -- NOTHING!", false, true},
      {"CI{ESCAPE}", "CREATURE INFO", "INFO -- NOTHING!", false, true},
      {"COX", "CONV COUNT TOOL", "*** Conv Count Tool ***", false, true},
      {"CS{ESCAPE}", "CREATURE STATS", "STATS -- NOTHING!", false, true},
      {"D", "DARK", "", false, true},
      {"D", "DARK", "", false, true},
      {"EC", "EMPTY CSPELL BUFFER", "", false, true},
      {"EN", "ENCUMBRANCE", "OFF\n", false, true},
      {"EN", "ENCUMBRANCE", "ON\n", false, true},
      {"EZ", "EMPTY ZM ENC LIST", "", false, true},
      {"F", "FLAGS", "", false, true},
      {"IS", "INVINSIBLE PC SAVING THROWS", "", false, true},
      {"IPA", "IMPROVE PC", "Suffix? A\nImproved by A.\n", false, true},
      {"J{SPACE}", "JUMP-CENTER", "DBG: Position: 32 32, Facing: SOUTH\n", false, true},
      {"J{LEFT}", "JUMP-WEST", "DBG: Position: 0 32,", false, true},
      {"J{UP}", "JUMP-NORTH", "DBG: Position: 0 0,", false, true},
      {"J{RIGHT}", "JUMP-EAST", "DBG: Position: 63 0,", false, true},
      {"J{DOWN}", "JUMP-SOUTH", "DBG: Position: 63 63,", false, true},
      {"JU", "JUMP-UP", "NOT HERE!\n", false, true},
      {"JD", "JUMP-DOWN", "NOT HERE!\n", false, true},
      {"JX", "JUMP-NONE", "CMD:", false, true},
      {"K{ESCAPE}", "KILL CREATURE", "KILL -- NOTHING!", false, true},
      {"LC", "LIST CREATURES", "List:\n1 at 24 34: Giant Rat", false, true},
      {"LI", "LIST ITEMS", "List:\n", false, true},
      {"LL", "LIST LOCATIONS", "List:\n1 at 20 29: Harrowmere\n", false, true},
      {"LP", "LIST POINT COUNTER MODIFIERS", "None\n", false, true},
      {"LR", "LIST PC RESISTANCE", "None\n", false, true},
      {"LT", "LIST TRIGGERS", "List:\n", false, true},
      {"LV", "LIST VEHICLES", "List:\n", false, true},
      {"LZ", "LIST ZM ENC LIST", "List:\nEmpty\n", false, true},
      {"MAC{RETURN}", "MAKE CREATURE", "Definition ID?\nCMD:", false, true},
      {"MAI{RETURN}", "MAKE ITEM", "Definition ID?\nNone (aborted)\n", false, true},
      {"MAV{RETURN}", "MAKE VEHICLE", "Definition ID?\nCMD:", false, true},
      {"MAT{RETURN}", "MAKE TRIGGER", "Definition ID?\nCMD:", false, true},
      {"MI", "MAP INFO", "ID: 1\nDisplay: OH\nStart: 20 30 SOUTH\n", false, true},
      {"MO", "MORALE, CLEAR", "", false, true},
      {"N{RETURN}", "NAME CHANGE", "Name?\nCMD:", false, true},
      {"PAA", "PARTY ADD MEMBER", "No party!\n", false, true},
      {"PAM{RETURN}", "PARTY MAX SIZE", "Current max party size: 4\nNew value?\nCMD:", false, true},
      {"PAS", "PARTY SPLIT/UNSPLIT", "No party!\n", false, true},
      {"PM", "POINT COUNTER MOD, CLEAR", "", false, true},
      {"RD", "REDRAW", "", false, true},
      {"REN", "RESET", "Do you wish to reset the game? NO\nCMD:", false, true},
      {"RF", "REFRESH", "", false, true},
      {"RL", "RELOAD MAP", "", false, true},
      {"RMC{ESCAPE}", "REMOVE CREATURE", "REMOVE -- NOTHING!", false, true},
      {"RN", "RECALCULATE ENCUMBRANCE", "Current weight: 0\nNew weight: 0\n", false, true},
      {"RS{RETURN}", "RUN SCRIPT", "I: By ID (script[ID].dat\n", false, true},
      {"RU", "RESURRECT", "ARISE CHICKEN, ARISE! :)\n", false, true},
      {"SAX", "SET AI", "D: Toggle diagonal (0)\nM: Move type (1)\n? X\n", false, true},
      {"SC{ESCAPE}", "SET CREATURE HP", "HP -- NOTHING!", false, true},
      {"SF{RETURN}", "SET FLAG", "Flag?\nCMD:", false, true},
      {"SI{RETURN}", "SET INVENTORY", "Index?\nCMD:", false, true},
      {"SL{RETURN}", "SET LIGHT", "LIGHT ON\nPoints?\nInvalid value 0\n", true, true},
      {"SSQ", "STAT", "B: AB\n", false, true},
      {"SV", "SAVE, ALLOW", "", false, true},
      {"SWX", "SET WIND", "T: Toggle On/Off\n", false, true},
      {"TD{RETURN}", "TEXT DISPLAY LINES", "How many?\nCMD:", false, true},
      {"TE{RETURN}", "TELEPORT", "Map?\nCMD:", false, true},
      {"TI", "TILE INFO", "Tile ID: ", false, true},
      {"VA", "VARIABLES", "Border dir: 255\n", false, true},
      {"VI", "VISIBILITY", "", false, true},
      {"VI", "VISIBILITY", "", false, true},
      {"X", "EXIT", "ERROR: Command failed\n", true, true},
      {"ZW", "ZOOM WIN", "", false, false},
      {"1{RETURN}", nullptr, "*** Benchmarks ***\n", false, true},
      {"2{RETURN}", nullptr, "*** CMDisplay Benchmarks ***\n", false, true},
      {"3{RETURN}", nullptr, "*** CMVDisplay Benchmarks ***\n", false, true},
      {"4{RETURN}", nullptr, "*** Utility Benchmarks ***\n", false, true},
      {"5{RETURN}", "Load Map", "ID?\n\nCMD:", false, true},
      {"={RETURN}", "", "*** Script Console ***\n", false, true},
      {"-", "", "ERROR (PluginConsole): Plugin manager not created\n", false, true},
      {"VM", "VIEW MAP", "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string shown = Cheat(c.keys);
    // Searching backwards from position 0 can match at the start alone, so this is a test for a
    // prefix. It is an ASSERT, which ends the whole table, since later rows may rely on what this
    // one was to change.
    ASSERT_EQ(shown.rfind(kHeading, 0), 0u) << shown;
    const std::string rest = Lines(shown, 2);
    // Builds the three forms of the first line: "> AI" and a newline for a code with words, ">"
    // and a newline for an empty echo, and "> " without a newline for null.
    const std::string first = c.echo ? std::string(">") + (c.echo[0] ? " " : "") + c.echo + "\n" : "> ";
    ASSERT_EQ(rest.rfind(first, 0), 0u) << shown;
    // The expected text has to begin right after the echo line; found further on, it gives another
    // position and fails. An empty string matches at once, so those rows make no claim about what
    // follows.
    EXPECT_EQ(rest.find(c.then, first.size()), first.size()) << shown;
    EXPECT_EQ(shown.find("ERROR: Command failed") != std::string::npos, c.failed) << shown;
    // The length is tested first because size() - 4 on a shorter text would wrap to a huge
    // position and make compare throw.
    const bool prompt = shown.size() >= 4 && shown.compare(shown.size() - 4, 4, "CMD:") == 0;
    EXPECT_EQ(prompt, c.prompt) << shown;
    // VM leaves the game in the map view. It is closed here so that a row placed after it, or the
    // end of the test, finds the usual mode again.
    if (game->displays.control->mode == kUIModeViewMap) game->LeaveViewMap();
  }
}

// At each step a key that selects nothing is refused, and the menu ends with its prompt.
TEST_F(CheatMenuTest, AKeyThatSelectsNothingIsAnInvalidSelectionAtEachStep) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  // The text kept before the "-" shows how far the menu had got: nothing, the letter A, or the
  // word that MA and RM are replaced with. Return alone is no wrong key; it closes the menu with
  // just the prompt.
  const struct {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"Q", "> - INVALID SELECTION\nCMD:"},
      {"AQ", "> A- INVALID SELECTION\nCMD:"},
      {"MAQ", "> MAKE - INVALID SELECTION\nCMD:"},
      {"RMQ", "> REMOVE - INVALID SELECTION\nCMD:"},
      {"{RETURN}", ">\nCMD:"},
  };
  // The whole rest of the output is compared, not a part of it, so an action that ran after the
  // refused key would show up as extra text.
  for (const auto& c : cases) EXPECT_EQ(Lines(Cheat(c.keys), 2), c.shown) << c.keys;
}

TEST_F(CheatMenuTest, F1ListsTheCodesThenACodeRunsOnce) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  // The code typed after F1 belongs to the same run of the menu: the list is printed, the ">"
  // comes again, and MI then runs as if typed first. A single prompt closes the whole.
  const std::string shown = Cheat("{F1}MI");
  std::size_t count = 0;
  const char* const* help = CheatHelpLines(&count);
  // The first help line stands on the line of the ">" that was already printed, while the others
  // get lines of their own.
  std::string expected = kHeading + std::string(">") + " " + help[0] + "\n";
  for (std::size_t i = 1; i < count; ++i) expected += std::string(help[i]) + "\n";
  expected += "> MAP INFO\nID: 1\nDisplay: OH\nStart: 20 30 SOUTH\nCMD:";
  EXPECT_EQ(shown, expected);
  // The expected text is built from the same table that the menu prints, so a line lost from it
  // would go unnoticed above. The fixed count and last line catch that; a code added to the help
  // needs the count raised.
  EXPECT_EQ(count, 67u);
  EXPECT_STREQ(help[count - 1], "(Return to exit)");
}

// Without CHEAT every cheat key is silent in every mode (the end menu's F12: game_ui_menus_test).
TEST_F(CheatMenuTest, WithoutCheatNoKeyDoesAnything) {
  // The fixture has already added CHEAT to the scenario file, so the plain one is written over it.
  // This must come before the game starts.
  WriteTextFile("DATA1/scenario1.dat", ReadTextFile(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1/scenario1.dat"));
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  // Without this check a silent key could also mean that the setup went wrong in some other way.
  ASSERT_EQ(game->CheatsEnabled(), 0);
  PlayThroughTheGame();
  const int modes[] = {kUIModeOverhead, kUIModeFirstPerson, kUIModeImage};
  for (const int mode : modes) {
    for (const char* keys : {"{TAB}", "{F12}", "{SHIFT}{F12}", "{EQUALS}", "{MINUS}"}) {
      // The picture mode takes only F12 and Ctrl+Q; the others are its own keys to ignore.
      if (mode == kUIModeImage && std::string(keys).find("F12") == std::string::npos) continue;
      SCOPED_TRACE(std::string(keys) + " in mode " + std::to_string(mode));
      // The mode is set directly instead of being reached by play, which lets the same keys be
      // tried in all three modes on one game.
      ui->control->mode = static_cast<std::uint8_t>(mode);
      display->Clear();
      const bool shift = std::string(keys).rfind("{SHIFT}", 0) == 0;
      // Shift has to be held while the other key arrives, so its down and up messages are sent
      // around the key. The 7 skips the characters of "{SHIFT}", leaving "{F12}" to play. Without
      // the up message the keys of later rounds would count as shifted.
      if (shift) input->HandleMessage(plat::kMsgKeyDown, plat::kVkShift);
      Play(shift ? keys + 7 : keys);
      if (shift) input->HandleMessage(plat::kMsgKeyUp, plat::kVkShift);
      EXPECT_EQ(AllText(), "");
      EXPECT_EQ(game->turn.cheatMode, 0);
    }
  }
  ui->control->mode = kUIModeOverhead;
  display->Clear();
  game->turn.cheatMode = 1;  // even with the mode set some other way
  // The three actions are called directly, past the key handling, so each has to check for CHEAT
  // itself. They still return 1, which means that the result does not tell whether anything was
  // done; the empty display does.
  EXPECT_EQ(game->ScriptConsoleKey(), 1);
  EXPECT_EQ(game->AdjustAnimationFrame(1), 1);
  EXPECT_EQ(game->CheatMenu(), 1);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
