// The view map's keys on the game object: scrolling its focus a cell at a time and centring
// it on the map.
#include "display/map_display.h"
#include "game/game.h"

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
