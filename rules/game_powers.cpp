// The game object's powers against the party: resist items and the resistance list first,
// then the power's kind, each from a table entry with its default save.
#include <algorithm>
#include <cstdint>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "data/power.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/int_format.h"
#include "framework/number_utils.h"
#include "framework/shell.h"
#include "game/game.h"
#include "rules/dice_roll.h"
#include "rules/power_rules.h"
#include "rules/rule_utils.h"

namespace {

// A sleep lasts at most this many world turns; between them the game waits 250 ms.
constexpr int kSleepPassesMax = 64;
constexpr unsigned kSleepPauseMs = 250;
// Damage beyond what a 16-bit HP can lose.
constexpr int kDamageMax = 32767;

struct PartyKind;

// One power hitting one creature of the party.
struct PartyHit {
  CGame& game;
  CGPower* power;
  CGCreature* source;
  CGCreature* target;
  // Null when the target is no party character's creature, so a kind that uses it tests it first.
  CGPC* pc;
  const PartyKind* rule = nullptr;
  bool evaded = false;
  bool saveFailed = false;
  bool nothingNew = false;
};

struct PartyKind {
  std::uint16_t kind;
  std::uint8_t save;  // the default save type
  const char* label;  // of the save's debug line
  // Returns what DoPower returns: 0 for an error, 1 for done, evaded or nothing to do, 3 for a
  // failed save, 4 for nothing new.
  int (*apply)(PartyHit& hit);
};

// The save, made when the power has a difficulty (or always); 0 only for a save error.
int Save(PartyHit& hit, bool always = false) {
  const int difficulty = hit.power->save;
  // Without a difficulty there is no save to make, so the kind goes on with evaded and saveFailed
  // both false, which Result reports as a plain 1.
  if (!difficulty && !always) return 1;
  const int save = hit.game.GetPowerSave(hit.power, hit.rule->save, hit.target, 1);
  if (save == kPowerSaveError) return 0;
  DebugMessage("%s save=%d (%d)", hit.rule->label, save, difficulty);
  // Meeting the difficulty is enough: against 15 a save of 15 evades and 14 fails.
  if (save >= difficulty)
    hit.evaded = true;
  else
    hit.saveFailed = true;
  return 1;
}

void Shown(PartyHit& hit) { hit.game.ShowPartyFX(hit.power->fx[0], hit.power->fx[1]); }

// How a kind that does not give its own result ends.
int Result(PartyHit& hit) {
  // An evasion wins over the other flags, so a kind that goes on after a made save, as Damage does
  // for a reduced hit, must clear it first or the power would be reported as evaded.
  if (hit.evaded) {
    PrintMessage("%s evaded!", PowerName(hit.power));
    PlayEvadedSound(hit.game);
    return 1;
  }
  if (hit.saveFailed) return 3;
  if (hit.nothingNew) return 4;
  return 1;
}

int LoseHP(CGCreature* creature, int amount) {
  // HP stops at 0 for the party: 5 HP less 12 leaves 0, not -7.
  creature->hp = static_cast<std::int16_t>(std::max(0, creature->hp - amount));
  return 1;
}

int LParalyze(PartyHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Result(hit);
  hit.target->legsParalyzed = SaturateU8(hit.power->duration);
  PrintMessage("Legs paralyzed!");
  Shown(hit);
  return Result(hit);
}

int AParalyze(PartyHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Result(hit);
  hit.target->armsParalyzed = SaturateU8(hit.power->duration);
  PrintMessage("Arms paralyzed!");
  Shown(hit);
  return Result(hit);
}

int Theft(PartyHit& hit) { return hit.game.DoPowerTheft(hit.power, hit.source, hit.target) ? 1 : 0; }

int Darkness(PartyHit& hit) {
  CGame& game = hit.game;
  const CGMapData* data = game.world.mapData.get();
  if (!data || !data->darkness || game.turn.lightPoints <= 0) return 1;
  game.turn.lightPoints = 0;
  game.SetDark(1);
  game.displays.redrawNeeded = 1;
  PrintMessage("It is dark!");
  Shown(hit);
  return 1;
}

int Damage(PartyHit& hit) {
  if (!Save(hit)) return 0;
  // A save reduction makes a save take only part of the damage away.
  const int percent = hit.power->param[0];
  const bool partly = hit.evaded;
  if (partly) {
    if (!percent) return Result(hit);
    hit.evaded = false;
    PrintMessage("%s partially evaded! (%d%% damage)", PowerName(hit.power), percent);
    PlayEvadedSound(hit.game);
  }
  // Held to 0..32767 so that the cast to 16 bits for the reduction keeps the value. A roll of 20
  // with a parameter of 25 then becomes 5.
  int damage = std::clamp(DiceRoll(hit.power->dice[0], hit.power->dice[1], hit.power->dice[2]), 0, kDamageMax);
  if (partly) damage = ApplyPercentMin1(static_cast<std::uint16_t>(damage), percent);
  CGVehicle* vehicle = hit.pc ? hit.pc->vehicle : nullptr;
  // A vehicle with HP left takes the whole hit in the character's place, and what exceeds its HP
  // is lost: 5 HP against 12 damage leaves the vehicle at 0 and the character unhurt.
  if (vehicle && vehicle->hp > 0)
    vehicle->hp = static_cast<std::int16_t>(std::max(0, vehicle->hp - damage));
  else
    LoseHP(hit.target, damage);
  if (hit.power->message)
    PrintMessage("%s", FormatInts(hit.power->message, {damage}).c_str());
  else
    PrintMessage("%s causes %d damage!", PowerName(hit.power), damage);
  Shown(hit);
  return Result(hit);
}

int Poison(PartyHit& hit) {
  CGCreature* target = hit.target;
  const bool poisoned = target->poisonEffect != 0;
  // An already poisoned target is left alone unless the power asks for a save again; then a failed
  // save still returns 3, though no new poison is set.
  if (poisoned && !(hit.power->flags & kPowerDoSave)) return 4;
  if (!Save(hit)) return 0;
  if (hit.evaded) {
    PrintMessage("%s evaded!", PowerName(hit.power));
    PlayEvadedSound(hit.game);
    // Result is not used because an evasion by a poisoned target has to return 4 rather than 1.
    return poisoned ? 4 : 1;
  }
  if (poisoned) {
    hit.nothingNew = true;
  } else {
    target->poisonEffect = hit.power->effectId;
    target->poisonCounter = 0;
  }
  PrintMessage("%s", hit.power->message ? hit.power->message : "Poison!");
  // A poison's parameter pair is its display type and sound.
  if (hit.power->param[0] || hit.power->param[1]) hit.game.ShowPartyFX(hit.power->param[0], hit.power->param[1]);
  return Result(hit);
}

// The world goes on while the character sleeps, until it wakes, play stops or it dies.
int SleepPasses(PartyHit& hit) {
  CGame& game = hit.game;
  // The passes run inside a creature's turn: the outer creature pass resumes where it was.
  const std::int16_t resume = game.turn.interruptedCreature;
  int result = 3;
  for (int pass = 0; pass < kSleepPassesMax; ++pass) {
    PrintMessage("You are asleep!");
    // The world's turn runs from within this power and may end play or kill the sleeper, hence the
    // tests after it before another save is rolled.
    game.EndPlayerTurnNoStart();
    game.turn.interruptedCreature = resume;
    if (!game.turn.running) break;
    ASleep(kSleepPauseMs);
    if (AIsQuitting() || hit.target->hp <= 0) break;
    // Rolled anew each pass against the same difficulty: at 12, saves of 7 and 11 sleep on and 12
    // wakes.
    const int save = game.GetPowerSave(hit.power, kSaveWill, hit.target, 1);
    if (save == kPowerSaveError) {
      result = 0;
      break;
    }
    DebugMessage("Sleep save=%d (%d)", save, hit.power->save);
    if (save >= hit.power->save) {
      PrintMessage("You wake up!");
      break;
    }
    if (!game.CheckRunTurnScript()) {
      result = 0;
      break;
    }
  }
  // Reached from every break as well as after the last pass, so no exit leaves the sleep effect
  // set.
  hit.target->sleepEffect = 0;
  return result;
}

int Sleep(PartyHit& hit) {
  if (hit.target->sleepEffect) return 1;
  // Forced, so that a sleep without a difficulty is rolled for too instead of taking hold at once.
  if (!Save(hit, true)) return 0;
  if (hit.evaded) return Result(hit);
  hit.target->sleepEffect = hit.power->effectId;
  Shown(hit);
  return SleepPasses(hit);
}

int Stun(PartyHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Result(hit);
  hit.target->delay = std::max(hit.target->delay, SaturateU8(hit.power->duration));
  PrintMessage("Stunned!");
  Shown(hit);
  return Result(hit);
}

int HealSelf(PartyHit& hit) {
  CGCreature* user = hit.source;
  if (!user) {
    PrintMessage("ERROR (DoPower/HEALSELF): No user defined");
    return 0;
  }
  const int maxHP = CreatureMaxHP(user);
  if (user->hp >= maxHP) return 1;
  const long long rolled = std::max(0, DiceRoll(hit.power->dice[0], hit.power->dice[1], hit.power->dice[2]));
  // The 64-bit sum cannot overflow on a huge roll. At 18 of 30 HP a roll of 20 gives 38, cut to
  // 30, and 12 is reported as healed.
  const std::int16_t healed = SaturateS16(std::min<long long>(maxHP, user->hp + rolled));
  const int gained = healed - user->hp;
  user->hp = healed;
  PrintMessage("%s heals %d damage!", CreatureName(user), gained);
  if (hit.power->fx[0]) hit.game.ShowFX(hit.power->fx[0], hit.power->fx[1], user->x, user->y);
  return 1;
}

int TransferHP(PartyHit& hit) {
  CGCreature* user = hit.source;
  if (!user) {
    PrintMessage("ERROR (DoPower/TRANSFERHP): No user defined");
    return 0;
  }
  const int maxHP = CreatureMaxHP(user);
  // This also guarantees a positive upper bound for the clamp below, which needs its low end not
  // above its high end.
  if (user->hp >= maxHP) return 1;
  if (!Save(hit)) return 0;
  if (hit.evaded) return Result(hit);
  // Only what the user lacks is drawn: at 20 of 25 HP a roll of 12 takes 5.
  const int taken = std::clamp(DiceRoll(hit.power->dice[0], hit.power->dice[1], hit.power->dice[2]), 0, maxHP - user->hp);
  LoseHP(hit.target, taken);
  user->hp = SaturateS16(user->hp + taken);
  PrintMessage("%s transfers %d HP to %s!", PowerName(hit.power), taken, CreatureName(user));
  Shown(hit);
  return Result(hit);
}

int SleepEx(PartyHit& hit) {
  CGCreature* target = hit.target;
  if (target->sleepEffect) return 1;
  if (!Save(hit, true)) return 0;
  if (hit.evaded) return Result(hit);
  target->sleepEffect = hit.power->effectId;
  // No turns are run here, unlike in Sleep: effect, count and wake value stay on the creature, so
  // the sleep lasts beyond this call.
  target->sleepCount = 0;
  target->wakeValue = hit.power->save;
  if (hit.pc) hit.pc->pcFlags |= kPCAsleep;
  Shown(hit);
  return 3;
}

int Penalty(PartyHit& hit) {
  if (!Save(hit)) return 0;
  if (hit.evaded) return Result(hit);
  if (!hit.pc || !CheckCreatePointCMList(&hit.pc->pointMods)) return 0;
  const CGPower* power = hit.power;
  const auto type = static_cast<std::uint8_t>(power->param[1] ? power->param[1] : kModAll);
  // A wrapped penalty would turn into a bonus.
  const std::int16_t points = SaturateS16(-static_cast<long long>(power->duration) * power->level);
  // The points are duration times level, negated: 5 at level 3 gives -15. The level is passed
  // along as well.
  const int set = hit.pc->pointMods->SetGroup(type, power->param[0], points, power->level);
  if (!set) {
    PrintMessage("ERROR (DoPower/PENALTY): Could not add new point counter mod");
    return 0;
  }
  if (set == 3 && !hit.saveFailed) return 4;
  if (power->message)
    PrintMessage("%s", power->message);
  else
    PrintMessage("%s!", PowerName(power));
  Shown(hit);
  return Result(hit);
}

int Script(PartyHit& hit) {
  RunPowerScript(hit.game, hit.power, hit.source, hit.target);
  return 1;
}

// DoPower takes the first row whose kind matches, and a kind without a row ends in its error. Rows
// with an empty label belong to kinds that never call Save.
constexpr PartyKind kPartyKinds[] = {
    {kPowerLParalyze, kSaveWill, "Immobilize movement", LParalyze},
    {kPowerAParalyze, kSaveWill, "Immobilize attacks", AParalyze},
    {kPowerTheft, kSaveRef, "Theft", Theft},
    {kPowerDarkness, 0, "", Darkness},
    {kPowerDamage, kSaveFort, "Damage", Damage},
    {kPowerPoison, kSaveFort, "Poison", Poison},
    {kPowerSleep, kSaveWill, "Sleep", Sleep},
    {kPowerStun, kSaveWill, "Stun", Stun},
    {kPowerHealSelf, 0, "", HealSelf},
    {kPowerTransferHP, kSaveWill, "Take HP", TransferHP},
    {kPowerSleepEx, kSaveWill, "Sleep", SleepEx},
    {kPowerPenalty, kSaveWill, "Apply penalty", Penalty},
    {kPowerScript, 0, "", Script},
};

// A resist item held in the amount the power asks: used up (its replacement given); 1.
int ResistItem(CGame& game, CGPC* pc, const CGPower* power) {
  CGItem* item = power->resItem && pc->inventory ? pc->inventory->GetItem(power->resItem) : nullptr;
  // An amount of 0 asks only that the item be held: nothing is used up and no replacement is
  // given.
  const int amount = power->resItemCount;
  // The test for a positive quantity is needed on its own, as an empty stack would satisfy an
  // amount of 0.
  if (!item || item->quantity <= 0 || item->quantity < amount) return 0;
  if (amount > 0) game.RemoveInvItemQty(item, amount);
  PrintMessage("%s resisted by %s", PowerName(power), item->def && item->def->name ? item->def->name : "");
  game.ShowPartyFX(power->rifx[0], power->rifx[1]);
  if (power->repItem && amount > 0) game.GiveInvItem(power->repItem, amount);
  return 1;
}

}  // namespace

