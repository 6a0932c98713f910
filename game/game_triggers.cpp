// The game object's triggers in play: the base tile's terrain effect, the top object's trigger
// and the position triggers of a cell and its zones, and the current map's trigger lists.
#include <cstdint>

#include "data/creature.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/script_file.h"
#include "data/trigger.h"
#include "data/trigger_list_loader.h"
#include "data/trigger_save.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "game/qmap_trigger_cells.h"
#include "rules/enc_table.h"
#include "script/script_state.h"

namespace {

// Re-checks inside re-checks: a script that moves the party every time it runs stops here.
constexpr std::uint8_t kMaxTriggerRecheckDepth = 8;

bool HoldsTrigger(const CGTriggerList* list, const CGTrigger* trigger) {
  if (!list) return false;
  for (int slot = 0; slot < list->GetCount(); ++slot)
    if (list->GetAt(slot) == trigger) return true;
  return false;
}

bool ZoneContains(const CGTriggerZone& zone, int x, int y) {
  return x >= zone.x1 && x <= zone.x2 && y >= zone.y1 && y <= zone.y2;
}

// The trigger's script run in the trigger's context: false when the redraw before it failed.
// *state is the engine's last state, ERROR after a run that failed (its last state is that
// of the run before).
bool RunTriggerScript(CGame& game, CGTrigger* trigger, CScript* script, int* state) {
  if (!trigger->redraw) {
    if (game.displays.mainText) game.displays.mainText->SetAutoPause(0);
  } else if (game.displays.redrawNeeded && !game.RedrawAll()) {
    return false;
  }
  CScriptCallContext& context = game.context;
  context.autoRedraw = trigger->redraw;
  context.sflag = trigger->sflag;
  context.scriptType = kScriptTypeTrigger;
  trigger->flags = static_cast<std::uint8_t>(trigger->flags | kTriggerRunning);
  context.mapReloaded = 0;
  *state = game.RunScript(script) ? static_cast<int>(context.lastState) : static_cast<int>(kScriptError);
  context.sflag = 0;
  context.scriptType = kScriptTypeNone;
  game.TextPause();
  return true;
}

// A REMOVE trigger that fired leaves its cell: on the current map at the creature, or, after
// a map change (buffer set), on the buffered map at the exit position.
void RemoveFiredTrigger(CGame& game, const CGCreature* creature, std::uint16_t id, CGMapBuffer* buffer) {
  CQMap* qmap = game.world.qmap.get();
  int x = creature ? creature->x : game.world.partyX, y = creature ? creature->y : game.world.partyY;
  CGEncTable* encounters = game.world.encounters.get();
  if (buffer) {
    std::uint16_t exitX = 0, exitY = 0;
    game.GetExitMap(nullptr, &exitX, &exitY);
    qmap = buffer->qmap.get();
    x = exitX;
    y = exitY;
    encounters = buffer->encounters.get();
  }
  // Only the cell that carries this trigger: one reached through a zone leaves the cell's
  // own trigger alone.
  if (qmap && qmap->GetTrigger(x, y) == id) {
    qmap->SetTriggerRect(0, x, y, -1, -1);
    // A trigger an encounter placed no longer counts as one.
    if (encounters) encounters->DecCount();
  }
}

}  // namespace

int CGame::LoadMapTriggers() {
  world.triggers.reset();
  world.triggerZones.reset();
  const CGMapData* data = world.mapData.get();
  if (!data || !data->triggerList) return 1;
  CTriggerCells cells = QMapTriggerCells(world.qmap.get());
  CGTriggerZoneList* zones = nullptr;
  world.triggers.reset(LoadTriggerListFile(dataSet, data->triggerList, &cells, &zones));
  world.triggerZones.reset(zones);
  if (!world.triggers) return 0;
  return LoadSavedTriggerList(dataSet, data->triggerList, world.triggers.get(), &cells);
}

int CGame::CheckBMapTriggers(CGCreature* creature) {
  if (!creature) return 1;
  if (world.firstTurn && world.arrivalCode == kArrivalLoad) return 1;
  const int x = creature->x, y = creature->y;
  if (x < 0 || y < 0) {
    PrintMessage("ERROR (CheckBMapTriggers): Invalid position less than 0");
    return 0;
  }
  if (const int effect = GetTerrainEffectIDAt(x, y)) {
    // A location drawn without the base tile covers it.
    const CGLocation* location = GetQMapLocation(world.qmap ? world.qmap->GetHead(x, y, 0) : nullptr);
    if (location && location->def && (location->def->locFlags & kLocNoBaseTile)) return 1;
    if (!DoTerrainEffect(effect, nullptr, creature)) {
      PrintMessage("ERROR (CheckBMapTriggers): Effect %d failed", effect);
      return 0;
    }
    return 1;
  }
  if (turn.terrainEffect) {
    turn.terrainEffect = 0;
    turn.terrainStepCount = 0;
    if (turn.terrainEffectRate) turn.terrainEffectCounter = 0;
    ClearTerrainEffectRate();
  }
  return 1;
}

int CGame::CheckObjectTriggers(CGCreature* creature) {
  if (!creature || !world.qmap) return 1;
  if (world.firstTurn && (world.arrivalCode == kArrivalOrdinary || world.arrivalCode == kArrivalMapChange)) return 1;
  const CQMapEntry* top = world.qmap->GetHead(creature->x, creature->y, 0);
  if (!top || !top->trigger) return 1;
  if (top->kind == kQMapCreature && !CreatureScriptAtParty()) {
    PrintMessage("ERROR: Creature trigger failure");
    return 0;
  }
  if (top->kind == kQMapLocation && !UseLocationAtParty()) {
    PrintMessage("ERROR: Location trigger failure");
    return 0;
  }
  return 1;
}

