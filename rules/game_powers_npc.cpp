// The game object's powers against a creature: its resistance group first, then the power's
// kind with the caster's bonuses on difficulty and duration. A creature's HP may go below 0
// here; its death is the caller's to handle.
#include <algorithm>
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/power.h"
#include "data/resistance_groups.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/number_utils.h"
#include "game/game.h"
#include "rules/dice_roll.h"
#include "rules/effect_modifier.h"
#include "rules/power_rules.h"
#include "rules/rule_utils.h"

namespace {

struct CreatureKind;

struct CreatureHit {
  CGame& game;
  CGPower* power;
  CGCreature* target;
  CGCreature* source;
  int difficulty;  // with the caster's bonus, unwrapped
  int duration;
  const CreatureKind* rule = nullptr;
  bool evaded = false;
};

struct CreatureKind {
  std::uint16_t kind;
  std::uint8_t save;
  const char* label;  // of the save's debug line; nullptr for none
  int (*apply)(CreatureHit& hit);
};

// The save, only for a power with a difficulty of its own (or always); 0 for a save error.
int Save(CreatureHit& hit, bool always = false) {
  // The power's own difficulty decides, not the one with the bonus: a power at 0 with a caster
  // bonus of 4 still allows no save and takes effect.
  if (!hit.power->save && !always) return 1;
  const int save = hit.game.GetPowerSave(hit.power, hit.rule->save, hit.target, 0);
  if (save == kPowerSaveError) return 0;
  if (hit.rule->label) DebugMessage("%s save=%d (%d)", hit.rule->label, save, hit.difficulty);
  // At 12 plus a bonus of 3 the save must reach 15, so 14 fails.
  hit.evaded = save >= hit.difficulty;
  return 1;
}

// Ends an evaded power with 1, the same result as a hit, so the return value tells a caller only
// whether an error occurred.
int Evaded(CreatureHit& hit) {
  PrintMessage("%s evaded by %s!", PowerName(hit.power), CreatureName(hit.target));
  PlayEvadedSound(hit.game);
  return 1;
}

void Shown(CreatureHit& hit) { hit.game.ShowFX(hit.power->fx[0], hit.power->fx[1], hit.target->x, hit.target->y); }

// A negative roll counts as 0, so it can neither heal the target of Damage nor drain the user of
// TransferHP.
int Roll(const CGPower* power) { return std::max(0, DiceRoll(power->dice[0], power->dice[1], power->dice[2])); }

int LParalyze(CreatureHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Evaded(hit);
  hit.target->legsParalyzed = SaturateU8(hit.duration);
  PrintMessage("%s movement immobilized!", CreatureName(hit.target));
  Shown(hit);
  return 1;
}

int AParalyze(CreatureHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Evaded(hit);
  hit.target->armsParalyzed = SaturateU8(hit.duration);
  PrintMessage("%s attacks immobilized!", CreatureName(hit.target));
  Shown(hit);
  return 1;
}

int Damage(CreatureHit& hit) {
  if (!Save(hit)) return 0;
  const int percent = hit.power->param[0];
  const bool partly = hit.evaded;
  if (partly) {
    if (!percent) return Evaded(hit);
    PrintMessage("%s partially evaded by %s! (%d%% damage)", PowerName(hit.power), CreatureName(hit.target), percent);
    PlayEvadedSound(hit.game);
  }
  // Capped so that the cast to 16 bits below keeps the value; 70000 would otherwise turn into
  // 4464.
  int damage = std::min(Roll(hit.power), 65535);
  if (partly) damage = ApplyPercentMin1(static_cast<std::uint16_t>(damage), percent);
  // May go below 0, down to the 16-bit limit: 10 HP less 25 leaves -15, where the party's LoseHP
  // would stop at 0.
  hit.target->hp = SaturateS16(static_cast<long long>(hit.target->hp) - damage);
  PrintMessage("%s causes %d damage to %s!", PowerName(hit.power), damage, CreatureName(hit.target));
  Shown(hit);
  return 1;
}

int Poison(CreatureHit& hit) {
  // Tested before the save, so a poisoned creature keeps its effect and counter and is not rolled
  // for.
  if (hit.target->poisonEffect) return 1;
  if (!Save(hit)) return 0;
  if (hit.evaded) return Evaded(hit);
  hit.target->poisonEffect = hit.power->effectId;
  hit.target->poisonCounter = 0;
  PrintMessage("%s has been poisoned!", CreatureName(hit.target));
  Shown(hit);
  return 1;
}

int Sleep(CreatureHit& hit) {
  if (hit.target->sleepEffect) return 1;
  // Forced, so a sleep without a difficulty of its own is rolled for as well, against the caster's
  // bonus alone.
  if (!Save(hit, true)) return 0;
  if (hit.evaded) return Evaded(hit);
  hit.target->sleepEffect = hit.power->effectId;
  hit.target->sleepCount = 0;
  // Carries the caster's bonus along, held to a byte, as the sleep outlasts this call.
  hit.target->wakeValue = SaturateU8(hit.difficulty);
  Shown(hit);
  return 1;
}

int Stun(CreatureHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Evaded(hit);
  // The longer delay stays: 6 remains 6 under a duration of 4 and becomes 9 under 9.
  hit.target->delay = std::max(hit.target->delay, SaturateU8(hit.duration));
  PrintMessage("%s has been stunned!", CreatureName(hit.target));
  Shown(hit);
  return 1;
}

int TransferHP(CreatureHit& hit) {
  CGCreature* user = hit.source;
  const int maxHP = CreatureMaxHP(user);
  if (!user || user->hp >= maxHP) return 1;
  if (!Save(hit)) return 0;
  if (hit.evaded) return Evaded(hit);
  // Only the HP the user lacks are taken: at 20 of 25 a roll of 12 takes 5, which pushes a target
  // with 3 HP to -2.
  const int taken = std::min(Roll(hit.power), maxHP - user->hp);
  hit.target->hp = SaturateS16(static_cast<long long>(hit.target->hp) - taken);
  user->hp = SaturateS16(user->hp + taken);
  PrintMessage("%s transfers %d HP from %s to %s!", PowerName(hit.power), taken, CreatureName(hit.target),
               CreatureName(user));
  // Shown at the party, unlike the other kinds with an effect, which show it at the target.
  hit.game.ShowPartyFX(hit.power->fx[0], hit.power->fx[1]);
  return 1;
}

int Script(CreatureHit& hit) {
  RunPowerScript(hit.game, hit.power, hit.source, hit.target);
  return 1;
}

// Kinds that have a row only in the party's table, such as theft or a penalty, end in DoPowerNPC's
// error.
constexpr CreatureKind kCreatureKinds[] = {
    {kPowerLParalyze, kSaveWill, "Immoblize movement", LParalyze},
    {kPowerAParalyze, kSaveWill, "Immobilize attacks", AParalyze},
    {kPowerDamage, kSaveFort, "Damage", Damage},
    {kPowerPoison, kSaveFort, "Poison", Poison},
    {kPowerSleep, kSaveWill, nullptr, Sleep},
    {kPowerStun, kSaveWill, "Stun", Stun},
    {kPowerTransferHP, kSaveWill, "Transfer HP", TransferHP},
    {kPowerScript, 0, nullptr, Script},
};

}  // namespace