// Resistances come first and end the power with 2 before any save is rolled; after that the result
// is whatever the kind's handler returns.
int CGame::DoPower(CGPower* power, CGCreature* source, CGCreature* target) {
  if (!target && turn.currentPC) target = turn.currentPC->creature;
  if (!power || !target) {
    PrintMessage("ERROR (DoPower): Missing parameter");
    return 0;
  }
  CGPC* pc = PCOfCreature(*this, target);
  DebugMessage("Power: %s", PowerName(power));
  if (displays.redrawNeeded) RedrawAll();
  if (pc) {
    // Lives just for the two resist checks: ResistanceRoll reads turn.currentPC rather than taking
    // the character as a parameter.
    CActingPC acting(*this, pc);
    if (ResistItem(*this, pc, power)) return 2;
    if (pc->resistances && power->rid && ResistanceRoll(power->rid, PowerName(power))) {
      ShowPartyFX(power->rifx[0], power->rifx[1]);
      return 2;
    }
  }
  std::uint16_t kind = power->kind;
  // With a split turn the sleep is left on the creature by SleepEx instead of being played out in
  // SleepPasses. Only the local copy changes, not the power.
  if (kind == kPowerSleep && turn.splitTurn) kind = kPowerSleepEx;
  for (const PartyKind& rule : kPartyKinds) {
    if (rule.kind != kind) continue;
    PartyHit hit{*this, power, source, target, pc};
    hit.rule = &rule;
    return rule.apply(hit);
  }
  PrintMessage("ERROR (DoPower): Undefined power %d", power->kind);
  return 0;
}
