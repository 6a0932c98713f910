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
  CGNPCDef* npc = ListItemAt<CGNPCDef>(scenario.npcDefs, npcDefId);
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
  CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs, creature->defId);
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
    if (!ListItemAt<CGCreatureDef>(scenario.creatureDefs, creature->defId)) {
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
  if (!creature) return 0;
  if (!scenario.creatureDefs) {
    PrintMessage("ERROR (SetUpCreature): Undefined creature definition list");
    return 0;
  }
  CGCreatureDef* def = ListItemAt<CGCreatureDef>(scenario.creatureDefs, defId);
  if (!def) {
    PrintMessage("ERROR (SetUpCreature): Could not get definition %d", defId);
    return 0;
  }
  if (!creature->Init(creature->id, def)) {
    PrintMessage("ERROR (SetUpCreature): Init failed");
    return 0;
  }
  return 1;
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
  if (!creature) return 0;
  std::uint16_t oh = 0, fp = 0;
  GetObjectTiles(kQMapCreature, creature->id, &oh, &fp);
  CQMapEntry* entry = AddQMapObject(creature->x, creature->y, oh, fp, kQMapCreature, creature->id);
  if (!entry) return 0;
  entry->trigger = CreatureEntryTrigger(creature);
  return 1;
}

CGCreature* CGame::CreateApplyCreature(std::uint16_t defId, int x, int y, std::uint16_t npcDefId) {
  CCreatureList* list = world.creatures.get();
  if (!list) {
    PrintMessage("ERROR (CreateApplyCreature): Undefined creature list");
    return nullptr;
  }
  CGCreature* creature = CreateCreature(defId, npcDefId);
  if (!creature) {
    PrintMessage("ERROR (CreateApplyCreature): Could not create creature object");
    return nullptr;
  }
  creature->x = static_cast<std::int16_t>(x);
  creature->y = static_cast<std::int16_t>(y);
  creature->homeX = creature->x;
  creature->homeY = creature->y;
  int pos = 0;
  // Instance IDs are 16-bit: the list never grows past them.
  if (list->capacity + kCreatureListGrowth > UINT16_MAX ? !list->AddFree(&pos, creature)
                                                         : !list->Add(&pos, creature, kCreatureListGrowth)) {
    delete creature;
    PrintMessage("ERROR (CreateApplyCreature): Could not add creature to list");
    return nullptr;
  }
  creature->id = static_cast<std::uint16_t>(pos);
  if (!PushCreatureToMap(creature)) {
    list->SetAt(pos, nullptr);
    delete creature;
    PrintMessage("ERROR (CreateApplyCreature): Could not push creature to map");
    return nullptr;
  }
  return creature;
}
