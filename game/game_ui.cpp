// The application object's life: defaults, start-up in its fixed order, and the tear-down.
// Configuration, layout, messages, menus and the game's life are in the other game_ui_ files.
#include "game/game_ui.h"

#include <new>

#include "data/save_swap.h"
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

void FontSpecFree::operator()(CFontSpec* spec) const { FreeFontSpec(spec); }
void VFrameSetFree::operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
void VTileSetFree::operator()(CVTileSet* set) const { FreeVTileSet(set); }
void KMListFree::operator()(CVPList* list) const { FreeKMList(list); }
void TextInputFree::operator()(CTextInput* input) const {
  if (input && GetTextInput() == input) SetConsoleInput(nullptr);
  delete input;
}

CGameUI::CGameUI() = default;

// The owners free the rest in their declared order.
CGameUI::~CGameUI() {
  ASetMessageHandler(nullptr);
  if (game) AStopGameTimer();
}

void CGameUI::SetConfigPath(const char* path) { configPath = path; }

int CGameUI::GetMode() const { return control ? control->mode : std::uint8_t{kUIModeNone}; }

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
  if (!CreateFSTextDisplay() || !KeepFontWithinWindow()) {
    PrintMessage("ERROR: Could not create FS text display");
    PressAnyKey();
    return 0;
  }
  control.reset(new (std::nothrow) CGameUIControl());
  if (!control) {
    PrintMessage("ERROR: Could not create CGameUIControl object");
    PressAnyKey();
    return 0;
  }
  // What went wrong is read before the menu: on the full-screen display, which has room for
  // a page of lines, with a key wait.
  const bool report = configErrorsFound > 0 || !configRead;
  if (report) SwitchTextDisplay(fsTextDisplay.get());
  FlushConfigErrors();
  if (!configRead) PrintMessage("ERROR: Unable to read config file \"%s\"", triedConfigPath.c_str());
  // A save that a kill or a power cut left half replaced is finished or put back before
  // anything looks at the saves.
  RecoverSaves("RecoverSaves");
  LoadGameState();
  if (report) PressAnyKey();
  configErrorsFound = 0;
  ToMainMenu();
  return 1;
}
