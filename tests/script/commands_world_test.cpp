// The world-state commands on the position map: light and darkness on lit, DARK 1 and DARK 2
// maps, the sight test, the wind on and off, world turns on the virtual clock, the value
// tests and setters, the script's situation and the utility options.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "data/cspell.h"
#include "data/creature.h"
#include "data/map.h"
#include "data/map_border.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "game/game.h"
#include "platform/messages.h"
#include "support/position_map_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define NO_YES "15 Message no\n20 Message yes\n"

// The state expected of a SetLightSource that leaves the light as it was, either because the map
// is too dark for it or because the value is the one already set.
constexpr int kInc = 3;

using Step = std::function<void(ScriptCommandTest&)>;

// Makes a set-up step that brings the map's darkness, the party's light and the shown darkness
// into agreement. The lambda captures by value because it runs long after this call has returned,
// when the arguments no longer exist.
Step Darkness(int dark, int lightPoints = 0) {
  return [=](ScriptCommandTest& t) {
    t.Game().world.mapData->darkness = static_cast<std::uint8_t>(dark);
    t.Game().turn.lightPoints = static_cast<std::int16_t>(lightPoints);
    // The screen is dark when the map is dark and no light points are left: Darkness(1) shows
    // dark, while Darkness(1, 5) and Darkness(0, 9) show light.
    t.Game().SetDark(dark && lightPoints < 1 ? 1 : 0);
  };
}
// Checks the three values that Darkness sets. The map's darkness and the shown one are passed
// separately because they may differ: a DARK 1 map with 20 light points gives Lights(1, 0, 20).
Step Lights(int dark, int shown, int points) {
  return [=](ScriptCommandTest& t) {
    EXPECT_EQ(t.Game().world.mapData->darkness, dark);
    EXPECT_EQ(t.Game().displays.dark, shown);
    EXPECT_EQ(t.Game().turn.lightPoints, points);
  };
}

// SetDarkness DARK raises a lit map to 1 but does not lower a map at 2, and a burning light keeps
// the screen lit. For the sight tests the party stands at (5, 5) facing direction 1, which is
// east: the list N E contains its facing and S 3 does not, (9, 5) lies ahead and (5, 3) does not.
// A place equal to the party's own cell passes whatever the facing, which is why one case moves
// the party to (5, 3).
const ScriptCase kLight[] = {
    // A light source does not reach the strength a darker map asks for.
    {.name = "LightOnDark2", .script = "10 SetLightSource 20\n", .in = {.setUp = Darkness(2)},
     .out = {.state = kInc, .check = Lights(2, 1, 0)}},
    {.name = "LightOnDark1", .script = "10 SetLightSource 20\n", .in = {.setUp = Darkness(1)},
     .out = {.check = Lights(1, 0, 20)}},
    {.name = "LightUnchanged", .script = "10 SetLightSource 0\n", .out = {.state = kInc}},
    {.name = "LightOutDoesNotDarkenAtOnce", .script = "10 SetLightSource 0\n", .in = {.setUp = Darkness(1, 5)},
     .out = {.check = Lights(1, 0, 0)}},
    {.name = "DarkOnDark2", .script = "10 SetDarkness DARK\n", .in = {.setUp = Darkness(2)}, .out = {.check = Lights(2, 1, 0)}},
    {.name = "DarkOnALitMap", .script = "10 SetDarkness DARK\n", .out = {.check = Lights(1, 1, 0)}},
    {.name = "DarkWithALight", .script = "10 SetDarkness DARK\n", .in = {.setUp = Darkness(0, 9)},
     .out = {.check = Lights(1, 0, 9)}},
    {.name = "LightAgain", .script = "10 SetDarkness LIGHT\n", .in = {.setUp = Darkness(2)}, .out = {.check = Lights(0, 0, 0)}},
    {.name = "DarknessInvalid", .script = "10 SetDarkness DIM\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetDarkness): Invalid type \"DIM\"", 0), .ran = 0}},
    {.name = "CheckDarkOnDark1", .script = "10 CheckDarkness 20\n" NO_YES, .in = {.setUp = Darkness(1)}, .out = {.printed = "yes"}},
    {.name = "CheckDarkNot", .script = "10 CheckDarkness 20 -NOT\n" NO_YES, .in = {.setUp = Darkness(1)},
     .out = {.printed = "no yes"}},
    {.name = "CheckDarkLit", .script = "10 CheckDarkness 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "CheckDarkInvalid", .script = "10 CheckDarkness 20 -DIM\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckDarkness): Invalid option: -DIM", 0), .ran = 0}},
    {.name = "VisAlways", .script = "10 CheckVis 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "VisNot", .script = "10 CheckVis 20 -NOT\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "VisFacingOneOf", .script = "10 CheckVis 20 -DIR N E -POS 5 5\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "VisFacingNoneOf", .script = "10 CheckVis 20 -DIR S 3\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "VisTowardsAPlace", .script = "10 CheckVis 20 -DIRPOS 9 5\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "VisAwayFromAPlace", .script = "10 CheckVis 20 -DIRPOS 5 3\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "VisOwnCell", .script = "10 CheckVis 20 -DIRPOS 5 3\n" NO_YES, .in = {.party = std::make_pair(5, 3)},
     .out = {.printed = "yes"}},
    {.name = "VisInTheDark", .script = "10 CheckVis 20 -NODARK\n" NO_YES, .in = {.setUp = Darkness(1)},
     .out = {.printed = "no yes"}},
    {.name = "VisDark", .script = "10 CheckVis 20 -DARK\n" NO_YES, .in = {.setUp = Darkness(1)}, .out = {.printed = "yes"}},
    {.name = "VisDirUnderrun", .script = "10 CheckVis 20 -DIR -NOT\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckVis -DIR): Argument underrun", 0), .ran = 0}},
    {.name = "VisInvalid", .script = "10 CheckVis 20 N\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckVis): Invalid option: N", 0), .ran = 0}},
};
POSITION_MAP_CASES(LightTest, kLight);

