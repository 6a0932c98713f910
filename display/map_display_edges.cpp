// What a map display shows beyond the map's edges (FILL, WRAP, ECHO borders), and CMDisplay's
// placing of map positions in the view across wrapping edges.
#include "data/map.h"
#include "data/map_border.h"
#include "display/map_display.h"

namespace {

// Needs n above 0. For n = 50, -1 gives 49 and 120 gives 20; any distance beyond the edge is
// folded back, not just one map width.
int WrapIndex(int v, int n) { return ((v % n) + n) % n; }

}  // namespace

BorderCell GetBorderCell(const CMapBorder* border, int side, int mapX, int mapY, int mapW, int mapH) {
  BorderCell cell;
  // The size test also keeps WrapIndex from dividing by zero.
  if (!border || mapW <= 0 || mapH <= 0) return cell;
  switch (border->edgeType) {
    case kEdgeFill:
      cell.source = BorderSource::kFill;
      cell.fillTile = border->fillTile;
      return cell;
    case kEdgeWrap:
      cell.source = BorderSource::kWrapped;
      cell.x = WrapIndex(mapX, mapW);
      cell.y = WrapIndex(mapY, mapH);
      return cell;
    case kEdgeEcho:
      switch (side) {
        case kSideN: cell.x = mapX, cell.y = 0; break;
        case kSideS: cell.x = mapX, cell.y = mapH - 1; break;
        case kSideE: cell.x = mapW - 1, cell.y = mapY; break;
        case kSideW: cell.x = 0, cell.y = mapY; break;
        default: return cell;  // the corners echo nothing
      }
      // A straight side fixes one coordinate and passes the other through, so a position that does
      // not fit its side could miss the map; it then shows nothing.
      if (cell.x >= 0 && cell.x < mapW && cell.y >= 0 && cell.y < mapH) cell.source = BorderSource::kEchoed;
      return cell;
    default:
      return cell;
  }
}

std::uint16_t CMDisplay::GetBorderTile(int mapX, int mapY, const CMapBorder* border, int side) const {
  if (!cells_) return 0;
  const BorderCell cell = GetBorderCell(border, side, mapX, mapY, mapW_, mapH_);
  switch (cell.source) {
    case BorderSource::kFill: return cell.fillTile;
    case BorderSource::kWrapped: return MapTileAt(cell.x, cell.y);
    // Read from the map itself, not through MapTileAt, so overlay tiles are left out of an echo
    // but do appear across a wrapped edge.
    case BorderSource::kEchoed: return cells_[cell.y * mapW_ + cell.x];
    default: return 0;
  }
}

// False without a map or border. edge indexes the map's borders unchecked.
bool CMDisplay::EdgeWraps(int edge) const {
  const CMapBorder* border = map_ ? map_->borders[edge] : nullptr;
  return border && border->edgeType == kEdgeWrap;
}

// Shifts a position outside the view by one map size at most. With map width 50, focus 2, centre
// 7, a view of 15 and a wrapping east edge, map column 48 gives 53, then 3. The outputs are
// written only on success.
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
