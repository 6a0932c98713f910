// The cheat menu's lists: the map's creatures, items, locations, vehicles and triggers, the
// PC's modifiers and resistances, the saved zoom-map encounters, and the game's variables.
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/location.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "data/trigger.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/pc_resistance_listing.h"
#include "rules/zm_enc_list.h"
#include "tools/cheat_actions.h"

namespace {

// Prints game state to the console for the list codes. Creatures, items, locations and vehicles
// share ListEach, which walks a list and hands each object to a small function that prints its
// line. Triggers go the other way: the map's cells and zones are scanned for ids, and each id is
// looked up in the trigger list. Every action here returns 1, so a missing or empty list is shown
// as such and never becomes the menu's "ERROR: Command failed".
template <typename T>
bool OffMap(const T& object) {
  return object.state == 1 || object.x < 0 || object.y < 0;
}

// An object with state 1 counts as off the map even when its coordinates are good, so they are
// printed in both cases.
template <typename T>
void PrintPlace(const T& object) {
  if (OffMap(object))
    PrintPrompt("(offmap %d %d)", object.x, object.y);
  else
    PrintPrompt("at %d %d", object.x, object.y);
}

// "List:", a line per object of the list, "Total: %d". 1.
template <typename T, typename Line>
int ListEach(const CVPListOf<T>* list, Line line) {
  // A null list still prints the heading and a total of 0.
  PrintMessage("List:");
  int total = 0;
  // These lists count from 1, so the last object is At(GetCount()).
  for (int i = 1; list && i <= list->GetCount(); ++i)
    if (const T* object = list->At(i)) {
      line(*object);
      // Empty slots are passed over and not counted, so the total can be lower than GetCount.
      ++total;
    }
  PrintMessage("Total: %d", total);
  return 1;
}

// Id 0 stands for no trigger. A null list, id 0 and an id that is not found all give nullptr,
// which PrintTriggerState reports as missing.
const CGTrigger* FindTrigger(const CGTriggerList* list, std::int16_t id) {
  int slot = 0;
  return list && id && list->FindPos(id, &slot) ? list->GetAt(slot) : nullptr;
}

// The end of a listed trigger's line: its flags, or the fault of a trigger the list lacks.
void PrintTriggerState(const CGTrigger* trigger, const char* once, const char* done) {
  // The caller has left its line open, so both ways out of this function must end it.
  if (!trigger) {
    PrintMessage("  !ERROR: Missing from list");
    return;
  }
  if (trigger->flags & kTriggerOnce) PrintPrompt("%s", once);
  if (trigger->flags & kTriggerDone) PrintPrompt("%s", done);
  PrintNewLine();
}

}  // namespace

int CheatListCreatures(CGame& game, CCheatRun&) {
  return ListEach(game.world.creatures.get(), [](const CGCreature& c) {
    PrintPrompt("%d ", c.id);
    PrintPlace(c);
    const char* name = c.GetName();
    PrintPrompt(": %s", name ? name : "");
    // The ally bit is tested first: a creature with both bits is listed as an ally, and one with
    // neither gets no tag.
    if (c.attackTargets & kAttackTargetPCEnemies)
      PrintPrompt(" (ally)");
    else if (c.attackTargets & kAttackTargetPCs)
      PrintPrompt(" (enemy)");
    PrintNewLine();
  });
}

int CheatListItems(CGame& game, CCheatRun&) {
  return ListEach(game.world.items.get(), [](const CGItem& item) {
    PrintPrompt("%d ", item.id);
    PrintPlace(item);
    PrintMessage(": %s (%d)", item.def && item.def->name ? item.def->name : "", item.defId);
  });
}

int CheatListLocations(CGame& game, CCheatRun&) {
  return ListEach(game.world.locations.get(), [](const CGLocation& location) {
    const char* name = location.GetName();
    PrintPrompt("%d at %d %d: %s", location.id, location.x, location.y, name ? name : "");
    if (OffMap(location)) PrintPrompt(" (offmap)");
    PrintNewLine();
  });
}

int CheatListVehicles(CGame& game, CCheatRun&) {
  return ListEach(game.world.vehicles.get(), [](const CGVehicle& vehicle) {
    const char* name = vehicle.GetName();
    PrintMessage("%d at %d %d: %s", vehicle.id, vehicle.x, vehicle.y, name ? name : "");
  });
}

int CheatListPointMods(CGame& game, CCheatRun&) {
  const CGPC* pc = game.turn.currentPC;
  // A modifier list that exists but has no head is also shown as "None".
  if (!pc || !pc->pointMods || !pc->pointMods->head)
    PrintMessage("None");
  else
    DebugPointCounterMods(pc->pointMods);
  return 1;
}

int CheatListResistance(CGame& game, CCheatRun&) {
  const CGPC* pc = game.turn.currentPC;
  if (!pc || !pc->resistances)
    PrintMessage("None");
  else
    DebugPCResList(pc->resistances);
  return 1;
}