// Sets whether the scenario has wind at all and which wind blows now.
Step Wind(int on, int current) {
  return [=](ScriptCommandTest& t) {
    t.Game().settings.wind = static_cast<std::uint8_t>(on);
    t.Game().turn.currentWind = static_cast<std::uint8_t>(current);
    // The map's stored wind starts at 0, so a 3 found there afterwards can only have been put
    // there by the command.
    t.Game().world.mapData->wind = 0;
  };
}
// Checks the wind that blows against the one stored with the map. After SetWind NONE they differ:
// 0 blows and the former 3 is kept in the map data for SetWind MAP to bring back.
Step WindIs(int current, int map) {
  return [=](ScriptCommandTest& t) {
    EXPECT_EQ(t.Game().turn.currentWind, current);
    EXPECT_EQ(t.Game().world.mapData->wind, map);
  };
}

// The start times are kept outside the steps because the set-up and the check are separate
// functions with no other state in common. Clocked must be the set-up of a case that checks with
// Took, or the times of an earlier case would be used.
std::uint64_t passStart = 0;
std::chrono::steady_clock::time_point passReal;
Step Clocked() {
  return [](ScriptCommandTest&) {
    passStart = plat::NowMs();
    passReal = std::chrono::steady_clock::now();
  };
}
Step Took(std::uint64_t ms) {
  return [=](ScriptCommandTest&) {
    // The virtual clock moves only as far as the program moves it, so the time can be compared
    // exactly and not within a margin.
    EXPECT_EQ(plat::NowMs() - passStart, ms);
    // The limit is half of the 500 ms that three turns take on the virtual clock, so a pass that
    // really waited would exceed it.
    EXPECT_LT(std::chrono::steady_clock::now() - passReal, std::chrono::milliseconds(250)) << "no real time";
  };
}

