// The game object's way into a zoom map: the fight's start, the choice of a predefined zoom
// map by terrain and tiles, and the steps every entry shares once its map is known: the main
// map left, the zoom map set up with the enemy group, the party split onto it.
#include <cstdint>
#include <memory>
#include <new>
#include <string>

#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_set_loader.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/egroup_loader.h"
#include "rules/zm_defs.h"
#include "rules/zm_enc_info.h"

namespace {

struct ZMDefsFree {
  void operator()(CZMDefList* table) const { FreeZMDefs(table); }
};

int EntryFailed(const char* routine) {
  PrintMessage("ERROR (%s): Failed to create map", routine);
  return 0;
}

// The tiles and terrains a predefined zoom map is chosen by.
struct FightGround {
  std::uint16_t partyTile = 0;
  int partyTerrain = 0;
  std::uint16_t enemyTile = 0;
  int enemyTerrain = 0;
  std::uint16_t targetTile = 0;
  int outOfElement = 0;
};

// The party's tile and terrain and, with an enemy definition, the enemy's and whether it
// stands out of its element; a script's spec may name the enemy terrain. false without the
// enemy's definition.
bool ReadFightGround(CGame& game, int x, int y, std::uint16_t enemyDef, const CZMScriptSpec* spec, FightGround* g) {
  g->partyTile = game.GetTileId(game.world.partyX, game.world.partyY);
  g->partyTerrain = game.GetTileTerrain(g->partyTile);
  if (enemyDef) {
    const CGCreatureDef* def = ListItemAt<CGCreatureDef>(game.scenario.creatureDefs.get(), enemyDef);
    if (!def) return false;
    g->enemyTile = game.GetTileId(x, y);
    g->enemyTerrain = game.GetTileTerrain(g->enemyTile);
    g->outOfElement = game.IsTerrainBlocked(g->enemyTerrain, def->terrain);
  }
  if (spec && spec->enemyTerrain) g->enemyTerrain = spec->enemyTerrain;
  return true;
}

// The tiles the fight is chosen by: where the party can stand, and what it fights over. An
// attack by the party is over the enemy's tile unless the party cannot stand there.
void ChooseFightTiles(CGame& game, int pcClass, int mode, FightGround* g) {
  const bool enemyBlocks = game.IsTerrainBlocked(g->enemyTerrain, pcClass);
  const bool partyBlocks = game.IsTerrainBlocked(g->partyTerrain, pcClass);
  g->targetTile = mode == kZMEntryPartyAttack ? g->enemyTile : g->partyTile;
  const auto standBeside = [&] {
    std::uint16_t tile = 0;
    int terrain = 0;
    if (!game.FindAdjacentPassable(game.world.partyX, game.world.partyY, pcClass, &tile, &terrain)) return;
    g->partyTile = g->targetTile = tile;
    g->partyTerrain = terrain;
  };
  const auto standOnEnemy = [&] {
    g->partyTile = g->targetTile = g->enemyTile;
    g->partyTerrain = g->enemyTerrain;
  };
  if (mode == kZMEntryPartyAttack) {
    if (enemyBlocks) {
      g->targetTile = g->partyTile;
      if (partyBlocks) standBeside();
    } else if (partyBlocks) {
      standOnEnemy();
    }
  } else if (mode == kZMEntryCreatureAttack && g->enemyTerrain && partyBlocks) {
    if (enemyBlocks)
      standBeside();
    else
      standOnEnemy();
  }
}

}  // namespace

int CGame::StartZoomMap(int x, int y, CGCreature* creature, int mode) {
  if (!creature) return 0;
  zoom.encounterCreature = creature->id;
  if (displays.displayType == kDisplayFirstPerson) return EnterDynamicZoomMap(x, y, creature->defId, mode);
  // The zoom class of a creature is its first type value, which the table's ETYPE: matches. A
  // TEMPDEF stand-in has its definition unbound.
  const CGCreatureDef* def =
      creature->def ? creature->def : ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), creature->defId);
  const std::uint8_t zoomClass = def ? def->type[0] : 0;
  return DoStaticZoomMap(x, y, creature->defId, zoomClass, mode, 0, nullptr);
}

