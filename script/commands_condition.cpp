// Character condition commands: traps, damage, ability checks, healing and cures, and the
// tests of the PC and its vehicle. Hit, hull and spell points change through wide sums held
// at their 16-bit limits, so a large amount never wraps into a gift or a death.
#include <cstdint>
#include <iterator>
#include <string>

#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/number_utils.h"
#include "framework/random.h"
#include "game/game.h"
#include "script/commands_condition_healing.h"
#include "script/pc_holdings.h"
#include "script/script_command_groups.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

// Null stands for two cases, no current PC and a PC without a creature, so callers must test the
// result before using it.
CGCreature* PCCreature(const CGame& game) { return game.turn.currentPC ? game.turn.currentPC->creature : nullptr; }
// A missing creature or definition gives a save of 0, which leaves a roll to the die and the
// modifiers instead of stopping the command.
std::int16_t SaveValue(const CGCreature* creature, int slot) {
  return creature && creature->def ? creature->def->saves[slot] : 0;
}

// The save slots of a definition (REF, FORT, WILL) and the roll targets of the modifiers.
constexpr int kRefSlot = 0;
// These numbers index both the saves of a definition and kSaveTargets, so changing one means
// reordering both.
constexpr int kFortSlot = 1;
constexpr int kWillSlot = 2;

// --- Trap, Damage ---------------------------------------------------------------------------

enum class HitEffect : std::uint8_t { kHit, kNone, kSound, kScreen };

// The settings of one blow, filled from the command's options before any points change. A null
// vehicle sends the damage to the PC's creature.
struct Hurt {
  CGame& game;
  CScriptEngine& engine;
  CGVehicle* vehicle = nullptr;  // takes the damage while it has hull points
  bool quiet = false;
  bool deathContinues = false;
  HitEffect effect = HitEffect::kHit;
};

void ShowHurt(const Hurt& h) {
  CGame& game = h.game;
  switch (h.effect) {
    case HitEffect::kHit:
      game.SetHitSound(7);
      game.ShowHitFXAt(game.world.partyX, game.world.partyY);
      break;
    case HitEffect::kSound:
      game.PlaySound(7, 0);
      break;
    case HitEffect::kScreen:
      game.ShowFX(1, 7, -1, -1);
      break;
    case HitEffect::kNone:
      break;
  }
}

// A value brought to 0 or below ends the script, unless the damage lets it go on.
void Reached(const Hurt& h, std::int16_t* value) {
  // Exactly 0 counts as down. A negative remainder is lifted to 0 so the field doesn't keep the
  // overshoot.
  if (*value > 0) return;
  *value = 0;
  if (!h.deathContinues) h.engine.End();
}

// One blow goes to one taker. A vehicle with 5 hull points hit for 12 ends at 0, and the 7 left
// over are not passed on to the creature. Once the hull is at 0, the next blow reaches the
// creature.
void HurtBy(const Hurt& h, std::int32_t damage) {
  CGCreature* creature = PCCreature(h.game);
  if (h.vehicle && h.vehicle->hp > 0) {
    CGVehicle* vehicle = h.vehicle;
    // The subtraction is done in 64 bits and then held: 10 - 40000 gives -39990, which becomes
    // -32768 and is lifted to 0 by Reached. In 16 bits it would wrap to a positive hull.
    vehicle->hp = SaturateS16(std::int64_t{vehicle->hp} - damage);
    // The remaining hull is shown only while some is left. This runs before Reached, so the value
    // may still be negative here.
    if (!h.quiet && vehicle->hp > 0)
      PrintMessage("Your %s takes %d point(s) of damage! (HP:%d)", vehicle->GetName(), damage, vehicle->hp);
    else if (!h.quiet)
      PrintMessage("Your %s takes %d point(s) of damage!", vehicle->GetName(), damage);
    // Has to come before the panel update, or the panel would be given a negative hull.
    Reached(h, &vehicle->hp);
    h.game.UpdateStatusValue(kStatusVehicleHull, vehicle->hp);
  } else if (creature) {
    creature->hp = SaturateS16(std::int64_t{creature->hp} - damage);
    if (!h.quiet) PrintMessage("You take %d point(s) of damage!", damage);
    Reached(h, &creature->hp);
    h.game.UpdateStatusValue(kStatusHP, creature->hp);
  }
  ShowHurt(h);
}

