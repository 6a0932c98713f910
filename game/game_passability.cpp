// The game object's passability rule: whether a mover of a movement capability may enter a
// terrain, a tile, the top object of a cell, a position trigger's cell, and the first
// passable neighbour of a position.
#include "framework/data_buffer.h"
#include "data/trigger.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/qmap.h"
#include "game/tile_info.h"

namespace {

// Terrain numbers.
constexpr int kTerrainNone = 0;
constexpr int kTerrainBlocked = 1;
constexpr int kTerrainUnblocked = 2;
constexpr int kTerrainAll = 3;
constexpr int kTerrainEmpty = 4;
constexpr int kTerrainClassFirst = 1000;

}  // namespace

int CGame::IsTerrainBlocked(int terrain, int capability) {
  if (capability == kTerrainNone || capability == kTerrainBlocked) return 1;
  if (capability == kTerrainAll) return 0;
  if (terrain == kTerrainNone || terrain == kTerrainUnblocked) return 0;
  if (terrain == kTerrainBlocked) return 1;
  if (capability == kTerrainUnblocked) return 0;
  if (capability >= kTerrainClassFirst && scenario.terrainGroups) {
    // A terrain class: the terrains its mover may enter.
    const CDataBuffer* group = scenario.terrainGroups->Get(static_cast<std::int16_t>(capability));
    if (!group || group->count <= 0 || !group->data) return 1;
    const auto* values = static_cast<const std::uint16_t*>(group->data);
    for (int i = 0; i < group->count; ++i)
      if (values[i] == static_cast<std::uint16_t>(terrain)) return 0;
    return 1;
  }
  return terrain == capability ? 0 : 1;
}

int CGame::IsTileBlocked(int x, int y, int capability, int* terrain) {
  if (terrain) *terrain = 0;
  if (x < 0 || y < 0 || x >= world.Width() || y >= world.Height() || !world.Cells()) return 1;
  const std::uint16_t tile = world.Cells()[y * world.Width() + x];
  if (tile == 0) return displays.displayType == kDisplayFirstPerson || capability == kTerrainAll ? 0 : 1;
  CTileInfo info;
  if (!GetTileInfo(tile, &info)) return 1;  // a tile the set does not know
  if (terrain) *terrain = info.terrain;
  return IsTerrainBlocked(info.terrain, capability);
}

int CGame::IsQMapObjectBlocking(int* empty, int x, int y, int capability, int creaturesBlock, int* terrain) {
  if (terrain) *terrain = 0;
  const CQMapEntry* top = world.qmap ? world.qmap->GetHead(x, y, 0) : nullptr;
  if (empty) *empty = top ? 0 : 1;
  if (!top) return 0;
  if (capability == kTerrainEmpty) return 1;
  if (creaturesBlock && top->kind == kQMapCreature) return 1;
  std::uint16_t tile = 0;
  GetObjectTile(&tile, top->kind, top->index);
  if (tile == 0) return 0;
  const int objectTerrain = GetTileTerrain(tile);
  if (terrain) *terrain = objectTerrain;
  return IsTerrainBlocked(objectTerrain, capability);
}

int CGame::IsPosBlocked(int capability, int x, int y) {
  if (x < 0 || y < 0 || x >= world.Width() || y >= world.Height()) return 1;
  int empty = 1;
  if (IsQMapObjectBlocking(&empty, x, y, capability, 0, nullptr)) return 1;
  // An object that lets the mover pass frees the cell whatever lies below (a bridge or a
  // road over water).
  return empty ? IsTileBlocked(x, y, capability, nullptr) : 0;
}

int CGame::IsTriggerTileBlocking(int x, int y, int capability) {
  if (!world.qmap || !world.triggers) return 0;
  const std::uint16_t id = world.qmap->GetTrigger(x, y);
  const CGTrigger* trigger = id ? world.triggers->Get(static_cast<std::int16_t>(id)) : nullptr;
  return trigger ? IsTerrainBlocked(trigger->terrain, capability) : 0;
}

int CGame::FindAdjacentPassable(int x, int y, int capability, std::uint16_t* tile, int* terrain) {
  static const int kSteps[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  for (const auto& step : kSteps) {
    int nx = x + step[0], ny = y + step[1];
    std::uint16_t found = 0;
    GetTileLinked(&nx, &ny, &found);
    if (found == 0) continue;
    const int t = GetTileTerrain(found);
    if (IsTerrainBlocked(t, capability)) continue;
    if (tile) *tile = found;
    if (terrain) *terrain = t;
    return 1;
  }
  return 0;
}
