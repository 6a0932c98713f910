// The game object's lines of sight: between two positions of the current map (across its
// wrapping edges) and between two cells of the overhead view.
#include "display/map_display.h"
#include "display/tile.h"
#include "game/game.h"
#include "game/sight_line.h"

int CGame::CheckLOS(int* result, int x1, int y1, int x2, int y2) {
  if (!result) return 1;
  *result = 1;
  if (x1 == x2 && y1 == y2) return 1;
  if (!world.Cells() || world.Width() <= 0 || world.Height() <= 0) {
    *result = 2;  // nothing to see across
    return 1;
  }
  CSightLine line;
  line.SetMapGrid(world.map.get(), world.Width(), world.Height());
  const int n = line.Start(x1, y1, x2, y2);
  for (int step = 1; step < n; ++step) {
    line.Step();
    int x = 0, y = 0;
    // The cell read is the one the position rounds to, so that is what must lie on the map.
    if (!line.Cell(&x, &y) || GetTileViewType(world.Cells()[y * world.Width() + x]) == kViewBlocked) {
      *result = 2;
      return 1;
    }
  }
  return 1;
}

int CGame::CheckScreenLOS(int* result, int col1, int row1, int col2, int row2) {
  if (!result) return 1;
  // Callers start from the party's cell: the same cell is clear.
  *result = 1;
  CMDisplay* d = displays.overhead;
  int viewW = 0, viewH = 0;
  if (d) d->GetViewSize(&viewW, &viewH);
  const auto inView = [&](int col, int row) { return col >= 0 && row >= 0 && col < viewW && row < viewH; };
  if (!inView(col1, row1) || !inView(col2, row2)) {
    *result = 2;
    return 1;
  }
  CSightLine line;
  line.SetGrid(viewW, viewH, false, false, false, false);
  const int n = line.Start(col1, row1, col2, row2);
  for (int step = 1; step < n; ++step) {
    line.Step();
    int col = 0, row = 0;
    if (!line.Cell(&col, &row)) break;  // cannot happen between two cells of the view
    const CTile* tile = d->GetCellTile(col, row);
    if (tile && tile->view == kViewBlocked) {
      *result = 2;
      return 1;
    }
  }
  return 1;
}