int CGame::DoPowerNPC(CGPower* power, CGCreature* target, CGCreature* source, const CEffectModifier* modifier) {
  DebugMessage("Power: %s", PowerName(power));
  if (!power) {
    PrintMessage("ERROR (DoPowerNPC): No power defined");
    return 0;
  }
  if (!target || !target->def) {
    PrintMessage("ERROR (DoPowerNPC): Missing parameter");
    return 0;
  }
  const int group = target->def->resistance;
  // A group of 0 or a power without a resistance id skips the check; a resisted power returns 1
  // before any save.
  if (group && power->rid && scenario.resistances &&
      CheckResist(FindResistEntry(scenario.resistances.get(), group, power->rid))) {
    PrintMessage("%s resisted by %s", PowerName(power), CreatureName(target));
    return 1;
  }
  for (const CreatureKind& rule : kCreatureKinds) {
    if (rule.kind != power->kind) continue;
    // Added in int, so a bonus cannot wrap the stored fields; without a modifier both values are
    // the power's own.
    CreatureHit hit{*this, power, target, source, power->save + (modifier ? modifier->saveMod : 0),
                    power->duration + (modifier ? modifier->durationMod : 0)};
    hit.rule = &rule;
    return rule.apply(hit);
  }
  PrintMessage("ERROR (DoPowerNPC): Undefined power %d", power->kind);
  return 0;
}