int CGame::UseLocationAtParty() {
  CGLocation* location = GetLocationAt(world.partyX, world.partyY, 0);
  if (!location) return 0;
  if (turn.skipTurns) return 1;
  RedrawAll();
  if (turn.splitTurn && world.exitBorder && world.exitBorder != 5) {
    PrintMessage("You must use the same exit as the rest of your party");
    // One cell back against the last step (its direction + 1: N, E, S, W).
    static const int kBack[5][2] = {{0, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    const int step = world.stepDirection <= 4 ? world.stepDirection : 0;
    const int x = world.partyX + kBack[step][0], y = world.partyY + kBack[step][1];
    DisplayMoveLocked(x, y);
    PlaceParty(x, y);
    displays.redrawNeeded = 1;
    return 1;
  }
  return UseLocation(location);
}

int CGame::CheckRegionTriggers(CGCreature* creature) {
  if (!creature || !world.triggers || !world.qmap) return 1;
  // A trigger's script may change the map: the lists read here are then another map's (or
  // freed), and the walk stops.
  const CGTriggerList* triggers = world.triggers.get();
  const CGTriggerZoneList* zones = world.triggerZones.get();
  const std::uint16_t mapId = world.map ? world.map->mapId : 0;
  auto sameMap = [&] {
    return world.triggers.get() == triggers && world.triggerZones.get() == zones &&
           (world.map ? world.map->mapId : 0) == mapId;
  };
  const int x = creature->x, y = creature->y;
  int result = 1;
  if (const std::uint16_t id = world.qmap->GetTrigger(x, y)) {
    if (!CheckPosTriggers(creature, id)) result = 0;
  }
  for (int pos = 1; zones && sameMap() && pos <= zones->capacity; ++pos) {
    const CGTriggerZone* zone = zones->At(pos);
    if (!zone || !zone->triggerId || !ZoneContains(*zone, x, y)) continue;
    if (!CheckPosTriggers(creature, static_cast<std::uint16_t>(zone->triggerId))) result = 0;
  }
  return result;
}

int CGame::CheckPosTriggers(CGCreature* creature, std::uint16_t id) {
  CGTrigger* trigger = world.triggers ? world.triggers->Get(static_cast<std::int16_t>(id)) : nullptr;
  if (!trigger) return 2;
  if (trigger->flags & kTriggerRunning) return 1;
  if ((trigger->flags2 & kTriggerNoDark) && displays.dark) return 1;
  if (world.firstTurn && world.arrivalCode == kArrivalLoad && !(trigger->flags & kTriggerImmediate)) return 1;
  if ((trigger->flags & kTriggerOnce) && (trigger->flags & kTriggerDone)) return 1;
  if ((trigger->flags & kTriggerMoveOnly) && world.stepDirection == 0) return 1;
  if ((trigger->flags & kTriggerNoIncap) && (turn.skipTurns || ActiveAsleep())) return 1;

  world.triggerRecheck = 0;
  if (!trigger->script) {
    PrintMessage("ERROR (CheckPosTriggers): Script does not exist (incorrectly deleted after a load?)");
    return 0;
  }
  // Out of the record while it runs, so that a check nested in the script cannot run it again.
  CScript* script = trigger->script;
  trigger->script = nullptr;
  const std::uint16_t mapId = world.map ? world.map->mapId : 0;
  int state = 0;
  if (!RunTriggerScript(*this, trigger, script, &state)) {
    trigger->script = script;
    return 0;
  }

  // From here the record is touched only while a list still holds it: the current map's, or
  // after a map change the memory-buffered exit map's when that is the trigger's map.
  const bool mapChanged = (world.map ? world.map->mapId : 0) != mapId || context.mapReloaded;
  CGMapBuffer* buffer = nullptr;
  const CGTriggerList* home = world.triggers.get();
  if (mapChanged) {
    buffer = GetExitMapBuffer();
    home = buffer && buffer->map && buffer->map->mapId == mapId ? buffer->triggers.get() : nullptr;
  }
  if (!HoldsTrigger(home, trigger)) {
    DebugText("DBG (CheckPosTriggers): Script deleted after load");
    DeleteScript(script);
    return 1;
  }
  trigger->flags = static_cast<std::uint8_t>(trigger->flags & ~kTriggerRunning);
  trigger->script = script;

  if (state == kScriptInc)
    DebugText("DBG (CheckPosTriggers): Script done flag not set due to state INCOMPLETE");
  else
    trigger->flags = static_cast<std::uint8_t>(trigger->flags | kTriggerDone);

  if (trigger->flags & kTriggerRemove) {
    if (state == kScriptInc)
      DebugText("DBG (CheckPosTriggers): Script remove not done due to state INCOMPLETE");
    else
      RemoveFiredTrigger(*this, creature, id, buffer);
  }

  if (world.triggerRecheck) {
    world.triggerRecheck = 0;
    if (world.triggerRecheckDepth >= kMaxTriggerRecheckDepth) {
      DebugText("DBG (CheckPosTriggers): Re-check skipped after %d nested re-checks", world.triggerRecheckDepth);
    } else {
      ++world.triggerRecheckDepth;
      CheckRegionTriggers(creature);
      --world.triggerRecheckDepth;
    }
  }
  return 1;
}
