/*
 * Sets a creature up from its definition, picks the name to show and copies one creature over
 * another. Init fills in a value from the definition or position where the instance still holds
 * its unset mark, so what was stored earlier wins. The bit kCreatureOwnsDef links the destructor
 * and CopyCreature: it decides whether def is deleted or just borrowed.
 */
#include "data/creature.h"

#include "data/creature_def.h"
#include "data/npc_def.h"

CGCreature::~CGCreature() {
  if (stateFlags & kCreatureOwnsDef) delete def;
}

int CGCreature::Init(std::uint16_t instanceId, CGCreatureDef* definition) {
  if (!definition) return 0;
  id = instanceId;
  def = definition;
  defId = definition->id;
  // HP already set is kept: 5 stays 5, while 0 with a definition of 12 becomes 12.
  if (hp == 0) hp = static_cast<std::int16_t>(definition->hp);
  if (aiMode == 0) aiMode = definition->aiMode;
  if (definition->combatFlags & kCombatDefender) creatureFlags |= kCreatureDefender;
  // One negative coordinate replaces both, so x and y must be set before Init runs.
  if (homeX < 0 || homeY < 0) {
    homeX = x;
    homeY = y;
  }
  if (definition->defFlags & kDefTempReplacement) stateFlags |= kCreatureTempRepDef;
  if (definition->defFlags & kDefTemporary) stateFlags |= kCreatureTempDef;
  return 1;
}

const char* CGCreature::GetName() const {
  // A hidden name gives way to the definition's until kCreatureMet is set; without either name the
  // result is "", not nullptr.
  if (npcDef && npcDef->name &&
      !((npcDef->npcFlags & kNPCHideName) && !(stateFlags & kCreatureMet)))
    return npcDef->name;
  return def && def->name ? def->name : "";
}

const char* CGCreature::GetTrueName() const {
  if (npcDef && npcDef->name) return npcDef->name;
  return def && def->name ? def->name : "";
}

int CopyCreature(const CGCreature* src, CGCreature* dst) {
  if (!src || !dst || src == dst) return 0;
  // This must come before def and stateFlags are overwritten, while the bit still describes the
  // old pointer.
  if (dst->stateFlags & kCreatureOwnsDef) delete dst->def;
  // Field by field: the class has no copy assignment, since it may own a definition.
  dst->id = src->id;
  dst->state = src->state;
  dst->x = src->x;
  dst->y = src->y;
  dst->facing = src->facing;
  dst->defId = src->defId;
  dst->def = src->def;
  dst->npcDefId = src->npcDefId;
  dst->npcDef = src->npcDef;
  dst->aiMode = src->aiMode;
  dst->retreat = src->retreat;
  dst->aiDir = src->aiDir;
  dst->delay = src->delay;
  dst->homeX = src->homeX;
  dst->homeY = src->homeY;
  dst->aiDist = src->aiDist;
  dst->attackTargets = src->attackTargets;
  dst->creatureFlags = src->creatureFlags;
  dst->targetGroup = src->targetGroup;
  dst->hp = src->hp;
  dst->armsParalyzed = src->armsParalyzed;
  dst->legsParalyzed = src->legsParalyzed;
  dst->sleepEffect = src->sleepEffect;
  dst->sleepCount = src->sleepCount;
  dst->wakeValue = src->wakeValue;
  dst->poisonEffect = src->poisonEffect;
  dst->poisonCounter = src->poisonCounter;
  dst->stateFlags = static_cast<std::uint8_t>(src->stateFlags & ~kCreatureOwnsDef);
  dst->groupId = src->groupId;
  dst->credit = src->credit;
  return 1;
}
