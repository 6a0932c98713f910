// The application object's in-game options menu (F2 in play), its advanced options and the
// bug fix options, on the main text display: each menu a table of rows, each row's action
// one routine.
#include <cstddef>
#include <cstdint>

#include "display/map_display.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/keys.h"

// A row of an in-game menu: its key, the key's name as the menu shows it, its label and the
// routine it runs, which answers 1 when the command prompt follows.
struct COptionRow {
  // Compared exactly with what InputKey returns, with no case folding, so the letter rows hold
  // capitals. It must be unique within its own table, since the first match wins.
  int key;
  const char* keyName;
  const char* label;
  // An answer of 0 keeps OptionsMenu from calling EndCommand, as when the game has been freed or
  // the program is quitting.
  int (CGameUI::*action)();
};

const COptionRow CGameUI::kOptionRows[] = {
    {'Q', "Q", "Quit Game", &CGameUI::OptionQuit},
    {'M', "M", "Quit to Main Menu", &CGameUI::OptionMainMenu},
    {'S', "S", "Save Game", &CGameUI::OptionSaveGame},
    {'L', "L", "Load Game", &CGameUI::OptionLoadGame},
    {'R', "R", "Restart Game (from current save)", &CGameUI::OptionRestart},
    {'N', "N", "Toggle Sound", &CGameUI::OptionToggleSound},
    {'A', "A", "Toggle Animation", &CGameUI::OptionToggleAnimation},
    {'P', "P", "Toggle Text Pause", &CGameUI::OptionToggleTextPause},
    {'V', "V", "Set Verbosity", &CGameUI::OptionSetVerbosity},
    {'I', "I", "Inventory options", &CGameUI::OptionInventory},
    {'K', "K", "Reorder Known Spell List", &CGameUI::OptionReorderSpells},
    {plat::kVkF1, "F1", "Output help to text file", &CGameUI::OptionSaveHelp},
    {plat::kVkF2, "F2", "Advanced options", &CGameUI::InGameAdvancedOptions},
};

// Letters may repeat those of the first menu, as each table is searched on its own: R restarts the
// game there and toggles redraw debugging here.
const COptionRow CGameUI::kAdvancedOptionRows[] = {
    {'B', "B", "Bug fix options", &CGameUI::OptionBugFixes},
    {'D', "D", "Toggle Debug Messages", &CGameUI::OptionToggleDebug},
    {'R', "R", "Toggle Redraw Debug Mode", &CGameUI::OptionToggleRedrawDebug},
    {'W', "W", "Toggle Draw Mode", &CGameUI::OptionToggleDrawMode},
};

namespace {

// The menu's heading and rows, then its key; 0 when the program is quitting.
template <std::size_t N>
int AskOption(CGame& game, const char* title, const char* heading, const COptionRow (&rows)[N]) {
  PrintMessage("%s", title);
  PrintMessage("%s", heading);
  for (const COptionRow& row : rows) PrintMessage("%s: %s", row.keyName, row.label);
  game.TextPause();
  PrintPrompt("> ");
  return InputKey();
}

// The array is taken by reference so that its length comes with it: a row added to a table is
// found with no count to update.
template <std::size_t N>
const COptionRow* FindOption(const COptionRow (&rows)[N], int key) {
  for (const COptionRow& row : rows)
    if (row.key == key) return &row;
  return nullptr;
}

}  // namespace

// Runs one choice, then ends the command unless the row's routine answers 0. A key with no row
// leaves prompt at 1, so a mistyped key still ends the command.
void CGameUI::OptionsMenu() {
  if (!game) return;
  if (textDisplay) textDisplay->SetAutoPause(0);
  const int key = AskOption(*game, "OPTIONS", "*** Options ***", kOptionRows);
  if (key == 0) return;  // quitting
  int prompt = 1;
  if (const COptionRow* row = FindOption(kOptionRows, key))
    prompt = (this->*row->action)();
  else
    PrintNewLine();
  // Tested again after the action, which can free the game or start quitting.
  if (prompt && game && !AIsQuitting()) game->EndCommand();
}

// Runs from the F2 row of OptionsMenu, which has already checked game, and hands the chosen row's
// answer back to it, so EndCommand is left to that menu.
int CGameUI::InGameAdvancedOptions() {
  if (textDisplay) textDisplay->SetAutoPause(0);
  const int key = AskOption(*game, "ADVANCED OPTIONS", "*** Advanced Options ***", kAdvancedOptionRows);
  if (key == 0) return 0;  // quitting
  if (const COptionRow* row = FindOption(kAdvancedOptionRows, key)) return (this->*row->action)();
  PrintNewLine();
  return 1;
}

int CGameUI::OptionQuit() {
  PrintMessage("Quit");
  if (!AskQuit()) return 1;
  AQuit();
  return 0;
}

