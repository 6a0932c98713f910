// Keys in play: the overhead and first-person handlers with the key map's override and unused
// lists and the built-in keys, the view-map and picture keys, the repaints, and the demo's
// key map. Commands not built yet answer through their marker, whose line names the command.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/cell_array.h"
#include "framework/debug_output.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/builtin_keys.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "game/key_commands.h"
#include "game/key_map.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "support/console_fixture.h"

namespace {

constexpr int kOH = kViewOverhead;
constexpr int kFP = kViewFirstPerson;
constexpr const char* kIllegal = "-ILLEGAL COMMAND!\nCMD:";

using plat::FunctionKey;
using plat::LetterKey;

class GameUIKeysTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ui->control = std::make_unique<CGameUIControl>();
    ui->control->mode = kOH;
    // Borrowed from the fixture, and let go of before the object dies.
    ui->textDisplay.reset(display);
    ui->fsTextDisplay.reset(display);
    ui->input.reset(input);
    // A marker says which routine a key reached only while debug messages are on.
    ToggleDebugOutput();
  }
  void TearDown() override {
    ResetDebugOutput();
    ui->FreeGame();
    (void)ui->textDisplay.release();
    (void)ui->fsTextDisplay.release();
    (void)ui->input.release();
    ui.reset();
    ConsoleTest::TearDown();
  }
  // A game in play, without a scenario: every command it reaches is a marker or a refusal.
  CGame* MakeGame() {
    auto* game = new CGame();
    game->turn.running = 1;
    game->displays.control = ui->control.get();
    game->displays.mainText = display;
    ui->game.reset(game);
    return game;
  }
  void UseKeyMap(const std::string& text) {
    ui->overrideKeys.reset();
    ui->unusedKeys.reset();
    WriteTextFile("keymap.dat", text);
    CVPList* defs = LoadKeymap("keymap.dat");
    ASSERT_NE(defs, nullptr) << AllText();
    CVPList* unused = nullptr;
    CVPList* overrides = nullptr;
    ASSERT_EQ(CreateKMLists(defs, &unused, &overrides), 1);
    ui->unusedKeys.reset(unused);
    ui->overrideKeys.reset(overrides);
    FreeKMList(defs);
  }
  // The mode handler's result for one key press with the modifiers held.
  int Press(int mode, int key, bool ctrl = false, bool shift = false) {
    if (ctrl) input->HandleMessage(plat::kMsgKeyDown, plat::kVkControl);
    if (shift) input->HandleMessage(plat::kMsgKeyDown, plat::kVkShift);
    int result = -1;
    switch (mode) {
      case kOH: result = ui->OverheadKey(plat::kMsgKeyDown, key); break;
      case kFP: result = ui->FirstPersonKey(plat::kMsgKeyDown, key); break;
      case kUIModeViewMap: result = ui->ViewMapKey(plat::kMsgKeyDown, key); break;
      case kUIModeImage: result = ui->ImageKey(plat::kMsgKeyDown, key); break;
    }
    input->HandleMessage(plat::kMsgKeyUp, plat::kVkControl);
    input->HandleMessage(plat::kMsgKeyUp, plat::kVkShift);
    return result;
  }
  std::unique_ptr<CGameUI> ui = std::make_unique<CGameUI>();
};

constexpr int kAnyResult = -2;  // a step whose outcome the map decides
const std::string kPass = "PASS\nCMD:";
const std::string kAttackHere = "ATTACK--HERECMD:";  // Space names no square: the prompt follows at once
const std::string kLookHere = "LOOK -- HERE -- NOTHING!\nCMD:";
// The game of these cases has no overhead view to mark: the command ends with its prompt.
const std::string kObjectStateShown = "CMD:";
const std::string kNotMetOverlay = "SHOW OBJECT STATE - NOT MET\n" + kObjectStateShown;

struct KeyCase {
  const char* keymap;  // nullptr: no key map
  int view;
  int key;
  bool ctrl, shift;
  std::string text;  // what the main display shows afterwards (its start for a step)
  int result;
  const char* keys = "";  // the keys the command reads
};

