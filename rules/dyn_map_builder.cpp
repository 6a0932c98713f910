// CDynMapBuilder: the floor, the centre, the four sides seen from the party's facing, and the
// passage rule.
#include "rules/dyn_map_builder.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "data/map_border.h"
#include "data/map_data.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "rules/dyn_map_defs.h"
#include "rules/zm_side_pos.h"

namespace {

// Turns the world tile under an encounter and its four neighbours into a small map whose side 0 is
// the direction faced. Init must succeed first, since Build works from the table, world and sizes
// it stores; PlaceParty and TakeMap then act on the map Build made. Build writes in layers, floor,
// corners, centre, sides and last the passage walls, so a later layer covers an earlier one.
// cells_ is a raw pointer into the cells of map_, so both change together.
constexpr int kTileSize = 2;
constexpr int kNoEntry = -1;  // a side whose world neighbour has no entry

// World steps north, east, south, west.
constexpr int kStepX[4] = {0, 1, 0, -1};
constexpr int kStepY[4] = {-1, 0, 1, 0};

// The remainder keeps the sign of v, so n is added and the remainder taken again: with n = 10, -1
// gives -1, then 9, and 12 gives 2, then 12, then 2.
int WrapIndex(int v, int n) { return ((v % n) + n) % n; }

// The edge region of a position outside a map of w x h.
MapEdge EdgeOf(int x, int y, int w, int h) {
  if (y < 0) return x < 0 ? kEdgeNW : x >= w ? kEdgeNE : kEdgeN;
  if (y >= h) return x < 0 ? kEdgeSW : x >= w ? kEdgeSE : kEdgeS;
  // Reached only with y inside the map, so x alone decides. A position inside the map would come
  // out as east; callers must rule that out first.
  return x < 0 ? kEdgeW : kEdgeE;
}

// kDynPassage counts as a door here, as do 0 and unnamed values, so a neighbour that is a passage
// gets a wall with its tile in the middle.
bool IsDoorType(int type) {
  return type != kNoEntry && type != kDynCentreTile && type != kDynCentreBlock && type != kDynOpen;
}

}  // namespace

// Nothing is stored until every check has passed, so a failed call leaves an earlier setup as it
// was. The least size of 3 leaves a cell between the corners for FillStrip to fill.
int CDynMapBuilder::Init(const CGMapData* mapData, const CDynMapDefs* table, int set, const CMap* worldMap) {
  if (!table || !worldMap || !worldMap->cells) return 0;
  int w = 0, h = 0, cellSize = 0;
  if (!worldMap->cells->GetSize(&w, &h, &cellSize) || cellSize != kTileSize) return 0;
  if (table->width < 3 || table->height < 3 || table->width > kMaxBuiltMapSide ||
      table->height > kMaxBuiltMapSide) {
    PrintMessage("ERROR (CDynMapBuilder::Init): Map size %d x %d outside 3-%d", table->width, table->height,
                 kMaxBuiltMapSide);
    return 0;
  }
  table_ = table;
  world_ = worldMap;
  dataSet = set;
  width_ = table->width;
  height_ = table->height;
  floor = mapData && mapData->zmFloor ? mapData->zmFloor : table->floor;
  wall = mapData && mapData->zmWall ? mapData->zmWall : table->wall;
  return 1;
}

// On failure the result has null data, which WorldTile turns into tile 0. Build calls this once
// and shares the result among its five look-ups.
CDynMapBuilder::WorldCells CDynMapBuilder::ReadWorld() const {
  WorldCells world;
  int cellSize = 0;
  std::uint8_t* data = nullptr;
  if (!world_ || !world_->cells || !world_->cells->GetSize(&world.width, &world.height, &cellSize) ||
      cellSize != kTileSize || !world_->cells->GetDataOut(&data))
    return WorldCells{};
  world.data = data;
  return world;
}

std::uint16_t CDynMapBuilder::GetWorldTile(int x, int y) const { return WorldTile(ReadWorld(), x, y); }