int CGameUI::OptionMainMenu() {
  PrintMessage("Main Menu");
  if (!AskQuit()) return 1;
  PrintNewLine();
  // The display is blanked through game, so this must come before FreeGame. The answer 0 then
  // keeps OptionsMenu from ending a command of a freed game.
  game->BlankDisplay();
  if (sbTextDisplay) sbTextDisplay->Blank();
  FreeGame();
  ToMainMenu();
  return 0;
}

int CGameUI::OptionSaveGame() {
  PrintMessage("Save Game");
  SaveGame();
  return 0;
}

int CGameUI::OptionLoadGame() {
  PrintMessage("Load Game");
  game->PromptLoadNamedGame();
  return 0;
}

int CGameUI::OptionRestart() {
  PrintMessage("Restart");
  PrintPrompt("Are you sure you want to restart? ");
  if (!AskYesNo()) return 1;
  PrintNewLine();
  game->ReloadCurrentGame();
  return 0;
}

int CGameUI::OptionToggleSound() {
  PrintMessage("Toggle Sound On/Off");
  game->ToggleSound();
  return 1;
}

int CGameUI::OptionToggleAnimation() {
  PrintMessage("Toggle Animation");
  game->SetAnimate(!game->GetAnimate());
  // The setting is stored first, so this passes on the flipped value; with no map display shown,
  // only the setting changes.
  if (mapDisplayShown) game->ApplyAnimation(game->GetAnimate());
  PrintMessage("Animation: %d", game->GetAnimate());
  return 1;
}

int CGameUI::OptionToggleTextPause() {
  PrintMessage("Toggle Text Pause On/Off");
  game->ToggleTextPause();
  return 1;
}

int CGameUI::OptionSetVerbosity() {
  PrintMessage("Set Verbosity (current %d)", game->GetMessageLevel());
  PrintMessage("1: Minimum messages");
  PrintMessage("2: Standard messages");
  PrintMessage("3: Extra messages");
  PrintMessage("4: Advanced messages");
  PrintPrompt("Level? ");
  std::int32_t level = 0;
  // A failed input or a number outside 1 to 4, such as 5, keeps the old level without a message
  // and still answers 1.
  if (InputInt(&level) && level >= 1 && level <= 4) {
    game->SetMessageLevel(level);
    PrintMessage("Done");
  }
  return 1;
}

int CGameUI::OptionInventory() {
  PrintMessage("Inventory options");
  game->InventoryOptions();
  return 0;
}

int CGameUI::OptionReorderSpells() {
  PrintMessage("Reorder Known Spell List");
  game->ReorderKnownSpellList();
  return 0;
}

int CGameUI::OptionSaveHelp() {
  PrintMessage("Output help to text file");
  game->SaveHelpToFile();
  return 0;
}

// Answers 0 because BugFixOptionsMenu calls EndCommand itself where needed; 1 would make
// OptionsMenu call it a second time.
int CGameUI::OptionBugFixes() {
  BugFixOptionsMenu();
  return 0;
}

int CGameUI::OptionToggleDebug() {
  PrintMessage("Toggle DBG");
  PrintMessage(ToggleDebugOutput() ? "DBG ON" : "DBG OFF");
  return 1;
}

int CGameUI::OptionToggleRedrawDebug() {
  PrintMessage("Toggle Redraw DBG");
  game->ToggleRedrawDebug();
  return 1;
}

int CGameUI::OptionToggleDrawMode() {
  PrintMessage("Toggle Draw Mode");
  // The mode before the switch picks the message: 1 asks for 0 and reports Standard Mode, 0 asks
  // for 1 and reports FSB Mode. With no ohDisplay nothing is switched and the failure line is
  // printed.
  const int wasOn = ohDisplay ? ohDisplay->GetFSBMode() : 0;
  if (ohDisplay && ohDisplay->SetFSBMode(!wasOn))
    PrintMessage(wasOn ? "Standard Mode" : "FSB Mode");
  else
    PrintMessage("Failed to initialize FSB mode");
  return 0;
}

void CGameUI::BugFixOptionsMenu() {
  if (textDisplay) textDisplay->SetAutoPause(0);
  PrintMessage("BUG FIX OPTIONS");
  PrintMessage("*** Bug Fix Options ***");
  PrintMessage("1: Remove invalid exit point");
  PrintMessage("2: Recalculate attribute-related values");
  game->TextPause();
  PrintPrompt("> ");
  std::int32_t option = 0;
  // Options 1 and 2 go to DoBugFixOption with no EndCommand here; other input ends the command at
  // once, unless the program is quitting.
  if (InputInt(&option) && (option == 1 || option == 2))
    game->DoBugFixOption(option);
  else if (!AIsQuitting())
    game->EndCommand();
}
