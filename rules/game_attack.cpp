// The game object's attack of one creature on another, either of which may be the party's:
// the percentile roll with its criticals, the armour test, the words of each message level,
// and the damage to hit points or to the hull of the vehicle the party rides.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "commands/party_list.h"
#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/random.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "rules/dice_roll.h"
#include "rules/rule_utils.h"

namespace {

enum Outcome { kCriticalHit, kHit, kCriticalMiss, kMiss };

// Who gets a row's first text.
enum class Who { kNobody, kDefenderIsPC, kAttackerIsCreature };

// The words of one outcome at one message level.
struct AttackWords {
  Who special;
  const char* specialText;
  const char* hiddenText;  // a hidden defender; nullptr: as the others
  const char* text;
  bool nameInParens;  // text " (%s)" with the defender's display name
  bool nameLineFirst;  // the party attacking: the defender's definition name on a line first
  bool endLine;
};

// By outcome, then by level: 1, 2 and 3, 4.
constexpr AttackWords kAttackWords[4][3] = {
    {{Who::kNobody, nullptr, nullptr, "HIT!!!", false, false, true},
     {Who::kNobody, nullptr, nullptr, "CRITICAL HIT!!!", false, false, false},
     {Who::kNobody, nullptr, nullptr, "CRITICAL HIT!", false, true, false}},
    {{Who::kNobody, nullptr, nullptr, "HIT!!!", false, false, true},
     {Who::kNobody, nullptr, nullptr, "HIT!!!", false, false, false},
     {Who::kNobody, nullptr, nullptr, "HIT!", false, true, false}},
    {{Who::kNobody, nullptr, nullptr, "MISS", false, false, true},
     {Who::kDefenderIsPC, "CRITICAL MISS!!!", "MISS", "CRITICAL MISS!!!", true, false, true},
     {Who::kAttackerIsCreature, "CRITICAL MISS!", "NOTHING!", "CRITICAL MISS!", false, true, true}},
    {{Who::kNobody, nullptr, nullptr, "MISS", false, false, true},
     {Who::kDefenderIsPC, "MISS", "MISS", "MISS", true, false, true},
     {Who::kAttackerIsCreature, "MISS!", "NOTHING!", "MISS!", false, true, true}},
};

// The record's 16-bit values hold signed numbers in combat.
int S16(std::uint16_t value) { return static_cast<std::int16_t>(value); }

std::int16_t ClampS16(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(value, INT16_MIN, INT16_MAX));
}

int ClampInt(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }

const char* DefName(const CGCreature* creature) {
  return creature->def->name ? creature->def->name : "";
}

// One blow as the attack's steps see it: who fights whom, the roll and what it came to.
struct AttackBlow {
  CGCreature* attacker = nullptr;
  CGCreature* defender = nullptr;
  bool pcAttacks = false;
  bool pcDefends = false;
  CGPC* defenderPC = nullptr;
  int roll = 0;
  int modified = 0;  // a critical shows 0
  std::int64_t damage = 0;
  Outcome outcome = kMiss;
  bool Hit() const { return outcome == kCriticalHit || outcome == kHit; }
};

// The armour, the roll with its criticals and the damage of a hit.
void RollBlow(CGame& game, AttackBlow* blow) {
  const CGCreatureDef* a = blow->attacker->def;
  int armour = S16(blow->defender->def->ac);
  if (blow->pcDefends && !blow->pcAttacks) {
    if (blow->defenderPC && blow->defenderPC->vehicleAc >= 0)
      armour = blow->defenderPC->vehicleAc;
    else
      armour += game.GetPCRollBonus(kModAC);
  }
  const int modifier = blow->pcAttacks ? game.GetPCRollBonus(kModAB) : 0;

  const int count = S16(a->dice[0]), sides = S16(a->dice[1]), add = S16(a->dice[2]);
  blow->roll = RandomInt(1, 100);
  if (blow->roll == 100) {
    blow->outcome = kCriticalHit;
    blow->damage = 2 * (static_cast<std::int64_t>(count) * sides + add);
  } else if (blow->roll == 1) {
    blow->outcome = kCriticalMiss;
  } else {
    blow->modified = blow->roll + S16(a->ab) + modifier;
    if (blow->modified >= armour) {
      blow->outcome = kHit;
      blow->damage = DiceRoll(count, sides, add);
    }
  }
}

