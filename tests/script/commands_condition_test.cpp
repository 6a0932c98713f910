// The condition commands on the harness's map: damage by amounts, percentages and dice, death
// with and without going on, healing held at the field's limit and never lowered by a
// negative amount, spell points, cures, ability rolls and the tests of the walker's vehicle.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "framework/random.h"
#include "game/game.h"
#include "script/script_state.h"
#include "support/pc_holdings_fixture.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"
// Shows whether the script went on after the command. Where the walker dies the expected text ends
// without "after", unless -DEATHCONT is given.
#define AFTER "90 Message after\n"

// The walker's hit points of a maximum.
auto Hurt(int hp, int max) {
  return [hp, max](ScriptCommandTest& t) {
    // The maximum lives in the creature's definition and the current value in the creature, so
    // both have to be set. Percentages are taken from the maximum and rounded down, but never
    // below 1: 50% of 7 is 3, which leaves 4, and 1% of 7 still costs 1.
    t.Walker().creature->def->hp = static_cast<std::int16_t>(max);
    // The value has to fit 16 bits. The highest used is 32760, where healing 100 would give 32860;
    // the result is held at 32767, so the gain is reported as 7.
    t.Walker().creature->hp = static_cast<std::int16_t>(hp);
  };
}
// The random numbers afresh, so that the trap's roll is the seeded 39, and a WILL save of 21
// that makes its total exactly 60; the roll is shown.
void WillTotals60(ScriptCommandTest& t) {
  // No other random number may be drawn between this reset and the trap's save, or the roll would
  // no longer be 39.
  ResetRandom();
  // Index 2 is the save that the letter W reads: 39 + 21 = 60. Against difficulty 60 that evades,
  // against 61 it falls one short.
  t.Walker().creature->def->saves[2] = 21;
  // The line with roll and total is part of the expected text, and it appears at this level. The
  // perception check uses the same level to show that its own roll stays hidden without V.
  t.Game().SetMessageLevel(3);
  // Hurt only returns a setup, so it is called at once with the test. Starting from 7 of 7, the
  // fixed 1 point of 1d1 leaves exactly 6.
  Hurt(7, 7)(t);
}
// Compares the creature's own hit points, not the printed text. For Damage 40000 this matters: 7 -
// 40000 = -39993 would wrap to 25543 in 16 bits, but 0 is expected.
auto HPIs(int hp) {
  return [hp](ScriptCommandTest& t) { EXPECT_EQ(t.Walker().creature->hp, hp); };
}
// Sets current and maximum spell points, both kept in the walker itself. With 7 of 10, GiveSP 5
// can add only 3; with 10 of 10 it adds nothing and stays quiet unless -SHOWNE is given.
auto SpellPoints(int sp, int max) {
  return [sp, max](ScriptCommandTest& t) {
    t.Walker().sp = static_cast<std::int16_t>(sp);
    t.Walker().maxSp = static_cast<std::int16_t>(max);
  };
}
// Puts the walker in a boat with the given hull; its maximum is 20, as the expected texts show.
// From 5, MAX therefore gains 15, and a ceiling of 50% lets only 5 of the offered 50 points in, up
// to 10.
auto InBoat(int hull) {
  return [hull](ScriptCommandTest& t) { BoardBoat(t, hull); };
}
// Needs a walker who is in a vehicle, since the pointer is followed without a test. A ceiling
// above 100% lets the hull pass its maximum: 5 + 100 = 105 of 20.
auto HullIs(int hull) {
  return [hull](ScriptCommandTest& t) { EXPECT_EQ(t.Walker().vehicle->hp, hull); };
}

