// The game object's aftermath of an attack: a wounded creature's retreat, a killed one's
// treasure, experience and removal, a creature that escaped over the map's edge, and the
// retreat of a whole map of creatures that cannot reach a party fighting from range.
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "game/game_settings.h"

namespace {

constexpr int kTreasureOfAKill = 2;
constexpr std::uint16_t kEscapeSound = 8;

// The definition keeps hit points as an unsigned 16-bit value that is read as signed here, so
// 65535 counts as -1.
int MaxHP(const CGCreature* creature) { return static_cast<std::int16_t>(creature->def->hp); }

}  // namespace

// Returns 2 when the caller may carry on, 0 for a missing defender or a failed removal, and
// otherwise the zoom map's own result. After a kill the defender may be freed, so callers must not
// touch it again.
int CGame::ApplyAttackResult(CGCreature* defender, CGCreature* attacker) {
  if (!defender || !defender->def) return 0;
  const int maxHp = MaxHP(defender);
  bool killed = false;
  if (defender->hp >= 1) {
    // Integer division rounds down: with 30 maximum points the threshold is 7 under type 1 and 15
    // otherwise. With 3 points type 1 gives 0, which a living creature never reaches, so it does
    // not flee.
    const int threshold = settings.aiRetreatType == 1 ? maxHp / 4 : maxHp / 2;
    const int mode = defender->aiMode;
    // Enraged and cornered creatures are left out because RetreatTurn sets those states itself;
    // without this a further wound would send them back to fleeing.
    if (defender->hp <= threshold && mode != kAIRetreat && mode != kAIEnraged && mode != kAICornered &&
        !(defender->def->combatFlags & kCombatFearless)) {
      defender->aiMode = kAIRetreat;
      defender->attackTargets |= kAttackTargetsSet;
    }
  } else {
    killed = true;
    // A kill without an attacker is credited to the party; testing this first also keeps the next
    // line from reading a null attacker.
    const bool byParty = !attacker || attacker->aiMode == kAIModePC;
    const bool byAlly = !byParty && (attacker->attackTargets & kAttackTargetPCEnemies);
    const int level = GetMessageLevel();
    if (level == 1 && byParty) PrintPrompt("KILLED");
    if (level >= 2) PrintMessage("%s KILLED!", defender->def->name ? defender->def->name : "");
    if (byParty || byAlly) {
      // A kill made with the vehicle's weapon earns no treasure or experience, but still counts as
      // a defeat and still reaches the kill script.
      if (!turn.vehicleWeapon) {
        GiveTreasure(defender->def->treasure, nullptr, kTreasureOfAKill, nullptr);
        ApplyKillXP(defender);
      }
    }
    if (!IsPeacefulTarget(defender) && turn.defeatedHostiles < INT16_MAX) ++turn.defeatedHostiles;
    // The kill script runs last: it may take the creature off the map itself.
    const CCreatureList* list = world.creatures.get();
    // The slot is looked up before the script runs, because afterwards the pointer may only be
    // compared.
    const int slot = CreatureSlot(defender);
    if (byParty || byAlly) CheckKillResult(defender);
    if (CreatureStillListed(list, slot, defender) && !RemoveCreatureLeaveVehicle(defender, nullptr)) return 0;
    defender = nullptr;  // freed
    // Any result but 2 ends the work here, skipping the group's retreat, the redraw and the range
    // check.
    const int zoom = ZoomAttackResult(1);
    if (zoom != 2) return zoom;
    CheckGroupRetreat();
    displays.redrawNeeded = 1;
  }
  const CGMapData* data = world.mapData.get();
  // The killed flag must be tested first: after a kill the defender is null, and the short circuit
  // keeps its hit points from being read.
  if (data && data->rangedRetreat && (killed || defender->hp < maxHp)) CheckRangeRetreat();
  return 2;
}

// An escape earns experience and a defeat only for a target that is not peaceful, and never
// treasure. Both are settled before the script and the removal, while the creature can still be
// read.
int CGame::CreatureEscaped(CGCreature* creature) {
  if (!creature || !creature->def) return 0;
  PrintMessage("%s retreated!", creature->def->name ? creature->def->name : "");
  PlaySound(kEscapeSound, kSoundPlayWait);
  if (!IsPeacefulTarget(creature)) {
    ApplyKillXP(creature);
    if (turn.defeatedHostiles < INT16_MAX) ++turn.defeatedHostiles;
  }
  const CCreatureList* list = world.creatures.get();
  const int slot = CreatureSlot(creature);
  CheckKillResult(creature);
  if (CreatureStillListed(list, slot, creature) && !RemoveCreature(creature)) return 0;
  const int zoom = ZoomAttackResult(1);
  if (zoom == 2) {
    CheckGroupRetreat();
    displays.redrawNeeded = 1;
  }
  return zoom;
}

// Tries the creature's id as its position first and scans the list only when that fails. Positions
// start at 1, so 0 means not found.
int CGame::CreatureSlot(const CGCreature* creature) const {
  const CCreatureList* list = world.creatures.get();
  if (!list || !creature) return 0;
  if (list->At(creature->id) == creature) return creature->id;
  for (int pos = 1; pos <= list->GetCount(); ++pos)
    if (list->At(pos) == creature) return pos;
  return 0;
}

bool CGame::CreatureStillListed(const CCreatureList* list, int slot, const CGCreature* creature) const {
  // Compared as pointers only: a creature that is gone must not be read.
  return list && list == world.creatures.get() && list->At(slot) == creature;
}

// One creature that can shoot, or whose terrain class lets it onto the party's square, calls off
// the whole retreat.
int CGame::CheckRangeRetreat() {
  const CGPC* pc = turn.currentPC;
  const CGCreature* self = pc ? pc->creature : nullptr;
  // The character's range is not part of the memo, so it is tested before the memo is consulted.
  if (!self || !self->def || static_cast<std::int16_t>(self->def->range) <= 1) return 1;
  CCreatureList* list = world.creatures.get();
  if (!list) return 1;
  // Decided once a pass, and again only when creatures come or go, a script ran or the
  // party moved.
  CRangeRetreatMemo now{list, world.map.get(), turn.creatureCensus, turn.creaturePass, world.partyX, world.partyY,
                        true};
  CRangeRetreatMemo& kept = rangeRetreat_;
  if (kept.valid && kept.list == now.list && kept.map == now.map && kept.census == now.census &&
      kept.pass == now.pass && kept.partyX == now.partyX && kept.partyY == now.partyY)
    return 1;
  // Stored before the scan, so that a pass ending in an early return is not scanned again either.
  kept = now;
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    const CGCreature* creature = list->At(pos);
    if (!creature || !creature->def) continue;
    if (static_cast<std::int16_t>(creature->def->range) > 1) return 1;
    if (!IsTileBlocked(world.partyX, world.partyY, creature->def->terrain, nullptr)) return 1;
  }
  DebugMessage("Setting all creatures to retreat due to range");
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    CGCreature* creature = list->At(pos);
    if (creature && creature->def) creature->aiMode = kAIRetreat;
  }
  return 1;
}