// Three turns take 500 ms and one takes 0, which fits a pause of 250 ms between turns and none
// after the last. The wind count keeps the low byte: 300 - 256 = 44. BREEZE is an error with wind
// in the scenario and passes silently without it, so the setting is looked at before the word.
// TurnResults prints nothing when there is nothing to report, with or without options.
const ScriptCase kTurns[] = {
    {.name = "WindNoneThenMap", .script = "10 SetWind NONE\n20 SetWind MAP\n", .in = {.setUp = Wind(1, 3)},
     .out = {.check = WindIs(3, 3)}},
    {.name = "WindNone", .script = "10 SetWind NONE\n", .in = {.setUp = Wind(1, 3)}, .out = {.check = WindIs(0, 3)}},
    {.name = "WindCalm", .script = "10 SetWind CALM\n", .in = {.setUp = Wind(1, 0)}, .out = {.check = WindIs(5, 0)}},
    // No wind in the scenario: nothing to set, and no error.
    {.name = "WindOff", .script = "10 SetWind BREEZE\n", .in = {.setUp = Wind(0, 0)}, .out = {.printed = "", .check = WindIs(0, 0)}},
    {.name = "WindInvalid", .script = "10 SetWind BREEZE\n", .in = {.setUp = Wind(1, 0)},
     .out = {.printed = FAILED("SCRIPT ERROR (SetWind): Invalid dir \"BREEZE\"", 0), .ran = 0}},
    {.name = "WindCountLowByte", .script = "10 SetWindCount 300\n", .in = {.setUp = Wind(1, 0)},
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().turn.windCounter, 44); }}},
    {.name = "PassOutOfRange", .script = "10 Pass 32\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pass): Argument out of range (32)", 0), .ran = 0}},
    {.name = "PassThree", .script = "10 Pass 3\n", .in = {.setUp = Clocked()}, .out = {.check = Took(500)}},
    {.name = "PassOne", .script = "10 Pass\n", .in = {.setUp = Clocked()}, .out = {.check = Took(0)}},
    {.name = "Win", .script = "10 Win\n", .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().turn.won, 1); }}},
    {.name = "TurnResultsNothing", .script = "10 TurnResults\n20 TurnResults -DEATH -WIN\n", .out = {.printed = ""}},
    {.name = "TurnResultsInvalid", .script = "10 TurnResults -DEATH -LOSS\n",
     .out = {.printed = FAILED("SCRIPT ERROR (TurnResults): Invalid option: -LOSS", 0), .ran = 0}},
    {.name = "ScriptType", .script = "10 CheckScriptType NONE 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "ScriptTypeOther", .script = "10 CheckScriptType TRIGGER 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "ScriptTypeUnknown", .script = "10 CheckScriptType TALK 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckScriptType): Unknown type: TALK", 0), .ran = 0}},
    {.name = "NewGame", .script = "10 CheckMapLoadType STARTGAME 20\n" NO_YES,
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.arrivalCode = 2; }}, .out = {.printed = "yes"}},
    // A map change is none of the three.
    {.name = "MapChangeIsNone", .script = "10 CheckMapLoadType NONE 20\n" NO_YES,
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.arrivalCode = 3; }}, .out = {.printed = "no yes"}},
    {.name = "LoadTypeUnknown", .script = "10 CheckMapLoadType RETURN 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckMapLoadType): Unknown type: RETURN", 0), .ran = 0}},
    // The map in play keeps its data, though it is one that memory-buffers when left.
    {.name = "AutoSaveKeepsTheMap", .script = "10 AutoSave\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.mapData->memBuffer = 1; }},
     .out = {.printed = "", .check = [](ScriptCommandTest& t) { EXPECT_NE(t.Game().world.map, nullptr); }}},
};
POSITION_MAP_CASES(WorldTurnTest, kTurns);

Step Level(int level) {
  return [=](ScriptCommandTest& t) { t.Walker().level = level; };
}
// The current value may be set above the maximum, as in Sp(10, 9). The cases that add use this to
// show that the maximum is not the limit for a sum.
Step Sp(int sp, int maxSp) {
  return [=](ScriptCommandTest& t) {
    t.Walker().sp = static_cast<std::int16_t>(sp);
    t.Walker().maxSp = static_cast<std::int16_t>(maxSp);
  };
}
// Both values are checked even where one should stay put, so a change of SP that also touched the
// maximum would be noticed.
Step SpIs(int sp, int maxSp) {
  return [=](ScriptCommandTest& t) {
    EXPECT_EQ(t.Walker().sp, sp);
    EXPECT_EQ(t.Walker().maxSp, maxSp);
  };
}

