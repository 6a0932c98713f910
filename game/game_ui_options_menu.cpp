// The application object's in-game options menu (F2 in play), its advanced options and the
// bug fix options, on the main text display.
#include "display/map_display.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/keys.h"

void CGameUI::OptionsMenu() {
  if (!game) return;
  if (textDisplay) textDisplay->SetAutoPause(0);
  PrintMessage("OPTIONS");
  PrintMessage("*** Options ***");
  PrintMessage("Q: Quit Game");
  PrintMessage("M: Quit to Main Menu");
  PrintMessage("S: Save Game");
  PrintMessage("L: Load Game");
  PrintMessage("R: Restart Game (from current save)");
  PrintMessage("N: Toggle Sound");
  PrintMessage("A: Toggle Animation");
  PrintMessage("P: Toggle Text Pause");
  PrintMessage("V: Set Verbosity");
  PrintMessage("I: Inventory options");
  PrintMessage("K: Reorder Known Spell List");
  PrintMessage("F1: Output help to text file");
  PrintMessage("F2: Advanced options");
  game->TextPause();
  PrintPrompt("> ");
  const int key = InputKey();
  if (key == 0) return;  // quitting

  int prompt = 1;
  switch (key) {
    case 'A':
      PrintMessage("Toggle Animation");
      game->SetAnimate(!game->GetAnimate());
      if (mapDisplayShown) game->ApplyAnimation(game->GetAnimate());
      PrintMessage("Animation: %d", game->GetAnimate());
      break;
    case 'I':
      PrintMessage("Inventory options");
      game->InventoryOptions();
      prompt = 0;
      break;
    case 'K':
      PrintMessage("Reorder Known Spell List");
      game->ReorderKnownSpellList();
      prompt = 0;
      break;
    case 'L':
      PrintMessage("Load Game");
      game->PromptLoadNamedGame();
      prompt = 0;
      break;
    case 'M':
      PrintMessage("Main Menu");
      if (AskQuit()) {
        PrintNewLine();
        game->BlankDisplay();
        if (sbTextDisplay) sbTextDisplay->Blank();
        FreeGame();
        ToMainMenu();
        prompt = 0;
      }
      break;
    case 'N':
      PrintMessage("Toggle Sound On/Off");
      game->ToggleSound();
      break;
    case 'P':
      PrintMessage("Toggle Text Pause On/Off");
      game->ToggleTextPause();
      break;
    case 'Q':
      PrintMessage("Quit");
      if (AskQuit()) {
        AQuit();
        prompt = 0;
      }
      break;
    case 'R':
      PrintMessage("Restart");
      PrintPrompt("Are you sure you want to restart? ");
      if (AskYesNo()) {
        PrintNewLine();
        game->ReloadCurrentGame();
        prompt = 0;
      }
      break;
    case 'S':
      PrintMessage("Save Game");
      SaveGame();
      prompt = 0;
      break;
    case 'V': {
      PrintMessage("Set Verbosity (current %d)", game->GetMessageLevel());
      PrintMessage("1: Minimum messages");
      PrintMessage("2: Standard messages");
      PrintMessage("3: Extra messages");
      PrintMessage("4: Advanced messages");
      PrintPrompt("Level? ");
      std::int32_t level = 0;
      if (InputInt(&level) && level >= 1 && level <= 4) {
        game->SetMessageLevel(level);
        PrintMessage("Done");
      }
      break;
    }
    case plat::kVkF1:
      PrintMessage("Output help to text file");
      game->SaveHelpToFile();
      prompt = 0;
      break;
    case plat::kVkF2:
      prompt = InGameAdvancedOptions();
      break;
    default:
      PrintNewLine();
      break;
  }
  if (prompt && game && !AIsQuitting()) game->EndCommand();
}

int CGameUI::InGameAdvancedOptions() {
  if (textDisplay) textDisplay->SetAutoPause(0);
  PrintMessage("ADVANCED OPTIONS");
  PrintMessage("*** Advanced Options ***");
  PrintMessage("B: Bug fix options");
  PrintMessage("D: Toggle Debug Messages");
  PrintMessage("R: Toggle Redraw Debug Mode");
  PrintMessage("W: Toggle Draw Mode");
  game->TextPause();
  PrintPrompt("> ");
  const int key = InputKey();
  switch (key) {
    case 0:
      return 0;  // quitting
    case 'B':
      BugFixOptionsMenu();
      return 0;
    case 'D':
      PrintMessage("Toggle DBG");
      PrintMessage(ToggleDebugOutput() ? "DBG ON" : "DBG OFF");
      return 1;
    case 'R':
      PrintMessage("Toggle Redraw DBG");
      game->ToggleRedrawDebug();
      return 1;
    case 'W': {
      PrintMessage("Toggle Draw Mode");
      const int wasOn = ohDisplay ? ohDisplay->GetFSBMode() : 0;
      if (ohDisplay && ohDisplay->SetFSBMode(!wasOn))
        PrintMessage(wasOn ? "Standard Mode" : "FSB Mode");
      else
        PrintMessage("Failed to initialize FSB mode");
      return 0;
    }
    default:
      PrintNewLine();
      return 1;
  }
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
  if (InputInt(&option) && (option == 1 || option == 2))
    game->DoBugFixOption(option);
  else if (!AIsQuitting())
    game->EndCommand();
}
