// The view map on the game object: VIEW opens it with a held VIEW item, its keys scroll the
// focus a cell at a time or centre it on the map, and any other key leaves it.
#include <cstdint>

#include "commands/item_command_steps.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

constexpr int kListWithCharges = 4;

}  // namespace

int CGame::ScrollViewMap(int dx, int dy) {
  if (!turn.running) return 1;
  // The view-map display wraps the focus across the map's edges.
  if (!displays.viewMap || !displays.viewMap->MoveFocus(dx, dy)) return 0;
  return RedrawVM();
}

int CGame::CentreViewMap(float fx, float fy) {
  if (!turn.running) return 1;
  if (!displays.viewMap || !displays.viewMap->SetFocusRel(fx, fy)) return 0;
  return RedrawVM();
}

int CGame::View() {
  if (!turn.running || !IsVMAvailable()) return 1;
  const CGInventory* inventory = turn.currentPC ? turn.currentPC->inventory : nullptr;
  CGItem* glass = nullptr;
  int several = 0;
  if (!inventory || !inventory->Find(kItemView, &several, &glass) || !glass) {
    PrintMessage("VIEW WHAT?");
    return ShowCommandPrompt();
  }
  if (several) {
    MainAutoPauseOff(*this);
    PrintMessage("VIEW:");
    ListInvItemsByType(kItemView, kListWithCharges);
    PrintPrompt("? ");
    TextPause();
    std::int32_t n = 0;
    if (!InputInt(&n)) return ShowCommandPrompt();
    glass = SelectInvItemByType(kItemView, n);
    if (!glass || !glass->def) {
      PrintMessage("Aborted!");
      return ShowCommandPrompt();
    }
  }
  PrintMessage("VIEW WITH %s", glass->def->name ? glass->def->name : "");
  const int limit = world.mapData ? world.mapData->noViewMap : 0;
  if (limit != 0 && glass->def->power < limit) {
    PrintMessage("NOT HERE!");
    return ShowCommandPrompt();
  }
  // The use is spent only on a view map that opened: one that failed costs nothing.
  if (!ShowVM()) return 0;
  UseItemCharge(glass);
  return 1;
}

int CGame::LeaveViewMap() {
  if (!HideVM()) return 0;
  if (turn.cheatMode) {
    // Opened from the cheat menu: the cheat view ends with it.
    if (turn.cheatMode == 2) turn.cheatMode = 0;
    RedrawAll();
    return ShowCommandPrompt();
  }
  displays.redrawNeeded = 1;
  return EndPlayerTurn();
}
