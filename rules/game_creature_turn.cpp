// The game object's AI turn of one creature: the turn of its AI state, built of the steps the
// states share: its target and the way there (across wrapping edges), noticing the party,
// fleeing, a power, a ranged or melee attack or a zoom-map fight, and the step of its
// movement rule.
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

// An attack step's answer when the creature attacked nobody: the turn goes on to its step.
constexpr int kNoAttack = -1;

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

// What one creature's turn carries from step to step: its target, where it heads and the
// way there.
struct CCreatureTurnState {
  CGCreature* creature = nullptr;
  const CGCreatureDef* def = nullptr;
  CGCreature* target = nullptr;
  int isParty = 0;
  int tx = 0, ty = 0;    // where it heads
  int dx = 0, dy = 0;    // the step there, each -1 to 1
  int adx = 0, ady = 0;  // the distances on each axis
};

int CGame::CreatureTurn(CGCreature* creature) {
  // 1. Only creatures of the current map with a definition act; sleep and delay pass.
  if (!creature || !creature->def) return 2;
  if (creature->sleepEffect) return 2;
  if (creature->delay) {
    --creature->delay;
    return 2;
  }
  // 2. The turn of its AI state.
  struct AIStateTurn {
    int state;
    int (CGame::*turn)(CCreatureTurnState& t);
  };
  static constexpr AIStateTurn kTurns[] = {
      {kAIInactive, &CGame::StayTurn},     {kAIStatic, &CGame::StayTurn},     {kAIHostile, &CGame::HostileTurn},
      {kAIFollow, &CGame::FollowTurn},     {kAIWander, &CGame::WanderTurn},   {kAIRetreat, &CGame::RetreatTurn},
      {kAIEnraged, &CGame::AttackTurn},    {kAIAttack, &CGame::AttackTurn},   {kAICornered, &CGame::CorneredTurn},
      {kAIMerchant, &CGame::MerchantTurn}, {kAITest, &CGame::FollowTurn},
  };
  for (const AIStateTurn& row : kTurns) {
    if (row.state != creature->aiMode) continue;
    CCreatureTurnState t;
    t.creature = creature;
    t.def = creature->def;
    return (this->*row.turn)(t);
  }
  PrintMessage("ERROR (CreatureTurn): Invalid AI state %d (creature %d)", creature->aiMode, creature->id);
  return 0;
}

// INACTIVE and STATIC.
int CGame::StayTurn(CCreatureTurnState&) { return 2; }

int CGame::WanderTurn(CCreatureTurnState& t) { return Wander(t.creature); }

// FOLLOW and TEST: towards the party without attacking.
int CGame::FollowTurn(CCreatureTurnState& t) {
  if (!ChooseCreatureTarget(t, false)) return 2;
  FindCreatureWay(t);
  return PeacefulStep(t);
}

// 4. and 6. MERCHANT: towards the customer while it stays near home, behind its counter.
int CGame::MerchantTurn(CCreatureTurnState& t) {
  if (!ChooseCreatureTarget(t, false)) return 2;
  CGCreature* creature = t.creature;
  if (std::abs(t.tx - creature->homeX) > kMerchantReach || std::abs(t.ty - creature->homeY) > kMerchantReach)
    return Wander(creature);
  const int mdx = t.tx - creature->x, mdy = t.ty - creature->y;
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
      t.tx = creature->homeX;
    } else {
      t.ty = creature->homeY;
    }
  } else {
    t.tx = creature->homeX;
    t.ty = creature->homeY;
  }
  FindCreatureWay(t);
  if (t.adx == 0 && t.ady == 0) return 2;
  return PeacefulStep(t);
}

// ENRAGED and ATTACK.
int CGame::AttackTurn(CCreatureTurnState& t) {
  if (!ChooseCreatureTarget(t, true)) return 2;
  FindCreatureWay(t);
  return FightTurn(t);
}

// 7. HOSTILE: aggressive once it notices its target, then ATTACK from this turn on.
int CGame::HostileTurn(CCreatureTurnState& t) {
  if (!ChooseCreatureTarget(t, true)) return 2;
  FindCreatureWay(t);
  CGCreature* creature = t.creature;
  if (creature->aiDist && (t.adx > creature->aiDist || t.ady > creature->aiDist)) return 2;
  if (creature->creatureFlags & kCreatureAgroLos) {
    int sight = 1;
    CheckLOS(&sight, creature->x, creature->y, t.tx, t.ty);
    if (sight == 2) return 2;
  }
  ProvokeGroup(creature->groupId, 1);
  creature->aiMode = kAIAttack;
  return FightTurn(t);
}

