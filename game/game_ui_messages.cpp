// The application object's one window-message handler: destruction, paint, F9 and timer
// ticks first, then the input object, then the handler of the current mode.
#include "display/map_display.h"
#include "display/vm_display.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/keys.h"

namespace {
constexpr int kVkF9 = plat::kVkF1 + 8;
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
      if (wParam == kVkF9) {
        ToggleTextOnly();
        return 1;
      }
      break;
    case plat::kMsgTimer:
      switch (GetMode()) {
        case 2:
          if (ohDisplay) ohDisplay->AnimateTick(animCounter);
          break;
        case 3:
          if (fpEngine) fpEngine->AnimateTick(animCounter);
          break;
        case 4:
          if (vmDisplay) vmDisplay->AnimateTick(animCounter);
          break;
        default:
          break;
      }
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
  int handled = 1;
  switch (GetMode()) {
    case 1:
      handled = MainMenuKey(message, key);
      break;
    case 2:
      handled = OverheadKey(message, key);
      break;
    case 3:
      handled = FirstPersonKey(message, key);
      break;
    case 4:
      handled = ViewMapKey(message, key);
      break;
    case 5:
      handled = ImageKey(message, key);
      break;
    default:
      break;
  }
  if (!handled) {
    PrintMessage("ERROR (GAME UI): Error in game routine");
    if (game) game->EndCommand();
  }
  // The default window procedure runs after every mode handler (it closes the window).
  return 0;
}