std::uint16_t CDynMapBuilder::WorldTile(const WorldCells& world, int x, int y) const {
  const int w = world.width, h = world.height;
  if (!world.data || w < 1 || h < 1) return 0;
  if (x < 0 || y < 0 || x >= w || y >= h) {
    // world.data is set only when world_ is not null, so world_ needs no check here.
    const CMapBorder* border = world_->borders[EdgeOf(x, y, w, h)];
    if (!border) return 0;
    switch (border->edgeType) {
      case kEdgeFill: return border->fillTile;
      // Wrap and echo move the position inside and fall through to the normal read: in a map 10
      // wide, x = -1 reads column 9 when wrapping and column 0 when echoing.
      case kEdgeWrap: x = WrapIndex(x, w); y = WrapIndex(y, h); break;
      case kEdgeEcho: x = std::clamp(x, 0, w - 1); y = std::clamp(y, 0, h - 1); break;
      default: return 0;
    }
  }
  std::uint16_t tile = 0;
  // The cells are bytes, so the tile is copied out rather than read through a cast pointer. With w
  // = 10, position (3, 2) starts at byte (20 + 3) * 2 = 46.
  std::memcpy(&tile, world.data + (static_cast<std::size_t>(y) * w + x) * kTileSize, kTileSize);
  return tile;
}

void CDynMapBuilder::Put(int x, int y, std::uint16_t tile) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) cells_[static_cast<std::size_t>(y) * width_ + x] = tile;
}

// The side's row or column without the corners.
void CDynMapBuilder::FillStrip(int side, std::uint16_t tile) {
  if (side == 0 || side == 2) {
    const int y = side == 0 ? 0 : height_ - 1;
    map_->cells->FillBox(&tile, 1, y, width_ - 2, y);
    return;
  }
  const std::size_t stride = static_cast<std::size_t>(width_);
  // Starts in row 1 and steps a whole row at a time. On a 5 x 4 map side 1 starts at index 5 + 4 =
  // 9 and then fills 14, leaving the corners 4 and 19 alone.
  std::uint16_t* cell = cells_ + stride + (side == 1 ? width_ - 1 : 0);
  for (int y = 1; y < height_ - 1; ++y, cell += stride) *cell = tile;
}

namespace {

// The middle cell of a side's strip.
void StripMiddle(int side, int w, int h, int* x, int* y) {
  *x = side == 1 ? w - 1 : side == 3 ? 0 : w / 2;
  *y = side == 0 ? 0 : side == 2 ? h - 1 : h / 2;
}

}  // namespace

