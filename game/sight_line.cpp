// CSightLine: the grid of a map, by the edge types of its borders.
#include "game/sight_line.h"

#include "data/map.h"
#include "data/map_border.h"

namespace {

bool EdgeWraps(const CMap* map, int edge) {
  const CMapBorder* border = map ? map->borders[edge] : nullptr;
  return border && border->edgeType == kEdgeWrap;
}

}  // namespace

void CSightLine::SetMapGrid(const CMap* map, int width, int height) {
  SetGrid(width, height, EdgeWraps(map, kEdgeN), EdgeWraps(map, kEdgeE), EdgeWraps(map, kEdgeS),
          EdgeWraps(map, kEdgeW));
}