// A new maximum shifts SP by the same difference: 8 to 10 turns 4 into 6, and -3 stops at 0 and
// takes SP along. A sign makes the SP amount relative, and -MULT scales it: 5 - 4 * 3 stops at 0,
// and 30000 * 400 stops at 32767. In the long run of factors even 64 bits are exceeded at the
// fifth 255, so the running product has to be held down on the way. The delay keeps its low byte,
// 300 giving 44, then 46 with the 2 added, and neither minimum changes that.
const ScriptCase kValues[] = {
    {.name = "LevelAtLeast", .script = "10 Check LEVEL >= 5 20\n" NO_YES, .in = {.setUp = Level(5)}, .out = {.printed = "yes"}},
    {.name = "LevelBelow", .script = "10 Check LEVEL >= 5 20\n" NO_YES, .in = {.setUp = Level(4)}, .out = {.printed = "no yes"}},
    {.name = "CreditWithoutCreature", .script = "10 Check CREDIT > 0 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "FacingNextTag", .script = "10 Check DIR == 1 N20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "FacingPreviousTag", .script = "10 GOTO 30\n20 Message yes\n25 BREAK\n30 Check DIR != 0 P20\n",
     .out = {.printed = "yes"}},
    {.name = "Party", .script = "10 Check FEATURE-PARTY == 1 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TileDefinedUnderrun", .script = "10 Check TILEDEFINED == 1 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Check -TILEDEFINED): Argument underrun", 0), .ran = 0}},
    {.name = "TileDefined", .script = "10 Check TILEDEFINED == 1 20 1\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CheckUnknownType", .script = "10 Check HEIGHT == 1 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Check): Unknown type: HEIGHT", 0), .ran = 0}},
    {.name = "CheckUnknownCondition", .script = "10 Check DIR =< 1 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Check): Unknown condition: =<", 0), .ran = 0}},
    {.name = "CheckInvalidTag", .script = "10 Check DIR == 1 N99\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Check): Invalid tag N99", 0), .ran = 0}},
    {.name = "MaxSpMovesSp", .script = "10 Set PCSPM 10\n", .in = {.setUp = Sp(4, 8)}, .out = {.check = SpIs(6, 10)}},
    {.name = "MaxSpNegative", .script = "10 Set PCSPM -3\n", .in = {.setUp = Sp(4, 8)}, .out = {.check = SpIs(0, 0)}},
    {.name = "SpSpellCostTwice", .script = "10 Set PCSP -S1 -MULT 2\n",
     .in = {.setUp =
                [](ScriptCommandTest& t) {
                  // A case has room for one set-up function, so this one builds the SP step and
                  // calls it at once before changing the spell as well.
                  Sp(5, 9)(t);
                  // Fixes the cost so that the result does not hang on the demo's data: 2 * 2 = 4
                  // is taken from 5 and leaves 1. Spell 1 has to exist, as the result of Find is
                  // not tested.
                  t.Game().scenario.cspells->Find(1)->spCost = 2;
                }},
     .out = {.check = SpIs(1, 9)}},
    {.name = "SpSubtractStopsAt0", .script = "10 Set PCSP -4 -MULT 3\n", .in = {.setUp = Sp(5, 9)}, .out = {.check = SpIs(0, 9)}},
    // The product and the sum in 64 bits: no wrap to a negative SP.
    {.name = "SpAddStopsAtTheTop", .script = "10 Set PCSP +30000 -MULT 2 -MULT 200\n", .in = {.setUp = Sp(10, 9)},
     .out = {.check = SpIs(32767, 9)}},
    {.name = "SpLongRunOfMultipliers",
     .script = "10 Set PCSP +2147483647 -MULT 255 -MULT 255 -MULT 255 -MULT 255 -MULT 255 -MULT 255\n",
     .in = {.setUp = Sp(10, 9)}, .out = {.check = SpIs(32767, 9)}},
    {.name = "SpSet", .script = "10 Set PCSP 7\n", .in = {.setUp = Sp(1, 9)}, .out = {.check = SpIs(7, 9)}},
    {.name = "SpMissingSpell", .script = "10 Set PCSP -S99\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Set PCSP): Could not get spell 99", 0), .ran = 0}},
    {.name = "SpMultUnderrun", .script = "10 Set PCSP 5 -MULT\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Set PCSP -MULT): Argument underrun", 0), .ran = 0}},
    {.name = "SpInvalidOption", .script = "10 Set PCSP 5 -DIV 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Set PCSP): Invalid option: -DIV", 0), .ran = 0}},
    {.name = "HpNotBelow0", .script = "10 Set PCHP -5\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Walker().creature->hp, 0); }}},
    {.name = "Delays", .script = "10 Set PCDELAY 300\n20 Set PCDELAY+ 2\n30 Set PCDELAYMIN 40\n40 Set PCDELAYMIN 3\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().turn.skipTurns, 46); }}},
    {.name = "MapValues", .script = "10 Set SAVEBMAP 1\n20 Set ENCTAB 4\n30 Set EGTABLE 5\n40 Set ZMSTARTSCRIPT 6\n50 Set DRAWPC 0\n",
     .out = {.check =
                 [](ScriptCommandTest& t) {
                   const CGame& g = t.Game();
                   // SAVEBMAP ends up in the world's modified mark and not in the map data, unlike
                   // the three values after it. Those are given different numbers, so that a
                   // mix-up between the fields would show.
                   EXPECT_EQ(g.world.mapModified, 1);
                   EXPECT_EQ(g.world.mapData->encTable, 4);
                   EXPECT_EQ(g.world.mapData->egTable, 5);
                   EXPECT_EQ(g.world.mapData->zmStartScript, 6);
                   EXPECT_EQ(g.displays.partyMarkerShown, 0);
                 }}},
    {.name = "SetUnknownType", .script = "10 Set MOOD 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Set): Unknown type: MOOD", 0), .ran = 0}},
};
POSITION_MAP_CASES(WorldValueTest, kValues);

