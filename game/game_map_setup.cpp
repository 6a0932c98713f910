// The game object's set-up of a map loaded from its files: quality map, overlay, game data,
// object lists and the rest, then the start common to every arrival on a map.
#include <memory>
#include <new>

#include "data/map.h"
#include "data/map_data.h"
#include "data/map_game_dat.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"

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
  // The lists are loaded, then applied; creatures go last so that a creature is on top of
  // its cell.
  static const struct {
    int (CGame::*step)();
    const char* error;
  } kListSteps[] = {
      {&CGame::LoadCreatureList, "ERROR: Could not create creature list"},
      {&CGame::LoadLocationList, "ERROR: Could not create location list"},
      {&CGame::LoadVehicleList, "ERROR: Could not create vehicle list"},
      {&CGame::LoadItemList, "ERROR: Could not create item list"},
      {&CGame::ApplyLocationList, "ERROR: Could not apply location list"},
      {&CGame::ApplyItemList, "ERROR: Could not apply item list"},
      {&CGame::ApplyVehicleList, "ERROR: Could not apply vehicle list"},
      {&CGame::ApplyCreatureList, "ERROR: Could not apply creature list"},
  };
  for (const auto& listStep : kListSteps) {
    if (!(this->*listStep.step)()) {
      PrintMessage("%s", listStep.error);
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
  CGMapData* data = world.mapData.get();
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
  FoldPendingTerrainSteps();
  ClearScreenLocking();
  turn.splitTurn = 0;
  // A split party may always leave a zoom map.
  if (turn.inZoomMap && data && data->hostile == 0) data->hostile = kMapModeZoom;
  world.exitBorder = 0;
  if (data) data->flags = static_cast<std::uint8_t>(data->flags | kMapDataInitDone);
  return 1;
}

int CGame::CreateQMap() {
  world.qmap.reset();
  auto qmap = std::make_unique<CQMap>();
  if (!qmap->Init(world.Width(), world.Height(), world.qmapCapacity)) return 0;
  world.qmap = std::move(qmap);
  return 1;
}

int CGame::LoadMapGameData() {
  if (!world.map) return 0;
  // The current save's copy first; a map file that is missing (or a name that leaves the
  // data set) leaves the defaults; one that is there but damaged fails the map (the loader
  // printed why).
  int damaged = 0;
  std::unique_ptr<CGMapData> data(LoadMapGameDatSaveMap(dataSet, world.map->mapId, &damaged));
  if (!data && !damaged)
    data.reset(world.map->gameDataName ? LoadMapGameDatDataNamed(dataSet, world.map->gameDataName, &damaged)
                                       : LoadMapGameDatDataMap(dataSet, world.map->mapId, &damaged));
  if (!data && damaged) return 0;
  if (!data) data.reset(new (std::nothrow) CGMapData);
  if (!data) return 0;
  world.mapData = std::move(data);
  return 1;
}
