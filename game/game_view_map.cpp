// The game object's view map: the whole current map on its own display, over the active one,
// with the party's mark; and the swap of its geometry between the two display types.
#include "display/map_display.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/game_ui_control.h"

int CGame::IsVMAvailable() {
  if (!displays.viewMap) return 0;
  if (displays.displayType == kDisplayFirstPerson)
    return settings.vmType == 1 || settings.vmType == 2 || displays.vmaTileSet ? 1 : 0;
  return settings.vmType != 2 ? 1 : 0;
}

int CGame::ShowVM() {
  CMDisplay* vm = displays.viewMap;
  if (!vm || !world.map) return 0;
  // The view map shows the active display's overlay without owning it; HideVM forgets it.
  CMDisplay* active = ActiveMap();
  bool shown = vm->SetMap(world.map.get()) && vm->SetFocusRel(0.5f, 0.5f);
  if (shown && active && active->GetOL()) shown = vm->BorrowOL(active->GetOL());
  if (shown) {
    BlankDisplay();
    shown = RedrawVM();
  }
  if (!shown) {
    vm->DetachOL();
    vm->Blank();
    SetMapUIMode();
    displays.redrawNeeded = 1;
    return 0;
  }
  if (displays.control) displays.control->mode = kUIModeViewMap;
  return 1;
}

int CGame::RedrawVM() {
  CMDisplay* vm = displays.viewMap;
  bool drawn = vm && vm->CreateSTMap();
  if (drawn && settings.vmCharTile && (displays.partyMarkerShown || turn.cheatMode))
    vm->SetScreenTileAt(world.partyX, world.partyY, settings.vmCharTile);
  drawn = drawn && vm->CreateSFMap() && vm->RenderFSBuffer() && vm->Display();
  if (!drawn) {
    PrintMessage("ERROR: Could not redraw");
    return 0;
  }
  return 1;
}

int CGame::HideVM() {
  if (CMDisplay* vm = displays.viewMap) {
    vm->DetachOL();
    vm->Blank();
  }
  return SetMapUIMode();
}

int CGame::VMSetAltDisplay() {
  CMDisplay* vm = displays.viewMap;
  if (!vm || displays.vmAltServes != displays.displayType) return 1;
  int x = 0, y = 0, w = 0, h = 0;
  vm->GetScreenPos(&x, &y);
  vm->GetViewSize(&w, &h);
  const int newX = displays.vmAltX, newY = displays.vmAltY;
  const int newW = displays.vmAltViewW, newH = displays.vmAltViewH;
  displays.vmAltX = static_cast<std::int16_t>(x);
  displays.vmAltY = static_cast<std::int16_t>(y);
  displays.vmAltViewW = static_cast<std::int16_t>(w);
  displays.vmAltViewH = static_cast<std::int16_t>(h);
  displays.vmAltServes = displays.displayType == kDisplayFirstPerson ? kDisplayOverhead : kDisplayFirstPerson;
  if (!vm->SetScreen(newX, newY, newW, newH, 0)) {
    PrintMessage("ERROR (VMSetAltDisplay): Reinit failed");
    return 0;
  }
  return 1;
}