// CORNERED flees again as RETREAT.
int CGame::CorneredTurn(CCreatureTurnState& t) {
  t.creature->aiMode = kAIRetreat;
  return RetreatTurn(t);
}

// 8. RETREAT: away from its target; under rule 0 a long flight ends in rage, under rule 1 a
// creature that cannot flee is cornered.
int CGame::RetreatTurn(CCreatureTurnState& t) {
  if (!ChooseCreatureTarget(t, true)) return 2;
  FindCreatureWay(t);
  CGCreature* creature = t.creature;
  t.dx = -t.dx;
  t.dy = -t.dy;
  if (settings.aiRetreatType == 0) {
    if (creature->retreat > 1) {
      creature->retreat = 0;
      creature->aiMode = kAIEnraged;  // it still flees this turn
    } else {
      ++creature->retreat;
    }
  }
  const int moved = CreatureStep(t);
  if (moved != 1) return moved;
  if (settings.aiRetreatType == 1) creature->aiMode = kAICornered;
  return 2;
}

// 3. The target: the party, or under closest-enemy targeting (seekEnemy) the nearest enemy.
// false when there is none: the turn ends.
bool CGame::ChooseCreatureTarget(CCreatureTurnState& t, bool seekEnemy) {
  CGCreature* partyCreature = turn.currentPC ? turn.currentPC->creature : nullptr;
  if (turn.closestEnemyTargeting && seekEnemy) {
    t.target = FindEnemy(t.creature, &t.isParty);
    if (!t.target) {
      if (!(t.creature->attackTargets & (kAttackTargetPCs | kAttackTargetAll))) return false;
      t.target = partyCreature;
      t.isParty = 1;
    }
  } else {
    t.target = partyCreature;
    t.isParty = 1;
  }
  if (!t.target) return false;
  // The active character stands where the party does.
  t.tx = t.target == partyCreature ? world.partyX : t.target->x;
  t.ty = t.target == partyCreature ? world.partyY : t.target->y;
  return true;
}

// 5. The step towards (tx, ty) and the distances, the short way over a wrapping edge.
void CGame::FindCreatureWay(CCreatureTurnState& t) {
  AxisWay(t.creature->x, t.tx, world.Width(), GetEdgeBorder(3), GetEdgeBorder(1), &t.dx, &t.adx);
  AxisWay(t.creature->y, t.ty, world.Height(), GetEdgeBorder(0), GetEdgeBorder(2), &t.dy, &t.ady);
}

// 9. to 11. for an attacking creature: the attack when its arms are free, else the step; a
// creature that wanted to attack but is stuck may go for the party's vehicle.
int CGame::FightTurn(CCreatureTurnState& t) {
  if (!t.creature->armsParalyzed) {
    const int fought = CreatureAttack(t);
    if (fought != kNoAttack) return fought;
  }
  const int moved = CreatureStep(t);
  if (moved != 1) return moved;
  if (!t.creature->armsParalyzed && world.mapData && world.mapData->aiAttackMapVehicle)
    CheckAttackVehicle(t.creature, t.dx, t.dy);
  return 2;
}

// 9. The power, else a ranged attack in range and in sight, else a melee attack on the next
// square; kNoAttack when none applies.
int CGame::CreatureAttack(CCreatureTurnState& t) {
  const int powered = CreaturePower(t);
  if (powered != kNoAttack) return powered;
  const int range = static_cast<std::int16_t>(t.def->range);
  const bool rangedAllowed = turn.zoomAttackMode ? (t.def->combatFlags & kCombatZoomRanged) != 0
                                                 : world.mapData && world.mapData->rangedAttack;
  bool ranged = false, attacked = false;
  if (range > 1 && rangedAllowed) {
    if (TileDistance(t.adx, t.ady) <= range) {
      int sight = 1;
      CheckLOS(&sight, t.creature->x, t.creature->y, t.tx, t.ty);
      ranged = attacked = sight != 2;
    }
  } else {
    attacked = t.adx <= 1 && t.ady <= 1 && (turn.aiDiagonalInForce || t.adx == 0 || t.ady == 0);
  }
  if (!attacked) return kNoAttack;
  if (!ranged && turn.zoomAttackMode) return CreatureZoomAttack(t);
  return CreatureBlow(t, ranged);
}

