// The game object's talk with a creature: whether it answers, its conversation, or its
// text, store and gift.
#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/npc_def.h"
#include "data/pc.h"
#include "data/byte_list.h"
#include "data/store_item.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

int PCFlagSet(const CGPC* pc, std::uint16_t flag) {
  std::uint8_t value = 0;
  // A character without a flag list counts as having the flag unset.
  return pc && pc->flags && pc->flags->Get(flag, &value) && value != 0;
}

// A conversation may remove the creature it talks with.
int IsListed(const CCreatureList* list, const CGCreature* creature) {
  // Positions count from 1. Only addresses are compared, so the creature is not read even if it is
  // already gone.
  for (int pos = 1; list && pos <= list->capacity; ++pos)
    if (list->At(pos) == creature) return 1;
  return 0;
}

}  // namespace

int CGame::TalkToCreature(CGCreature* creature) {
  if (!creature) {
    PrintMessage("ERROR (TalkToCreature): Missing parameter");
    return 0;
  }
  const CGNPCDef* npc = creature->npcDef;
  // A hostile creature answers only with kNPCCombatTalk set. Silence is a normal outcome, not an
  // error, hence 1.
  if (!npc || (!IsNonHostile(creature) && !(npc->npcFlags & kNPCCombatTalk))) {
    PrintMessage("No response");
    return 1;
  }
  if (world.mapData && world.mapData->reputation < 0 && !(npc->npcFlags & kNPCNoCheckRep)) {
    PrintMessage("You are ignored!");
    return 1;
  }
  if (npc->conversationValue) {
    const CMap* map = world.map.get();
    // The id is kept beside the pointer because a new map may sit at the old one's address.
    const std::uint16_t mapId = map ? map->mapId : 0;
    context.creature = creature;
    const int ran = RunScriptByID(npc->conversationValue, kScriptTypeConv);
    // Cleared before the result is tested, so that a failed script leaves no creature in the
    // context either.
    context.creature = nullptr;
    if (!ran) return 0;
    // A conversation that started a map leaves the creature behind.
    if (world.firstTurn || world.map.get() != map || (map && map->mapId != mapId)) return 1;
  } else {
    if (npc->conversation) PrintMessage("%s", npc->conversation);
    // A failed store ends the talk before the gift, and the creature is not marked as met.
    if (npc->store && !DoStore(npc->store, creature, 0)) return 0;
    if (!GiveTalkResult(npc->gift)) return 0;
  }
  if (IsListed(world.creatures.get(), creature)) creature->stateFlags |= kCreatureMet;
  return 1;
}

int CGame::GiveTalkResult(const CGNPCGive* give) {
  if (!give) return 1;
  const CGPC* pc = turn.currentPC;
  const auto required = static_cast<std::uint16_t>(give->quantity);  // the gift keeps it there
  // One message serves both refusals: the required flag is missing, or the gift was already given.
  if ((required && !PCFlagSet(pc, required)) || (give->doneFlag && PCFlagSet(pc, give->doneFlag))) {
    if (give->message) PrintMessage("%s", give->message);
    return 1;
  }
  if (give->name) PrintMessage("%s", give->name);
  if (give->kind) {
    CGStoreItem result;
    result.kind = give->kind;
    result.id = give->id;
    result.quantity = give->price;  // the amount
    if (!GiveResult(&result)) return 0;
  }
  // Set only after the gift went through, so that a failed one can be tried again.
  if (give->doneFlag) {
    CGStoreItem done;
    done.kind = kTradeFlag;
    done.id = give->doneFlag;
    if (!GiveResult(&done)) return 0;
  }
  return 1;
}
