// The game object's set-up of a map loaded from its files: quality map, overlay, game data,
// object lists and the rest, then the start common to every arrival on a map.
#include <new>
#include <string>

#include "data/def_list_routines.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_game_dat.h"
#include "framework/file_utils.h"
#include "framework/console.h"
#include "framework/not_built_yet.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/paths.h"

int CGame::InitMapData() {
  if (!CreateQMap()) {
    PrintMessage("ERROR: Could not create quality map");
    return 0;
  }
  if (!CreateOverlay()) {
    PrintMessage("ERROR: Could not create overlay map");
    return 0;
  }
  if (!LoadMapGameData()) {
    PrintMessage("ERROR: Could not create map game data");
    return 0;
  }
  CheckGroupBuffer();
  CheckTCRevList();
  if (!LoadObjectLists()) return 0;
  // Creatures go last so that a creature is on top of its cell.
  static const struct {
    int kind;
    const char* error;
  } kApplyOrder[] = {
      {3, "ERROR: Could not apply location list"},
      {4, "ERROR: Could not apply item list"},
      {2, "ERROR: Could not apply vehicle list"},
      {1, "ERROR: Could not apply creature list"},
  };
  for (const auto& step : kApplyOrder) {
    if (!ApplyObjectList(step.kind)) {
      PrintMessage("%s", step.error);
      return 0;
    }
  }
  if (!LoadQMapStackOrder()) PrintMessage("WARNING: Could not load stack order");
  if (!ItemListCheckSecurity()) PrintMessage("ERROR: Could not apply item list");
  if (!LoadMapEncTable()) PrintMessage("WARNING: Could not create random encounter table");
  if (!LoadMapTriggers()) PrintMessage("WARNING: Could not create trigger list");
  ReloadZMEncInfoList();
  world.mapModified = 0;
  return StartMap();
}

int CGame::StartMap() {
  CGMapData* data = world.mapData;
  if (!SetTurnScript(data ? data->turnScript : 0)) PrintMessage("WARNING: Could not set turn script");
  if (!(context.flags & kContextKeep)) {
    context.creature = nullptr;
    context.object.Clear();
  }
  context.flags = static_cast<std::uint8_t>(context.flags & ~kContextKeep);
  context.targetX = context.targetY = 0;
  context.number = 0;
  context.amount = 0;
  const int darkness = data ? data->darkness : 0;
  if ((darkness && turn.lightPoints <= 0) || (darkness > 1 && turn.lightStrength < darkness)) SetDark(1);
  UpdateFoodRate();
  UpdateLightRate();
  UpdatePoisonRate();
  UpdateTerrainEffectRate();
  if (settings.wind && data && (data->wind == 0 || turn.currentWind == 0)) turn.currentWind = data->wind;
  if (data && data->exitMap) world.exitMaps[0] = {data->exitMap, data->exitX, data->exitY};
  turn.aiMoveTypeInForce = data && data->aiMoveType ? data->aiMoveType : settings.aiMoveType;
  SetAttackMode();
  turn.findEnemyDistInForce = settings.findEnemyDist;
  turn.groupRetreatThreshold = 0;
  if (data && data->hostile == kMapModeZoom && !(data->zmValue & 8)) SetGroupRetreatThreshold();
  world.mapFlags = static_cast<std::uint8_t>(world.mapFlags & ~(kMapFlagCreaturesMove | kMapFlagPosTriggers));
  turn.interruptedCreature = data ? data->creatureTurn : 0;
  if (data && (data->flags & kMapDataDoTriggers))
    world.mapFlags = static_cast<std::uint8_t>(world.mapFlags | kMapFlagPosTriggers);
  world.arrivalCode = kArrivalOrdinary;
  world.firstTurn = 1;
  ClearScreenLocking();
  turn.splitTurn = 0;
  world.exitBorder = 0;
  if (data) data->flags = static_cast<std::uint8_t>(data->flags | kMapDataInitDone);
  return 1;
}

int CGame::CreateQMap() {
  delete world.qmap;
  world.qmap = new (std::nothrow) CQMap;
  if (world.qmap && world.qmap->Init(world.width, world.height, world.qmapCapacity)) return 1;
  delete world.qmap;
  world.qmap = nullptr;
  return 0;
}

int CGame::LoadMapGameData() {
  if (!world.map) return 0;
  const std::string dir = DataSetDir(dataSet);
  std::string path;
  if (world.map->gameDataName) {
    // The name comes from MAPSET.dat: it must stay inside the data set.
    if (!plat::JoinContainedPath(dir.c_str(), (std::string(world.map->gameDataName) + ".dat").c_str(), &path)) return 0;
  } else {
    path = dir + "\\map" + std::to_string(world.map->mapId) + ".dat";
  }
  CGMapData* data = LoadMapGameDat(path.c_str(), dataSet);
  if (!data) data = new (std::nothrow) CGMapData;
  if (!data) return 0;
  delete world.mapData;
  world.mapData = data;
  return 1;
}

int CGame::LoadObjectLists() {
  FreeCreatureList(world.creatures);
  FreeLocationList(world.locations);
  FreeVehicleList(world.vehicles);
  FreeItemList(world.items);
  world.creatures = world.locations = world.vehicles = world.items = nullptr;
  const struct {
    CVPList** list;
    const char* error;
  } kinds[] = {
      {&world.creatures, "ERROR: Could not create creature list"},
      {&world.locations, "ERROR: Could not create location list"},
      {&world.vehicles, "ERROR: Could not create vehicle list"},
      {&world.items, "ERROR: Could not create item list"},
  };
  for (const auto& kind : kinds) {
    // The map files' object sections are not read in this build: every list starts empty.
    NothingThereYet("LoadObjectList");
    auto* list = new (std::nothrow) CVPList;
    if (!list || !list->Init(world.objListCapacity)) {
      delete list;
      PrintMessage("%s", kind.error);
      return 0;
    }
    *kind.list = list;
  }
  return 1;
}

int CGame::ApplyObjectList(int kind) {
  const CVPList* list = kind == 1 ? world.creatures : kind == 2 ? world.vehicles : kind == 3 ? world.locations : world.items;
  if (!list || list->CountUsed() == 0) return 1;
  return NotBuiltYet("CGame::ApplyObjectList");
}

int CGame::RestoreBufferedMap(void*) {
  return NotBuiltYet("CGame::RestoreBufferedMap");
}

int CGame::CheckGroupBuffer() {
  NothingThereYet("CGame::CheckGroupBuffer");
  return 1;
}

int CGame::CheckTCRevList() {
  NothingThereYet("CGame::CheckTCRevList");
  return 1;
}

int CGame::LoadQMapStackOrder() {
  NothingThereYet("CGame::LoadQMapStackOrder");
  return 1;
}

int CGame::ItemListCheckSecurity() {
  NothingThereYet("CGame::ItemListCheckSecurity");
  return 1;
}

int CGame::LoadMapEncTable() {
  NothingThereYet("CGame::LoadMapEncTable");
  return 1;
}

int CGame::LoadMapTriggers() {
  NothingThereYet("CGame::LoadMapTriggers");
  return 1;
}

int CGame::ReloadZMEncInfoList() {
  NothingThereYet("CGame::ReloadZMEncInfoList");
  return 1;
}
