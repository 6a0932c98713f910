// The game object's leaving of a map (the save it asks for, the buffers that keep it) and the
// move of the party to a position on this map or another.
#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_file_saver.h"
#include "data/map_set_loader.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "rules/enc_table.h"

namespace {

// What leaving asks for: buffering mode 0 saves and buffers, 1 only saves, 2 does both; a
// location that buffers its own cells skips the save.
struct LeaveSteps {
  bool save = true;
  bool buffer = true;
};
LeaveSteps StepsOfLeaving(const CGMapData& data, std::uint8_t skipGroupCheck) {
  LeaveSteps steps;
  if (data.cellBuffering) {
    if (skipGroupCheck)
      steps.save = false;
    else
      steps.buffer = data.cellBuffering == 2;
  }
  return steps;
}

}  // namespace

int CGame::LeaveMap(int forceSave) {
  const CGMapData* data = world.mapData.get();
  if (!data) return 1;
  const LeaveSteps steps = StepsOfLeaving(*data, world.skipGroupCheck);
  if ((forceSave || steps.save) && data->saveAllowed && !SaveGame()) {
    PrintMessage("ERROR: Failed to save game");
    return 0;
  }
  if (steps.buffer) {
    // The file buffer first: the memory buffer takes the lists away.
    WriteGroupBuffer();
    MemoryBufferMap();
  }
  return 1;
}

int CGame::SaveForLeaving() {
  const CGMapData* data = world.mapData.get();
  if (!data) return 1;
  const LeaveSteps steps = StepsOfLeaving(*data, world.skipGroupCheck);
  if (steps.save && data->saveAllowed && !SaveGame()) return 0;
  if (steps.buffer) WriteGroupBuffer();
  return 1;
}

int CGame::MapLoads(std::uint16_t mapId, int* width, int* height) const {
  const auto sized = [width, height](const CMap* map) {
    if (width) *width = map ? map->Width() : 0;
    if (height) *height = map ? map->Height() : 0;
    return 1;
  };
  int slot = 0;
  if (!mapId || (world.map && world.map->mapId == mapId)) return sized(world.map.get());
  if (world.memoryBuffers && world.memoryBuffers->FindPos(static_cast<std::int16_t>(mapId), &slot)) {
    const CGMapBuffer* kept = world.memoryBuffers->GetAt(slot);
    return sized(kept ? kept->map.get() : nullptr);
  }
  CMap* map = nullptr;
  if (!LoadCreateMapMS(&map, dataSet, mapId)) {
    PrintMessage("ERROR (MoveToMapPos): Could not load map %d", mapId);
    return 0;
  }
  const bool usable = map->cells != nullptr;
  sized(map);
  delete map;
  if (!usable) PrintMessage("ERROR (MoveToMapPos): Could not load map %d", mapId);
  return usable ? 1 : 0;
}

int CGame::SaveMapState() {
  CGMapData* data = world.mapData.get();
  if (!data || !world.map) return 0;
  if (world.encounters) data->encCount = world.encounters->GetCount();
  data->creatureTurn = turn.interruptedCreature;
  if (turn.currentWind) data->wind = turn.currentWind;
  const std::string name = "map" + std::to_string(world.map->mapId) + ".dat";
  if (!SaveMapFile(SaveFilePath(name.c_str()).c_str(), data, world.creatures.get(), world.vehicles.get(),
                   world.items.get()))
    return 0;
  return SaveCreaturePCData();
}

int CGame::ArmItemSecurityCheck() {
  const CGMapData* data = world.mapData.get();
  if (!data || !(data->flags & kMapDataNoExitMapIsc)) world.itemSecurityArmed = 1;
  return 1;
}

int CGame::LeaveMapArmingSecurity(int forceSave) {
  // The check is armed by the game data of the map being left, which leaving may move into
  // the memory buffer: it is read first, and put back when the party stays.
  const std::uint8_t armed = world.itemSecurityArmed;
  ArmItemSecurityCheck();
  if (LeaveMap(forceSave)) return 1;
  world.itemSecurityArmed = armed;
  return 0;
}

void CGame::FoldPendingTerrainSteps() {
  turn.terrainStepCount = static_cast<std::uint8_t>(turn.terrainStepCount + turn.pendingTerrainSteps);
  turn.pendingTerrainSteps = 0;
}

int CGame::MoveToMapPos(std::uint16_t mapId, int x, int y, int useMapFacing) {
  const std::uint8_t facing = world.facing;
  const bool change = mapId != 0 && (!world.map || world.map->mapId != mapId);
  if (change) {
    // Leaving may hand the map to the memory buffer: a target that cannot load is refused
    // first, and the party stays where it was.
    if (!MapLoads(mapId)) return 0;
    if (world.mapData && world.mapData->exitScript) RunScriptByID(world.mapData->exitScript, kScriptTypeExit);
    if (!LeaveMapArmingSecurity()) return 0;
    if (!LoadMap(mapId)) return 0;
    world.arrivalCode = kArrivalMapChange;
  }
  // A coordinate beyond the map (scripts and the cheat teleport pass any) keeps the party's,
  // as a negative one does: the party never stands outside the map.
  if (x >= 0 && x < world.Width()) world.partyX = x;
  if (y >= 0 && y < world.Height()) world.partyY = y;
  if (!useMapFacing) world.facing = facing;
  if (change) {
    if (world.map && (world.map->mapFlags & 1))
      SetScreenLockingByMap();
    else
      DisplayMove(world.partyX, world.partyY);
    if (world.mapData && world.mapData->startScript) RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  } else {
    DisplayMoveLocked(world.partyX, world.partyY);
  }
  displays.redrawNeeded = 1;
  FoldPendingTerrainSteps();
  PlaceActiveCreature();
  return 1;
}