int CGame::DoStaticZoomMap(int x, int y, std::uint16_t enemyDef, std::uint8_t zoomClass, int mode,
                           std::uint16_t tableNumber, const CZMScriptSpec* spec) {
  constexpr const char* kRoutine = "DoStaticZoomMap";
  CGPC* pc = turn.currentPC;
  if (!world.map || !world.mapData || !pc || !pc->creature || !pc->creature->def) return EntryFailed(kRoutine);
  if (world.mapData->exitScript) RunScriptByID(world.mapData->exitScript, kScriptTypeExit);
  if (!ForceBoard() || !world.map) return EntryFailed(kRoutine);

  const std::uint8_t vehicleClass = pc->vehicle && pc->vehicle->def ? pc->vehicle->def->vehicleClass : 0;
  FightGround g;
  if (!ReadFightGround(*this, x, y, enemyDef, spec, &g)) return EntryFailed(kRoutine);
  ChooseFightTiles(*this, pc->creature->def->terrain, mode, &g);

  const std::unique_ptr<CZMDefList, ZMDefsFree> table(LoadZoomMapDefs(dataSet, tableNumber));
  const CZMDef* choice = FindZMDef(table.get(), static_cast<std::uint16_t>(g.partyTerrain),
                                   static_cast<std::uint16_t>(g.enemyTerrain), g.partyTile, g.enemyTile, g.targetTile,
                                   enemyDef, vehicleClass, zoomClass, g.outOfElement);
  if (!choice || choice->map == 0) {
    // The author's fault lies in the table: name it.
    const std::string path = ZoomMapDefsPath(dataSet, tableNumber);
    PrintMessage("ERROR (%s): Failed to create map: %s %s", kRoutine, path.c_str(),
                 table ? "has no entry for this fight" : "is missing or holds no table");
    return 0;
  }
  // The zoom map is read before the main map is left: a map the map set lacks leaves the
  // party where it is.
  CMap* loaded = nullptr;
  if (!LoadCreateMapMS(&loaded, dataSet, choice->map)) return EntryFailed(kRoutine);
  std::unique_ptr<CMap> zoomMap(loaded);
  if (zoomMap->startX < 0 || zoomMap->startY < 0) {
    int width = 0, height = 0;
    zoomMap->cells->GetSize(&width, &height, nullptr);
    zoomMap->startX = static_cast<std::int16_t>(width / 2);
    zoomMap->startY = static_cast<std::int16_t>(height - 2);
  }

  CZMEntryPlan plan;
  PlanFromMainMap(&plan);
  plan.enemyDef = enemyDef && choice->overrideDef ? choice->overrideDef : enemyDef;
  // The group stands along the top, opposite the default start on the bottom row.
  plan.enemySide = 0;
  plan.splitDirection = 0;
  plan.spec = spec;
  plan.info.partyTerrain = static_cast<std::uint16_t>(g.partyTerrain);
  plan.info.enemyTerrain = static_cast<std::uint16_t>(g.enemyTerrain);
  plan.info.targetTile = g.targetTile;
  return OpenZoomMap(zoomMap.release(), plan) ? 1 : EntryFailed(kRoutine);
}

void CGame::PlanFromMainMap(CZMEntryPlan* plan) const {
  const CGMapData* data = world.mapData.get();
  if (!plan || !data) return;
  plan->groupFile = data->egTable;
  plan->placement.rowWidening = data->zmValue;
  plan->placement.back = (data->flags & kMapDataZmcBack) ? 1 : 0;
  plan->zmStartScript = data->zmStartScript;
}

int CGame::GroupReads(std::uint16_t enemyDef, std::uint8_t groupFile, const ZMEncInfo* stored) {
  if (enemyDef == 0) return 1;
  const CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), enemyDef);
  if (!def) {
    PrintMessage("ERROR (PlaceZMEnemyGroup): Could not get definition %d", enemyDef);
    return 0;
  }
  if ((stored && CountSpecs(stored->specs) > 0) || def->egroup == 0) return 1;
  return LoadEGroup(dataSet, groupFile, def->egroup, 0) ? 1 : 0;
}

