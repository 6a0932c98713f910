// CMDisplay: what the view shows beyond the map's edges (FILL, WRAP, ECHO borders) and the
// placing of map positions in the view across wrapping edges.
#include "data/map.h"
#include "data/map_border.h"
#include "display/map_display.h"

namespace {

int WrapIndex(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

std::uint16_t CMDisplay::GetBorderTile(int mapX, int mapY, const CMapBorder* border, int side) const {
  if (!border || !cells_ || mapW_ <= 0 || mapH_ <= 0) return 0;
  switch (border->edgeType) {
    case kEdgeFill:
      return border->fillTile;
    case kEdgeWrap:
      return MapTileAt(WrapIndex(mapX, mapW_), WrapIndex(mapY, mapH_));
    case kEdgeEcho:
      // The nearest edge cell of the map itself; objects on the overlay are not echoed.
      switch (side) {
        case kSideN: return mapX >= 0 && mapX < mapW_ ? cells_[mapX] : 0;
        case kSideS: return mapX >= 0 && mapX < mapW_ ? cells_[(mapH_ - 1) * mapW_ + mapX] : 0;
        case kSideE: return mapY >= 0 && mapY < mapH_ ? cells_[mapY * mapW_ + mapW_ - 1] : 0;
        case kSideW: return mapY >= 0 && mapY < mapH_ ? cells_[mapY * mapW_] : 0;
        default: return 0;
      }
    default:
      return 0;
  }
}

bool CMDisplay::EdgeWraps(int edge) const {
  const CMapBorder* border = map_ ? map_->borders[edge] : nullptr;
  return border && border->edgeType == kEdgeWrap;
}

int CMDisplay::MapToScreen(int* col, int* row, int mapX, int mapY) const {
  int c = mapX - focusX_ + centreX_;
  int r = mapY - focusY_ + centreY_;
  if (c < 0 && EdgeWraps(kEdgeW)) c += mapW_;
  else if (c >= viewW_ && EdgeWraps(kEdgeE)) c -= mapW_;
  if (r < 0 && EdgeWraps(kEdgeN)) r += mapH_;
  else if (r >= viewH_ && EdgeWraps(kEdgeS)) r -= mapH_;
  if (!InView(c, r)) return 0;
  if (col) *col = c;
  if (row) *row = r;
  return 1;
}
