// The creature commands on the harness map: the Giant Rat (creature 1, static) and what each
// case adds; the creatures the map's encounter table placed are taken away first.
#include <gtest/gtest.h>

#include <utility>

#include "data/creature.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/script_command_fixture.h"

namespace {

// The argument has to be string literals, since the compiler joins them with the text that
// follows. The line number is fixed at 0, the first line of the script, so this fits only cases
// whose first script line fails. A case where a later line fails needs its expected text written
// out.
#define FAILED(line) line "\nSCRIPT ERROR: Line 0\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

CGCreature* CreatureAt(ScriptCommandTest& t, int id) { return t.Game().world.creatures->At(id); }
CGCreature* Rat(ScriptCommandTest& t) { return CreatureAt(t, 1); }

// Empties each list position but the rat's, so that the next creature added becomes creature 2 and
// the one after it creature 3. The scripts and checks below name creatures by these numbers, so a
// setup that adds creatures calls this first. A failed ASSERT leaves only this function; the
// calling setup still runs on.
void Clean(ScriptCommandTest& t) {
  CCreatureList* list = t.Game().world.creatures.get();
  // IDs count from 1 and the capacity itself is a valid ID, hence the start at 2 to spare the rat
  // and the inclusive end. The list's own error messages count from 0 instead: ID 9 is reported as
  // position 8.
  for (int pos = 2; pos <= list->capacity; ++pos)
    if (list->At(pos)) {
      ASSERT_EQ(t.Game().RemoveCreature(list->At(pos)), 1);
    }
}

// A creature of definition def at (x, y), in the first free list position.
CGCreature* Add(ScriptCommandTest& t, int def, int x, int y) {
  CGCreature* c = t.Game().CreateApplyCreature(static_cast<std::uint16_t>(def), x, y, 0);
  // The ASSERT macros need a function that returns void, so a failed creation is only recorded
  // here and the null pointer still goes back to the caller.
  EXPECT_NE(c, nullptr);
  return c;
}

void RatIsCurrent(ScriptCommandTest& t) {
  Clean(t);
  // The context's creature is the one a script means by ID 0, as in "SetCreature 0". With none
  // set, ID 0 fails, as CreatureDamageOfNoCreature expects.
  t.Game().context.creature = Rat(t);
}

// The Cellar Spider (9 HP) as the current creature, creature 2.
void SpiderIsCurrent(ScriptCommandTest& t) {
  Clean(t);
  // Definition 2 on a cell away from the rat. With 9 HP, damage of 50% comes to 4, rounded down,
  // and leaves 5.
  t.Game().context.creature = Add(t, 2, 10, 10);
}

// A hostile Grey Wolf as creature 5.
void HostileWolfAtFive(ScriptCommandTest& t) {
  // The wolf is first created as creature 2, then renumbered by hand in the three places that hold
  // its number: the list position, its id and its map entry. IDs 2 to 4 stay empty, which the
  // range tests need: "2-20" meets a missing creature before it gets to the wolf.
  Clean(t);
  CGCreature* wolf = Add(t, 6, 12, 12);
  ASSERT_EQ(t.Game().world.creatures->SetAt(wolf->id, nullptr), 1);
  // The map entry is found by the creature's number, so it has to go while the id is still the old
  // one. After the change below, the search would be for 5 and the old entry would stay on the
  // cell.
  t.Game().world.qmap->RemoveObjectEntry(nullptr, 12, 12, kQMapCreature, wolf->id, 1);
  wolf->id = 5;
  ASSERT_EQ(t.Game().world.creatures->SetAt(5, wolf), 1);
  // Placed again only now, so that the new map entry carries 5.
  ASSERT_EQ(t.Game().PushCreatureToMap(wolf), 1);
  // Mode 8 is what makes the wolf count for ENEMY. Anger and "-BEHAVIOR ATTACK" leave the rat in
  // the same mode.
  wolf->aiMode = 8;
}

// Creatures in row 10 at the given columns, and one in the first column of row 12.
void RowOfCreatures(ScriptCommandTest& t, std::initializer_list<int> columns) {
  // IDs follow the order of the columns, and the creature in row 12 comes last. For {2, 3, 4, 7}
  // the row holds creatures 2 to 5 and creature 6 stands at (0, 12).
  Clean(t);
  for (int x : columns) Add(t, 6, x, 10);
  Add(t, 6, 0, 12);
}

std::pair<int, int> At(const CGCreature* c) { return {c->x, c->y}; }

// Each row gives a script, the state set up before it and what is expected afterwards. Designated
// initializers have to keep the order in which the fields are declared, so a new row should list
// its fields in the same order as the others. A row that expects FAILED text also sets .ran to 0.
const ScriptCase kCases[] = {
    {.name = "CheckCreatureNotGone", .script = "10 CheckCreature !GONE 1 30\n" JUMP_OR_NOT, .out = {.printed = "yes"}},
    {.name = "CheckCreatureGone", .script = "10 CheckCreature GONE 7 30\n" JUMP_OR_NOT, .in = {.setUp = Clean},
     .out = {.printed = "yes"}},
    {.name = "CheckCreatureRetreatWhenCornered", .script = "10 CheckCreature RETREAT 1 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) { Rat(t)->aiMode = 11; }}, .out = {.printed = "yes"}},
    {.name = "CheckCreatureInvalid", .script = "10 CheckCreature ANGRY 1 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckCreature): Invalid type \"ANGRY\""), .ran = 0}},

