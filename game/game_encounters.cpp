// The game object's random encounters: the map's table loaded (and the map filled) at its
// start, one step rolled after every turn, the placement of what a roll chose, and creature
// picks from a table by terrain.
#include <cstdint>
#include <memory>
#include <new>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map_data.h"
#include "data/trigger.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/enc_pick.h"
#include "rules/enc_table.h"
#include "rules/enc_table_loader.h"
#include "rules/random_location.h"

namespace {

// Fills a map with random encounters at its start and adds more as turns pass. A roll on the map's
// table chooses an entry, and GenerateRandomEnc runs its script, moves its trigger or places its
// creature on a random cell that suits the terrain. The table counts an encounter when it is
// rolled, so the count is lowered again when nothing was placed. Creature picks from a table share
// one terrain test, EncTerrainAnswer.
constexpr const char* kRoutine = "GenerateRandomEnc";
constexpr int kDefaultPlacementClass = 4;  // EMPTY

}  // namespace

int CGame::LoadMapEncTable() {
  // The previous map's table goes first, so a map without one ends with no encounters and
  // CheckRandomEnc does nothing.
  world.encounters.reset();
  CGMapData* data = world.mapData.get();
  if (!data || data->encTable == 0) return 1;
  CGEncTable* loaded = nullptr;
  if (!LoadRandomEncTableFile(&loaded, dataSet, data->encTable)) return 0;
  world.encounters.reset(loaded);
  CGEncTable* table = world.encounters.get();
  // A non-zero count in the map data replaces the one the table was loaded with, so the fill below
  // starts from it.
  if (data->encCount) table->SetEncCount(data->encCount);
  // The fill is for a map's first start only: once the init-done flag is set, the table is loaded
  // but nothing is placed.
  if (table->GetMax() == 0 || !table->fill || (data->flags & kMapDataInitDone)) return 1;
  // Each fill roll raises the count, so the rolls end by themselves at the maximum.
  for (std::int32_t i = 0; i < table->GetMax(); ++i) {
    CGEncEntry* entry = table->Roll(kEncRollFill);
    if (!entry) break;
    if (!GenerateRandomEnc(entry)) return 0;
  }
  return 1;
}

int CGame::CheckRandomEnc() {
  if (!world.encounters) return 1;
  CGEncEntry* entry = world.encounters->Roll(kEncRollStep);
  // A step that rolls nothing is a normal turn and returns 1; 0 means that a chosen encounter
  // failed.
  return entry ? GenerateRandomEnc(entry) : 1;
}

int CGame::GenerateRandomEnc(CGEncEntry* entry) {
  if (!entry) return 0;
  if (entry->kind == kEncScript) {
    // Scripts do not count as encounters.
    if (world.encounters) world.encounters->DecCount();
    return RunScriptByID(entry->id, kScriptTypeRenc) ? 1 : 0;
  }
  // Every kind other than a script or a trigger is treated as a creature.
  const int placed = entry->kind == kEncTrigger ? PlaceEncounterTrigger(entry) : PlaceEncounterCreature(entry);
  // What the roll counted never came.
  if (!placed && world.encounters) world.encounters->DecCount();
  return placed;
}

int CGame::PlaceEncounterTrigger(const CGEncEntry* entry) {
  CGTriggerList* triggers = world.triggers.get();
  if (!triggers) {
    PrintMessage("ERROR (%s): Trigger list undefined", kRoutine);
    return 0;
  }
  int slot = 0;
  CGTrigger* trigger = nullptr;
  // ID 0 never matches a trigger, so it ends in the error below.
  if (entry->id != 0 && triggers->FindPos(static_cast<std::int16_t>(entry->id), &slot))
    trigger = triggers->GetAt(slot);
  if (!trigger) {
    PrintMessage("ERROR (%s): Trigger %d undefined", kRoutine, entry->id);
    return 0;
  }
  trigger->flags |= kTriggerRemove;
  // The entry's terrain wins over the trigger's. If both are 0, FindRandomLocation falls back to
  // class 4.
  const int terrain = entry->terrain ? entry->terrain : trigger->terrain;
  int x = 0, y = 0;
  if (!FindRandomLocation(&x, &y, terrain)) {
    PrintMessage("ERROR (%s): Could not generate random location for trigger (terrain %d)", kRoutine, terrain);
    return 0;
  }
  if (!world.qmap || !world.qmap->SetTriggerRect(entry->id, x, y, -1, -1)) {
    PrintMessage("ERROR (%s): Could not set trigger at %d %d", kRoutine, x, y);
    return 0;
  }
  DebugMessage("Random enc generated: %d (type %d) at %d %d", entry->id, entry->kind, x, y);
  return 1;
}