TEST_F(GameUIKeysTest, KeysReachTheirCommandsByViewAndKeyMap) {
  MakeGame();
  const KeyCase cases[] = {
      // A definition without modifiers before a Ctrl one shadows it.
      {"LIST: 2\nA ATTACK\nA CAST C\n", kOH, LetterKey('A'), true, false, kAttackHere, 1, " "},
      // A Ctrl definition alone leaves the plain key to the built-in table.
      {"LIST: 1\nA CAST C\n", kOH, LetterKey('A'), false, false, kAttackHere, 1, " "},
      {"LIST: 1\nA CAST C\n", kOH, LetterKey('A'), true, false, "CAST-None\nCMD:", 1},
      {"LIST: 1\nA CAST C\n", kFP, LetterKey('A'), false, false, "ATTACKERROR (PCAttackPos): No active character\n", 0},
      // A free key: its command in the overhead view, refused where that command is illegal.
      {"LIST: 1\n1 TALK\n", kOH, '1', false, false, "TALK -- NOT HERE!\nCMD:", 1, " "},
      {"LIST: 1\n1 TALK\n", kOH, '1', true, false, "TALK -- NOT HERE!\nCMD:", 1, " "},
      {"LIST: 1\n1 TALK\n", kFP, '1', false, false, kIllegal, 1},
      {"LIST: 1\n= PASS\n", kOH, plat::kVkOemPlus, false, false, kPass, 1},
      // Outside cheat mode the animation frame stays, and nothing is said.
      {nullptr, kOH, plat::kVkOemPlus, false, false, "", 1},
      {nullptr, kFP, plat::kVkOemMinus, false, false, "", 1},
      {"LIST: 1\nF FIRE\n", kFP, LetterKey('F'), false, false, kIllegal, 1},
      {"LIST: 1\nF FIRE\n", kOH, LetterKey('F'), false, false, "FIRE WHAT?\nCMD:", 1},
      {"LIST: 1\n5 REST S\n", kOH, '5', false, true, "REST\nNOT HERE!\nCMD:", 1},
      {"LIST: 1\n5 REST S\n", kOH, '5', false, false, kIllegal, 1},
      // An unknown command word is illegal in both views, and still takes the key.
      {"LIST: 1\nA FROB\n", kOH, LetterKey('A'), false, false, kIllegal, 1},
      {"LIST: 1\nA FROB\n", kFP, LetterKey('A'), false, false, kIllegal, 1},
      {"LIST: 1\nA HYPERWARP\n", kOH, LetterKey('A'), false, false, kIllegal, 1},
      {"LIST: 2\n; LOOK\nBS GET\n", kOH, plat::kVkOemSemicolon, false, false, kLookHere, 1, " "},
      {"LIST: 2\n; LOOK\nBS GET\n", kFP, plat::kVkOemSemicolon, false, false, kLookHere, 1, " "},
      // Looking behind is refused in the first-person view.
      {"LIST: 2\n; LOOK\nBS GET\n", kFP, plat::kVkOemSemicolon, false, false, "LOOK -- NOTHING!\nCMD:", 1, "{DOWN}"},
      {"LIST: 2\n; LOOK\nBS GET\n", kOH, plat::kVkBack, false, false, "GET WHAT?\nCMD:", 1},
      {"LIST: 1\nSB SGONMET\n", kOH, plat::kVkSpace, false, false, kNotMetOverlay, 1},
      {"LIST: 1\nSB SGONMET\n", kFP, plat::kVkSpace, false, false, kIllegal, 1},
      // Unmatched digits and capitals are refused; other unmatched keys are ignored.
      {nullptr, kOH, '7', false, false, kIllegal, 1},
      {nullptr, kOH, plat::kVkEscape, false, false, "", 1},
      {nullptr, kOH, plat::kVkOemComma, false, false, "", 1},
      {nullptr, kFP, plat::kVkReturn, false, false, "", 1},
      {nullptr, kFP, FunctionKey(8), false, false, "", 1},
      {nullptr, kFP, LetterKey('F'), false, false, kIllegal, 1},
      {nullptr, kFP, LetterKey('O'), false, false, kIllegal, 1},
      {nullptr, kFP, LetterKey('S'), false, false, kIllegal, 1},
      {nullptr, kFP, LetterKey('T'), false, false, kIllegal, 1},
      // The built-in keys, with their Ctrl and Shift forms.
      {nullptr, kOH, plat::kVkReturn, false, false, kNotMetOverlay, 1},
      {nullptr, kOH, plat::kVkReturn, true, false, "SHOW OBJECT STATE\nM: Not met creatures\nA: Non-attacking creatures\nH: HP of wounded creatures\n> HP\n" + kObjectStateShown, 1, "H"},
      {nullptr, kOH, plat::kVkTab, false, false, "", 1},  // no CHEAT: the cheat keys do nothing
      {nullptr, kOH, plat::kVkSpace, false, false, kPass, 1},
      {nullptr, kOH, LetterKey('P'), false, false, kPass, 1},
      {nullptr, kOH, plat::kVkLeft, false, false, "WEST", kAnyResult},
      {nullptr, kFP, plat::kVkLeft, false, false, "LEFT\nERROR: Display move failed\n", 0},
      {nullptr, kFP, plat::kVkDown, false, false, "RETREAT", kAnyResult},
      {nullptr, kOH, LetterKey('D'), false, false, "DESCEND-WHAT?\nCMD:", 1},
      {nullptr, kOH, LetterKey('D'), true, false, "DROP\nNot here!\nCMD:", 1},
      {nullptr, kFP, LetterKey('I'), true, false, "None!\nCMD:", 1},
      {nullptr, kOH, LetterKey('L'), false, false, "LAUNCH--WHAT?\nCMD:", 1},
      {nullptr, kOH, LetterKey('L'), true, false, kLookHere, 1, " "},
      {nullptr, kFP, LetterKey('L'), true, false, kLookHere, 1, " "},
      {nullptr, kOH, LetterKey('M'), true, false, "MOVE NPC -- NOT HERE!\nCMD:", 1, " "},
      {nullptr, kFP, LetterKey('M'), true, false, "MAGIC SPELL READY #:\nSPELL READY => None", kAnyResult, "{RETURN}"},
      {nullptr, kOH, LetterKey('R'), true, false, "REST\nNOT HERE!\nCMD:", 1},
      {nullptr, kOH, LetterKey('U'), false, false, "UNLOCK DIRECTION-WEST\nNOTHING TO UNLOCK THERE!\nCMD:", 1, "{LEFT}"},
      {nullptr, kFP, LetterKey('U'), false, false, "UNLOCK\nNOTHING TO UNLOCK THERE!\nCMD:", 1},
      {nullptr, kFP, LetterKey('U'), true, false, "USE-HERE-WHAT?\nCMD:", 1, " "},
      {nullptr, kOH, LetterKey('X'), false, false, "X-IT WHAT?\nCMD:", 1},
      {nullptr, kOH, LetterKey('B'), false, false, "BOARD WHAT?\nCMD:", 1},
      {nullptr, kOH, LetterKey('E'), false, false, "ENTER WHAT?\nCMD:", 1},
      {nullptr, kOH, LetterKey('K'), false, false, "KLIMB-WHAT?\nCMD:", 1},
      {nullptr, kOH, LetterKey('O'), false, false, "OFFER GOLD DIRECT-HERE\nOFFER TO WHOM?\nCMD:", 1, " "},
      {nullptr, kOH, LetterKey('T'), false, false, "TALK -- NOT HERE!\nCMD:", 1, " "},
      {nullptr, kOH, LetterKey('Z'), false, false, "CMD:", 1},
      {nullptr, kOH, LetterKey('Z'), true, false, "Stats:\n\nCMD:", 1},
      {nullptr, kOH, FunctionKey(3), false, false, "Save Game\nPlease enter save name:\nCancelled\nCMD:", 1, "{RETURN}"},
      {nullptr, kFP, FunctionKey(4), false, false, "Load Game\nPlease enter save name:\nCancelled\nCMD:", 1, "{RETURN}"},
      {nullptr, kOH, FunctionKey(11), false, false, "F11: Test key\nCMD:", 1},
      {nullptr, kOH, FunctionKey(12), false, false, "", 1},
      {nullptr, kFP, FunctionKey(12), false, true, "", 1},
  };
  for (const KeyCase& c : cases) {
    if (c.keymap) {
      UseKeyMap(c.keymap);
    } else {
      ui->overrideKeys.reset();
      ui->unusedKeys.reset();
    }
    display->Clear();
    ScriptKeys(c.keys);
    const std::string what = std::string(c.keymap ? c.keymap : "(no key map) ") + " view " + std::to_string(c.view) +
                             " key " + std::to_string(c.key) + (c.ctrl ? " Ctrl" : "") + (c.shift ? " Shift" : "");
    const int result = Press(c.view, c.key, c.ctrl, c.shift);
    if (c.result == kAnyResult) {
      EXPECT_EQ(AllText().rfind(c.text, 0), 0u) << what << ": " << AllText();
    } else {
      EXPECT_EQ(result, c.result) << what;
      EXPECT_EQ(AllText(), c.text) << what;
    }
    EXPECT_EQ(AIsQuitting(), 0) << what;
  }
  EXPECT_EQ(AIsQuitting(), 0) << "every key a command read was scripted";
}

