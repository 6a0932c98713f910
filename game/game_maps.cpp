// The game object's map switching: making a map current from its files (or the memory
// buffer), installing it, and switching the active display for the map's display type.
#include <cstdint>
#include <string>

#include "data/map.h"
#include "data/pc.h"
#include "data/map_set_loader.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "game/map_buffer.h"

int CGame::LoadMap(std::uint16_t mapId) {
  if (mapId == 0) return 0;
  int slot = 0;
  if (world.memoryBuffers && world.memoryBuffers->FindPos(static_cast<std::int16_t>(mapId), &slot)) {
    DebugMessage("Loading from memory buffer map %d", mapId);
    CGMapBuffer* record = world.memoryBuffers->GetAt(slot);
    if (!RestoreBufferedMap(record)) return 0;
    world.memoryBuffers->RemoveAt(slot);
    delete record;  // it gave everything it held to the game
    world.mapFlags = static_cast<std::uint8_t>(world.mapFlags | kMapFlagFromBuffer);
    return 1;
  }
  if (!LoadMapFile(mapId) || !InitMapData()) return 0;
  world.mapFlags = static_cast<std::uint8_t>(world.mapFlags & ~kMapFlagFromBuffer);
  return 1;
}

int CGame::LoadMapFile(std::uint16_t mapId) {
  DebugMessage("Loading map %d", mapId);
  CMap* map = nullptr;
  if (!LoadCreateMapMS(&map, dataSet, mapId)) {
    // The map set's own loader is silent about a missing file; here no map can come without it.
    const std::string mapSet = MapSetPath(dataSet);
    if (!FileExists(mapSet.c_str()))
      PrintMessage("ERROR (CGame::LoadMapFile): Could not open file: %s", ShownPath(mapSet.c_str()).c_str());
    return 0;
  }
  if (!SetMap(map)) {
    delete map;
    return 0;
  }
  return 1;
}

int CGame::SetMap(CMap* map) {
  if (!map || !map->cells || !SetDisplayType(map->displayMode)) return 0;
  SetMapOnDisplay(map);
  TakeMap(map);
  return 1;
}

void CGame::TakeMap(CMap* map) {
  if (map->startX < 0) map->startX = 0;
  if (map->startY < 0) map->startY = 0;
  if (world.map.get() != map) world.map.reset(map);
  world.partyX = map->startX;
  world.partyY = map->startY;
  if (map->startFacing != 255)
    world.facing = map->startFacing;
  else if (displays.displayType != kDisplayFirstPerson)
    world.facing = 0;
}

int CGame::SetDisplayType(int mode) {
  const std::uint8_t type = mode == 2 ? kDisplayFirstPerson : kDisplayOverhead;
  if (type == displays.displayType) return 1;
  BlankDisplay();
  displays.displayType = type;
  SetMapUIMode();
  const bool onFoot = !turn.currentPC || !turn.currentPC->vehicle;
  if (type == kDisplayFirstPerson) {
    if (!displays.firstPerson) {
      PrintMessage("ERROR: FP map display undefined");
      return 0;
    }
    turn.aiDiagonalInForce = 0;
    if (onFoot) sound.stepSound = 0;
    // The overhead map goes (freed unless kept in memory); the display gets the next one it shows.
    if (displays.overhead) displays.overhead->DropMap();
  } else {
    if (!displays.overhead) {
      PrintMessage("ERROR: OH map display undefined");
      return 0;
    }
    turn.aiDiagonalInForce = settings.aiDiagonal;
    if (onFoot) sound.stepSound = 2;
  }
  if (displays.viewMap && displays.vmTileSet && displays.vmaTileSet && settings.vmType != 1 &&
      settings.vmType != 2) {
    if (displays.vmaFrameSet) VMSetAltDisplay();
    const bool set = type == kDisplayFirstPerson
                         ? displays.viewMap->SetSets(displays.vmaTileSet, displays.vmaFrameSet)
                         : displays.viewMap->SetSets(displays.vmTileSet, displays.vmFrameSet);
    if (!set) PrintMessage("ERROR: Could not set view map tileset");
  }
  return 1;
}
