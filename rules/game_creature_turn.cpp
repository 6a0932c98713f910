// The game object's AI turn of one creature: its mood by AI state, its target and the way
// there (across wrapping edges), noticing the party, fleeing, a power, a ranged or melee
// attack or a zoom-map fight, and the step of its movement rule.
#include <cstdlib>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/keyword_codes.h"
#include "data/map_border.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/percent_check.h"
#include "game/game.h"
#include "rules/rule_utils.h"

namespace {

enum class Mood { kPeaceful, kAttacking, kFleeing, kWatching };

constexpr int kTerrainBlocked = 1;  // a movement class that never moves
constexpr std::uint16_t kCreatureMissSound = 6, kCreatureHitSound = 7;
constexpr int kMerchantReach = 2;

int Sign(int v) { return (v > 0) - (v < 0); }

const char* DefName(const CGCreature* creature) {
  return creature->def && creature->def->name ? creature->def->name : "";
}

// The state change of a creature attacked by another, as under provocation.
void TurnOnAttacker(CGCreature* target) {
  if (target->aiMode == kAICornered)
    target->aiMode = kAIEnraged;
  else if (target->aiMode != kAIRetreat && target->aiMode != kAIEnraged)
    target->aiMode = kAIAttack;
}

bool IsAlly(const CGCreature* creature) { return creature->attackTargets & kAttackTargetPCEnemies; }

// The way along one axis from a to b: sign and distance, turned over a wrapping edge when
// the target lies half the map or more away.
void AxisWay(int from, int to, int size, const CMapBorder* low, const CMapBorder* high, int* d, int* distance) {
  int delta = to - from;
  *d = Sign(delta);
  if (size > 0 && delta >= size / 2 && high && high->action == kBorderActionWrap) {
    *d = -1;
    delta -= size;
  } else if (size > 0 && delta <= -size / 2 && low && low->action == kBorderActionWrap) {
    *d = 1;
    delta += size;
  }
  *distance = std::abs(delta);
}

}  // namespace

