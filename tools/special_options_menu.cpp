// The main menu's special options: the scenario authors' tools as a table of their keys. A
// method of the application object held here, so that game/ names no tool.
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game_ui.h"
#include "game/menu_column.h"
#include "platform/keys.h"
#include "tools/dev_tools.h"

namespace {

// A key of the menu: its label (none for a key the menu does not list) and the tool it runs,
// 1 when the tool ended as asked.
struct CSpecialOption {
  int key;
  const char* label;
  int (*run)(CGameUI& ui);
};

constexpr CSpecialOption kOptions[] = {
    {'A', "Vector Frame Display", [](CGameUI& ui) { return UIVectorFrameDisplay(ui.dataSet); }},
    {'B', "Sound Set Player", [](CGameUI&) { return UISoundTest(); }},
    {'C', "Bitmap Conversion Tool", [](CGameUI&) { return UIBitmapConversion(); }},
    {'D', "Image Viewer", [](CGameUI&) { return UIImageViewer(); }},
    {'E', "Data File Strip Tool", [](CGameUI&) { return UIDataFileStripTool(); }},
    {'F', "Combine File Tool", [](CGameUI&) { return UICombinedFileTool(); }},
    {'Z', "Benchmarks", [](CGameUI& ui) { return ui.Benchmarks(); }},
    {plat::kVkF2, nullptr, [](CGameUI& ui) {
       ui.DebugOptionsMenu();
       return 1;
     }},
};

// A tool starts on an empty console: the lines of the one before are no answer of its own.
// The auto-pause stays as it was set.
void ClearConsole(CTextDisplay* display) {
  const int pause = display->GetAutoPause();
  display->Clear();
  display->SetAutoPause(pause);
}

}  // namespace

void CGameUI::SpecialOptionsMenu() {
  CTextDisplay* d = fsTextDisplay.get();
  d->Clear();
  d->SetRowFraction(0.5f, 11);
  d->PrintAtFraction(0.5f, "Special Options Menu", 1);
  d->NewLine();
  PrintMenuColumn(d, kOptions);
  const int key = InputKey();
  if (key == 0) return;  // quitting
  SwitchTextDisplay(textDisplay.get());
  for (const CSpecialOption& option : kOptions) {
    if (option.key != key) continue;
    ClearConsole(textDisplay.get());
    // A tool that failed has said why: let that be read before the menu covers it.
    if (!option.run(*this) && !AIsQuitting()) PressAnyKey();
  }
  SwitchTextDisplay(fsTextDisplay.get());
  ShowMainMenu();
}