// A built-in key never runs a command its view refuses, whatever modifiers are held.
TEST(BuiltInKeysTest, EveryBuiltInKeyRunsACommandLegalInItsView) {
  int rows = 0;
  for (int view : {kOH, kFP})
    for (int key = 0; key < 256; ++key)
      if (const BuiltInKey* row = FindBuiltInKey(view, key)) {
        ++rows;
        for (bool ctrl : {false, true})
          for (bool shift : {false, true})
            EXPECT_TRUE(KeyCommandLegal(BuiltInKeyCommand(*row, ctrl, shift), view)) << view << " " << key;
      }
  EXPECT_EQ(rows, 41 + 35);
  EXPECT_EQ(FindBuiltInKey(kUIModeViewMap, plat::kVkSpace), nullptr);
}

TEST_F(GameUIKeysTest, PartyKeyOpensThePartyMenuOnlyWithAParty) {
  CGame* game = MakeGame();
  game->settings.party = 4;
  ScriptKeys("L");
  EXPECT_EQ(Press(kFP, LetterKey('P')), 1);
  EXPECT_EQ(AllText(), "PARTY -- NO PARTY!\nCMD:");
}

// Every key-map word reaches its routine in each view, or the refusal where it is illegal.
TEST_F(GameUIKeysTest, EveryCommandWordHasItsRoutineInBothViews) {
  CGame* game = MakeGame();
  // A view-map display lets VIEW look for the item to view with.
  CMDisplay viewMap;
  game->displays.viewMap = &viewMap;
  // What each view shows first: each command starts with its echo (in a game without a map
  // or a character).
  const std::string kObjectState = "SHOW OBJECT STATE";
  const struct {
    const char* word;
    std::string overhead;
    std::string firstPerson;  // empty: illegal
    const char* keys;         // the keys the command reads
    const char* fpKeys = nullptr;  // nullptr: the same in the first-person view
  } words[] = {
      {"LEFT", "WEST", "LEFT\n", ""},      {"RIGHT", "EAST", "RIGHT\n", ""},
      {"UP", "NORTH", "ADVANCE", ""},       {"DOWN", "SOUTH", "RETREAT", ""},
      {"ATTACK", "ATTACK--HERE", "ATTACK", " "}, {"BOARD", "BOARD WHAT?", "BOARD WHAT?", ""},
      {"CAST", "CAST-None", "CAST-None", ""},   {"DESCEND", "DESCEND-WHAT?", "DESCEND-WHAT?", ""},
      {"DROP", "DROP", "DROP", ""},   {"ENTER", "ENTER WHAT?", "ENTER WHAT?", ""},
      {"FIRE", "FIRE WHAT?", "", ""},          {"GET", "GET WHAT?", "GET WHAT?", ""},
      {"IGNITE", "NONE OWNED!", "NONE OWNED!", ""}, {"INVENTORY", "None!", "None!", ""},
      {"JUMP", "JUMP...WHEE...", "JUMP...WHEE...", ""}, {"KLIMB", "KLIMB-WHAT?", "KLIMB-WHAT?", ""},
      {"LAUNCH", "LAUNCH--WHAT?", "LAUNCH--WHAT?", ""}, {"LOOK", "LOOK -- HERE", "LOOK -- HERE", " "},
      {"MAGIC", "MAGIC SPELL READY", "MAGIC SPELL READY", "{RETURN}"}, {"MOVENPC", "MOVE NPC -- NOT HERE!", "MOVE NPC -- NOT HERE!", " "},
      {"NEGATE", "NEGATE TIME", "NEGATE TIME", ""}, {"OFFER", "OFFER GOLD DIRECT-HERE\nOFFER TO WHOM?", "", " "},
      {"PASS", "PASS", "PASS", ""},         {"READY", "READY WEAPON:", "READY WEAPON:", "{RETURN}"},
      {"REST", "REST\nNOT HERE!", "REST\nNOT HERE!", ""},   {"STEAL", "STEAL [NYI]", "", ""},
      {"TALK", "TALK -- NOT HERE!", "", " "},          {"UNLOCK", "UNLOCK DIRECTION-WEST", "UNLOCK\n", "{LEFT}", ""},
      {"USE", "USE-HERE-WHAT?", "USE-HERE-WHAT?", " "}, {"USEINV", "USE-\n0: None\nWhich?\nNone!", "USE-\n0: None\nWhich?\nNone!", "{RETURN}"},
      {"USEVEH", "USE--WHAT?", "USE--WHAT?", ""}, {"VIEW", "VIEW WHAT?", "VIEW WHAT?", ""},
      {"WEAR", "WEAR ARMOR:", "WEAR ARMOR:", "{RETURN}"},   {"EXIT", "X-IT WHAT?", "X-IT WHAT?", ""},
      {"YELL", "YELL WHAT?", "YELL WHAT?", "{RETURN}"},   {"STATS", "CMD:", "CMD:", ""},
      {"STATSLIST", "Stats:", "Stats:", ""}, {"SGO", kObjectState + " - NOT MET", "", ""},
      {"SGOSELECT", kObjectState + "\nM:", "", "A"}, {"SGONMET", kObjectState + " - NOT MET", "", ""},
      {"SGONATTACK", kObjectState + " - NOT ATTACKING", "", ""}, {"SGOHP", kObjectState + " - HP", "", ""},
      {"SGODELAY", kObjectState + " - DELAYED", "", ""}, {"SGOALLY", kObjectState + " - ALLIES", "", ""},
  };
  for (const auto& w : words) {
    const int code = KeyMapCommandCode(w.word);
    ASSERT_NE(code, 0) << w.word;
    for (int view : {kOH, kFP}) {
      const std::string& shown = view == kOH ? w.overhead : w.firstPerson;
      const bool legal = !shown.empty();
      display->Clear();
      if (legal) ScriptKeys(view == kFP && w.fpKeys ? w.fpKeys : w.keys);
      int result = -1;
      EXPECT_EQ(RunKeyCommand(*ui, code, view, &result), legal ? 1 : 0) << w.word << " " << view;
      if (!legal) {
        EXPECT_EQ(AllText(), kIllegal) << w.word << " " << view;
        EXPECT_EQ(result, -1) << "an illegal command leaves the result";
      } else {
        EXPECT_EQ(AllText().rfind(shown, 0), 0u) << w.word << " " << view << ": " << AllText();
        if (shown.rfind("ERROR (", 0) == 0) {
          EXPECT_EQ(result, 0) << w.word;
        }
      }
      EXPECT_EQ(KeyCommandLegal(code, view), legal) << w.word;
    }
  }
  EXPECT_EQ(AIsQuitting(), 0) << "every key a command read was scripted";
  game->displays.viewMap = nullptr;
  // The quit words go to the application object's quit in both views.
  display->Clear();
  int result = -1;
  ScriptKeys("NN");
  EXPECT_EQ(RunKeyCommand(*ui, kCmdQuitSave, kFP, &result), 1);
  EXPECT_EQ(AllText(), "QUIT AND SAVE\nDo you wish to save the game? NO\nAre you sure you want to quit? NO\nCMD:");
  display->Clear();
  ScriptKeys("N");
  EXPECT_EQ(RunKeyCommand(*ui, kCmdQuitNoSave, kOH, &result), 1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(AllText().rfind("QUIT\n", 0), 0u) << AllText();
  EXPECT_EQ(AIsQuitting(), 0);
  // Codes outside the table are no command.
  for (int code : {0, static_cast<int>(kCmdCount), 255, -1}) EXPECT_FALSE(KeyCommandLegal(code, kOH)) << code;
}

TEST_F(GameUIKeysTest, FailedCommandReportsTheGameRoutineThroughTheMessageHandler) {
  // REST where attacks open zoom maps runs the rest script, which this data set lacks.
  MakeGame()->turn.zoomAttackMode = 1;
  plat::LResult result = 0;
  input->HandleMessage(plat::kMsgKeyDown, plat::kVkControl);
  ui->HandleMessage(window, plat::kMsgKeyDown, LetterKey('R'), 0, &result);
  input->HandleMessage(plat::kMsgKeyUp, plat::kVkControl);
  EXPECT_EQ(AllText(), "REST\nERROR (RunScript): Could not load script DATA1\\script-rest.dat\n"
                       "ERROR (GAME UI): Error in game routine\nCMD:");
}

TEST_F(GameUIKeysTest, EndMenuOpensAfterTheCommand) {
  MakeGame();
  ui->control->endMenuRequest = 1;
  ui->control->endMenuSaveAllowed = 0;
  ScriptKeys("Q");
  EXPECT_EQ(Press(kOH, plat::kVkEscape), 1);  // even after an ignored key
  EXPECT_TRUE(ShowsLine("*** End Menu ***")) << AllText();
  EXPECT_EQ(ui->control->endMenuRequest, 0);
  EXPECT_EQ(AIsQuitting(), 1);
}

TEST_F(GameUIKeysTest, WithoutAGameKeysDoNothing) {
  UseKeyMap("LIST: 1\nA ATTACK\n");
  for (int mode : {kUIModeOverhead, kUIModeFirstPerson, kUIModeViewMap}) EXPECT_EQ(Press(mode, LetterKey('A')), 1);
  EXPECT_EQ(Press(kUIModeImage, FunctionKey(12)), 1);
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameUIKeysTest, ViewMapKeysScrollCentreOrLeave) {
  MakeGame();
  const struct {
    int key;
    bool leaves;
  } cases[] = {
      {plat::kVkSpace, false}, {plat::kVkLeft, false}, {plat::kVkUp, false}, {plat::kVkRight, false},
      {plat::kVkDown, false},  {LetterKey('A'), true},       {plat::kVkEscape, true}, {plat::kVkReturn, true},
      {FunctionKey(12), true},
  };
  // Without a view-map display the scroll and the centring fail silently; leaving ends the
  // turn, whose redraw fails without a map display.
  for (const auto& c : cases) {
    display->Clear();
    EXPECT_EQ(Press(kUIModeViewMap, c.key), 0) << c.key;
    EXPECT_EQ(AllText(), c.leaves ? "ERROR: Could not redraw\n" : "") << c.key;
  }
  display->Clear();
  EXPECT_EQ(ui->ViewMapKey(plat::kMsgChar, 'a'), 1);
  EXPECT_EQ(AllText(), "");
}

// With CHEAT the cheat keys reach their routines; without it they say nothing at all.
TEST_F(GameUIKeysTest, CheatKeysReachTheirRoutinesOnlyWithCheats) {
  CGame* game = MakeGame();
  const struct {
    int view, key;
    bool shift;
    const char* keys;   // what the routine reads
    const char* start;  // what it prints first, with cheats
  } cases[] = {
      {kOH, plat::kVkTab, false, "", "Cheat mode on\nDBG: Position: 0 0, Facing: NORTH\n"},
      {kFP, FunctionKey(12), false, "{RETURN}", "CHEAT\nPress F1 for cheat help/menu\n>\nCMD:"},
      {kOH, FunctionKey(12), true, "{RETURN}", "\n*** Script Console ***\n"},
      {kOH, plat::kVkOemMinus, false, "", nullptr},
  };
  for (const bool cheats : {true, false}) {
    game->settings.cheatsEnabled = cheats;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(c.key) + (cheats ? " with cheats" : " without cheats"));
      game->turn.cheatMode = c.key == plat::kVkOemMinus;  // the frame steps only in cheat mode
      display->Clear();
      ui->control->mode = c.view;
      if (cheats) ScriptKeys(c.keys);
      plat::LResult result = 0;
      if (c.shift) input->HandleMessage(plat::kMsgKeyDown, plat::kVkShift);
      ui->HandleMessage(window, plat::kMsgKeyDown, c.key, 0, &result);
      input->HandleMessage(plat::kMsgKeyUp, plat::kVkShift);
      if (!cheats) {
        EXPECT_EQ(AllText(), "");
      } else if (c.start) {
        EXPECT_EQ(AllText().rfind(c.start, 0), 0u) << AllText();
      }
    }
  }
}