    // CheckCreatureEx: conditions in turn, each with its own "!".
    {.name = "CheckCreatureExNotMet", .script = "10 CheckCreatureEx 0 !MET PC 30\n" JUMP_OR_NOT,
     .in = {.setUp = RatIsCurrent}, .out = {.printed = "yes"}},
    {.name = "CheckCreatureExMetAndNoPC", .script = "10 CheckCreatureEx 0 !MET PC 30\n" JUMP_OR_NOT,
     .in = {.setUp = [](ScriptCommandTest& t) {
              RatIsCurrent(t);
              // With the flag set, !MET no longer holds and PC does not hold for the rat, so
              // nothing jumps. One condition that holds is enough: in the next case the rat is not
              // GONE, yet DEFID 1 alone makes the jump.
              Rat(t)->stateFlags |= kCreatureMet;
            }},
     .out = {.printed = "no yes"}},
    {.name = "CheckCreatureExDefIdTakesItsNumber", .script = "10 CheckCreatureEx 1 GONE DEFID 1 30\n" JUMP_OR_NOT,
     .out = {.printed = "yes"}},
    {.name = "CheckCreatureExDefIdUnderrun", .script = "10 CheckCreatureEx 1 DEFID 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckCreatureEx DEFID): Argument underrun"), .ran = 0}},
    {.name = "CheckCreatureExTypeUnderrun", .script = "10 CheckCreatureEx 1 TYPE 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckCreatureEx TYPE): Argument underrun"), .ran = 0}},
    {.name = "CheckCreatureExInvalid", .script = "10 CheckCreatureEx 1 HAPPY 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckCreatureEx): Invalid condition: HAPPY"), .ran = 0}},

    // CheckCreatures over a range.
    {.name = "CheckCreaturesSkipGoneFindsTheHostile", .script = "10 CheckCreatures 2-20 SKIPGONE ENEMY 30\n" JUMP_OR_NOT,
     .in = {.setUp = HostileWolfAtFive}, .out = {.printed = "yes"}},
    {.name = "CheckCreaturesNotEnemyAtTheFirstMissing", .script = "10 CheckCreatures 2-20 !ENEMY 30\n" JUMP_OR_NOT,
     .in = {.setUp = HostileWolfAtFive}, .out = {.printed = "yes"}},
    // Past the list's end one range line, not one for each ID.
    {.name = "CheckCreaturesStopsPastTheList", .script = "10 CheckCreatures 1-65535 SKIPGONE ENEMY 30\n" JUMP_OR_NOT,
     .in = {.setUp = Clean}, .out = {.printed = "ERROR (CVPList::Get): Position out of range: 8\nno yes"}},

    // SetCreature.
    {.name = "SetCreatureDelayAtLeastAndHeal", .script = "10 SetCreature 0 -DELAY MIN3 -HP +5\n20 SetCreature 0 -DELAY MIN2\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              RatIsCurrent(t);
              // MIN raises a delay and does not lower it: MIN3 takes 1 up to 3, and MIN2 on the
              // second line then leaves 3 as it is.
              Rat(t)->delay = 1;
              Rat(t)->hp = 2;
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Rat(t)->delay, 3);
               EXPECT_EQ(Rat(t)->hp, 7);
             }}},
    {.name = "SetCreatureHPStopsAtTheLimit", .script = "10 SetCreature 1 -HP +40000 -GROUP 200 -TGROUP 4\n",
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // HP is a signed 16-bit value, so adding 40000 has to stop at 32767; a plain
               // narrowing would wrap to a negative number.
               EXPECT_EQ(Rat(t)->hp, 32767);
               // 200 is above 127, so this also shows that the group is kept as an unsigned byte.
               EXPECT_EQ(Rat(t)->groupId, 200);
               EXPECT_EQ(Rat(t)->targetGroup, 4);
             }}},
    // A group past its byte is refused before the first option changes the rat.
    {.name = "SetCreatureGroupPastAByte", .script = "10 SetCreature 1 -HP 3 -GROUP 300\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetCreature -GROUP): 300 refused: outside 0 to 255"), .ran = 0,
             .check = [](ScriptCommandTest& t) {
               // -HP 3 stands before the bad -GROUP in the script, so an HP of 3 would mean that
               // options were applied before all of them had been checked.
               EXPECT_NE(Rat(t)->hp, 3);
               // 44 is 300 - 256, the value that cutting 300 down to its low byte would leave.
               EXPECT_NE(Rat(t)->groupId, 44);
             }}},
    {.name = "SetCreatureDelayStepsStopAtTheLimits", .script = "10 SetCreature 1 -DELAY +2147483647\n20 SetCreature 2 -DELAY +-9\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              Clean(t);
              // 3 + 2147483647 does not fit in a 32-bit int, so the sum has to be limited without
              // overflowing on the way to 255.
              Rat(t)->delay = 3;
              // "+-9" is a step of -9: 4 - 9 gives -5, which stops at 0 and does not wrap round to
              // 251.
              Add(t, 6, 12, 12)->delay = 4;
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Rat(t)->delay, 255);
               EXPECT_EQ(CreatureAt(t, 2)->delay, 0);
             }}},
    {.name = "SetCreatureEnemyJoinsTheFight", .script = "10 SetCreature 1 -BEHAVIOR ATTACK -TARGET SETENEMY\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              t.Game().turn.zmGroupSize = 2;
              Rat(t)->attackTargets = 0x08;
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Rat(t)->aiMode, 8);
               // The target bits are replaced, not added to: keeping the old 0x08 as well would
               // give 0x0A.
               EXPECT_EQ(Rat(t)->attackTargets, 0x02);
               // One more than the 2 set before the script, as the rat is now counted in.
               EXPECT_EQ(t.Game().turn.zmGroupSize, 3);
             }}},
    {.name = "SetCreatureInvalidBehaviour", .script = "10 SetCreature 1 -BEHAVIOR JUMP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetCreature -BEHAVIOR): Invalid value: JUMP"), .ran = 0}},
    {.name = "SetCreatureOfNoCreature", .script = "10 SetCreature 6 -HP 1\n", .in = {.setUp = Clean},
     .out = {.printed = FAILED("SCRIPT ERROR (SetCreature): Could not get creature 6"), .ran = 0}},
    // Past the list's end the list says so too, as for the tests.
    {.name = "SetCreaturePastTheList", .script = "10 SetCreature 9 -HP 1\n", .in = {.setUp = Clean},
     .out = {.printed = FAILED("ERROR (CVPList::Get): Position out of range: 8\n"
                               "SCRIPT ERROR (SetCreature): Could not get creature 9"),
             .ran = 0}},

    // SetMapCreatures: a row moving west moves as a whole when its westernmost can.
    {.name = "SetMapCreaturesShiftWestRow", .script = "10 SetMapCreatures SHIFTPOS -1 0\n",
     .in = {.setUp = [](ScriptCommandTest& t) { RowOfCreatures(t, {2, 3, 4, 7}); }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(At(CreatureAt(t, 2)), std::make_pair(1, 10));
               // Creature 3 can enter column 2 only once creature 2 has left it, so the row has to
               // be worked from its western end.
               EXPECT_EQ(At(CreatureAt(t, 3)), std::make_pair(2, 10));
               EXPECT_EQ(At(CreatureAt(t, 4)), std::make_pair(3, 10));
               EXPECT_EQ(At(CreatureAt(t, 5)), std::make_pair(6, 10));
               // Already in column 0, with no cell to the west, so it stays where it is.
               EXPECT_EQ(At(CreatureAt(t, 6)), std::make_pair(0, 12));
               // The script names no area, so the shift covers the whole map and takes the rat
               // from (8, 5) as well.
               EXPECT_EQ(At(Rat(t)), std::make_pair(7, 5));
             }}},
    // East, each creature moves once: the visit does not carry it across the map.
    {.name = "SetMapCreaturesShiftEastOnce", .script = "10 SetMapCreatures SHIFTPOS 1 0 0 10 19 10\n",
     .in = {.setUp = [](ScriptCommandTest& t) { RowOfCreatures(t, {2, 5}); }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               // The area reads start X, start Y, end X, end Y, here the whole of row 10. A visit
               // by rising column would meet this creature again in column 3, so it must be known
               // as already moved.
               EXPECT_EQ(At(CreatureAt(t, 2)), std::make_pair(3, 10));
               EXPECT_EQ(At(CreatureAt(t, 3)), std::make_pair(6, 10));
               // The map's own entries have to follow the coordinates: the creature is found on
               // its new cell and no longer on the old one.
               EXPECT_EQ(t.Game().GetCreatureAt(6, 10, 0), CreatureAt(t, 3));
               EXPECT_EQ(t.Game().GetCreatureAt(5, 10, 0), nullptr);
             }}},
    {.name = "SetMapCreaturesResetOnlyAtTheTarget", .script = "10 MoveMapObj Creature 1 10 5\n20 SetMapCreatures RESETPOS TARGET TARGET\n",
     .in = {.targetX = 10, .targetY = 5, .setUp = [](ScriptCommandTest& t) {
              Clean(t);
              CGCreature* wolf = Add(t, 6, 14, 14);
              // A home away from the wolf's cell gives RESETPOS something to do: if the command
              // reached beyond the target cell, the wolf would leave (14, 14) and the check would
              // fail.
              wolf->homeX = 15;
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(At(Rat(t)), std::make_pair(8, 5));
               EXPECT_EQ(At(CreatureAt(t, 2)), std::make_pair(14, 14));
             }}},
    {.name = "SetMapCreaturesBehaviourOfARow", .script = "10 SetMapCreatures BEHAVIOR-WANDER 0 10 19\n",
     .in = {.setUp = [](ScriptCommandTest& t) { RowOfCreatures(t, {2}); }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(CreatureAt(t, 2)->aiMode, 5);
               // Creature 3 stands in row 12. With a start Y but no end Y, only row 10 is covered.
               EXPECT_NE(CreatureAt(t, 3)->aiMode, 5);
               EXPECT_NE(Rat(t)->aiMode, 5);
             }}},
    {.name = "SetMapCreaturesEndBeforeStart", .script = "10 SetMapCreatures BEHAVIOR-STATIC 5 5 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetMapCreatures): End X 3 less than start X 5"), .ran = 0}},
    {.name = "SetMapCreaturesStartOffTheMap", .script = "10 SetMapCreatures RESETPOS 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetMapCreatures): Start X 20 out of range (width 20)"), .ran = 0}},
    {.name = "SetMapCreaturesInvalid", .script = "10 SetMapCreatures SLEEP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetMapCreatures): Invalid option: SLEEP"), .ran = 0}},

    // Anger and CheckCombat.
    {.name = "AngerProvokesAndCombatJumps", .script = "10 Anger ID 1\n20 CheckCombat 1 40\n30 Message calm\n40 Message angry\n",
     .out = {.printed = "angry", .check = [](ScriptCommandTest& t) { EXPECT_EQ(Rat(t)->aiMode, 8); }}},
    {.name = "AngerIdZero", .script = "10 Anger ID 0\n", .out = {.printed = FAILED("SCRIPT ERROR (Anger): Invalid ID"), .ran = 0}},
    // The ID is a byte: 300 names no creature, where its low bits would name creature 44.
    {.name = "AngerIdAsAByte", .script = "10 Anger ID 300\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Anger): 300 refused: outside 0 to 255"), .ran = 0}},
    {.name = "AngerWithoutCurrent", .script = "10 Anger\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Anger): Current creature undefined"), .ran = 0}},
    {.name = "AngerInvalid", .script = "10 Anger ALL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Anger): Invalid type \"ALL\""), .ran = 0}},
    {.name = "CheckCombatWithoutCurrent", .script = "10 CheckCombat 0 40\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckCombat): Current creature undefined"), .ran = 0}},

    // CreatureDamage.
    {.name = "CreatureDamageHalfOfNine", .script = "10 CreatureDamage 0 50% -NOFX\n", .in = {.setUp = SpiderIsCurrent},
     .out = {.printed = "Cellar Spider takes 4 point(s) of damage!",
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(CreatureAt(t, 2)->hp, 5); }}},
    {.name = "CreatureDamageWithoutResultStays", .script = "10 CreatureDamage 1 1d1+0 -NOANR -NOMESSAGE -SOUND\n",
     .in = {.setUp = [](ScriptCommandTest& t) { Rat(t)->hp = 1; }},
     .out = {.printed = "", .sounds = std::vector<int>{7}, .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Rat(t)->hp, 0);
               // 1d1+0 is 1 on each roll and brings the rat to 0 HP, but with -NOANR it is not
               // taken away and keeps its cell.
               EXPECT_EQ(t.Game().GetCreatureAt(8, 5, 0), Rat(t));
             }}},
    {.name = "CreatureDamageStopsAtTheLimit", .script = "10 CreatureDamage 1 40000 -NOANR -NOFX -NOMESSAGE\n",
     .in = {.setUp = [](ScriptCommandTest& t) { Rat(t)->hp = -5; }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) { EXPECT_EQ(Rat(t)->hp, -32768); }}},
    // A kill takes the creature, and the context's hold on it, away.
    {.name = "CreatureDamageKillsTheCurrent", .script = "10 CreatureDamage 0 DEATH -NOFX\n20 CheckCreature GONE 1 40\n30 BREAK\n40 Message gone\n",
     .in = {.setUp = RatIsCurrent},
     .out = {.printed = "Giant Rat KILLED!\nYou gain: Gold Coins: 5\nYou gain: Rations\n"
                        "WARNING (ApplyXP): Could not check level up (no class)\ngone", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(t.Game().context.creature, nullptr);
               EXPECT_EQ(t.Game().GetCreatureAt(8, 5, 0), nullptr);
             }}},
    // A percentage takes at least 1; an amount of no form takes nothing.
    {.name = "CreatureDamagePercentAtLeastOne", .script = "10 CreatureDamage 1 0% -NOFX\n20 CreatureDamage 1 x\n",
     .in = {.setUp = [](ScriptCommandTest& t) { Rat(t)->hp = 4; }},
     .out = {.printed = "Giant Rat takes 1 point(s) of damage!", .sounds = std::vector<int>{},
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Rat(t)->hp, 3); }}},
    {.name = "CreatureDamageOfNoCreature", .script = "10 CreatureDamage 0 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreatureDamage): Could not get creature 0"), .ran = 0}},
    {.name = "CreatureDamagePastTheList", .script = "10 CreatureDamage 300 5\n",
     .out = {.printed = FAILED("ERROR (CVPList::Get): Position out of range: 299\n"
                               "SCRIPT ERROR (CreatureDamage): Could not get creature 300"),
             .ran = 0}},

    // CreatureAbilCheck: a percentile roll plus the value; 101 is out of reach at WILL 0.
    {.name = "CreatureAbilCheckOutOfReach", .script = "10 CreatureAbilCheck 1 W 101 30\n" JUMP_OR_NOT,
     .out = {.printed = "no yes"}},
    {.name = "CreatureAbilCheckAlwaysMet", .script = "10 CreatureAbilCheck 1 POWER 1 30\n" JUMP_OR_NOT,
     .out = {.printed = "yes"}},
    {.name = "CreatureAbilCheckInvalid", .script = "10 CreatureAbilCheck 1 X 1 30\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CreatureAbilCheck): Invalid type \"X\""), .ran = 0}},

    // The sage's CELLAR answer: a warning while creature 5 (Harrowmere's spider) lives.
    {.name = "SageWarnsOfTheLivingSpider", .script = "10 Script 1\n",
     .in = {.keys = "cellar{RETURN}2bye{RETURN}", .setUp = [](ScriptCommandTest& t) {
              HostileWolfAtFive(t);
              // Only the number is changed; the creature stays bound to the wolf's definition.
              // That is enough for the sage's script to take it for the spider.
              CreatureAt(t, 5)->defId = 2;
            }},
     .out = {.check = [](ScriptCommandTest& t) {
               EXPECT_TRUE(t.Shows("'Mind the spider in the cellar house: its bite burns like fire.'"));
               // Both answers are checked, so a script that fell through from one to the other
               // would fail.
               EXPECT_FALSE(t.Shows("'They say the spider of the cellar house is dead. Bless whoever did it.'"));
             }}},
    {.name = "SageKnowsTheSpiderKilled", .script = "10 Script 1\n",
     .in = {.keys = "cellar{RETURN}2bye{RETURN}", .setUp = Clean},
     .out = {.check = [](ScriptCommandTest& t) {
               EXPECT_TRUE(t.Shows("'They say the spider of the cellar house is dead. Bless whoever did it.'"));
               EXPECT_FALSE(t.Shows("'Mind the spider in the cellar house: its bite burns like fire.'"));
             }}},

    // SwapCreatureID: a missing partner leaves the creature alone at the new position.
    {.name = "SwapCreatureIDWithAnEmptyPosition", .script = "10 SwapCreatureID 1 7\n", .in = {.setUp = Clean},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(Rat(t), nullptr);
               // An ASSERT, because the next line reads through this pointer.
               ASSERT_NE(CreatureAt(t, 7), nullptr);
               EXPECT_EQ(CreatureAt(t, 7)->id, 7);
               // The map entry holds the number too, so it has to change along with the list
               // position and the id.
               EXPECT_EQ(t.Game().world.qmap->GetHead(8, 5, 0)->index, 7);
             }}},
    // Two on one cell: each entry takes the other's number, the stack order stays.
    {.name = "SwapCreatureIDOnOneCell", .script = "10 SwapCreatureID 2 1\n",
     .in = {.setUp = [](ScriptCommandTest& t) {
              Clean(t);
              // Added after the rat to the same cell, so the wolf, creature 2, lies on top of it
              // in the stack.
              Add(t, 6, 8, 5);
            }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) {
               EXPECT_EQ(CreatureAt(t, 1)->defId, 6);
               EXPECT_EQ(CreatureAt(t, 2)->defId, 1);
               const CQMapEntry* top = t.Game().world.qmap->GetHead(8, 5, 0);
               // The top entry is still the wolf's: it read 2 before the swap and reads 1 after
               // it, and the rat's entry below now reads 2.
               EXPECT_EQ(top->index, 1);
               EXPECT_EQ(t.Game().world.qmap->GetEntry(top->next, 0, 0)->index, 2);
             }}},
    {.name = "SwapCreatureIDOutsideTheList", .script = "10 SwapCreatureID 1 9\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SwapCreatureID): Could not set creature 1 to 9"), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(Rat(t)->id, 1); }}},
};

SCRIPT_COMMAND_CASES(CreatureCommandsTest, kCases);

}  // namespace
