// The game object's creature list: loading it, binding each creature to its creature and NPC
// definitions and placing it, and making new creatures on the map.
#include <cstdint>
#include <new>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/npc_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/game_object_making.h"
#include "game/qmap.h"

namespace {

// AI state 10: the creature escaped off the map; it stays in the list, off the map.
constexpr std::uint8_t kAIEscaped = 10;
// Attack-target bit of a creature that attacks the party.
constexpr std::uint8_t kAttacksPCs = 0x02;
// The list grows by this many slots for a creature made on a full map.
constexpr int kCreatureListGrowth = 10;

}  // namespace

int CGame::LoadCreatureList() {
  world.creatures.reset();
  CVPList* list = nullptr;
  if (!LoadObjectList(&list, 'C')) return 0;
  world.creatures.reset(static_cast<CCreatureList*>(list));
  return 1;
}

// A creature definition's move-effect flag makes the creature's entry fire the object
// trigger when the party stands on it.
std::uint8_t CGame::CreatureEntryTrigger(const CGCreature* creature) const {
  return creature->def && (creature->def->moveFlags & kMoveEffect) ? 1 : 0;
}

// What binding adds beyond CGCreature::Init: a hostile creature without attack targets
// attacks the party, and one whose tile shows nothing is hidden.
void CGame::FinishCreatureSetUp(CGCreature* creature) {
  if (creature->attackTargets == 0 && !IsNonHostile(creature)) creature->attackTargets = kAttacksPCs;
  if (creature->def && SelectDisplayTile(creature->def->tile, creature->def->vtile) == 0)
    creature->stateFlags |= kCreatureHidden;
}

// The NPC definition's AI state becomes the creature's when the creature has none.
int CGame::BindNPCDef(CGCreature* creature, std::uint16_t npcDefId, const char* routine) {
  if (!scenario.npcDefs) {
    PrintMessage("ERROR (%s): Undefined NPC definition list", routine);
    return 0;
  }
  CGNPCDef* npc = ListItemAt<CGNPCDef>(scenario.npcDefs.get(), npcDefId);
  if (!npc) {
    PrintMessage("ERROR (%s): Could not get definition %d", routine, npcDefId);
    return 0;
  }
  creature->npcDefId = npcDefId;
  creature->npcDef = npc;
  if (creature->aiMode == 0) creature->aiMode = npc->aiMode;
  return 1;
}

int CGame::ApplyNPCDef(CGCreature* creature) {
  if (!creature || creature->npcDefId == 0) return 1;
  return BindNPCDef(creature, creature->npcDefId, "ApplyNPCDef");
}

int CGame::ApplyCreature(CGCreature* creature) {
  if (!creature) return 0;
  ApplyNPCDef(creature);
  CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), creature->defId);
  if (!creature->Init(creature->id, def)) return 0;
  FinishCreatureSetUp(creature);
  return 1;
}

int CGame::ApplyCreatureList() {
  CCreatureList* list = world.creatures.get();
  if (!list || !scenario.creatureDefs) return 1;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    CGCreature* creature = list->At(pos);
    if (!creature) continue;
    if (creature->aiMode == kAIEscaped) {
      creature->state = 1;
      continue;
    }
    if (!ListItemAt<CGCreatureDef>(scenario.creatureDefs.get(), creature->defId)) {
      PrintMessage("ERROR (ApplyCreatureList): Could not get definition %d", creature->defId);
      continue;
    }
    ApplyCreature(creature);
    if (creature->state == 1) continue;
    PlaceListedObject(kQMapCreature, pos, creature->x, creature->y, CreatureEntryTrigger(creature),
                      "ApplyCreatureList");
  }
  return 1;
}

int CGame::SetUpCreature(CGCreature* creature, std::uint16_t defId) {
  return SetUpFromDefinition<CGCreatureDef>(creature, scenario.creatureDefs.get(), defId, "SetUpCreature", "creature");
}

int CGame::SetUpNPC(CGCreature* creature, std::uint16_t npcDefId) {
  return creature ? BindNPCDef(creature, npcDefId, "SetUpNPC") : 0;
}

CGCreature* CGame::CreateCreature(std::uint16_t defId, std::uint16_t npcDefId) {
  auto* creature = new (std::nothrow) CGCreature;
  if (!creature) {
    PrintMessage("ERROR (CreateCreature): Could not create creature object");
    return nullptr;
  }
  // The NPC's AI state first: the creature definition's fills in only what is left.
  if ((npcDefId != 0 && !SetUpNPC(creature, npcDefId)) || !SetUpCreature(creature, defId)) {
    delete creature;
    return nullptr;
  }
  FinishCreatureSetUp(creature);
  return creature;
}

int CGame::PushCreatureToMap(CGCreature* creature) {
  return creature &&
         PushListedObject(kQMapCreature, creature->id, creature->x, creature->y, CreatureEntryTrigger(creature));
}

CGCreature* CGame::CreateApplyCreature(std::uint16_t defId, int x, int y, std::uint16_t npcDefId) {
  CGCreature* creature =
      CreateApplyObject(*this, world.creatures.get(), [&] { return CreateCreature(defId, npcDefId); }, x, y,
                        kCreatureListGrowth, &CGame::PushCreatureToMap, "CreateApplyCreature", "creature");
  // Made where it stands: that is its home.
  if (creature) {
    creature->homeX = creature->x;
    creature->homeY = creature->y;
  }
  return creature;
}
