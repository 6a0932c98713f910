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
  const CGCreatureDef* a = attacker->def;
  const CGCreatureDef* d = defender->def;
  const bool pcAttacks = a->aiMode == kAIModePC;
  const bool pcDefends = d->aiMode == kAIModePC;
  CGPC* defenderPC = pcDefends ? PartyMemberOfCreature(defender) : nullptr;

  int armour = S16(d->ac);
  if (pcDefends && !pcAttacks) {
    if (defenderPC && defenderPC->vehicleAc >= 0)
      armour = defenderPC->vehicleAc;
    else
      armour += GetPCRollBonus(kModAC);
  }
  const int modifier = pcAttacks ? GetPCRollBonus(kModAB) : 0;

  const int count = S16(a->dice[0]), sides = S16(a->dice[1]), add = S16(a->dice[2]);
  const int roll = RandomInt(1, 100);
  int modified = 0;  // a critical shows 0
  std::int64_t damage = 0;
  Outcome outcome = kMiss;
  if (roll == 100) {
    outcome = kCriticalHit;
    damage = 2 * (static_cast<std::int64_t>(count) * sides + add);
  } else if (roll == 1) {
    outcome = kCriticalMiss;
  } else {
    modified = roll + S16(a->ab) + modifier;
    if (modified >= armour) {
      outcome = kHit;
      damage = DiceRoll(count, sides, add);
    }
  }
  const bool hit = outcome == kCriticalHit || outcome == kHit;

  const int level = GetMessageLevel();
  const bool hidden = defender->stateFlags & kCreatureHidden;
  if (level >= 1) {
    const AttackWords& w = kAttackWords[outcome][level == 1 ? 0 : level <= 3 ? 1 : 2];
    const bool special = (w.special == Who::kDefenderIsPC && pcDefends) ||
                         (w.special == Who::kAttackerIsCreature && !pcAttacks);
    // Only the misses have words of their own for a defender the party cannot see.
    const bool unseen = hidden && w.hiddenText;
    const char* text = special ? w.specialText : unseen ? w.hiddenText : w.text;
    if (!special && !unseen && w.nameLineFirst && pcAttacks) PrintMessage("%s", DefName(defender));
    if (!special && !unseen && w.nameInParens)
      PrintPrompt("%s (%s)", text, defender->GetName());
    else
      PrintPrompt("%s", text);
    if (w.endLine) PrintNewLine();
    if (hit && level >= 3) {
      if (level == 3 && !pcDefends)
        PrintMessage(" (%s)", defender->GetName());
      else
        PrintNewLine();
      if (pcAttacks && !hidden) PrintMessage("Roll: %d  Modified: %d", roll, modified);
    }
  }
  if (!hit) {
    PlaySound(sound.missSound, kSoundPlayWait);
    return 1;
  }
  if (damage > 0) ShowHitFX(defender);

  CGVehicle* vehicle = defenderPC ? defenderPC->vehicle : nullptr;
  if (pcDefends && vehicle && vehicle->hp > 0) {
    // The hull takes it all and may go below 0; the character is not touched.
    vehicle->hp = ClampS16(vehicle->hp - damage);
    if (level == 2) PrintMessage(" (HP:%d)", vehicle->hp);
    if (level >= 3)
      PrintMessage("Damage: %d  HP: %d/%d", ClampInt(damage), vehicle->hp, vehicle->def ? vehicle->def->hp : 0);
    if (defenderPC == turn.currentPC) UpdateStatusValue(kStatusVehicleHull, vehicle->hp);
  } else {
    defender->hp = ClampS16(defender->hp - damage);
    if (pcDefends) {
      if (level == 2) PrintMessage(" (D:%d)", ClampInt(damage));
      if (level >= 3) {
        PrintPrompt("Damage: %d", ClampInt(damage));
        if (defender->hp < 1)
          PrintNewLine();
        else
          PrintMessage("  HP: %d/%d", defender->hp, S16(d->hp));
      }
      if (defenderPC == turn.currentPC) UpdateStatusValue(kStatusHP, defender->hp);
    } else {
      if (level == 2) PrintMessage(" (%d%% %s)", CalcPercent(defender->hp, S16(d->hp)), defender->GetName());
      if (level >= 3)
        PrintMessage("Damage: %d  HP: %d%%", ClampInt(damage), CalcPercent(defender->hp, S16(d->hp)));
    }
  }

  const std::uint16_t effect = a->arEffect;
  if (effect && defender->hp > 0) {
    const int applied = pcDefends ? DoEffect(effect, attacker, defender) : DoEffectNPC(effect, defender, attacker, nullptr);
    if (!applied) PrintMessage("ERROR (DoAttack): Effect %d failed", effect);
  }
  return 1;
}
