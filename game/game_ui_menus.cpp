// The application object's full-screen menus: the main menu as a table of its keys, the
// advanced and debug options, and the change of scenario.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "data/save_dirs.h"
#include "data/save_swap.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "game/menu_column.h"
#include "platform/keys.h"
#include "platform/messages.h"

namespace {

constexpr const char* kCreditLine = "A tile-based role-playing game engine";
constexpr const char* kEngineLine = "Kelvo Engine";
constexpr const char* kChoicePrompt = "CHOICE: ";
// The rows the menu is laid out in, from the quarter of the rows left above it.
constexpr int kMainMenuLines = 18;
constexpr int kPathSize = 512;

void CurrentSavePath(char* out, int size, int dataSet) {
  std::snprintf(out, static_cast<std::size_t>(size), "%s", MakeSaveSlotPath(dataSet).c_str());
}

}  // namespace

// A key of the main menu: its label (none for the keys the menu does not list), whether the
// key is echoed and needs a valid scenario, and the routine it runs.
struct CMainMenuRow {
  int key;
  const char* label;
  bool echo;
  bool needsScenario;
  void (CGameUI::*action)();
};

const CMainMenuRow CGameUI::kMainMenuRows[] = {
    {'1', "Start new game (default character)", true, true, &CGameUI::MenuNewGameDefault},
    {'2', "Start new game (create character)", true, true, &CGameUI::MenuNewGameCreate},
    {'3', "Load and start current game", true, true, &CGameUI::MenuLoadCurrentGame},
    {'4', "Load and start saved game", true, true, &CGameUI::MenuLoadSavedGame},
    {'S', "Set scenario ID", true, false, &CGameUI::ChangeDataSet},
    {'A', "Advanced options", false, false, &CGameUI::AdvancedMenu},
    {'Q', "Quit", true, false, &CGameUI::MenuQuit},
    {'D', nullptr, true, false, &CGameUI::ChangeDataSet},
    {plat::kVkF2, nullptr, false, false, &CGameUI::SpecialOptionsMenu},
    {plat::kVkF1, nullptr, false, false, &CGameUI::ToMainMenu},
    {plat::kVkF11, nullptr, false, false, &CGameUI::MenuTestRoutine},
};

void CGameUI::ShowMainMenu() {
  CTextDisplay* d = fsTextDisplay.get();
  if (!d) return;
  d->Clear();
  d->SetRowFraction(0.25f, kMainMenuLines);
  d->PrintAtFraction(0.5f, kEngineLine, 1);
  d->NewLine();
  d->PrintAtFraction(0.5f, kCreditLine, 1);
  d->NewLine();
  d->NewLine();
  char line[64];
  std::snprintf(line, sizeof line, "Scenario ID: %d", dataSet);
  d->PrintAtFraction(0.5f, line, 1);
  if (title) {
    d->SetMarginFraction(0.05f);
    d->PrintAtFractionWrap(0.5f, title.get(), 1);
  }
  d->NewLine();
  d->NewLine();
  PrintMenuColumn(d, kMainMenuRows);
}

// The title wraps within the margins; every other line stands as it is.
void CGameUI::MainMenuSize(int* columns, int* rows) {
  char idLine[32];
  std::snprintf(idLine, sizeof idLine, "Scenario ID: %d", kMaxDataSet);
  std::size_t widest = std::max({std::strlen(kEngineLine), std::strlen(kCreditLine), std::strlen(idLine),
                                 std::strlen(kChoicePrompt)});
  for (const CMainMenuRow& row : kMainMenuRows)
    if (row.label) widest = std::max(widest, std::strlen(row.label) + 3);  // "K: " before it
  *columns = static_cast<int>(widest);
  *rows = kMainMenuLines;
}

void CGameUI::ToMainMenu() {
  if (control) control->mode = kUIModeMainMenu;
  // No game plays from the current save at the menu: a save swapped in for a load that
  // never took it up (or a swap a crash cut short) gives way to the one before.
  if (dataSet) RestoreCurrentSave(dataSet, "ToMainMenu");
  if (!fsTextDisplay) return;
  fsTextDisplay->SetCaretEnabled(1);
  SwitchTextDisplay(fsTextDisplay.get());
  ShowMainMenu();
}

// A game was built but could not start: back to the menu with everything of it freed.
void CGameUI::AbandonGame() {
  FreeGame();
  PressAnyKey();
  ToMainMenu();
}

int CGameUI::MainMenuKey(std::uint32_t message, int key) {
  if (message != plat::kMsgKeyDown) return 1;
  const CMainMenuRow* row = nullptr;
  for (const CMainMenuRow& candidate : kMainMenuRows) {
    if (candidate.key == key) {
      row = &candidate;
      break;
    }
  }
  if (!row) return 1;
  if (row->echo) PrintMessage("%c", key);
  if (row->needsScenario && dataSet == 0) {
    PrintMessage("Please select a valid scenario first");
    PressAnyKey();
    ToMainMenu();
    return 1;
  }
  (this->*row->action)();
  return 1;
}

void CGameUI::MenuNewGameDefault() { StartNewMenuGame(false); }

void CGameUI::MenuNewGameCreate() { StartNewMenuGame(true); }