TEST_F(GameUIKeysTest, PictureKeysQuitOrOpenTheCheatMenu) {
  MakeGame()->settings.cheatsEnabled = 1;
  ScriptKeys("{RETURN}");
  EXPECT_EQ(Press(kUIModeImage, FunctionKey(12)), 1);
  EXPECT_EQ(AllText(), "CHEAT\nPress F1 for cheat help/menu\n>\nCMD:");
  display->Clear();
  EXPECT_EQ(Press(kUIModeImage, LetterKey('Q')), 1);
  EXPECT_EQ(Press(kUIModeImage, LetterKey('A'), true), 1);
  EXPECT_EQ(AIsQuitting(), 0);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(Press(kUIModeImage, LetterKey('Q'), true), 1);
  EXPECT_EQ(AIsQuitting(), 1);
}

TEST_F(GameUIKeysTest, FirstPersonPaintRedrawsItsImageWhenTheMapIsShown) {
  MakeGame();
  ui->fpEngine = std::make_unique<CVMDisplay>();
  ASSERT_EQ(ui->fpEngine->Init(0, 0, 1), 1);
  ui->fpEngine->GetImage()->Fill(0x40);
  int w = 0, h = 0;
  std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
  ASSERT_NE(surface, nullptr);
  surface[0] = 0;
  EXPECT_EQ(ui->FirstPersonKey(plat::kMsgPaint, 0), 1);
  EXPECT_EQ(surface[0], 0x00404040u);
  surface[0] = 0;
  ui->mapDisplayShown = 0;
  EXPECT_EQ(ui->FirstPersonKey(plat::kMsgPaint, 0), 1);
  EXPECT_EQ(surface[0], 0u);
  EXPECT_EQ(AllText(), "");
}