// Wren in the demo's boat; with no vehicle list the map cannot take it back.
Step AboardABoat(bool noList) {
  return [=](ScriptCommandTest& t) {
    CGame& g = t.Game();
    // The case depends on the party really being aboard. An ASSERT here leaves the set-up early,
    // before the list is dropped.
    ASSERT_EQ(g.BoardVehicle(g.CreateVehicle(1)), 1);
    // The list goes last, after the boat has been made and boarded, so that leaving it is the step
    // that fails.
    if (noList) g.world.vehicles.reset();
  };
}

// Options take effect from left to right and are not taken back when a later one fails: the amount
// is 7 even in the case refused for border X. The letter E selects entry 2 of the map's borders.
// That is not the number of the facing, where east is 1.
const ScriptCase kUtilities[] = {
    {.name = "TriggerListClearedTriggersKept", .script = "10 Util -TRIGGERLIST 0\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.mapData->triggerList = 1; }},
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().world.mapData->triggerList, 0); }}},
    {.name = "AmountAndBorder", .script = "10 Util -SETAMOUNT 7 -SETBORDERTILE E 12\n",
     .out = {.amount = 7,
             .check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().world.map->borders[2]->fillTile, 12); }}},
    {.name = "BorderInvalid", .script = "10 Util -SETAMOUNT 7 -SETBORDERTILE X 12\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Util -SETBORDERTILE): Invalid border: X", 0), .ran = 0, .amount = 7}},
    {.name = "BorderUnderrun", .script = "10 Util -SETBORDERTILE E\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Util -SETBORDERTILE): Argument underrun", 0), .ran = 0}},
    // On foot: nothing, and the options after it are not read.
    {.name = "ExitVehicleOnFoot", .script = "10 Util -EXITVEHICLE -SETAMOUNT 7\n", .out = {.amount = 0}},
    {.name = "ExitVehicleOntoTheMap", .script = "10 Util -EXITVEHICLE\n", .in = {.setUp = AboardABoat(false)},
     .out = {.printed = "",
             .check =
                 [](ScriptCommandTest& t) {
                   EXPECT_EQ(t.Walker().vehicle, nullptr);
                   // Leaving has two halves, and both are checked: the party no longer holds the
                   // boat, and the boat now stands on the map in the party's cell.
                   EXPECT_NE(t.Game().GetVehicleAt(5, 5, 0), nullptr);
                 }}},
    // Nowhere to put it: the party boards it again rather than lose it.
    {.name = "ExitVehicleNowhereToPutIt", .script = "10 Util -EXITVEHICLE\n", .in = {.setUp = AboardABoat(true)},
     .out = {.printed = FAILED("SCRIPT ERROR (Util -EXITVEHICLE): Could not push to map", 0), .ran = 0,
             .check = [](ScriptCommandTest& t) { EXPECT_NE(t.Walker().vehicle, nullptr); }}},
    {.name = "UtilInvalid", .script = "10 Util -SETAMOUNT 7 -REST\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Util): Invalid option: -REST", 0), .ran = 0}},
};
POSITION_MAP_CASES(UtilTest, kUtilities);

}  // namespace
