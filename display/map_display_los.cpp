// CMDisplay: line-of-sight blanking. Eight sweeps out from the viewer's cell; the first
// blocking cell a sweep meets hides the rectangle of the view beyond it.
#include "display/map_display.h"
#include "display/tile.h"

void CMDisplay::BlankRect(int col1, int row1, int col2, int row2) {
  for (int row = row1; row <= row2; ++row)
    for (int col = col1; col <= col2; ++col) {
      const int i = CellIndex(col, row);
      tiles_[i] = 0;
      tileRecs_[i] = nullptr;
      frames_[i] = blankPixels_;
    }
}

// Visits the rectangle from (x1, y1) to (x2, y2), rows first, moving by (dirX, dirY) away
// from the viewer. A sweep whose cells do not lie that way inside the view (small views,
// a viewer at the edge) is skipped, so no sweep leaves the screen maps or turns back.
// Scanning outwards and stopping at the first blocking cell means a wall next to the viewer
// hides everything behind it; the viewer's own row or column is never in the rectangle.
void CMDisplay::LOSSweep(int x1, int y1, int x2, int y2, int dirX, int dirY) {
  if (!InView(x1, y1) || !InView(x2, y2)) return;
  if (dirX == 0 ? x1 != x2 : (x2 - x1) * dirX < 0) return;
  if (dirY == 0 ? y1 != y2 : (y2 - y1) * dirY < 0) return;
  for (int row = y1;; row += dirY) {
    for (int col = x1;; col += dirX) {
      const CTile* tile = tileRecs_[CellIndex(col, row)];
      if (tile && tile->view == kViewBlocked) {
        int left = 0, right = viewW_ - 1, top = 0, bottom = viewH_ - 1;
        if (dirX > 0) left = col + 1;
        if (dirX < 0) right = col - 1;
        if (dirY > 0) top = row + 1;
        if (dirY < 0) bottom = row - 1;
        BlankRect(left, top, right, bottom);
        return;
      }
      if (col == x2) break;
    }
    if (row == y2) break;
  }
}

int CMDisplay::ApplyLOS() {
  if (!tiles_ || !blankPixels_) return 0;
  const int cx = centreX_, cy = centreY_, right = viewW_ - 2, bottom = viewH_ - 2;
  LOSSweep(cx, cy - 1, cx, 1, 0, -1);
  LOSSweep(cx + 1, cy - 1, right, 1, 1, -1);
  LOSSweep(cx + 1, cy, right, cy, 1, 0);
  LOSSweep(cx + 1, cy + 1, right, bottom, 1, 1);
  LOSSweep(cx, cy + 1, cx, bottom, 0, 1);
  LOSSweep(cx - 1, cy + 1, 1, bottom, -1, 1);
  LOSSweep(cx - 1, cy, 1, cy, -1, 0);
  LOSSweep(cx - 1, cy - 1, 1, 1, -1, -1);
  return 1;
}

int CMDisplay::ApplyLOSFrom(int a, int b) {
  if (!tiles_ || !blankPixels_ || !InView(a, b)) return 0;
  const int lastCol = viewW_ - 1, lastRow = viewH_ - 1;
  const bool north = b > 1, south = b < viewH_ - 2;
  if (north) LOSSweep(a, b - 1, a, 0, 0, -1);
  if (a < viewW_ - 2) {
    if (north) LOSSweep(a + 1, b - 1, lastCol, 0, 1, -1);
    LOSSweep(a + 1, b, lastCol, b, 1, 0);
    if (south) LOSSweep(a + 1, b + 1, lastCol, lastRow, 1, 1);
  }
  if (south) LOSSweep(a, b + 1, a, lastRow, 0, 1);
  if (a > 1) {
    if (south) LOSSweep(a - 1, b + 1, 0, lastRow, -1, 1);
    LOSSweep(a - 1, b, 0, b, -1, 0);
    if (north) LOSSweep(a - 1, b - 1, 0, 0, -1, -1);
  }
  return 1;
}