int CGame::OpenZoomMap(CMap* zoomMap, const CZMEntryPlan& plan) {
  std::unique_ptr<CMap> owned(zoomMap);
  if (!owned || !world.map) {
    zoom.facing = 255;
    return 0;
  }
  int storedTotal = 0;
  std::unique_ptr<ZMEncInfo> taken(zoom.encounterCreature ? TakeStoredZMEncInfo(&storedTotal) : nullptr);
  // Before the main map is left nothing has changed: the make-up goes back, and a facing
  // remembered for the built map is not needed.
  const auto putBack = [&] {
    if (taken) StoreZMEncInfo(taken.release());
    zoom.facing = 255;
  };
  if (!GroupReads(plan.enemyDef, plan.groupFile, taken.get())) {
    putBack();
    return 0;
  }
  const std::uint16_t mainMap = world.map->mapId;
  PushExitMap(mainMap, static_cast<std::uint16_t>(world.partyX), static_cast<std::uint16_t>(world.partyY));
  if (!LeaveMap(0)) {
    PopExitMap();
    putBack();
    return 0;
  }
  if (!EnterZoomMap(owned.release(), plan, taken.get())) {
    AbandonZoomMap(taken.release());
    return 0;
  }
  return 1;
}

int CGame::EnterZoomMap(CMap* zoomMap, const CZMEntryPlan& plan, const ZMEncInfo* stored) {
  auto* border = new (std::nothrow) CMapBorder;
  if (!border) {
    delete zoomMap;
    return 0;
  }
  border->action = kBorderActionExit;
  zoomMap->SetAllBorders(border);
  if (!SetMap(zoomMap)) {
    delete zoomMap;
    return 0;
  }
  world.itemSecurityArmed = 0;
  world.mapFlags |= kMapFlagKeepUndo;
  turn.inZoomMap = 1;
  turn.defeatedHostiles = 0;
  if (!InitMapData()) return 0;
  world.mapFlags = static_cast<std::uint8_t>(world.mapFlags & ~kMapFlagFromBuffer);
  if ((settings.flags & kGameFlagZMScreenLock) && !SetScreenLockingByMap()) return 0;
  zoom.placement = plan.placement;
  if (plan.enemyDef && !PlaceZMEnemyGroup(plan.enemyDef, plan.groupFile, plan.enemySide, stored, nullptr, 0))
    return 0;
  zoom.entryInfo = plan.info;

  CGPC* pc = turn.currentPC;
  if (pc && pc->vehicle) {
    CGVehicle* vehicle = pc->vehicle;
    if (!ExitVehicle()) return 0;
    turn.zmVehicle.reset(vehicle);
    if (vehicle->hp > 0 && pc->creature) UpdateStatusValue(kStatusHP, pc->creature->hp);
  }

  const bool redraw = !plan.spec || (plan.spec->flags & kZMSpecRedraw);
  const int split = SplitParty(plan.splitDirection);
  if (world.mapData) world.mapData->hostile = kMapModeZoom;
  if (world.mapData && world.mapData->startScript) {
    context.object.Set(&zoom.entryInfo);
    RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  }
  if (plan.zmStartScript) {
    context.object.Set(&zoom.entryInfo);
    RunScriptByID(plan.zmStartScript, kScriptTypeStart);
  }
  if (redraw && !RedrawAll()) return 0;
  if (split == 1) FlashActiveMember();
  return 1;
}

void CGame::AbandonZoomMap(ZMEncInfo* taken) {
  std::unique_ptr<ZMEncInfo> info(taken);
  turn.zmGroupSize = 0;
  RestoreZoomFacing();
  world.mapFlags |= kMapFlagKeepUndo;
  if (!ExitZoomMap()) {
    PrintMessage("ERROR (ExitZoomMap): Could not return to the main map");
    return;
  }
  CGProcessTCRevList();
  if (info && zoom.encounterCreature) StoreZMEncInfo(info.release());
  PlaceActiveCreature();
  RedrawAll();
}