// The words of the outcome at a message level of 1 or more.
void PrintBlowWords(const AttackBlow& blow, int level) {
  const CGCreature* defender = blow.defender;
  const bool hidden = defender->stateFlags & kCreatureHidden;
  const AttackWords& w = kAttackWords[blow.outcome][level == 1 ? 0 : level <= 3 ? 1 : 2];
  const bool special = (w.special == Who::kDefenderIsPC && blow.pcDefends) ||
                       (w.special == Who::kAttackerIsCreature && !blow.pcAttacks);
  // Only the misses have words of their own for a defender the party cannot see.
  const bool unseen = hidden && w.hiddenText;
  const char* text = special ? w.specialText : unseen ? w.hiddenText : w.text;
  if (!special && !unseen && w.nameLineFirst && blow.pcAttacks) PrintMessage("%s", DefName(defender));
  if (!special && !unseen && w.nameInParens)
    PrintPrompt("%s (%s)", text, defender->GetName());
  else
    PrintPrompt("%s", text);
  if (w.endLine) PrintNewLine();
  if (blow.Hit() && level >= 3) {
    if (level == 3 && !blow.pcDefends)
      PrintMessage(" (%s)", defender->GetName());
    else
      PrintNewLine();
    if (blow.pcAttacks && !hidden) PrintMessage("Roll: %d  Modified: %d", blow.roll, blow.modified);
  }
}

// A hit's damage to the hull of the vehicle the party rides, or to the defender's HP.
void DamageDefender(CGame& game, const AttackBlow& blow, int level) {
  CGCreature* defender = blow.defender;
  const CGCreatureDef* d = defender->def;
  const std::int64_t damage = blow.damage;
  CGVehicle* vehicle = blow.defenderPC ? blow.defenderPC->vehicle : nullptr;
  if (blow.pcDefends && vehicle && vehicle->hp > 0) {
    // The hull takes it all and may go below 0; the character is not touched.
    vehicle->hp = ClampS16(vehicle->hp - damage);
    if (level == 2) PrintMessage(" (HP:%d)", vehicle->hp);
    if (level >= 3)
      PrintMessage("Damage: %d  HP: %d/%d", ClampInt(damage), vehicle->hp, vehicle->def ? vehicle->def->hp : 0);
    if (blow.defenderPC == game.turn.currentPC) game.UpdateStatusValue(kStatusVehicleHull, vehicle->hp);
    return;
  }
  defender->hp = ClampS16(defender->hp - damage);
  if (blow.pcDefends) {
    if (level == 2) PrintMessage(" (D:%d)", ClampInt(damage));
    if (level >= 3) {
      PrintPrompt("Damage: %d", ClampInt(damage));
      if (defender->hp < 1)
        PrintNewLine();
      else
        PrintMessage("  HP: %d/%d", defender->hp, S16(d->hp));
    }
    if (blow.defenderPC == game.turn.currentPC) game.UpdateStatusValue(kStatusHP, defender->hp);
  } else {
    if (level == 2) PrintMessage(" (%d%% %s)", CalcPercent(defender->hp, S16(d->hp)), defender->GetName());
    if (level >= 3) PrintMessage("Damage: %d  HP: %d%%", ClampInt(damage), CalcPercent(defender->hp, S16(d->hp)));
  }
}

}  // namespace

CGPC* CGame::PartyMemberOfCreature(const CGCreature* creature) const {
  if (!creature) return nullptr;
  if (turn.currentPC && turn.currentPC->creature == creature) return turn.currentPC;
  if (!turn.party) return nullptr;
  for (int slot = 1; slot <= turn.party->GetCount(); ++slot) {
    CGPC* member = turn.party->At(slot);
    if (member && member->creature == creature) return member;
  }
  return nullptr;
}

int CGame::DoAttack(CGCreature* attacker, CGCreature* defender) {
  if (!attacker || !defender || !attacker->def || !defender->def) return 0;
  AttackBlow blow;
  blow.attacker = attacker;
  blow.defender = defender;
  blow.pcAttacks = attacker->def->aiMode == kAIModePC;
  blow.pcDefends = defender->def->aiMode == kAIModePC;
  blow.defenderPC = blow.pcDefends ? PartyMemberOfCreature(defender) : nullptr;
  RollBlow(*this, &blow);

  const int level = GetMessageLevel();
  if (level >= 1) PrintBlowWords(blow, level);
  if (!blow.Hit()) {
    PlaySound(sound.missSound, kSoundPlayWait);
    return 1;
  }
  if (blow.damage > 0) ShowHitFX(defender);
  DamageDefender(*this, blow, level);

  const std::uint16_t effect = attacker->def->arEffect;
  if (effect && defender->hp > 0) {
    const int applied =
        blow.pcDefends ? DoEffect(effect, attacker, defender) : DoEffectNPC(effect, defender, attacker, nullptr);
    if (!applied) PrintMessage("ERROR (DoAttack): Effect %d failed", effect);
  }
  return 1;
}