int CGame::CreatureTurn(CGCreature* creature) {
  // Only creatures of the current map with a definition act.
  if (!creature || !creature->def) return 2;
  if (creature->sleepEffect) return 2;
  if (creature->delay) {
    --creature->delay;
    return 2;
  }
  const CGCreatureDef* def = creature->def;
  Mood mood = Mood::kPeaceful;
  switch (creature->aiMode) {
    case kAIInactive:
    case kAIStatic:
      return 2;
    case kAIWander:
      return Wander(creature);
    case kAIFollow:
    case kAIMerchant:
    case kAITest:
      mood = Mood::kPeaceful;
      break;
    case kAIEnraged:
    case kAIAttack:
      mood = Mood::kAttacking;
      break;
    case kAICornered:
      creature->aiMode = kAIRetreat;
      mood = Mood::kFleeing;
      break;
    case kAIRetreat:
      mood = Mood::kFleeing;
      break;
    case kAIHostile:
      mood = Mood::kWatching;
      break;
    default:
      PrintMessage("ERROR (CreatureTurn): Invalid AI state %d (creature %d)", creature->aiMode, creature->id);
      return 0;
  }

  // The target: the party, or under closest-enemy targeting the nearest enemy.
  CGCreature* partyCreature = turn.currentPC ? turn.currentPC->creature : nullptr;
  CGCreature* target = nullptr;
  int isParty = 0;
  if (turn.closestEnemyTargeting && mood != Mood::kPeaceful) {
    target = FindEnemy(creature, &isParty);
    if (!target) {
      if (!(creature->attackTargets & (kAttackTargetPCs | kAttackTargetAll))) return 2;
      target = partyCreature;
      isParty = 1;
    }
  } else {
    target = partyCreature;
    isParty = 1;
  }
  if (!target) return 2;
  // The active character stands where the party does.
  int tx = target == partyCreature ? world.partyX : target->x;
  int ty = target == partyCreature ? world.partyY : target->y;

  if (creature->aiMode == kAIMerchant) {
    if (std::abs(tx - creature->homeX) > kMerchantReach || std::abs(ty - creature->homeY) > kMerchantReach)
      return Wander(creature);
    const int mdx = tx - creature->x, mdy = ty - creature->y;
    const int amx = std::abs(mdx), amy = std::abs(mdy);
    if ((mdx == 0 && amy <= kMerchantReach) || (mdy == 0 && amx <= kMerchantReach)) return 2;
    bool acrossCounter = false;
    if ((amx == 2 && amy == 1) || (amx == 1 && amy == 2)) {
      const CGEffect* effect = GetTerrainEffectAt(creature->x + Sign(mdx), creature->y + Sign(mdy));
      acrossCounter = effect && effect->kind == kEffectCounter;
    }
    if (acrossCounter) {
      // Across a counter: level with the customer on the short axis, at home on the long one.
      if (amx == 2) {
        tx = creature->homeX;
      } else {
        ty = creature->homeY;
      }
    } else {
      tx = creature->homeX;
      ty = creature->homeY;
    }
  }

  int dx = 0, dy = 0, adx = 0, ady = 0;
  AxisWay(creature->x, tx, world.Width(), GetEdgeBorder(3), GetEdgeBorder(1), &dx, &adx);
  AxisWay(creature->y, ty, world.Height(), GetEdgeBorder(0), GetEdgeBorder(2), &dy, &ady);
  if (creature->aiMode == kAIMerchant && adx == 0 && ady == 0) return 2;

  if (mood == Mood::kWatching) {
    if (creature->aiDist && (adx > creature->aiDist || ady > creature->aiDist)) return 2;
    if (creature->creatureFlags & kCreatureAgroLos) {
      int sight = 1;
      CheckLOS(&sight, creature->x, creature->y, tx, ty);
      if (sight == 2) return 2;
    }
    ProvokeGroup(creature->groupId, 1);
    creature->aiMode = kAIAttack;
    mood = Mood::kAttacking;
  }

  if (mood == Mood::kFleeing) {
    dx = -dx;
    dy = -dy;
    if (settings.aiRetreatType == 0) {
      if (creature->retreat > 1) {
        creature->retreat = 0;
        creature->aiMode = kAIEnraged;  // it still flees this turn
      } else {
        ++creature->retreat;
      }
    }
  }

  const CCreatureList* list = world.creatures.get();
  const int slot = CreatureSlot(creature);
  bool attacked = false;
  if (mood == Mood::kAttacking && !creature->armsParalyzed) {
    // a. The special power, or the power of its EPOWER effect.
    CGPower* power = def->power;
    if (def->powerEffect) {
      const CGEffect* effect = scenario.effects ? scenario.effects->At(def->powerEffect) : nullptr;
      power = effect ? effect->GetPower() : nullptr;
    }
    if (power && !turn.zoomAttackMode && PercentCheck(power->chance)) {
      const int kind = power->kind;
      const bool healSelf = kind == kPowerHealSelf;
      bool usable = healSelf ? creature->hp < static_cast<std::int16_t>(def->hp) : true;
      if (!healSelf && !isParty && (kind == kPowerTheft || kind == kPowerDarkness || kind == kPowerPenalty))
        usable = false;
      if (usable && !healSelf) {
        usable = power->range == 0 || TileDistance(adx, ady) <= power->range;
        if (usable && power->checkLos) {
          int sight = 1;
          CheckLOS(&sight, creature->x, creature->y, tx, ty);
          usable = sight != 2;
        }
      }
      if (usable) {
        PrintMessage("%s uses a power!", DefName(creature));
        if (power->rangeColor && !healSelf) AnimateMissile(creature->x, creature->y, tx, ty, power->rangeColor);
        if (isParty || healSelf) {
          DoPower(power, creature, healSelf ? creature : target);
        } else {
          DoPowerNPC(power, target, creature, nullptr);
          if (target->aiMode == kAIHostile && IsAlly(creature)) ProvokeGroup(target->groupId, 1);
          TurnOnAttacker(target);
          const int result = ApplyAttackResult(target, creature);
          if (result != 2) return result;
        }
        return turn.running ? 2 : 1;
      }
    }

    // b. A ranged attack in range and in sight, else a melee attack on the next square.
    const int range = static_cast<std::int16_t>(def->range);
    const bool rangedAllowed = turn.zoomAttackMode ? (def->combatFlags & kCombatZoomRanged) != 0
                                                   : world.mapData && world.mapData->rangedAttack;
    bool ranged = false;
    if (range > 1 && rangedAllowed) {
      if (TileDistance(adx, ady) <= range) {
        int sight = 1;
        CheckLOS(&sight, creature->x, creature->y, tx, ty);
        ranged = attacked = sight != 2;
      }
    } else {
      attacked = adx <= 1 && ady <= 1 && (turn.aiDiagonalInForce || adx == 0 || ady == 0);
    }

    const int level = GetMessageLevel();
    if (attacked && !ranged && turn.zoomAttackMode) {
      // c. The fight is fought on a zoom map.
      if (level >= 4)
        PrintMessage("%s attacks you!", DefName(creature));
      else if (level >= 2)
        PrintMessage("%s ATTACKS", DefName(creature));
      if (turn.skipTurns > 0 && world.mapData) world.mapData->flags |= kMapDataDoTriggers;
      StartZoomMap(creature->x, creature->y, creature, kZMEntryCreatureAttack);
      PlaceActiveCreature();
      world.firstTurn = 0;
      return 1;
    }
    if (attacked) {
      // d. The blow.
      if (level >= 4) {
        if (isParty)
          PrintMessage("%s attacks you!", DefName(creature));
        else
          PrintMessage("%s attacks %s!", DefName(creature), DefName(target));
      } else if (level >= 2) {
        if (isParty)
          PrintPrompt("%s ATTACKS--", DefName(creature));
        else
          PrintPrompt("%s ATTACKS %s--", DefName(creature), DefName(target));
      }
      if (ranged) AnimateMissile(creature->x, creature->y, tx, ty, def->rangeColor);
      sound.missSound = kCreatureMissSound;
      sound.hitSound = kCreatureHitSound;
      // The minimum level says nothing of a creature's blows.
      if (level == 1) SetMessageLevel(0);
      DoAttack(creature, target);
      if (level == 1) SetMessageLevel(1);
      const std::uint8_t delay = def->attackDelay;
      if (!isParty) {
        if (target->aiMode == kAIHostile && IsAlly(creature)) ProvokeGroup(target->groupId, 1);
        TurnOnAttacker(target);
        const int result = ApplyAttackResult(target, creature);
        if (result != 2) return result;
      }
      // A script the attack ran (a kill script, an effect's) may have removed the attacker.
      if (delay && CreatureStillListed(list, slot, creature)) creature->delay = delay;
      return turn.running ? 2 : 1;
    }
  }

  // 10. A step by the movement rule in force.
  if (!creature->legsParalyzed && def->terrain != kTerrainBlocked) {
    const int type = turn.aiMoveTypeInForce;
    int moved = 1;
    if (type == 4)
      moved = NPCMoveAI4(creature, dx, dy, adx, ady);
    else if (type == 5)
      moved = NPCMoveAI5(creature, dx, dy, adx, ady);
    else if (type == 6)
      moved = NPCMoveAI6(creature, dx, dy, adx, ady);
    else
      moved = NPCMoveSimple(creature, type, dx, dy, adx, ady);
    if (moved != 1) return moved;
  }

  // 11. Stuck.
  if (mood == Mood::kAttacking && !creature->armsParalyzed && world.mapData && world.mapData->aiAttackMapVehicle)
    CheckAttackVehicle(creature, dx, dy);
  if (mood == Mood::kFleeing && settings.aiRetreatType == 1) creature->aiMode = kAICornered;
  return 2;
}