// The demo scenario's own key map, and the overhead repaint of its start view.
class DemoKeysTest : public GameUIKeysTest {
 protected:
  void SetUp() override {
    GameUIKeysTest::SetUp();
    ResetDebugOutput();  // the demo's keys are played as a player plays them
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
    ui->screenWidth = ui->screenHeight = 11;
    ui->tdAutoPosition = 0;
    ASSERT_EQ(ui->InitGame(), 1) << AllText();
    ASSERT_EQ(ui->StartGame(), 1) << AllText();
  }
  // The map area of the surface.
  std::vector<std::uint32_t> MapArea(bool clear = false) {
    int x = 0, y = 0, w = 0, h = 0, cols = 0, rows = 0;
    ui->ohDisplay->GetScreenPos(&x, &y);
    ui->ohDisplay->GetViewSize(&cols, &rows);
    std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    std::vector<std::uint32_t> pixels;
    for (int row = y; row < y + rows * 32 && row < h; ++row)
      for (int col = x; col < x + cols * 32 && col < w; ++col) {
        pixels.push_back(surface[row * w + col]);
        if (clear) surface[row * w + col] = 0;
      }
    return pixels;
  }
};

TEST_F(DemoKeysTest, DemoKeyMapPassesOnEqualsAndLooksOnSemicolon) {
  display->Clear();
  EXPECT_EQ(Press(kOH, plat::kVkOemPlus), 1);
  ScriptKeys("{UP}");
  EXPECT_EQ(Press(kOH, plat::kVkOemSemicolon), 1);
  EXPECT_EQ(AllText(), "PASS\nCMD: LOOK -- NORTH -- Harrowmere\nThe walls and roofs of Harrowmere.\nCMD:");
  ASSERT_NE(ui->overrideKeys, nullptr);
  ASSERT_NE(ui->unusedKeys, nullptr);
  EXPECT_EQ(ui->overrideKeys->GetCount(), 1);
  EXPECT_EQ(ui->unusedKeys->GetCount(), 1);
}

TEST_F(DemoKeysTest, OverheadPaintShowsTheMapAgain) {
  ASSERT_EQ(ui->GetGame()->RedrawAll(), 1);
  const std::vector<std::uint32_t> shown = MapArea(true);
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(MapArea(), shown) << "cleared";
  EXPECT_EQ(ui->OverheadKey(plat::kMsgPaint, 0), 1);
  EXPECT_EQ(MapArea(), shown);
  // While text-only mode hides the map, a paint leaves it alone.
  MapArea(true);
  ui->mapDisplayShown = 0;
  EXPECT_EQ(ui->OverheadKey(plat::kMsgPaint, 0), 1);
  EXPECT_EQ(MapArea(), std::vector<std::uint32_t>(shown.size(), 0));
}

}  // namespace