// a. The special power, or the power of its EPOWER effect, on its chance; kNoAttack when it
// is not used.
int CGame::CreaturePower(CCreatureTurnState& t) {
  CGCreature* creature = t.creature;
  CGPower* power = t.def->power;
  if (t.def->powerEffect) {
    const CGEffect* effect = scenario.effects ? scenario.effects->At(t.def->powerEffect) : nullptr;
    power = effect ? effect->GetPower() : nullptr;
  }
  if (!power || turn.zoomAttackMode || !PercentCheck(power->chance)) return kNoAttack;
  const int kind = power->kind;
  const bool healSelf = kind == kPowerHealSelf;
  bool usable = healSelf ? creature->hp < static_cast<std::int16_t>(t.def->hp) : true;
  if (!healSelf && !t.isParty && (kind == kPowerTheft || kind == kPowerDarkness || kind == kPowerPenalty))
    usable = false;
  if (usable && !healSelf) {
    usable = power->range == 0 || TileDistance(t.adx, t.ady) <= power->range;
    if (usable && power->checkLos) {
      int sight = 1;
      CheckLOS(&sight, creature->x, creature->y, t.tx, t.ty);
      usable = sight != 2;
    }
  }
  if (!usable) return kNoAttack;
  PrintMessage("%s uses a power!", DefName(creature));
  if (power->rangeColor && !healSelf) AnimateMissile(creature->x, creature->y, t.tx, t.ty, power->rangeColor);
  if (t.isParty || healSelf) {
    DoPower(power, creature, healSelf ? creature : t.target);
  } else {
    DoPowerNPC(power, t.target, creature, nullptr);
    const int result = TargetStruckBack(t);
    if (result != 2) return result;
  }
  return turn.running ? 2 : 1;
}

// c. Under the ZOOM attack mode a melee attack is fought on a zoom map.
int CGame::CreatureZoomAttack(CCreatureTurnState& t) {
  CGCreature* creature = t.creature;
  const int level = GetMessageLevel();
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

// d. The blow, then the attack delay.
int CGame::CreatureBlow(CCreatureTurnState& t, bool ranged) {
  CGCreature* creature = t.creature;
  CGCreature* target = t.target;
  const CCreatureList* list = world.creatures.get();
  const int slot = CreatureSlot(creature);
  const int level = GetMessageLevel();
  if (level >= 4) {
    if (t.isParty)
      PrintMessage("%s attacks you!", DefName(creature));
    else
      PrintMessage("%s attacks %s!", DefName(creature), DefName(target));
  } else if (level >= 2) {
    if (t.isParty)
      PrintPrompt("%s ATTACKS--", DefName(creature));
    else
      PrintPrompt("%s ATTACKS %s--", DefName(creature), DefName(target));
  }
  if (ranged) AnimateMissile(creature->x, creature->y, t.tx, t.ty, t.def->rangeColor);
  sound.missSound = kCreatureMissSound;
  sound.hitSound = kCreatureHitSound;
  // The minimum level says nothing of a creature's blows.
  if (level == 1) SetMessageLevel(0);
  DoAttack(creature, target);
  if (level == 1) SetMessageLevel(1);
  const std::uint8_t delay = t.def->attackDelay;
  if (!t.isParty) {
    const int result = TargetStruckBack(t);
    if (result != 2) return result;
  }
  // A script the attack ran (a kill script, an effect's) may have removed the attacker.
  if (delay && CreatureStillListed(list, slot, creature)) creature->delay = delay;
  return turn.running ? 2 : 1;
}

// A creature struck by another: its group rises against the party's ally, it turns on its
// attacker, and the attack's result (a death) is applied.
int CGame::TargetStruckBack(CCreatureTurnState& t) {
  CGCreature* target = t.target;
  if (target->aiMode == kAIHostile && IsAlly(t.creature)) ProvokeGroup(target->groupId, 1);
  TurnOnAttacker(target);
  return ApplyAttackResult(target, t.creature);
}

// 10. A step by the movement rule in force: 1 when it did not move (or may not), else the
// rule's result (2 moved, 0 error).
int CGame::CreatureStep(CCreatureTurnState& t) {
  CGCreature* creature = t.creature;
  if (creature->legsParalyzed || t.def->terrain == kTerrainBlocked) return 1;
  const int type = turn.aiMoveTypeInForce;
  if (type == 4) return NPCMoveAI4(creature, t.dx, t.dy, t.adx, t.ady);
  if (type == 5) return NPCMoveAI5(creature, t.dx, t.dy, t.adx, t.ady);
  if (type == 6) return NPCMoveAI6(creature, t.dx, t.dy, t.adx, t.ady);
  return NPCMoveSimple(creature, type, t.dx, t.dy, t.adx, t.ady);
}

// 10. and 11. for a creature that neither attacks nor flees.
int CGame::PeacefulStep(CCreatureTurnState& t) {
  const int moved = CreatureStep(t);
  return moved == 1 ? 2 : moved;
}
