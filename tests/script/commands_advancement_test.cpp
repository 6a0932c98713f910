// The advancement commands on the harness's map, for the walker made a Mage: point-counter
// modifiers with the class's amounts and caps, complex spells verified and taught, spell
// costs, point-based resistances, experience and a reputation held at its 16-bit limits.
#include <gtest/gtest.h>

#include "data/class_def.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/pc_resistances.h"
#include "data/point_counter_mods.h"
#include "data/word_list.h"
#include "game/game.h"
#include "support/pc_holdings_fixture.h"
#include "support/script_command_fixture.h"

namespace {

// Adjacent string literals are joined and #position turns the number into text, so both arguments
// must be written out in place; a variable would not compile or would show its name. The result is
// three display lines: the command's message, the script line and the final RunScript error.
#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define JUMP_OR_NOT "20 Message no\n30 Message yes\n"

// A level-4 Mage with 3 of 10 SP whose class has CASTERDURMOD: 3 2 and CPCMMAX: 4 2.
void Mage(ScriptCommandTest& t) {
  MakeMage(t, 4, 3, 10);
  // The amounts and caps belong to the class and not to the walker, so they are set only after
  // MakeMage has made the walker a Mage.
  CGClassDef* mage = t.Walker().classDef;
  // The two numbers are a share of the level: 3 for every 2 levels, so level 4 gives 3 x 4 / 2 =
  // 6.
  mage->casterDurationMods[0] = 3;
  mage->casterDurationMods[1] = 2;
  mage->pointCounterMax[0] = 4;
  mage->pointCounterMax[1] = 2;
}
// Prepares points that use up a cap beforehand. They count even when the command names another
// group: with 10 held in group 1, a cap of 10 leaves nothing for group 2, and under the class cap
// only 2 of 9 points fit, 10 + 2 = 12.
auto MageWithMod(std::uint16_t group, std::int16_t points) {
  // Captured by value, because the setup runs long after this function has returned and its
  // parameters are gone.
  return [group, points](ScriptCommandTest& t) {
    Mage(t);
    // The walker may have no modifier list yet, so one has to be there before SetGroup is called
    // on it.
    CheckCreatePointCMList(&t.Walker().pointMods);
    t.Walker().pointMods->SetGroup(kModAll, group, points, 1);
  };
}
// The modifier list as (group, points) pairs from its head.
auto ModsAre(std::vector<std::pair<int, int>> mods) {
  // The order counts, so a new group is expected behind the older one. A null list compares as
  // empty: ModsAre({}) holds whether the list was emptied or removed, as after -PTS 5 takes away
  // the only 3 points.
  return [mods](ScriptCommandTest& t) {
    std::vector<std::pair<int, int>> held;
    if (t.Walker().pointMods)
      for (const CPointCounterMod* m = t.Walker().pointMods->head; m; m = m->next) held.emplace_back(m->group, m->points);
    EXPECT_EQ(held, mods);
  };
}
// Serves both outcomes. A check without -GIVE leaves spell 2 unknown, while GiveCSpellsEx 2 1
// teaches 2, stops at the known spell 1 and still keeps what it taught.
auto Knows(int spell, bool known) {
  return [spell, known](ScriptCommandTest& t) { EXPECT_EQ(t.Walker().spells->Contains(spell) != 0, known); };
}
// The field has 16 bits, so starting values must lie within -32768 to 32767; the rows use both
// ends.
auto Reputation(int value) {
  return [value](ScriptCommandTest& t) { t.Game().world.mapData->reputation = static_cast<std::int16_t>(value); };
}
// Sums past the field are held at its limit instead of wrapping: -5 - 40000 = -40005 becomes
// -32768, and 32767 + 5 stays 32767. Inside the range it is plain addition, 10 - 30 = -20.
auto ReputationIs(int value) {
  return [value](ScriptCommandTest& t) { EXPECT_EQ(t.Game().world.mapData->reputation, value); };
}

// In each row .in prepares the game before the script runs and .out lists what must hold
// afterwards; rows that end in a script error expect ran = 0. In the cost rows spell 1 costs 3: it
// equals the 3 SP held, so <= SP jumps, and 3 x 4 = 12 exceeds the maximum of 10, so > SPM jumps.
// 3 x 255 x 50 = 38250 would turn negative in a signed 16-bit field and wrongly pass as cheap.
const ScriptCase kCases[] = {
    // GivePointCM: class amount 3 x 4 / 2 = 6, times the use maximum, plus the points.
    {.name = "GivePointCMClassAmount", .script = "10 GivePointCM -CAMOD\n", .in = {.setUp = Mage},
     .out = {.check = ModsAre({{0, 7}})}},
    {.name = "GivePointCMRoomUnderTheClassCap", .script = "10 GivePointCM -GR 2 -PTS 9 -CAMAX PC\n",
     .in = {.setUp = MageWithMod(1, 10)}, .out = {.check = ModsAre({{1, 10}, {2, 2}})}},
    {.name = "GivePointCMCapUsedUpJumps", .script = "10 GivePointCM -GR 2 -PTS 5 -CAMAX 10 -TAGNE 30\n" JUMP_OR_NOT,
     .in = {.setUp = MageWithMod(1, 10)}, .out = {.printed = "yes", .check = ModsAre({{1, 10}})}},
    {.name = "GivePointCMMissingValue", .script = "10 GivePointCM -GR\n",
     .out = {.printed = FAILED("SCRIPT ERROR (GivePointCM -GR): Argument underrun", 0), .ran = 0}},
    {.name = "RemovePointCMWithoutOptionsRemovesNothing", .script = "10 RemovePointCM -TAGNE 30\n" JUMP_OR_NOT,
     .in = {.setUp = MageWithMod(1, 3)}, .out = {.printed = "yes", .check = ModsAre({{1, 3}})}},
    {.name = "RemovePointCMUpToALimit", .script = "10 RemovePointCM -PTS 5\n", .in = {.setUp = MageWithMod(1, 3)},
     .out = {.check = ModsAre({})}},

    // GiveCSpells and GiveCSpellsEx.
    {.name = "GiveCSpellsKnownSpellLeavesCode3",
     .script = "10 GiveCSpells -ID 1 -VERIFY -GIVE -RESULTFLAG -TAG !30\n" JUMP_OR_NOT, .in = {.setUp = Mage},
     .out = {.printed = "yes", .sflag = 3, .check = [](ScriptCommandTest& t) {
       // The Mage already knows spell 1, so the count must stay at 1: result code 3 means that
       // nothing was added a second time.
       EXPECT_EQ(t.Walker().spells->GetCount(), 1);
     }}},
    {.name = "GiveCSpellsTeaches", .script = "10 GiveCSpells -ID 2 -VERIFY -GIVE -TAG 30 -RESULTFLAG\n" JUMP_OR_NOT,
     .in = {.setUp = Mage}, .out = {.printed = "yes", .sflag = 1, .check = Knows(2, true)}},
    {.name = "GiveCSpellsTooCostly", .script = "10 GiveCSpells -ID 2 -VERIFY -RESULTFLAG\n",
     .in = {.setUp = [](ScriptCommandTest& t) { MakeMage(t, 1, 0, 1); }}, .out = {.sflag = 4, .check = Knows(2, false)}},
    {.name = "GiveCSpellsVerifyWithoutID", .script = "10 GiveCSpells -VERIFY\n", .in = {.setUp = Mage},
     .out = {.printed = FAILED("SCRIPT ERROR (GiveCSpells -VERIFY): ID undefined", 0), .ran = 0}},
    {.name = "GiveCSpellsExVerifyOnly", .script = "10 GiveCSpellsEx -VERIFY 2 -RESULTFLAG\n", .in = {.setUp = Mage},
     .out = {.sflag = 0, .check = Knows(2, false)}},
    // -GIVE first teaches without a check: even a spell of no class.
    {.name = "GiveCSpellsExGiveWithoutCheck", .script = "10 GiveCSpellsEx -GIVE 7 -RESULTFLAG\n",
     .in = {.setUp = Mage}, .out = {.sflag = 1, .check = Knows(7, true)}},
    {.name = "GiveCSpellsExStopsAtAFailedCheck", .script = "10 GiveCSpellsEx 2 1 -TAG 30\n" JUMP_OR_NOT,
     .in = {.setUp = Mage}, .out = {.printed = "no\nyes", .check = Knows(2, true)}},
    {.name = "GiveCSpellsExIDZero", .script = "10 GiveCSpellsEx 0\n", .in = {.setUp = Mage},
     .out = {.printed = FAILED("SCRIPT ERROR (GiveCSpellsEx): ID undefined", 0), .ran = 0}},

    // CheckSPCost: -MULT is a byte, so 256 multiplies by 0.
    {.name = "CheckSPCostAgainstSP", .script = "10 CheckSPCost 1 <= SP 30\n" JUMP_OR_NOT, .in = {.setUp = Mage},
     .out = {.printed = "yes"}},
    {.name = "CheckSPCostMultiplied", .script = "10 CheckSPCost 1 > SPM 30 -MULT 4\n" JUMP_OR_NOT,
     .in = {.setUp = Mage}, .out = {.printed = "yes"}},
    // 3 x 255 x 50 is past 16 bits: no wrap to a cost below the PC's points.
    {.name = "CheckSPCostPastSixteenBitsStaysDear",
     .script = "10 CheckSPCost 1 <= SPM 30 -MULT 255 -MULT 50\n" JUMP_OR_NOT, .in = {.setUp = Mage},
     .out = {.printed = "no\nyes"}},
    {.name = "CheckSPCostMultPastAByte", .script = "10 CheckSPCost 1 == 0 30 -MULT 256\n" JUMP_OR_NOT,
     .in = {.setUp = Mage}, .out = {.printed = FAILED("SCRIPT ERROR (CheckSPCost): 256 refused: outside 0 to 255", 0), .ran = 0}},
    {.name = "CheckSPCostUnknownCondition", .script = "10 CheckSPCost 1 =< 0 30\n", .in = {.setUp = Mage},
     .out = {.printed = FAILED("SCRIPT ERROR (CheckSPCost): Unknown condition: =<", 0), .ran = 0}},

    // GivePCRes and PCRes.
    {.name = "GivePCResChanceOutOfRange", .script = "10 GivePCRes -DEF 3 101 5\n",
     .out = {.printed = FAILED("ERROR (GivePCRes -DEF): Chance 101 out of range", 0), .ran = 0}},
    {.name = "GivePCResPoolAndDefinition", .script = "10 GivePCRes -TRID 4 -POOL 6 -DEF 3 50 2 -TAGNE 30\n" JUMP_OR_NOT,
     .out = {.printed = "no\nyes", .check = [](ScriptCommandTest& t) {
       const CPCResList* list = t.Walker().resistances;
       // A failed ASSERT leaves only this lambda, which is enough to keep the lines below from
       // following a null pointer.
       ASSERT_NE(list, nullptr);
       // The list is searched by the definition number, the first value after -DEF.
       const CPCResNode* def = list->Find(3);
       ASSERT_NE(def, nullptr);
       ASSERT_NE(def->pool, nullptr);
       // The -POOL and -TRID options stand before -DEF in the script, and the new definition takes
       // up both: a pool of 6 points and the number 4.
       EXPECT_EQ(def->pool->points, 6);
       EXPECT_EQ(def->trid, 4);
     }}},
    {.name = "GivePCResBudgetUsedUpJumps", .script = "10 GivePCRes -CAMAX 10 -POOL 2 -POOL 3 -TAGNE 30\n" JUMP_OR_NOT,
     .out = {.printed = "yes"}},
    {.name = "PCResRemovesTheDefinitions", .script = "10 GivePCRes -DEF 3 50 2\n20 PCRes -REMOVEDEFS -TAGNE 40\n30 "
                                                     "PCRes -REMOVEDEFS -TAGNE 50\n40 Message no\n50 Message yes\n",
     .out = {.printed = "yes", .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Walker().resistances->head, nullptr); }}},

    // Give: XP with its lines, reputation held at the 16-bit limits, attributes.
    {.name = "GiveXPShownTwice", .script = "10 Give XP 100 -SHOW -SHOW\n",
     .out = {.check = [](ScriptCommandTest& t) {
       EXPECT_TRUE(t.Shows("You gain 100 XP"));
       // -SHOW is given twice, but the experience must be credited only once.
       EXPECT_EQ(t.Walker().xp, 100);
     }}},
    {.name = "GiveXPInvalidOption", .script = "10 Give XP 100 -LOUD\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Give XP): Invalid option: -LOUD", 0), .ran = 0}},
    {.name = "GiveRepLowers", .script = "10 Give REP -30\n", .in = {.setUp = Reputation(10)},
     .out = {.check = ReputationIs(-20)}},
    {.name = "GiveRepHeldAt32767", .script = "10 Give REP 5\n", .in = {.setUp = Reputation(32767)},
     .out = {.check = ReputationIs(32767)}},
    {.name = "GiveRepHeldAtMinus32768", .script = "10 Give REP -40000\n", .in = {.setUp = Reputation(-5)},
     .out = {.check = ReputationIs(-32768)}},
    {.name = "GiveUnknownType", .script = "10 Give GOLD 5\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Give): Unknown type: GOLD", 0), .ran = 0}},
};
// Runs the whole table, so a new case is just another row and needs no test body of its own.
SCRIPT_COMMAND_CASES(AdvancementCommandsTest, kCases);

}  // namespace
