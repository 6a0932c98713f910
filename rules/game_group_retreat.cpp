// The game object's group retreat: the hostiles counted at a map's start, the threshold of
// losses made from them, and the retreat of the rest once enough were defeated.
#include "rules/group_retreat.h"

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "game/game_settings.h"

namespace {

bool IsAlly(const CGCreature* creature) { return creature->attackTargets & kAttackTargetPCEnemies; }
bool IsFearless(const CGCreature* creature) { return creature->def->combatFlags & kCombatFearless; }

}  // namespace

std::int16_t CalcGroupRetreatThreshold(int count, int percent) {
  const float share = PercentOfFloat(static_cast<float>(count), static_cast<float>(100 - percent));
  return static_cast<std::int16_t>(TruncToInt(share + 0.99f));
}

int CGame::CountHostiles(int* count, int* allFearless) {
  int hostiles = 0;
  bool fearless = true;
  if (const CCreatureList* list = world.creatures.get()) {
    // Kills leave holes in the list: every slot is looked at.
    for (int pos = 1; pos <= list->GetCount(); ++pos) {
      const CGCreature* creature = list->At(pos);
      if (!creature || !creature->def || IsNonHostile(creature) || IsAlly(creature)) continue;
      ++hostiles;
      if (!IsFearless(creature)) fearless = false;
    }
  }
  if (count) *count = hostiles;
  if (allFearless) *allFearless = fearless ? 1 : 0;
  return 1;
}

int CGame::SetGroupRetreatThreshold() {
  int count = 0, allFearless = 1;
  CountHostiles(&count, &allFearless);
  if (!allFearless) turn.groupRetreatThreshold = CalcGroupRetreatThreshold(count, settings.groupRetreat);
  return 1;
}

int CGame::CheckGroupRetreat() {
  if (!(settings.aiFlags & kAIFlagGroupRetreat) || turn.groupRetreatThreshold == 0 ||
      turn.defeatedHostiles < turn.groupRetreatThreshold)
    return 1;
  CCreatureList* list = world.creatures.get();
  if (!list) return 1;
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    CGCreature* creature = list->At(pos);
    if (!creature || !creature->def || IsNonHostile(creature) || IsAlly(creature) || IsFearless(creature)) continue;
    creature->aiMode = kAIRetreat;
  }
  return 1;
}
