// The key handlers of the game modes. The overhead and first-person views ask the key map's
// override list, then the built-in keys, then the key map's unused-key list; the view map and
// the picture have a few keys of their own. Paints redraw what the mode shows.
#include "display/image_display.h"
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/builtin_keys.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/key_commands.h"
#include "game/key_map.h"
#include "platform/keys.h"
#include "platform/messages.h"

namespace {

// Unmatched digits and capital letters are refused aloud; other unmatched keys are ignored.
bool RefusedWhenUnmatched(int key) { return key >= plat::kVk0 && key <= plat::kVkZ; }

struct ViewMapKeyRow {
  int key;
  int (*command)(CGame& game);
};
constexpr ViewMapKeyRow kViewMapKeys[] = {
    {plat::kVkSpace, [](CGame& g) { return g.CentreViewMap(0.5f, 0.5f); }},
    {plat::kVkLeft, [](CGame& g) { return g.ScrollViewMap(-1, 0); }},
    {plat::kVkUp, [](CGame& g) { return g.ScrollViewMap(0, -1); }},
    {plat::kVkRight, [](CGame& g) { return g.ScrollViewMap(1, 0); }},
    {plat::kVkDown, [](CGame& g) { return g.ScrollViewMap(0, 1); }},
};

}  // namespace

int CGameUI::DoKeyMapAction(std::int16_t* result, const CVPList* list, int key, int view) {
  const CKMDef* def = FindKMDef(list, key, input.get());
  if (!def) return 0;
  int value = 0;
  if (RunKeyCommand(*this, def->command, view, &value) && result) *result = static_cast<std::int16_t>(value);
  return 1;
}

int CGameUI::GameViewKey(std::uint32_t message, int key, int view) {
  if (!game) return 1;
  if (message == plat::kMsgPaint) {
    if (mapDisplayShown) {
      if (view == kViewOverhead && ohDisplay) ohDisplay->Display();
      if (view == kViewFirstPerson && fpEngine) fpEngine->Display();
    }
    if (sbTextDisplay) sbTextDisplay->Redraw();
    return 1;
  }
  if (message != plat::kMsgKeyDown) return 1;

  std::int16_t result = 1;
  if (!DoKeyMapAction(&result, overrideKeys.get(), key, view)) {
    if (const BuiltInKey* row = FindBuiltInKey(view, key)) {
      const bool ctrl = input && input->IsCtrlDown();
      const bool shift = input && input->IsShiftDown();
      int value = 1;
      if (RunKeyCommand(*this, BuiltInKeyCommand(*row, ctrl, shift), view, &value))
        result = static_cast<std::int16_t>(value);
    } else if (!DoKeyMapAction(&result, unusedKeys.get(), key, view) && RefusedWhenUnmatched(key)) {
      game->IllegalCommand();
    }
  }
  // The command may have ended the game or freed it (quit to the main menu).
  CheckEndMenu();
  return result;
}

int CGameUI::OverheadKey(std::uint32_t message, int key) { return GameViewKey(message, key, kViewOverhead); }

int CGameUI::FirstPersonKey(std::uint32_t message, int key) { return GameViewKey(message, key, kViewFirstPerson); }

int CGameUI::ViewMapKey(std::uint32_t message, int key) {
  if (!game) return 1;
  if (message == plat::kMsgPaint) {
    if (mapDisplayShown && vmDisplay) vmDisplay->DisplayFSBuffer();
    if (sbTextDisplay) sbTextDisplay->Redraw();
    return 1;
  }
  if (message != plat::kMsgKeyDown) return 1;
  for (const ViewMapKeyRow& row : kViewMapKeys)
    if (row.key == key) return row.command(*game);
  return game->LeaveViewMap();
}

int CGameUI::ImageKey(std::uint32_t message, int key) {
  if (message == plat::kMsgPaint) {
    if (mapDisplayShown && imageDisplay) imageDisplay->Draw();
    if (sbTextDisplay) sbTextDisplay->Redraw();
    return 1;
  }
  if (message != plat::kMsgKeyDown) return 1;
  if (key == plat::LetterKey('Q') && input && input->IsCtrlDown())
    AQuit();
  else if (key == plat::kVkF12 && game)
    game->CheatMenu();
  return 1;
}