// Rows that check .state tell an effect from none: kScriptNorm after a heal that gained something,
// kScriptInc where nothing changed, whether or not "No effect" was printed. Rows with a script
// error expect ran = 0. A negative amount counts as no effect for Heal and GiveSP, but HealVehicle
// refuses it as an error.
const ScriptCase kCases[] = {
    // Damage: percentages of the maximum (at least 1), dice within DiceRoll's limits.
    {.name = "DamageHalfOfSeven", .script = "10 Damage 50% -NOFX\n", .in = {.setUp = Hurt(7, 7)},
     .out = {.printed = "You take 3 point(s) of damage!", .check = HPIs(4)}},
    {.name = "DamageOnePercentIsOne", .script = "10 Damage 1% -NOFX\n", .in = {.setUp = Hurt(7, 7)},
     .out = {.printed = "You take 1 point(s) of damage!", .check = HPIs(6)}},
    {.name = "DamageAllOfThree", .script = "10 Damage 100% -NOFX\n" AFTER, .in = {.setUp = Hurt(3, 3)},
     .out = {.printed = "You take 3 point(s) of damage!", .check = HPIs(0)}},
    {.name = "DamageTooManyDiceIsNothing", .script = "10 Damage 51d6 -NOFX\n" AFTER, .in = {.setUp = Hurt(7, 7)},
     .out = {.check = [](ScriptCommandTest& t) {
       // 51 dice are more than DiceRoll accepts, so the damage is 0: the hit points stay, the
       // script goes on and no line about 0 points appears. Single lines are looked for here, so
       // other text on the display does not matter.
       EXPECT_EQ(t.Walker().creature->hp, 7);
       EXPECT_TRUE(t.Shows("after"));
       EXPECT_FALSE(t.Shows("You take 0 point(s) of damage!"));
     }}},
    {.name = "DamageOfAWordIsNothing", .script = "10 Damage lots\n" AFTER, .in = {.setUp = Hurt(7, 7)},
     .out = {.printed = "after", .fx = std::vector<std::string>{}, .check = HPIs(7)}},
    // Past the 16-bit field the hit points are held at 0, never wrapped into a gift.
    {.name = "Damage40000Kills", .script = "10 Damage 40000 -NOFX\n" AFTER, .in = {.setUp = Hurt(7, 7)},
     .out = {.printed = "You take 40000 point(s) of damage!", .check = HPIs(0)}},
    {.name = "DamageDeathEndsTheScript", .script = "10 Damage DEATH -NOFX\n" AFTER, .in = {.setUp = Hurt(7, 7)},
     .out = {.printed = "You are killed!", .check = HPIs(0)}},
    {.name = "DamageDeathGoesOnWithDeathCont", .script = "10 Damage DEATH -NOFX -DEATHCONT\n" AFTER,
     .in = {.setUp = Hurt(7, 7)}, .out = {.printed = "You are killed!\nafter", .check = HPIs(0)}},
    {.name = "DamageToZeroGoesOnWithDeathCont", .script = "10 Damage 9 -NOFX -DEATHCONT -NOMESSAGE\n" AFTER,
     .in = {.setUp = Hurt(7, 7)}, .out = {.printed = "after", .check = HPIs(0)}},
    {.name = "DamageHitsTheVehicleFirst", .script = "10 Damage 5 -SOUND\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
       // The walker starts at full hit points so that damage passed on from the boat would be
       // noticed.
       Hurt(7, 7)(t);
       BoardBoat(t, 12);
     }},
     .out = {.printed = "Your Boat takes 5 point(s) of damage! (HP:7)", .sounds = std::vector<int>{7},
             .check = [](ScriptCommandTest& t) {
               // Both checks expect 7 for different reasons: the walker keeps all 7 hit points,
               // while the hull falls from 12 by 5. Either check alone would not show who took the
               // damage.
               HPIs(7)(t);
               HullIs(7)(t);
             }}},
    {.name = "DamageInvalidOption", .script = "10 Damage 5 -LOUD\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Damage): Invalid option: -LOUD", 0), .ran = 0}},
    // A save total equal to the difficulty evades, with sound 8; one above it does not.
    {.name = "TrapSaveAtTheDifficultyEvades", .script = "10 Trap 1d4 W 60\n", .in = {.setUp = WillTotals60},
     .out = {.printed = "Save: W  Roll: 39  Modified: 60\nEvaded!", .sounds = std::vector<int>{8}, .check = HPIs(7)}},
    {.name = "TrapSaveBelowTheDifficultyHits", .script = "10 Trap 1d1 W 61\n", .in = {.setUp = WillTotals60},
     .out = {.printed = "Save: W  Roll: 39  Modified: 60\nYou take 1 point(s) of damage!", .check = HPIs(6)}},
    {.name = "TrapBadSaveLetter", .script = "10 Trap 1d4 X 50\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Trap): Invalid save type \"X\"", 0), .ran = 0}},
    {.name = "TrapTwoArgumentsUnderrun", .script = "10 Trap 1d4 W\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Trap): Argument underrun", 0), .ran = 0}},

    // Heal: up to the maximum, past it with -EXTRA but never past 32,767; a negative amount
    // is no gain.
    {.name = "HealUpToTheMaximum", .script = "10 Heal 10\n", .in = {.setUp = Hurt(95, 100)},
     .out = {.printed = "Gained 5 HP (100/100)", .state = kScriptNorm, .check = HPIs(100)}},
    {.name = "HealExtraPastIt", .script = "10 Heal 10 -EXTRA\n", .in = {.setUp = Hurt(95, 100)},
     .out = {.printed = "Gained 10 HP (105/100)", .check = HPIs(105)}},
    {.name = "HealExtraHeldAt32767", .script = "10 Heal 100 EXTRA\n", .in = {.setUp = Hurt(32760, 100)},
     .out = {.printed = "Gained 7 HP (32767/100)", .check = HPIs(32767)}},
    {.name = "HealMinusFiveIsNoEffect", .script = "10 Heal -5\n", .in = {.setUp = Hurt(50, 100)},
     .out = {.printed = "No effect", .state = kScriptInc, .check = HPIs(50)}},
    {.name = "HealMaxAtFull", .script = "10 Heal MAX\n", .in = {.setUp = Hurt(100, 100)},
     .out = {.printed = "No effect", .state = kScriptInc}},
    {.name = "HealMaxAtFullSkipNoEffect", .script = "10 Heal MAX -SKIPNE\n", .in = {.setUp = Hurt(100, 100)},
     .out = {.printed = "", .state = kScriptInc}},
    {.name = "HealTargetWithoutCreature", .script = "10 Heal 5 -TARGET\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Heal): Target creature undefined", 0), .ran = 0}},

    // HealVehicle: the hull up to the maximum or a share of it; -ITAG when nothing changed.
    {.name = "HealVehicleToMaximum", .script = "10 HealVehicle PC MAX\n", .in = {.setUp = InBoat(5)},
     .out = {.printed = "Boat gained 15 HP (20/20)", .check = HullIs(20)}},
    {.name = "HealVehicleToAShare", .script = "10 HealVehicle PC 50 -MAXP 50\n", .in = {.setUp = InBoat(5)},
     .out = {.printed = "Boat gained 5 HP (10/20)", .check = HullIs(10)}},
    // A ceiling past the 32-bit range is held at its top, never cut to a wrapped value.
    {.name = "HealVehicleHugeShare", .script = "10 HealVehicle PC 100 -MAXP 2000000000 -MAXP 2000000000\n",
     .in = {.setUp = InBoat(5)}, .out = {.printed = "Boat gained 100 HP (105/20)", .check = HullIs(105)}},
    {.name = "HealVehicleNoVehicleJumps", .script = "10 HealVehicle PC 5 -ITAG 30\n" JUMP_OR_NOT,
     .out = {.printed = "No effect\nyes"}},
    {.name = "HealVehicleInvalidAmount", .script = "10 HealVehicle PC -3\n", .in = {.setUp = InBoat(5)},
     .out = {.printed = FAILED("SCRIPT ERROR (HealVehicle): Invalid amount: -3", 0), .ran = 0}},
    {.name = "HealVehicleInvalidVehicle", .script = "10 HealVehicle BOAT 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (HealVehicle): Invalid vehicle: BOAT", 0), .ran = 0}},

    // GiveSP.
    {.name = "GiveSPAtFullIsQuiet", .script = "10 GiveSP 5\n", .in = {.setUp = SpellPoints(10, 10)},
     .out = {.printed = "", .state = kScriptInc}},
    {.name = "GiveSPAtFullShowNoEffect", .script = "10 GiveSP 5 -SHOWNE\n", .in = {.setUp = SpellPoints(10, 10)},
     .out = {.printed = "No effect", .state = kScriptInc}},
    {.name = "GiveSPUpToTheMaximum", .script = "10 GiveSP 5\n", .in = {.setUp = SpellPoints(7, 10)},
     .out = {.printed = "Gained 3 SP (10/10)"}},
    {.name = "GiveSPNegativeIsNoGain", .script = "10 GiveSP -4 -SHOWNE\n", .in = {.setUp = SpellPoints(7, 10)},
     .out = {.printed = "No effect", .state = kScriptInc,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Walker().sp, 7); }}},

    // Cure, CheckCondition, CheckIncap, AbilCheck.
    {.name = "CureNoMoveIsNotBuilt", .script = "10 Cure -NOMOVE\n",
     .out = {.printed = "Cure: NOMOVE NYI\nNo effect", .state = kScriptInc}},
    {.name = "CurePoison", .script = "10 CheckCondition POISONED 30\n20 BREAK\n30 Cure\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Walker().creature->poisonEffect = 3; }},
     .out = {.printed = "You are cured!", .check = [](ScriptCommandTest& t) {
       EXPECT_EQ(t.Walker().creature->poisonEffect, 0);
     }}},
    {.name = "CheckConditionWounded", .script = "10 CheckCondition WOUNDED 30\n" JUMP_OR_NOT,
     .in = {.setUp = Hurt(6, 7)}, .out = {.printed = "yes"}},
    {.name = "CheckIncapSkippingTurns", .script = "10 CheckIncap 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().turn.skipTurns = 2; }}, .out = {.printed = "yes"}},
    {.name = "AbilCheckPerceptionShowsNoRollWithoutV", .script = "10 AbilCheck PER 1000 30\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().SetMessageLevel(3); }}, .out = {.printed = ""}},
    {.name = "AbilCheckInvalidType", .script = "10 AbilCheck LUCK 10 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (AbilCheck): Invalid type \"LUCK\"", 0), .ran = 0}},

    // CheckVehicle: the first test that holds jumps; "!" inverts.
    {.name = "CheckVehicleNotNoneInABoat", .script = "10 CheckVehicle PC !NONE 30\n" JUMP_OR_NOT,
     .in = {.setUp = InBoat(5)}, .out = {.printed = "yes"}},
    {.name = "CheckVehicleNoneOnFoot", .script = "10 CheckVehicle PC HASHP NONE 30\n" JUMP_OR_NOT,
     .out = {.printed = "yes"}},
    {.name = "CheckVehicleHullShare", .script = "10 CheckVehicle PC HP 50% 30\n" JUMP_OR_NOT,
     .in = {.setUp = InBoat(9)}, .out = {.printed = "no\nyes"}},
    {.name = "CheckVehicleObjectOfAnotherKindIsNone", .script = "10 CheckVehicle CURRENT NONE 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) {
       // The item must be in the walker's hands before the next line can look it up and make it
       // the current object.
       HoldExactly(t, 9, 1);
       // CURRENT means this object. An item is no vehicle, so NONE holds and the script jumps, and
       // the slot must still contain the item afterwards.
       t.Game().context.object.Set(HeldBy(t, 9));
     }},
     .out = {.printed = "yes", .slot = ScriptObjectKind::kItem}},
    {.name = "CheckVehicleTestWithoutValue", .script = "10 CheckVehicle PC VTYPE 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckVehicle -VTYPE): Argument underrun", 0), .ran = 0}},
    {.name = "CheckVehicleInvalidVehicle", .script = "10 CheckVehicle SHIP NONE 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckVehicle): Invalid vehicle: SHIP", 0), .ran = 0}},
};
// Runs each row of the table under this suite name.
SCRIPT_COMMAND_CASES(ConditionCommandsTest, kCases);

}  // namespace
