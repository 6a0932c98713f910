// The application object's life: defaults, start-up in its fixed order, and the tear-down.
// Configuration, layout, messages, menus and the game's life are in the other game_ui_ files.
#include "game/game_ui.h"

#include <new>

#include "display/image_display.h"
#include "display/map_display.h"
#include "display/tile_set.h"
#include "display/vframe_set.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/font_spec.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "game/key_map.h"

CGameUI::CGameUI() = default;

CGameUI::~CGameUI() {
  ASetMessageHandler(nullptr);
  if (game) AStopGameTimer();
  delete game;
  game = nullptr;
  FreeKMList(unusedKeys);
  FreeKMList(overrideKeys);
  unusedKeys = overrideKeys = nullptr;
  delete[] title;
  title = nullptr;
  // The console layer borrows the input object and the displays.
  if (input && GetTextInput() == input) SetConsoleInput(nullptr);
  delete input;
  input = nullptr;
  delete textDisplay;
  delete fsTextDisplay;
  delete sbTextDisplay;
  textDisplay = fsTextDisplay = sbTextDisplay = nullptr;
  delete ohDisplay;
  ohDisplay = nullptr;
  delete ohFrameSet;
  delete ohTileSet;
  ohFrameSet = nullptr;
  ohTileSet = nullptr;
  FreeFPEngine();
  FreeVMDisplay();
  FreeImageDisplay();
  delete control;
  control = nullptr;
  FreeFontSpec(font);
  font = nullptr;
  delete[] loadName;
  loadName = nullptr;
}

void CGameUI::SetConfigPath(const char* path) { configPath = path; }

int CGameUI::GetMode() const { return control ? control->mode : 0; }

int CGameUI::Start() {
  const int configRead = ReadConfig(configPath);
  ApplyRelWindowSize();
  if (!ACreateMainWindow(0, fullScreen, windowWidth, windowHeight)) {
    AMessageBox("ERROR: Could not create main window");
    return 0;
  }
  if (!CreateTextDisplay()) {
    AMessageBox("ERROR: Could not create text display");
    return 0;
  }
  // From here a failure waits for a key, so the handler must already take the messages
  // (with mode 0 until the control object exists).
  ASetMessageHandler(this);
  if (!CreateFSTextDisplay()) {
    PrintMessage("ERROR: Could not create FS text display");
    PressAnyKey();
    return 0;
  }
  control = new (std::nothrow) CGameUIControl();
  if (!control) {
    PrintMessage("ERROR: Could not create CGameUIControl object");
    PressAnyKey();
    return 0;
  }
  FlushConfigErrors();
  if (!configRead) PrintMessage("ERROR: Unable to read config file \"%s\"", triedConfigPath.c_str());
  LoadGameState();
  ToMainMenu();
  return 1;
}
