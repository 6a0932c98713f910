// The game object's look-up of what a tile ID stands for, in the tile set of the display
// type of the current map.
#include "display/tile.h"
#include "display/tile_set.h"
#include "display/vtile.h"
#include "display/vtile_set.h"
#include "game/game.h"
#include "game/tile_info.h"

int CGame::GetTileInfo(std::uint16_t tile, CTileInfo* info) {
  InitTileInfo(info);
  if (displays.displayType == kDisplayFirstPerson) {
    const CVTile* found = displays.fpTileSet ? displays.fpTileSet->GetByID(tile) : nullptr;
    if (!found) return 0;
    if (info) {
      info->name = found->GetName();
      info->view = found->view;
      info->terrain = found->terrain;
      info->group = found->group;
    }
    return 1;
  }
  // The tile itself, never the set's default tile for unknown IDs.
  int index = 0;
  if (!displays.ohTileSet || !displays.ohTileSet->FindIndex(tile, &index)) return 0;
  const CTile* found = displays.ohTileSet->GetAt(index);
  if (!found) return 0;
  if (info) {
    info->name = found->name;
    info->view = found->view;
    info->terrain = found->terrain;
    info->group = found->group;
  }
  return 1;
}

const char* CGame::GetTileName(std::uint16_t tile) {
  CTileInfo info;
  return GetTileInfo(tile, &info) ? info.name : nullptr;
}

int CGame::GetTileTerrain(std::uint16_t tile) {
  CTileInfo info;
  return GetTileInfo(tile, &info) ? info.terrain : 0;
}

int CGame::GetTileGroup(std::uint16_t tile) {
  CTileInfo info;
  return GetTileInfo(tile, &info) ? info.group : 0;
}

int CGame::GetTileViewType(std::uint16_t tile) {
  CTileInfo info;
  return GetTileInfo(tile, &info) ? info.view : 0;
}