// The new map replaces map_ only once its cells exist, so a build that fails keeps the previous
// map and its blockedSides.
int CDynMapBuilder::Build(int x, int y, int facing) {
  if (!table_ || facing < 0 || facing > 3) return 0;
  std::unique_ptr<CMap> map(new (std::nothrow) CMap);
  CBArray* array = map ? map->CreateArray() : nullptr;
  std::uint8_t* data = nullptr;
  if (!array || !array->Create(width_, height_, kTileSize) || !array->GetDataOut(&data) || !data) return 0;
  map_ = std::move(map);
  cells_ = reinterpret_cast<std::uint16_t*>(data);
  blockedSides = 0;

  const WorldCells world = ReadWorld();
  const CDynMapEntry* centre = FindDynMapEntry(table_, WorldTile(world, x, y));
  const std::uint16_t centreFloor = centre && centre->floor ? centre->floor : floor;
  // Runs of cells go through the array's own fills, whose loops the fuzz tree leaves untraced.
  array->FillBox(&centreFloor, 0, 0, width_ - 1, height_ - 1);
  for (int cy : {0, height_ - 1})
    for (int cx : {0, width_ - 1}) Put(cx, cy, wall);

  const int midX = width_ / 2, midY = height_ / 2;
  if (centre && centre->drawType == kDynCentreTile) {
    Put(midX, midY, centre->drawnTile);
  } else if (centre && centre->drawType == kDynCentreBlock) {
    // The block reaches m cells each way from the middle and is cut at the map's edges: on a 7 x 7
    // map, m = 1 fills columns and rows 2 to 4.
    const int m = centre->param;
    const int x2 = std::min(width_ - 1, midX + m), y2 = std::min(height_ - 1, midY + m);
    array->FillBox(&centre->drawnTile, std::max(0, midX - m), std::max(0, midY - m), x2, y2);
  }

  int sideType[kZMSideCount];
  int doorSides = 0;
  for (int side = 0; side < kZMSideCount; ++side) {
    // Sides run clockwise from the facing: facing east (1), side 0 looks east, side 1 south, side
    // 2 west and side 3 north.
    const int dir = (facing + side) % 4;
    const CDynMapEntry* entry = FindDynMapEntry(table_, WorldTile(world, x + kStepX[dir], y + kStepY[dir]));
    sideType[side] = entry ? entry->drawType : kNoEntry;
    int sx = 0, sy = 0;
    StripMiddle(side, width_, height_, &sx, &sy);
    if (IsDoorType(sideType[side])) {
      FillStrip(side, wall);
      // Must follow the strip, which would wall over the middle cell. entry cannot be null here,
      // because kNoEntry is not a door type.
      Put(sx, sy, entry->drawnTile);
      ++doorSides;
      continue;
    }
    const std::uint16_t sideFloor = entry && entry->floor ? entry->floor : floor;
    if (sideFloor != centreFloor) FillStrip(side, sideFloor);
  }

  if (!centre || centre->drawType != kDynPassage) return 1;
  // Two doors facing each other, and no other, get a wall between them with the passage tile at
  // its centre. On a 7 x 7 map this fills columns 1 to 5 of row 3. Both door sides are then
  // flagged as blocked.
  if (doorSides == 2 && sideType[1] == kDynDoor && sideType[3] == kDynDoor) {
    array->FillBox(&wall, 1, midY, width_ - 2, midY);
    Put(midX, midY, centre->drawnTile);
    blockedSides |= kDynBlockedSide1 | kDynBlockedSide3;
  } else if (doorSides == 2 && sideType[0] == kDynDoor && sideType[2] == kDynDoor) {
    for (int py = 1; py < height_ - 1; ++py) Put(midX, py, wall);
    Put(midX, midY, centre->drawnTile);
    blockedSides |= kDynBlockedSide0 | kDynBlockedSide2;
  } else {
    for (int side = 0; side < kZMSideCount; ++side) {
      const int type = sideType[side];
      // In the remaining cases the passage tile goes on each side that is neither a door nor
      // kDynOpen, in the middle of a new wall.
      if (type != kNoEntry && type != kDynCentreTile && type != kDynCentreBlock) continue;
      int sx = 0, sy = 0;
      StripMiddle(side, width_, height_, &sx, &sy);
      FillStrip(side, wall);
      Put(sx, sy, centre->drawnTile);
    }
  }
  return 1;
}

int CDynMapBuilder::PlaceParty(int side) {
  int x = 0, y = 0;
  if (!map_ || !ZMSidePos(&x, &y, width_, height_, side)) return 0;
  auto* border = new (std::nothrow) CMapBorder;
  if (!border) return 0;
  border->action = kBorderActionExit;
  map_->SetAllBorders(border);
  map_->startX = static_cast<std::int16_t>(x);
  map_->startY = static_cast<std::int16_t>(y);
  return 1;
}

// After this PlaceParty fails until the next Build, but blockedSides stays, so CheckBlocked still
// answers for the map handed over.
CMap* CDynMapBuilder::TakeMap() {
  cells_ = nullptr;
  return map_.release();
}

int CheckBlocked(const CDynMapBuilder* builder, int side) {
  if (side < 0 || side >= kZMSideCount) {
    PrintMessage("ERROR (CheckBlocked): Invalid position %d", side);
    return 0;
  }
  return builder && (builder->blockedSides >> side) & 1 ? 1 : 0;
}