// Makes the creature, finds it a cell, lists it and then puts it on the map. Until the list has
// taken it, the unique_ptr frees it on each early return.
int CGame::PlaceEncounterCreature(const CGEncEntry* entry) {
  const bool tempDef = entry->flags & kEncTempDef;
  const CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), entry->id);
  std::unique_ptr<CGCreature> creature;
  if (tempDef) {
    // It stands for a group that meets the party only on a zoom map: no definition bound,
    // switched off, on no cell.
    creature.reset(new (std::nothrow) CGCreature);
    if (creature) {
      creature->defId = entry->id;
      creature->stateFlags |= kCreatureTempDef;
      creature->state = 1;
    }
  } else {
    creature.reset(CreateCreature(entry->id, 0));
  }
  if (!creature) {
    PrintMessage("ERROR (%s): Could not generate creature %d", kRoutine, entry->id);
    return 0;
  }
  // The definition may be missing for a group entry, since that branch never binds one; the
  // terrain is then 0 and the default class applies.
  const int terrain = entry->terrain ? entry->terrain : def ? def->terrain : 0;
  int x = 0, y = 0;
  if (!FindRandomLocation(&x, &y, terrain)) {
    PrintMessage("ERROR (%s): Could not generate random location for %s (terrain %d)", kRoutine,
                 def && def->name ? def->name : "", terrain);
    return 0;
  }
  creature->x = creature->homeX = static_cast<std::int16_t>(x);
  creature->y = creature->homeY = static_cast<std::int16_t>(y);
  CCreatureList* list = world.creatures.get();
  int slot = 0;
  if (!list || !list->AddFree(&slot, creature.get())) {
    PrintMessage("ERROR (%s): Could not add creature to list", kRoutine);
    return 0;
  }
  // From here the list holds the creature, so the unique_ptr must give it up or it would be
  // deleted on return.
  CGCreature* placed = creature.release();
  // The ID is the list slot and must be set before PushCreatureToMap, which writes it into the map
  // entry.
  placed->id = static_cast<std::uint16_t>(slot);
  if (!tempDef && !PushCreatureToMap(placed)) {
    PrintMessage("ERROR (%s): Could not push creature to map at %d %d", kRoutine, x, y);
    // The slot is emptied before the delete, so the list never keeps a pointer to a freed
    // creature.
    list->SetAt(slot, nullptr);
    delete placed;
    return 0;
  }
  // A table with a non-zero agro overrides the creature's own aiDist; 0 leaves it alone.
  if (world.encounters && world.encounters->agro) placed->aiDist = world.encounters->agro;
  DebugMessage("Random enc generated: %d (type %d) at %d %d", entry->id, entry->kind, x, y);
  return 1;
}

int CGame::FindRandomLocation(int* x, int* y, int capability) {
  // Capability 0 means no terrain was given: 0 becomes class 4, while 2 stays 2.
  const int placementClass = capability ? capability : kDefaultPlacementClass;
  return FindRandomLocationOn(x, y, world.Width(), world.Height(),
                              [&](int px, int py) { return IsPlacementBlocked(placementClass, px, py); });
}

std::uint16_t CGame::GetRandomEncCreature(CGEncTable* table, std::uint16_t terrain) {
  return PickEncCreature(table, terrain, [&](std::uint16_t id, std::uint16_t t) { return EncTerrainAnswer(id, t); });
}

std::uint16_t CGame::GetRandomEncCreatureByID(std::uint16_t number, std::uint16_t terrain) {
  CGEncTable* loaded = nullptr;
  if (!LoadRandomEncTableFile(&loaded, dataSet, number)) {
    PrintMessage("ERROR (GetRandomEncCreature): Could not load table %d", number);
    return 0;
  }
  // The table is loaded just for this pick and freed on return, which works because the result is
  // a plain ID. A failed load gives 0.
  const std::unique_ptr<CGEncTable> table(loaded);
  return GetRandomEncCreature(table.get(), terrain);
}

CGEncEntry* CGame::GetRandomEncMatch(CGEncTable* table, int kind, std::uint16_t id, std::uint16_t terrain) {
  return MatchEncEntry(table, kind, id, terrain,
                       [&](std::uint16_t def, std::uint16_t t) { return EncTerrainAnswer(def, t); });
}

// Gives three answers, so that an entry whose definition is missing can be told apart from one
// whose creature cannot stand on the terrain.
int CGame::EncTerrainAnswer(std::uint16_t defId, std::uint16_t terrain) {
  const CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), defId);
  if (!def) return kEncNoDefinition;
  return IsTerrainBlocked(terrain, def->terrain) ? kEncBlocked : kEncStands;
}