void CGameUI::StartNewMenuGame(bool create) {
  if (!BeginMenuGame()) return;
  const int made = create ? game->NewGameCreate() : game->NewGameDChar();
  if (made == 2 && create) {
    PrintMessage("Canceled");
    AbandonGame();
  } else if (made != 1) {
    PrintMessage("ERROR: Failed to create new game");
    AbandonGame();
  } else if (!StartGame()) {
    AbandonGame();
  }
}

void CGameUI::MenuLoadCurrentGame() {
  if (!CurrentSaveExists()) {
    PrintMessage("Current save does not exist");
    PressAnyKey();
    ToMainMenu();
    return;
  }
  if (!BeginMenuGame()) return;
  char path[kPathSize];
  CurrentSavePath(path, sizeof path, dataSet);
  LoadAndStartGame(path, [this] { return game->LoadCurrentGame(); }, "ERROR: Failed to load current game");
}

void CGameUI::MenuLoadSavedGame() {
  char path[kPathSize];
  const int chosen = AskLoadName(path, sizeof path);
  if (!chosen) return;
  if (!BeginMenuGame()) return;
  LoadAndStartGame(path, [&] { return game->LoadGame(chosen == 1 ? path : nullptr); },
                   "ERROR: Failed to load saved game");
}

int CGameUI::AskLoadName(char* path, int size) {
  const int chosen = PromptSetupLoadName(path, size);
  if (chosen == 1 || chosen == 2) return chosen;
  PressAnyKey();
  ToMainMenu();
  return 0;
}

void CGameUI::MenuQuit() {
  if (AskQuit())
    AQuit();
  else
    ToMainMenu();
}

void CGameUI::MenuTestRoutine() {
  PrintMessage("Test Routine");
  TestRoutine();
  ToMainMenu();
}

void CGameUI::AdvancedMenu() {
  CTextDisplay* d = fsTextDisplay.get();
  d->Clear();
  d->SetRowFraction(0.5f, 9);
  d->PrintAtFraction(0.5f, "Advanced Options Menu", 1);
  d->NewLine();
  d->PrintAtFractionMargin(0.5f, "1: Convert and load from old save", 1);
  d->NewLine();
  d->Print("CHOICE: ", 0);
  const int key = InputKey();
  if (key == 0) return;  // quitting
  if (key != '1') {
    PrintMessage("NONE");
    PressAnyKey();
    ToMainMenu();
    return;
  }
  PrintMessage("%c", key);
  char path[kPathSize];
  const int chosen = AskLoadName(path, sizeof path);
  if (!chosen) return;
  if (!InitGame()) {
    ToMainMenu();
    return;
  }
  PrintNewLine();
  // 2: converted or not, nothing was loaded to start.
  if (game->ConvertAndLoadOldSave(path) != 1 || !StartGame()) AbandonGame();
}

// The new number is set before its main.cfg is read, so that its INCLUDE lines name files
// of the new scenario. Errors the file gives are read before the menu covers them.
void CGameUI::ChangeDataSet() {
  PrintPrompt("Scenario ID? ");
  std::int32_t n = 0;
  const int typed = InputInt(&n);
  if (typed && n > kMaxDataSet) {
    // Kept in 16 bits it would wrap: DATA65537's title over DATA1's data.
    PrintMessage("ERROR: Scenario ID %d refused: scenario IDs are 1 to %d", n, kMaxDataSet);
    PressAnyKey();
  } else if (typed && n > 0) {
    const std::string pathText = DataSetFile(n, "main.cfg");
    const char* path = pathText.c_str();
    ResetConfig();
    dataSet = static_cast<std::uint16_t>(n);
    configErrorsFound = 0;
    if (ReadConfig(path)) {
      dataSet = static_cast<std::uint16_t>(n);
      FreeGame();
      if (configErrorsFound > 0) PressAnyKey();
    } else {
      PrintMessage("ERROR: Failed to read config file (%s)", ShownPath(path).c_str());
      PressAnyKey();
      dataSet = 0;
    }
    configErrorsFound = 0;
  }
  ToMainMenu();
}

void CGameUI::DebugOptionsMenu() {
  PrintMessage("OPTIONS MENU");
  PrintNewLine();
  PrintMessage("*** Options Menu ***");
  PrintMessage("D: Toggle Debug Messages");
  PrintPrompt("> ");
  const int key = InputKey();
  if (key == 'D') {
    PrintMessage("Toggle DBG");
    PrintMessage(ToggleDebugOutput() ? "DBG ON" : "DBG OFF");
    PressAnyKey();
  } else {
    PrintNewLine();
  }
}

int CGameUI::BeginMenuGame() {
  if (!InitGame()) {
    ToMainMenu();
    return 0;
  }
  PrintNewLine();
  return 1;
}

void CGameUI::LoadAndStartGame(const char* savePath, const std::function<int()>& load, const char* failureText) {
  if (game->CheckSaveVersion(savePath) == 2) {
    AbandonGame();
  } else if (!load()) {
    PrintMessage("%s", failureText);
    AbandonGame();
  } else if (!StartGame()) {
    AbandonGame();
  }
}
