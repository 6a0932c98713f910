// The game object's missile: a mark flying cell by cell over the overhead view.
#include "display/map_display.h"
#include "display/tile_overlay.h"
#include "framework/shell.h"
#include "game/game.h"
#include "game/sight_line.h"

namespace {

constexpr unsigned kMissileStepMs = 100;

}  // namespace

int CGame::AnimateMissile(int x1, int y1, int x2, int y2, int style) {
  CMDisplay* d = ActiveMap();
  if (!d || !displays.displayOn || (x1 == x2 && y1 == y2)) return 1;
  if (style == 0) style = kOverlayCross;
  if (displays.redrawNeeded && !RedrawAll()) return 0;
  CTileOverlay mark;  // released on every way out
  if (!mark.Attach(d)) return 0;
  CSightLine line;
  line.SetMapGrid(world.map.get(), world.Width(), world.Height());
  const int steps = line.Start(x1, y1, x2, y2);
  for (int step = 0; step <= steps && !AIsQuitting(); ++step) {
    if (step > 0) line.Step();
    int x = 0, y = 0, col = 0, row = 0;
    if (!line.Cell(&x, &y)) break;  // out over an edge that does not wrap
    if (!d->MapToScreen(&col, &row, x, y)) continue;
    if (!mark.Draw(col, row, style, nullptr)) return 0;
    ASleep(kMissileStepMs);
  }
  return mark.Release();
}
