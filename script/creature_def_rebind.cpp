// Creatures bound again after the definitions they pointed to were freed or replaced: the
// current map's and those of the maps kept in memory.
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/def_list_routines.h"
#include "data/npc_def.h"
#include "game/game.h"
#include "game/map_buffer.h"
#include "game/qmap.h"
#include "script/undo_list.h"

namespace {

// 1 when the creature still has its creature definition. One owning its definition keeps it;
// its NPC definition is the list's all the same.
bool Rebind(CGCreature& creature, CCreatureDefList* defs, CNPCDefList* npcDefs) {
  if (creature.npcDefId != 0) creature.npcDef = ListItemAt<CGNPCDef>(npcDefs, creature.npcDefId);
  if (creature.stateFlags & kCreatureOwnsDef) return true;
  creature.def = ListItemAt<CGCreatureDef>(defs, creature.defId);
  return creature.def != nullptr;
}

}  // namespace

void RebindCreatureDefs(CGame& game) {
  CCreatureDefList* defs = game.scenario.creatureDefs.get();
  CNPCDefList* npcDefs = game.scenario.npcDefs.get();
  if (CCreatureList* list = game.world.creatures.get()) {
    for (int pos = 1; pos <= list->capacity; ++pos) {
      CGCreature* creature = list->At(pos);
      if (!creature) continue;
      // Without its definition a creature is as a map file naming a missing one leaves it.
      if (!Rebind(*creature, defs, npcDefs) && creature->state == 0) game.RemoveMapObject(kQMapCreature, pos, 0);
    }
  }
  CMapBufferList* buffers = game.world.memoryBuffers.get();
  for (int slot = 0; buffers && slot < buffers->capacity; ++slot) {
    CGMapBuffer* buffer = buffers->GetAt(slot);
    CCreatureList* list = buffer ? buffer->creatures.get() : nullptr;
    for (int pos = 1; list && pos <= list->capacity; ++pos) {
      CGCreature* creature = list->At(pos);
      if (!creature || Rebind(*creature, defs, npcDefs) || creature->state != 0) continue;
      int depth = 0;
      if (buffer->qmap) buffer->qmap->RemoveObjectEntry(&depth, creature->x, creature->y, kQMapCreature, pos, 1);
      creature->state = 1;
    }
  }
}
