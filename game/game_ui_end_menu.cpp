// The application object's end menu, opened after a game command that ended play, and the
// quit and save commands of a running game.

#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_utils.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "platform/keys.h"

// Tests control rather than game, since the command may already have freed the game; EndMenu then
// falls straight through and the request is still cleared. Clearing comes last, so a request
// raised while the menu runs is dropped too.
void CGameUI::CheckEndMenu() {
  if (!control || !control->endMenuRequest) return;
  EndMenu();
  control->endMenuRequest = 0;
}

void CGameUI::EndMenu() {
  char path[512];
  while (game) {
    const bool saveAllowed = control && control->endMenuSaveAllowed;
    PrintMessage("*** End Menu ***");
    PrintMessage("Q: Quit game");
    PrintMessage("M: Quit to main menu");
    PrintMessage("R: Restart game (from current save)");
    PrintMessage("L: Load game");
    if (saveAllowed) PrintMessage("S: Save game");
    PrintPrompt("> ");
    const int key = InputKey();
    // Must come before the switch: once the application is quitting, an unmatched key would only
    // print the menu again.
    if (AIsQuitting()) return;
    switch (key) {
      case 'L': {
        PrintMessage("Load Game");
        // 1 means path names the save to load, 2 loads with a null name instead, and any other
        // answer goes back to the menu.
        const int chosen = PromptSetupLoadName(path, sizeof path);
        if (chosen != 1 && chosen != 2) {
          PressAnyKey();
          break;
        }
        if (game->CheckSaveVersion(path) == 2) {
          PressAnyKey();
          break;
        }
        if (game->RestartFromSave(chosen == 1 ? path : nullptr)) return;
        break;
      }
      case 'M':
        PrintMessage("Main Menu");
        // Both displays are blanked first because FreeGame destroys the game and the sidebar.
        game->BlankDisplay();
        if (sbTextDisplay) sbTextDisplay->Blank();
        FreeGame();
        ToMainMenu();
        return;
      case 'Q':
        PrintMessage("Quit");
        AQuit();
        return;
      case 'R':
        PrintMessage("Restart");
        if (game->RestartFromSave(nullptr)) return;
        break;
      case 'S':
        if (!saveAllowed) {
          PrintNewLine();
          break;
        }
        PrintMessage("Save Game");
        game->SetSaveAllowed(1);
        game->SaveNamedGame();
        break;
      case plat::kVkF12:
        if (game->CheatsEnabled()) {
          PrintMessage("(DEBUG EXIT)");
          return;
        }
        PrintNewLine();
        break;
      default:
        PrintNewLine();
        break;
    }
  }
}

// A zero from AskSaveOnQuit returns 0 before AskQuit is reached; declining AskQuit ends the
// command and still returns 1.
int CGameUI::Quit(int withoutSave) {
  if (!game) return 0;
  if (withoutSave) {
    PrintMessage("QUIT");
  } else {
    PrintMessage("QUIT AND SAVE");
    if (!game->AskSaveOnQuit()) return 0;
  }
  if (AskQuit())
    AQuit();
  else
    game->EndCommand();
  return 1;
}

int CGameUI::SaveGame() {
  if (!game) return 0;
  // Without a completed save, KeepLoadName and SaveGameState are skipped, yet the result is 1.
  if (game->SaveNamedGame() != 1) return 1;
  if (const char* name = game->GetSaveName()) KeepLoadName(name);
  return SaveGameState();
}