int CheatListTriggers(CGame& game, CCheatRun&) {
  const CGameMapState& world = game.world;
  const CGTriggerList* triggers = world.triggers.get();
  if (!triggers) {
    PrintMessage("None");
    return 1;
  }
  PrintMessage("List:");
  int total = 0;
  // The map is tested in the loop condition, so without one the cells are skipped but the zones
  // below are still listed.
  for (int y = 0; world.qmap && y < world.Height(); ++y)
    for (int x = 0; x < world.Width(); ++x) {
      // A trigger set on three cells gets three lines and adds three to the total, which therefore
      // counts places and not triggers.
      const std::uint16_t id = world.qmap->GetTrigger(x, y);
      if (!id) continue;
      PrintPrompt("%d at %d %d", id, x, y);
      // The cell holds the id unsigned while the lookup takes it signed: 40000 is searched for as
      // -25536, the same 16 bits.
      PrintTriggerState(FindTrigger(triggers, static_cast<std::int16_t>(id)), " (ONCE)", " (DONE)");
      ++total;
    }
  const CGTriggerZoneList* zones = world.triggerZones.get();
  for (int i = 1; zones && i <= zones->GetCount(); ++i) {
    const CGTriggerZone* zone = zones->At(i);
    if (!zone) continue;
    PrintPrompt("%d at zone %d %d %d %d", zone->triggerId, zone->x1, zone->y1, zone->x2, zone->y2);
    // A zone without an id gets its own message, apart from an id that the trigger list lacks.
    // Both still count in the total.
    if (!zone->triggerId)
      PrintMessage("  !ERROR: Missing ID");
    else
      PrintTriggerState(FindTrigger(triggers, zone->triggerId), "  ONCE", "  DONE");
    ++total;
  }
  PrintMessage("Total: %d", total);
  return 1;
}

int CheatListZMList(CGame& game, CCheatRun&) {
  DebugZMEncList(game.turn.zmEncInfo.get());
  return 1;
}

int CheatVariables(CGame& game, CCheatRun&) {
  const CGameTurnState& t = game.turn;
  const CGameMapState& world = game.world;
  PrintMessage("Border dir: %d", world.borderDirection);
  PrintMessage("Light: points=%d power=%d", t.lightPoints, t.lightStrength);
  // The light timer has a line only when the settings have a light rate and some points are left.
  if (game.settings.lightRate && t.lightPoints > 0)
    PrintMessage("timer=%d, rate=%d, base rate=%d, amount=%d", t.lightCounter, t.lightRateInForce,
                 t.lightReducedRate, t.lightReducedPoints);
  PrintMessage("Food: timer=%d, rate=%d, base rate=%d", t.foodCounter, t.foodRate, game.GetBaseFoodRate());
  // Poison is read from the current PC's creature; with no current PC, or no creature for it, the
  // line is left out.
  const CGCreature* self = t.currentPC ? t.currentPC->creature : nullptr;
  if (self && self->poisonEffect)
    PrintMessage("Poison: timer=%d, PC rate=%d, base rate=%d, damage mult=%d", self->poisonCounter, t.poisonPCRate,
                 t.poisonCreatureRate, t.poisonDamageMult);
  if (t.terrainDelay || t.terrainStepCount || t.terrainEffect) {
    PrintMessage("Terrain delay: delay=%d, points=%d, effect=%d", t.terrainDelay, t.terrainStepCount, t.terrainEffect);
    PrintMessage("Terrain rate delay: points=%d, rate=%d, base rate=%d, prate=%d", t.pendingTerrainSteps,
                 t.terrainRateInForce, t.terrainEffectRate, t.terrainReducedFoodRate);
  }
  PrintMessage("Extra turns: %d  Delay turns: %d", t.extraTurns, t.skipTurns);
  if (!world.exitMaps[0].map) PrintMessage("Exit: None");
  // The loop stops at the first slot without a map, so exits must be filled from the front: with
  // maps 12, 0 and 7 only the first is printed. When slot 0 is empty, only "Exit: None" appears.
  for (int i = 0; i < 3 && world.exitMaps[i].map; ++i) {
    const CExitMap& exit = world.exitMaps[i];
    switch (i) {
      case 0:
        PrintMessage("Exit: %d %d %d", exit.map, exit.x, exit.y);
        break;
      case 1:
        PrintMessage("Exit2: %d %d %d", exit.map, exit.x, exit.y);
        break;
      default:
        PrintMessage("Exit3: %d %d %d", exit.map, exit.x, exit.y);
        break;
    }
  }
  const CGMapData* data = world.mapData.get();
  // Without map data both numbers are printed as 0.
  PrintMessage("ETable: %d  EGroup: %d", data ? data->encTable : 0, data ? data->egTable : 0);
  if (world.encounters) PrintMessage("Encounter count: %d/%d", world.encounters->GetCount(), world.encounters->GetMax());
  return 1;
}
