// The game object's removal of creatures from the map and its list (a kill, a script, a
// creature that turns into its vehicle), and the F11 aid that runs the script of the NPC on
// the party's cell.
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/npc_def.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/enc_table.h"
#include "rules/zm_enc_list.h"

namespace {

constexpr int kScriptNone = 0;

}  // namespace

int CGame::RemoveCreature(CGCreature* creature) {
  CCreatureList* list = world.creatures.get();
  if (!creature || !list) return 0;
  // Its own entry, wherever it lies in the stack; a creature off the map has none.
  const bool entryGone = RemoveQMapObjectAt(creature->x, creature->y, kQMapCreature, creature->id) ||
                         creature->state == 1;
  int slot = list->At(creature->id) == creature ? creature->id : 0;
  for (int pos = 1; slot == 0 && pos <= list->capacity; ++pos)
    if (list->At(pos) == creature) slot = pos;
  if (slot == 0) return 0;  // not ours to free
  list->SetAt(slot, nullptr);
  if (context.creature == creature) context.creature = nullptr;
  context.object.Forget(creature);
  // A group it stood for cannot chase the party any more; its ID is free for a new creature.
  RemoveZMEncInfo(turn.zmEncInfo.get(), creature->id);
  delete creature;
  if (world.encounters) world.encounters->DecCount();
  return entryGone ? 1 : 0;
}

int CGame::RemoveCreatureLeaveVehicle(CGCreature* creature, CGVehicle** vehicleOut) {
  if (vehicleOut) *vehicleOut = nullptr;
  if (!creature) return 0;
  const CGCreatureDef* def = creature->def;
  const int x = creature->x, y = creature->y, hp = creature->hp;
  const bool leaves = def && (def->boardFlags & kBoardVehicle) && hp > 0;
  const std::uint16_t vehicleDefId = def ? def->board[0] : 0;
  const int maxHp = def ? def->hp : 0;
  const int removed = RemoveCreature(creature);
  if (!removed || !leaves) return removed;
  CGVehicle* vehicle = CreateApplyVehicle(vehicleDefId, x, y);
  if (vehicle && vehicle->def && maxHp > 0) {
    // The hull in the same proportion as the creature's hit points; without a maximum the
    // hull stays full.
    vehicle->hp = static_cast<std::int16_t>(static_cast<long>(vehicle->def->hp) * hp / maxHp);
  }
  if (vehicleOut) *vehicleOut = vehicle;
  return removed;
}

int CGame::RemoveAllCreatures() {
  CCreatureList* list = world.creatures.get();
  if (!list) return 1;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    if (creature && !RemoveCreature(creature)) PrintMessage("ERROR (RemoveAllCreatures): Could not remove object %d", pos);
  }
  displays.redrawNeeded = 1;
  return 1;
}

int CGame::VerifyCreatureList() {
  CCreatureList* list = world.creatures.get();
  if (!list) return 1;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    if (!creature || creature->def) continue;
    PrintMessage("ERROR (VerifyCreatureList): Creature %d missing definition; deleting creature", pos);
    RemoveCreature(creature);
  }
  return 1;
}

int CGame::CreatureScriptAtParty() {
  const CGCreature* creature = GetCreatureAt(world.partyX, world.partyY, 0);
  if (!creature || !creature->npcDef || creature->npcDef->conversationValue == 0) return 1;
  RedrawAll();
  return RunScriptByID(creature->npcDef->conversationValue, kScriptNone);
}
