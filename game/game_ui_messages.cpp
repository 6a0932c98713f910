// The application object's one window-message handler: destruction, paint, F9 and timer
// ticks first, then the input object, then the handler of the current mode.
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "platform/keys.h"

namespace {

// What each mode does with a timer tick and with the messages the input object leaves.
struct ModeRow {
  std::uint8_t mode;
  void (*tick)(CGameUI& ui);  // nullptr: nothing of the mode animates
  int (CGameUI::*keys)(std::uint32_t message, int key);
};

void TickOverhead(CGameUI& ui) {
  if (ui.ohDisplay) ui.ohDisplay->AnimateTick(ui.animCounter);
}
void TickFirstPerson(CGameUI& ui) {
  if (ui.fpEngine) ui.fpEngine->AnimateTick(ui.animCounter);
}
void TickViewMap(CGameUI& ui) {
  if (ui.vmDisplay) ui.vmDisplay->AnimateTick(ui.animCounter);
}

constexpr ModeRow kModes[] = {
    {kUIModeMainMenu, nullptr, &CGameUI::MainMenuKey},
    {kUIModeOverhead, TickOverhead, &CGameUI::OverheadKey},
    {kUIModeFirstPerson, TickFirstPerson, &CGameUI::FirstPersonKey},
    {kUIModeViewMap, TickViewMap, &CGameUI::ViewMapKey},
    {kUIModeImage, nullptr, &CGameUI::ImageKey},
};

const ModeRow* FindMode(int mode) {
  for (const ModeRow& row : kModes)
    if (row.mode == mode) return &row;
  return nullptr;
}

}  // namespace

int CGameUI::HandleMessage(plat::WindowHandle /*window*/, std::uint32_t message, plat::WParam wParam,
                           plat::LParam /*lParam*/, plat::LResult* result) {
  *result = 0;
  switch (message) {
    case plat::kMsgDestroy:
      AQuit();
      return 1;
    case plat::kMsgPaint:
      AValidatePaint();
      break;
    case plat::kMsgKeyDown:
      if (wParam == plat::kVkF9) {
        ToggleTextOnly();
        return 1;
      }
      break;
    case plat::kMsgTimer:
      if (const ModeRow* row = FindMode(GetMode()); row && row->tick) row->tick(*this);
      // 0 .. maximum inclusive; compared before the step, so a maximum of INT_MAX cannot wrap.
      animCounter = animCounter >= timerCountMax ? 0 : animCounter + 1;
      return 1;
    default:
      break;
  }

  if (input && input->HandleMessage(message, wParam)) return 1;
  // Keys and close requests that come during a timed pause are dropped, not kept for later.
  if (AGetSleepDepth() > 0) return 1;

  const int key = static_cast<int>(wParam);
  const ModeRow* row = FindMode(GetMode());
  if (row && !(this->*row->keys)(message, key)) {
    PrintMessage("ERROR (GAME UI): Error in game routine");
    if (game) game->EndCommand();
  }
  // The default window procedure runs after every mode handler (it closes the window).
  return 0;
}
