// The game object's provocation: a creature, its group and the town's defenders turned on the
// party, and the map reputation that attacking a peaceful creature costs.
#include <algorithm>

#include "data/creature.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "game/game.h"

int CGame::IsPeacefulTarget(const CGCreature* creature) const {
  if (IsNonHostile(creature)) return 1;
  // Under closest-enemy targeting a hostile creature that attacks nobody of the party is
  // no enemy of it.
  if (turn.closestEnemyTargeting && creature && !(creature->attackTargets & (kAttackTargetPCs | kAttackTargetAll)))
    return 1;
  return 0;
}

int CGame::ProvokeCreature(CGCreature* creature) {
  if (!creature) return 0;
  if (IsNonHostile(creature)) {
    creature->stateFlags |= kCreaturePeaceful;
    // It must now be defeated too before the zoom-map fight is won.
    if (turn.zmGroupSize) ++turn.zmGroupSize;
  }
  if (creature->aiMode == kAICornered)
    creature->aiMode = kAIEnraged;
  else if (creature->aiMode != kAIRetreat && creature->aiMode != kAIEnraged)
    creature->aiMode = kAIAttack;
  creature->attackTargets = static_cast<std::uint8_t>((creature->attackTargets | kAttackTargetPCs) & ~kAttackTargetPCEnemies);
  return 1;
}

int CGame::ProvokeGroup(std::uint8_t group, int withoutDefenders) {
  CCreatureList* list = world.creatures.get();
  if (!list) return 1;
  groupIndex_.Refresh(list, turn.creatureCensus);
  if (group) {
    for (int pos : groupIndex_.Members(group)) {
      CGCreature* creature = list->At(pos);
      if (creature && creature->def && creature->groupId == group) ProvokeCreature(creature);
    }
  }
  if (!withoutDefenders) {
    for (int pos : groupIndex_.Defenders()) {
      CGCreature* creature = list->At(pos);
      // One of the group was provoked above already.
      if (creature && creature->def && (creature->creatureFlags & kCreatureDefender) &&
          !(group && creature->groupId == group))
        ProvokeCreature(creature);
    }
  }
  return 1;
}

int CGame::AddReputation(std::uint8_t group, int delta) {
  CGMapData* data = world.mapData.get();
  if (!data || (data->noRepGroup && data->noRepGroup == group)) return 1;
  data->reputation = static_cast<std::int16_t>(std::clamp(data->reputation + delta, -32768, 32767));
  return 1;
}