// Death goes past the vehicle: the creature drops to 0 even when a hull could have taken the blow.
// No effect is shown here; that is left to the caller.
void Killed(const Hurt& h) {
  if (!h.quiet) PrintMessage("You are killed!");
  if (!h.deathContinues) h.engine.End();
  if (CGCreature* creature = PCCreature(h.game)) creature->hp = 0;
  h.game.UpdateStatusValue(kStatusHP, 0);
}

constexpr ScriptWordEntry kSaveLetterWords[] = {{"F", kFortSlot}, {"R", kRefSlot}, {"W", kWillSlot}};
// The null message leaves the reporting to Trap, which names the wrong letter itself.
constexpr ScriptWordTable kSaveLetters = WordTable(kSaveLetterWords, nullptr).ByInitial();
constexpr std::uint8_t kSaveTargets[] = {kModRef, kModFort, kModWill};  // by save slot

// amount [letter difficulty]: the save is rolled before the amount is read.
int Trap(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  // The letter and its difficulty belong together, so one or three arguments are accepted, while
  // two mean a save without a difficulty. This is refused before anything is rolled.
  if (args.Count() == 2) return args.Underrun();
  const char* save = args.Text(1);
  // An empty save text counts as no save, and the damage follows without a roll.
  if (args.Has(2) && save[0]) {
    // Starting from kScriptNoWord makes a failed lookup visible, since the result is compared with
    // it afterwards.
    std::int32_t slot = kScriptNoWord;
    kSaveLetters.ValueOf(save, &slot);
    if (slot == kScriptNoWord) return args.Fail("Invalid save type \"%c\"", save[0]);
    const int roll = RandomInt(1, 100);
    const int total = roll + SaveValue(PCCreature(game), slot) + game.GetPCRollBonus(kSaveTargets[slot]);
    if (game.GetMessageLevel() >= 3) PrintMessage("Save: %c  Roll: %d  Modified: %d", save[0], roll, total);
    // A tie favours the PC: roll 40, save 5 and bonus 3 make 48, which evades difficulty 48 but
    // not 49. The return comes before the amount is looked at, so a bad amount goes unreported on
    // a successful save.
    if (total >= args.S16(2)) {
      PrintMessage("Evaded!");
      game.PlaySound(8, 0);
      return 1;
    }
  }
  Hurt hurt{game, engine, game.turn.currentPC->vehicle};
  const ScriptAmount& amount = args.Amount(0);
  if (amount.kind == ScriptAmountKind::kDeath) {
    Killed(hurt);
    return 1;
  }
  // A number that is no dice is read but never rolled: no damage.
  ScriptAmount number;
  if (amount.kind == ScriptAmountKind::kNone && !ParseScriptAmount(args.Text(0), kAmountNumber, &number))
    return args.Fail("Invalid amount argument \"%s\"", args.Text(0));
  // The base of 0 is enough because the command table admits no percentage for Trap. There is no
  // lower bound as in Damage: an amount that resolves to 0 still goes through HurtBy, with its
  // message and effect.
  HurtBy(hurt, ResolveScriptAmount(amount, 0));
  return 1;
}

