// The targeting and ally commands on the harness's map: Wren at (5, 5) facing east, the Giant
// Rat (6 HP) at (8, 5), a mountain at (7, 5). Targets asked by direction, cursor and the
// first-person forms; the rat hit, given effects and made current; allies placed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/pc.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "game/game.h"
#include "support/script_command_fixture.h"

namespace {

// Runs short scripts of the targeting, damage, effect and ally commands and compares what they
// print and leave behind. Each table row holds a script, its starting state and its expected
// results, and SCRIPT_COMMAND_CASES turns the table into tests. The commands meet in the game's
// context: a selection sets the target cell, and the attack, damage and ally commands work on it,
// so many rows start from a given targetX and targetY. FAILED matches a failed script; its
// position is 0 for the first line, though that line is numbered 10.
#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define SHOW_TARGET "20 CMessage -TARGETX , -TARGETY\n"

// Looks the rat up by its cell each time, so the result follows the map: it is null once the rat
// is dead. Read hp through it just in rows that leave the rat alive.
CGCreature* Rat(ScriptCommandTest& t) { return t.Game().GetCreatureAt(8, 5, 0); }

// In this mode SelectTarget needs no key and takes the cell ahead, (6, 5) for Wren facing east.
// SelectTargetEx -FPMODE 1 still asks: UP is ahead, space the party's own cell, LEFT a cancel.
// Both commands refuse a range here, and the script fails.
void FirstPerson(ScriptCommandTest& t) { t.Game().displays.displayType = kDisplayFirstPerson; }
void ZoomMode(ScriptCommandTest& t) { t.Game().turn.zoomAttackMode = 1; }
// SelectCreateAlly asks for a cell while this is set; without it, it prints "-NOT HERE!" and jumps
// to its tag. The creature is looked up first: the C12 row leaves the flag unset and still fails
// on the creature.
void ClosestEnemy(ScriptCommandTest& t) { t.Game().turn.closestEnemyTargeting = 1; }
// The level decides how much a hit tells: 1 the bare hit, 2 also the HP left and the name, 3 and 4
// the name and a damage line. 1d1+2 is 3 whatever is drawn and leaves 3 of 6 HP, hence 50%; a
// plain 1d1 leaves 5 of 6, shown as 83%. The level 2 row relies on the fixture's starting level.
void Level(ScriptCommandTest& t, int level) { t.Game().SetMessageLevel(level); }

// A level-8 caster of a class with CASTERSAVEMOD: 2, the debug lines on to show the save.
void Caster(ScriptCommandTest& t) {
  auto cls = std::make_unique<CGClassDef>();
  cls->casterSaveMod = 2;
  // The raw pointer has to be taken before the move below, which leaves cls null. The move hands
  // over the same object, so the walker's pointer stays good as long as noneClass keeps this
  // class.
  t.Walker().classDef = cls.get();
  // Three above the -CMTL 5 of the first caster row, so both parts of the sum come into play:
  // levels up to 5 count in full, 2 x 5 = 10, and the three above count as two, 2 x 2 = 4. With no
  // threshold it is 2 x 8 = 16.
  t.Walker().level = 8;
  t.Game().turn.noneClass = std::move(cls);  // the game owns it
  ToggleDebugOutput();
}

// Misses, cancels and zoom refusals are not failures: the script jumps, goes on or ends, while ran
// = 0 marks the rows where it breaks off with an error. SelectTarget's first number is the tag for
// a cancel: 0 ends the script in state 2, and a line's number jumps there with ABORT set for
// CheckState. A range such as 4 asks by cursor, which DOWN twice and RETURN take from (5, 5) to
// (5, 7).
const ScriptCase kCases[] = {
    // SelectTarget: a direction, a cancel (ABORT), the zoom refusal, the first-person refusal.
    {.name = "SelectTargetByDirection", .script = "10 SelectTarget 0\n" SHOW_TARGET, .in = {.keys = "{RIGHT}"},
     .out = {.printed = "-EAST6,5", .target = std::make_pair(6, 5)}},
    {.name = "SelectTargetCancelEndsTheScript", .script = "10 SelectTarget 0\n20 Message no\n", .in = {.keys = "X"},
     .out = {.printed = "-NOTHING!", .state = 2}},
    {.name = "SelectTargetCancelJumps", .script = "10 SelectTarget 30\n20 Message no\n30 CheckState ABORT 50\n50 Message yes\n",
     .in = {.keys = "{ESC}"}, .out = {.printed = "-NOTHING! yes"}},
    {.name = "SelectTargetNoZoomJumpsWithoutAsking",
     .script = "10 SelectTarget 30 0 NOZOOM 40\n20 Message no\n30 Message cancel\n40 Message zoom\n",
     .in = {.setUp = ZoomMode}, .out = {.printed = "-NOT HERE! zoom", .state = 0}},
    {.name = "SelectTargetNoZoomWithoutItsTag", .script = "10 SelectTarget 30 0 NOZOOM\n20 Message no\n30 Message cancel\n",
     .in = {.setUp = ZoomMode}, .out = {.printed = "-NOT HERE! cancel"}},
    {.name = "SelectTargetRangeInFirstPerson", .script = "10 SelectTarget 30 5\n", .in = {.setUp = FirstPerson},
     .out = {.printed = FAILED("SCRIPT ERROR (SelectTarget): Range unsupported for FP", 0), .ran = 0}},
    {.name = "SelectTargetFirstPersonIsTheCellAhead", .script = "10 SelectTarget 0\n" SHOW_TARGET,
     .in = {.setUp = FirstPerson}, .out = {.printed = "6,5"}},
    {.name = "SelectTargetByCursor", .script = "10 SelectTarget 0 4\n" SHOW_TARGET,
     .in = {.keys = "{DOWN}{DOWN}{RETURN}"}, .out = {.target = std::make_pair(5, 7)}},
    {.name = "SelectTargetUnderrun", .script = "10 SelectTarget\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SelectTarget): Argument underrun", 0), .ran = 0}},

    // SelectTargetEx -FPMODE 1: only ahead or here.
    {.name = "SelectTargetExAhead", .script = "10 SelectTargetEx -FPMODE 1 -TAG 30\n" SHOW_TARGET,
     .in = {.keys = "{UP}", .setUp = FirstPerson}, .out = {.printed = "-AHEAD6,5"}},
    {.name = "SelectTargetExHere", .script = "10 SelectTargetEx -FPMODE 1 -TAG 30\n" SHOW_TARGET,
     .in = {.keys = " ", .setUp = FirstPerson}, .out = {.printed = "-HERE5,5"}},
    {.name = "SelectTargetExLeftCancels",
     .script = "10 SelectTargetEx -FPMODE 1 -TAG 30\n" SHOW_TARGET "30 CheckState ABORT 50\n40 Message no\n50 Message yes\n",
     .in = {.keys = "{LEFT}", .setUp = FirstPerson}, .out = {.printed = "-NOTHING! yes"}},
    {.name = "SelectTargetExOverheadAsksADirection", .script = "10 SelectTargetEx -FPMODE 1\n" SHOW_TARGET,
     .in = {.keys = "{DOWN}"}, .out = {.printed = "-SOUTH5,6"}},
    {.name = "SelectTargetExRangeInFirstPerson", .script = "10 SelectTargetEx -RANGE 3\n", .in = {.setUp = FirstPerson},
     .out = {.printed = FAILED("SCRIPT ERROR (SelectTargetEx): Range unsupported for FP", 0), .ran = 0}},
    {.name = "SelectTargetExNoZoom", .script = "10 SelectTargetEx -NOZOOM 30 -TAG 20\n20 Message no\n30 Message zoom\n",
     .in = {.setUp = ZoomMode}, .out = {.printed = "-NOT HERE! zoom"}},
    {.name = "SelectTargetExNoZoomInvalidTag", .script = "10 SelectTargetEx -NOZOOM 44\n", .in = {.setUp = ZoomMode},
     .out = {.printed = "-NOT HERE!\n" FAILED("SCRIPT ERROR (SelectTargetEx -NOZOOM): Invalid tag 44", 0), .ran = 0}},
    {.name = "SelectTargetExUnderrun", .script = "10 SelectTargetEx -TAG\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SelectTargetEx -TAG): Argument underrun", 0), .ran = 0}},
    {.name = "SelectTargetExInvalidOption", .script = "10 SelectTargetEx -FAR 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SelectTargetEx): Invalid option: -FAR", 0), .ran = 0}},

    // SetAttackTargetCreature
    {.name = "SetAttackTargetCreature", .script = "10 SetAttackTargetCreature 30\n20 Message hit\n30 Message done\n",
     .in = {.targetX = 8, .targetY = 5},
     .out = {.printed = "hit done", .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().context.creature, Rat(t)); }}},
    {.name = "SetAttackTargetNoCreatureJumps", .script = "10 SetAttackTargetCreature 30\n20 Message hit\n30 Message done\n",
     .in = {.targetX = 9, .targetY = 5}, .out = {.printed = "--MISS done"}},

    // DamageSelectedTarget: dice only; the message by level; the effect only on a survivor.
    {.name = "DamageNeedsDice", .script = "10 DamageSelectedTarget 6\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DamageSelectedTarget): Invalid amount argument \"6\"", 0), .ran = 0}},
    {.name = "DamageLevel1", .script = "10 DamageSelectedTarget 1d1+2\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = [](ScriptCommandTest& t) { Level(t, 1); }},
     .out = {.printed = "--HIT!!!", .sounds = std::vector<int>{5},
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Rat(t)->hp, 3); }}},
    {.name = "DamageLevel2", .script = "10 DamageSelectedTarget 1d1+2\n", .in = {.targetX = 8, .targetY = 5},
     .out = {.printed = "--HIT!!! (50% Giant Rat)"}},
    {.name = "DamageLevel3", .script = "10 DamageSelectedTarget 1d1+2\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = [](ScriptCommandTest& t) { Level(t, 3); }},
     .out = {.printed = "--HIT!!! (Giant Rat)\nDamage: 3 (HP:50%)"}},
    {.name = "DamageLevel4", .script = "10 DamageSelectedTarget 1d1+2\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = [](ScriptCommandTest& t) { Level(t, 4); }},
     .out = {.printed = "--HIT!!! (Giant Rat)\nDamage: 3 (HP:50%)"}},
    {.name = "DamageMisses", .script = "10 DamageSelectedTarget 2d6+1\n20 Message on\n", .in = {.targetX = 9, .targetY = 5},
     .out = {.printed = "--MISS on", .sounds = std::vector<int>{4}}},
    // The draws: the 1d1, then the rat's save against the cudgel's 51.
    {.name = "DamageWithEffectStunsASurvivorThatFailsItsSave", .script = "10 DamageSelectedTarget 1d1 -EFFECT 11\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = [](ScriptCommandTest&) { SetRandomScript({1, 2}); }},
     .out = {.check = [](ScriptCommandTest& t) {
       // The 1d1 takes one HP and leaves 5, so the effect gets its turn; the second draw, 2, falls
       // short of 51 and the save fails.
       EXPECT_TRUE(t.Shows("Giant Rat has been stunned!"));
       // Even a 1d1 uses up a draw. An extra one before the save would shift the scripted numbers.
       EXPECT_EQ(GetRandomLog().size(), 2u);
     }}},
    {.name = "DamageWithEffectIsEvadedByASurvivorThatSaves", .script = "10 DamageSelectedTarget 1d1 -EFFECT 11\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = [](ScriptCommandTest&) { SetRandomScript({1, 99}); }},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("Cudgel Blow evaded by Giant Rat!"));
       EXPECT_FALSE(t.Shows("Giant Rat has been stunned!"));
       EXPECT_EQ(GetRandomLog().size(), 2u);
     }}},
    {.name = "DamageKillsWithoutTheEffect", .script = "10 DamageSelectedTarget 1d1+9 -EFFECT 11\n",
     .in = {.targetX = 8, .targetY = 5},
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("Giant Rat KILLED!"));
       // Neither outcome of a save may show: 1 + 9 = 10 kills a rat of 6 HP, and a dead one is
       // given no effect to save against.
       EXPECT_FALSE(t.Shows("Giant Rat has been stunned!") || t.Shows("Cudgel Blow evaded by Giant Rat!"));
       EXPECT_EQ(Rat(t), nullptr);
     }}},
    // 64-bit sum, 16-bit HP: huge dice leave the rat at the lowest HP, dead.
    {.name = "DamageHugeDiceClampsHP", .script = "10 DamageSelectedTarget 1d1+2147483647\n", .in = {.targetX = 8, .targetY = 5},
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_TRUE(t.Shows("Giant Rat KILLED!")); }}},
    {.name = "DamageEffectFails", .script = "10 DamageSelectedTarget 1d1 -EFFECT 99\n", .in = {.targetX = 8, .targetY = 5},
     .out = {.printed = "--HIT!!! (83% Giant Rat)\n" FAILED("SCRIPT ERROR (DamageSelectedTarget): Effect 99 failed", 0),
             .ran = 0}},
    {.name = "DamageEffectUnderrun", .script = "10 DamageSelectedTarget 1d4 -EFFECT\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DamageSelectedTarget -EFFECT): Argument underrun", 0), .ran = 0}},
    {.name = "DamageInvalidOption", .script = "10 DamageSelectedTarget 1d4 -BURN\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DamageSelectedTarget): Invalid option: -BURN", 0), .ran = 0}},

    // DoEffectSelectedTarget: L = 5, E = 3, k = 2: save modifier 2 x 5 + 2 x 2 = 14 on the
    // cudgel's 51.
    {.name = "DoEffectCasterMod", .script = "10 DoEffectSelectedTarget 11 -CMTL 5 -CASTERMOD\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = Caster},
     .out = {.check = [](ScriptCommandTest& t) {
       // The total stands in brackets: 51 + 14 = 65. The next two rows are read the same way: 51 +
       // 16 = 67, and 51 + 3 = 54, where -SAVEMOD 3 replaces the 16 instead of adding to it.
       EXPECT_TRUE(t.ShowsPart("(65)"));
     }}},
    // The threshold must come first: after -CASTERMOD it counts for nothing, all 8 levels count.
    {.name = "DoEffectCasterModThresholdLate", .script = "10 DoEffectSelectedTarget 11 -CASTERMOD -CMTL 5\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = Caster},
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_TRUE(t.ShowsPart("(67)")); }}},
    {.name = "DoEffectSaveModOverwrites", .script = "10 DoEffectSelectedTarget 11 -CASTERMOD -SAVEMOD 3\n",
     .in = {.targetX = 8, .targetY = 5, .setUp = Caster},
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_TRUE(t.ShowsPart("(54)")); }}},
    {.name = "DoEffectQuietMiss", .script = "10 DoEffectSelectedTarget 11 -QUIET\n20 Message on\n",
     .in = {.targetX = 9, .targetY = 5}, .out = {.printed = "on"}},
    {.name = "DoEffectFails", .script = "10 DoEffectSelectedTarget 99\n", .in = {.targetX = 8, .targetY = 5},
     .out = {.printed = "--HIT!!!\n" FAILED("SCRIPT ERROR (DoEffectSelectedTarget): Effect 99 failed", 0), .ran = 0}},
    {.name = "DoEffectUnderrun", .script = "10 DoEffectSelectedTarget 11 -DTAG\n",
     .out = {.printed = FAILED("SCRIPT ERROR (DoEffectSelectedTarget -DTAG): Argument underrun", 0), .ran = 0}},

    // Allies.
    {.name = "SelectCreateAllyOutsideClosestTargeting", .script = "10 SelectCreateAlly C3 30\n20 Message no\n30 Message done\n",
     .out = {.printed = "-NOT HERE! done"}},
    {.name = "SelectCreateAllyUnknownCreature", .script = "10 SelectCreateAlly C12 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SelectCreateAlly): Could not get creature 12", 0), .ran = 0}},
    {.name = "SelectCreateAllyOntoTheMountain", .script = "10 SelectCreateAlly C3 30\n20 Message no\n30 Message done\n",
     .in = {.party = std::make_pair(6, 5), .keys = "{RIGHT}", .setUp = ClosestEnemy},
     .out = {.printed = "-EAST-BLOCKED!\ndone"}},
    {.name = "SelectCreateAllyThenCreateAlly",
     .script = "10 SelectCreateAlly LAND 30\n20 CreateAlly 3 -SETTARGET -SETHOSTILE\n30 Message done\n",
     .in = {.keys = "{DOWN}", .setUp = ClosestEnemy},
     .out = {.printed = "-SOUTH\ndone", .target = std::make_pair(5, 6), .check = [](ScriptCommandTest& t) {
       CGCreature* ally = t.Game().GetCreatureAt(5, 6, 0);
       // ASSERT leaves the lambda, so a failed creation is reported and the null pointer is not
       // read below.
       ASSERT_NE(ally, nullptr);
       EXPECT_EQ(t.Game().context.creature, ally);
       // The mask keeps three flags and the comparison wants two, which also proves
       // kAttackTargetPCs clear. Testing just the two would pass an ally that attacks the party as
       // well.
       EXPECT_EQ(ally->attackTargets & (kAttackTargetPCs | kAttackTargetPCEnemies | kAttackTargetsSet),
                 kAttackTargetPCEnemies | kAttackTargetsSet);
       EXPECT_EQ(ally->aiMode, 3);
     }}},
    {.name = "CreateAllyOffTheMap", .script = "10 CreateAlly 3\n", .in = {.targetX = -1, .targetY = -1},
     .out = {.printed = FAILED("SCRIPT ERROR (CreateAlly): Failed to create and apply creature to map", 0), .ran = 0}},
    {.name = "CreateAllyInvalidOption", .script = "10 CreateAlly 3 -FRIEND\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreateAlly): Invalid option: -FRIEND", 0), .ran = 0}},

    // Effect
    {.name = "EffectWithoutPower", .script = "10 Effect 4\n20 Message on\n", .out = {.printed = "on"}},
    {.name = "EffectUndefined", .script = "10 Effect 99\n",
     .out = {.printed = "ERROR (DoEffect): Effect 99 undefined\n" FAILED("SCRIPT ERROR (Effect): Effect 99 failed", 0),
             .ran = 0}},
};

SCRIPT_COMMAND_CASES(TargetingCommandsTest, kCases);

}  // namespace