// The handlers for -NOFX, -SOUND and -ZMVEHICLE all write the same field, so when several are
// given the last one run decides the effect.
int NoEffect(Hurt& h, const ScriptArgView&, const ScriptOptionWalk&) {
  h.effect = HitEffect::kNone;
  return kOptionGoOn;
}
int SoundOnly(Hurt& h, const ScriptArgView&, const ScriptOptionWalk&) {
  h.effect = HitEffect::kSound;
  return kOptionGoOn;
}
int KeptVehicle(Hurt& h, const ScriptArgView&, const ScriptOptionWalk&) {
  // Replaces the PC's own vehicle even when zmVehicle is empty; the damage then falls on the
  // creature. The pointer is borrowed and remains owned by the turn state.
  h.vehicle = h.game.turn.zmVehicle.get();
  h.effect = HitEffect::kScreen;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<Hurt> kDamageOptions[] = {
    OptionFlag<&Hurt::quiet>("-NOMESSAGE"),
    {"-NOFX", 0, NoEffect},
    {"-SOUND", 0, SoundOnly},
    {"-ZMVEHICLE", 0, KeptVehicle},
    OptionFlag<&Hurt::deathContinues>("-DEATHCONT"),
};

// An amount below 1 (also a word that is no number) does nothing and shows nothing.
int Damage(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  Hurt hurt{game, engine, game.turn.currentPC->vehicle};
  // The options are read first because they settle who is hurt, what is shown and whether the
  // script may go on.
  if (WalkScriptOptions<kDamageOptions>(hurt, args, 1) == kOptionFailed) return 0;
  const ScriptAmount& amount = args.Amount(0);
  if (amount.kind == ScriptAmountKind::kDeath) {
    Killed(hurt);
    // Killed shows no effect of its own, unlike HurtBy, so it is added here.
    ShowHurt(hurt);
    return 1;
  }
  const CGCreature* creature = PCCreature(game);
  // The base is the creature's full hit points from its definition, not its current ones, and it
  // stays so when a vehicle takes the damage. Without a definition the base is 0.
  const std::int32_t damage = ResolveScriptAmount(amount, creature && creature->def ? creature->def->hp : 0);
  if (damage >= 1) HurtBy(hurt, damage);
  return 1;
}

// --- AbilCheck, CheckCondition, CheckIncap ----------------------------------------------------

using AbilityValue = int (*)(const CGPC& pc);

// One row per ability word. The function pointer lets plain attributes, averages and saves share
// the single roll in AbilCheck.
struct Ability {
  AbilityValue value;
  std::uint8_t target;  // the modifiers' roll target
  bool quietWithoutV;   // its roll is shown only with -V
};

template <int A>
int Attribute(const CGPC& pc) {
  return pc.attributes[A];
}
// Whole-number division drops the remainder: 10, 11 and 13 add up to 34 and give 11.
int Perception(const CGPC& pc) { return (pc.attributes[1] + pc.attributes[3] + pc.attributes[4]) / 3; }
int Piloting(const CGPC& pc) { return (pc.attributes[1] + pc.attributes[3]) / 2; }
template <int Slot>
int Save(const CGPC& pc) {
  return SaveValue(pc.creature, Slot);
}

// The values in kAbilityWords are positions in this array, so a row inserted here shifts the words
// after it: PILOT is 7 and has to find Piloting in the eighth row.
constexpr Ability kAbilities[] = {
    {Attribute<0>, kModNone, false}, {Attribute<1>, kModNone, false}, {Attribute<2>, kModNone, false},
    {Attribute<3>, kModNone, false}, {Attribute<4>, kModNone, false}, {Attribute<5>, kModNone, false},
    {Perception, kModNone, true},    {Piloting, kModNone, false},     {Save<kFortSlot>, kModFort, false},
    {Save<kRefSlot>, kModRef, false}, {Save<kWillSlot>, kModWill, false},
};
constexpr ScriptWordEntry kAbilityWords[] = {{"STR", 0}, {"AGI", 1}, {"STA", 2}, {"INT", 3}, {"WIS", 4}, {"CHA", 5},
                                            {"PER", 6}, {"PILOT", 7}, {"F", 8}, {"R", 9}, {"W", 10}};
constexpr ScriptWordTable kAbilityTable = WordTable(kAbilityWords, "Invalid type \"%s\"");

// Both values differ from 0, which AbilCheck uses when neither option is given.
constexpr std::int32_t kRollSilent = 1;
constexpr std::int32_t kRollShown = 2;
constexpr ScriptWordEntry kRollShowWords[] = {{"-S", kRollSilent}, {"-V", kRollShown}};
constexpr ScriptWordTable kRollShowing = WordTable(kRollShowWords, "Invalid option: %s");

// Success jumps to the tag; failure lets the script run on with the next command.
int AbilCheck(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const Ability& ability = kAbilities[args.OneOf(0)];
  const std::int32_t showing = args.Has(3) ? args.OneOf(3) : 0;
  const int roll = RandomInt(1, 100);
  const int total = ability.value(*game.turn.currentPC) + roll + game.GetPCRollBonus(ability.target);
  DebugMessage("(AbilCheck): Adj roll: %d (target: %d)", total, args.S32(1));
  // -S hides the roll of each ability, and -V shows it. With neither, STR is shown and PER stays
  // hidden, so a player isn't told that something was there to notice. The message level must also
  // be at least 3.
  const bool shown = showing != kRollSilent && (!ability.quietWithoutV || showing == kRollShown);
  if (game.GetMessageLevel() >= 3 && shown) PrintMessage("Abil: %s  Roll: %d  Modified: %d", args.Text(0), roll, total);
  // Meeting the target is enough: attribute 12 and roll 50 without a bonus make 62, which passes a
  // target of 62 and fails one of 63.
  if (total < args.S32(1)) return 1;
  return args.Jump(args.Tag(2));
}

// Without a definition there is no full value to compare with, so such a creature doesn't count as
// wounded.
bool Wounded(const CGCreature& c) { return c.def && c.hp < c.def->hp; }
bool Poisoned(const CGCreature& c) { return c.poisonEffect != 0; }
using ConditionTest = bool (*)(const CGCreature& c);
// Indexed by the values of kConditionWords, so the two lists have to keep the same order.
constexpr ConditionTest kConditionTests[] = {Wounded, Poisoned};
constexpr ScriptWordEntry kConditionWords[] = {{"WOUNDED", 0}, {"POISONED", 1}};
constexpr ScriptWordTable kConditions = WordTable(kConditionWords, "Invalid type \"%s\"");

int CheckCondition(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CGCreature* creature = PCCreature(game);
  // With no creature the script simply runs on, and the short circuit keeps the test from
  // receiving a null reference.
  if (!creature || !kConditionTests[args.OneOf(0)](*creature)) return 1;
  return args.JumpText(args.TagText(1));
}

int CheckIncap(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const CGCreature* creature = PCCreature(game);
  // Either cause is enough for the jump: a sleeping creature, or turns still to be skipped. The
  // skipped turns count even when the PC has no creature.
  if ((!creature || creature->sleepEffect == 0) && game.turn.skipTurns == 0) return 1;
  return args.Jump(args.Tag(0));
}

// --- Cure -------------------------------------------------------------------------------------

enum class CureOf : std::uint8_t { kPoison, kSleep, kNoMove, kNoAttack };

// Poison is cured unless an option picks another kind. The kinds share one field, so the last one
// run wins.
struct Curing {
  CGame& game;
  CGCreature* target;
  CureOf what = CureOf::kPoison;
};

int CureTarget(Curing& c, const ScriptArgView& args, const ScriptOptionWalk&) {
  c.target = c.game.context.creature;
  // A missing context creature is an error; falling back to the PC would cure the wrong one.
  if (!c.target) return args.Fail("Target creature undefined");
  return kOptionGoOn;
}
template <CureOf What>
int CureKind(Curing& c, const ScriptArgView&, const ScriptOptionWalk&) {
  c.what = What;
  return kOptionGoOn;
}

constexpr ScriptOptionRule<Curing> kCureOptions[] = {
    {"-TARGET", 0, CureTarget},
    {"-SLEEP", 0, CureKind<CureOf::kSleep>},
    {"-NOMOVE", 0, CureKind<CureOf::kNoMove>},
    {"-NOATTACK", 0, CureKind<CureOf::kNoAttack>},
};

// 1 when there was something to cure.
bool CureCreature(CGCreature* c, CureOf what) {
  // False means that nothing was changed, which Cure turns into its "No effect" result.
  switch (what) {
    case CureOf::kPoison:
      if (!c->poisonEffect) return false;
      c->poisonEffect = 0;
      c->poisonCounter = 0;
      return true;
    case CureOf::kSleep:
      if (!c->sleepEffect) return false;
      // The count and the wake value are cleared along with the effect, so nothing of the old
      // sleep carries over into a later one.
      c->sleepEffect = 0;
      c->sleepCount = 0;
      c->wakeValue = 0;
      return true;
    case CureOf::kNoMove:
      PrintMessage("Cure: NOMOVE NYI");
      return false;
    case CureOf::kNoAttack:
      PrintMessage("Cure: NOATTACK NYI");
      return false;
  }
  return false;
}

int Cure(CGame& game, CScriptEngine& engine, const ScriptArgView& args) {
  Curing curing{game, PCCreature(game)};
  if (WalkScriptOptions<kCureOptions>(curing, args, 0) == kOptionFailed) return 0;
  // The target is tested after the options because -TARGET may supply a creature where the PC has
  // none.
  if (!curing.target || !CureCreature(curing.target, curing.what)) {
    PrintMessage("No effect");
    // Having nothing to cure isn't a failed command: it returns 1 and leaves the difference in
    // resultState for the script.
    engine.resultState = kScriptInc;
    return 1;
  }
  // Compared by pointer, so -TARGET aimed at the PC's own creature still says "You".
  if (curing.target == PCCreature(game))
    PrintMessage("You are cured!");
  else
    PrintMessage("%s is cured!", curing.target->GetName());
  return 1;
}

// Amounts of hit, hull and spell points: n, n% and dice, with MAX where a command takes it.
constexpr unsigned kPointAmounts = kAmountPercent | kAmountNumber | kAmountDice;
constexpr unsigned kDeathAmounts = kAmountDeath | kPointAmounts;
constexpr unsigned kHealAmounts = kAmountMax | kPointAmounts;

// The handlers read their arguments by position, so each row's order must match them: AbilCheck
// expects its tag at 2 and the showing option at 3. Rows with More() leave room for the options
// their handlers walk.
constexpr ScriptCommandEntry kEntries[] = {
    // The save first: a bad amount fails after it (DEATH and dice only).
    {kCmdTrap, kScriptNeedsMapPC, Args(AmountOf(kAmountDeath | kAmountDice), kArgText, kArgS16).Optional(2), Trap},
    {kCmdDamage, kScriptNeedsMapPC, Args(AmountOf(kDeathAmounts)).More(), Damage},
    {kCmdAbilCheck, kScriptNeedsPC, Args(OneOf(&kAbilityTable), kArgS32, kArgTag, OneOf(&kRollShowing)).Optional(1), AbilCheck},
    {kCmdCheckCondition, kScriptNeedsPC, Args(OneOf(&kConditions), kArgTagText), CheckCondition},
    {kCmdHeal, kScriptNeedsPC, Args(AmountOf(kHealAmounts)).More(), condition_commands::Heal},
    {kCmdHealVehicle, kScriptNeedsPC, Args(kArgWord, AmountOf(kHealAmounts)).More(), condition_commands::HealVehicle},
    {kCmdCheckIncap, kScriptNeedsPC, Args(kArgTag), CheckIncap},
    {kCmdCure, kScriptNeedsPC, Args().More(), Cure},
    {kCmdGiveSP, kScriptNeedsPC, Args(AmountOf(kHealAmounts)).More(), condition_commands::GiveSP},
    {kCmdCheckVehicle, kScriptNeedsMapPC, Args(kArgWord, kArgWord, kArgTag).More(), condition_commands::CheckVehicle},
};

}  // namespace

const ScriptCommandGroup kConditionCommands = {"condition", kEntries, std::size(kEntries)};
