// The position and movement commands on the position map (16 x 12, east edge linked to map
// 3, west edge wrapping, UPMAP 3): teleports and their options, the exit-map stack, the
// position tests, the probes of Pos and single steps.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "game/game.h"
#include "support/position_map_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
// Line 20 prints "yes", and the line before it "no": a jump prints only "yes".
#define JUMPS "20 Message yes\n"
// Appended straight to a script literal, which must therefore end in a newline. The tag to jump to
// is 20; a test that doesn't jump falls through 15 into 20 and prints "no yes".
#define NO_YES "15 Message no\n" JUMPS

// Expected where a command gives up without a script error: an exit with an empty stack, a failed
// guard of Pos, a blocked Move. The FAILED cases expect an error text and .ran = 0 instead.
constexpr int kInc = 3;

// Facings count from 0 and step directions from 1: south is 2 here, as DirOnlyTurns shows, but 3
// in LastStep. In RotateThree the party starts at 2 and three quarter turns give (2 + 3) % 4 = 1.
std::function<void(ScriptCommandTest&)> Facing(int facing) {
  // Captured by copy because the setup runs after Facing has returned; a reference to the
  // parameter would dangle by then.
  return [=](ScriptCommandTest& t) { t.Game().world.facing = static_cast<std::uint8_t>(facing); };
}
// Steps north, east, south and west leave 1 to 4, and Teleport -ENTER leaves 7. Without this setup
// the value is 0, which CheckMoveAction !NONE must not accept.
std::function<void(ScriptCommandTest&)> LastStep(int step) {
  return [=](ScriptCommandTest& t) { t.Game().world.stepDirection = static_cast<std::uint8_t>(step); };
}

// A row's fields must stay in declaration order, as C++ requires of designated initializers. In
// the scripts, map 0 is the current map and -1 -1 gives no position, so -OFFSET needs -PC or
// -TARGET before it. Offsets add up but stop at the int limit: 5 + 2147483647 + 9 is reported as
// 2147483647. In AnOffsetPast32Bits, -DIR S precedes the failing offset and the party must still
// face 1, so a turn may take effect only once all options have been read.
const ScriptCase kTeleports[] = {
    {.name = "ZeroMovesNothing", .script = "10 Teleport 0\n", .out = {.printed = "", .check = StandsAt(1, 5, 5, 1)}},
    {.name = "DirOnlyTurns", .script = "10 Teleport 0 -1 -1 -DIR S\n", .out = {.check = StandsAt(1, 5, 5, 2)}},
    {.name = "OffsetOfAnUndefinedPosition", .script = "10 Teleport 0 -1 -1 -OFFSET 1 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport -OFFSET): Cannot apply offset to undefined position", 0), .ran = 0}},
    {.name = "OffsetFromTheParty", .script = "10 Teleport 0 -1 -1 -PC -OFFSET 1 0\n", .out = {.check = StandsAt(1, 6, 5, 1)}},
    // Offsets past 32 bits stay off the map, where a wrapped sum could land back on it.
    {.name = "OffsetPast32Bits", .script = "10 Teleport 0 -1 -1 -PC -OFFSET 2147483647 0 -OFFSET 9 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport): Position 2147483647 5 out of range (width 16, height 12)", 0),
             .ran = 0,
             .check = StandsAt(1, 5, 5, 1)}},
    // A map past the IDs, or a place past the target map's edge, is refused and nothing moves,
    // where the party was left standing or put on the map's start.
    {.name = "AMapPastTheIDs", .script = "10 Teleport 65536 0 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport): 65536 refused: outside 0 to 65535", 0), .ran = 0,
             .check = StandsAt(1, 5, 5, 1)}},
    {.name = "APositionOffThisMap", .script = "10 Teleport 0 20 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport): Position 20 3 out of range (width 16, height 12)", 0), .ran = 0,
             .check = StandsAt(1, 5, 5, 1)}},
    {.name = "APositionOffAnotherMap", .script = "10 Teleport 3 2 40 -ENTER -DIR S -CBUFFERING\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport): Position 2 40 out of range (width 16, height 12)", 0), .ran = 0,
             .check =
                 [](ScriptCommandTest& t) {
                   // StandsAt returns a check, which is called at once so that more expectations
                   // can follow it. Row 40 is refused on map 3, and none of -ENTER, -DIR and
                   // -CBUFFERING may leave a trace, so the place has to be tested before any of
                   // them is applied.
                   StandsAt(1, 5, 5, 1)(t);
                   const CGame& g = t.Game();
                   // Map 0 stands for a free entry, so it is enough to look at the map of the
                   // first one.
                   EXPECT_EQ(g.world.exitMaps[0].map, 0) << "nothing pushed";
                   // A successful -ENTER would have left 7.
                   EXPECT_EQ(g.world.stepDirection, 0);
                   // A successful -CBUFFERING would have left 1, as KeepGroupBuffer expects.
                   EXPECT_EQ(g.world.skipGroupCheck, 0);
                 }}},
    {.name = "AnOffsetPast32Bits", .script = "10 Teleport 0 -1 -1 -PC -DIR S -OFFSET 2147483648 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport -OFFSET): 2147483648 refused: outside -2147483648 to 2147483647", 0),
             .ran = 0,
             .check = StandsAt(1, 5, 5, 1)}},
    {.name = "OffsetFromTheTarget", .script = "10 Teleport 0 -1 -1 -TARGET -OFFSET 0 -2\n", .in = {.targetX = 3, .targetY = 4},
     .out = {.check = StandsAt(1, 3, 2, 1)}},
    {.name = "OffsetUnderrun", .script = "10 Teleport 0 5 5 -OFFSET 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport -OFFSET): Argument underrun", 0), .ran = 0}},
    {.name = "RotateFour", .script = "10 Teleport 0 5 5 -ROTATE 4\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport -ROTATE): Value out of range (4)", 0), .ran = 0}},
    {.name = "RotateThree", .script = "10 Teleport 0 -1 -1 -ROTATE 3\n", .in = {.setUp = Facing(2)},
     .out = {.check = StandsAt(1, 5, 5, 1)}},
    {.name = "DirInvalid", .script = "10 Teleport 0 -1 -1 -DIR X\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport -DIR): Invalid direction", 0), .ran = 0}},
    {.name = "DirMissing", .script = "10 Teleport 0 -1 -1 -DIR\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport -DIR): Argument underrun", 0), .ran = 0}},
    {.name = "InvalidOption", .script = "10 Teleport 0 -1 -1 -AWAY\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Teleport): Invalid option: -AWAY", 0), .ran = 0}},
    {.name = "EnterPushesAndMarks", .script = "10 Teleport 3 2 2 -ENTER\n",
     .out = {.check =
                 [](ScriptCommandTest& t) {
                   StandsAt(3, 2, 2, 1)(t);
                   const CGame& g = t.Game();
                   // The entry holds the place being left, map 1 at 5 5, and not the target 3 2 2;
                   // this is what -EXIT goes back to.
                   EXPECT_EQ(g.world.exitMaps[0].map, 1);
                   EXPECT_EQ(g.world.exitMaps[0].x, 5);
                   EXPECT_EQ(g.world.exitMaps[0].y, 5);
                   // The same value that MoveActionEnter sets up for CheckMoveAction ENTER, so the
                   // two commands have to agree on it.
                   EXPECT_EQ(g.world.stepDirection, 7);
                   EXPECT_EQ(g.context.mapReloaded, 1);
                 }}},
    {.name = "EnterThenExit", .script = "10 Teleport 3 2 2 -ENTER\n20 Teleport 0 -1 -1 -EXIT\n",
     .out = {.check =
                 [](ScriptCommandTest& t) {
                   // The script names no place, so 5 5 on map 1 can come only from the entry
                   // pushed by its first line.
                   StandsAt(1, 5, 5, 1)(t);
                   EXPECT_EQ(t.Game().world.exitMaps[0].map, 0) << "popped";
                 }}},
    // An empty exit-map stack has no way out: nothing moves.
    {.name = "ExitWithoutAnEntry", .script = "10 Teleport 0 -1 -1 -EXIT\n",
     .out = {.printed = "", .state = kInc, .check = StandsAt(1, 5, 5, 1)}},
    // Without a position the new map's start.
    {.name = "UpMap", .script = "10 Teleport 0 -1 -1 -UPMAP\n",
     .out = {.check =
                 [](ScriptCommandTest& t) {
                   // Map 3 comes from the UPMAP setting of the position map, and 2 2 is the start
                   // of map 3.
                   StandsAt(3, 2, 2, 1)(t);
                   // Differs from the 1 to 4 of single steps and the 7 of -ENTER, so a script can
                   // tell these arrivals apart.
                   EXPECT_EQ(t.Game().world.stepDirection, 5);
                   EXPECT_EQ(t.Game().world.borderDirection, 4);
                 }}},
    {.name = "KeepGroupBuffer", .script = "10 Teleport 0 -1 -1 -CBUFFERING\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().world.skipGroupCheck, 1); }}},
    {.name = "RandomPlaceOnTheMap", .script = "10 Teleport 0 -1 -1 -RANDOM\n",
     .out = {.check =
                 [](ScriptCommandTest& t) {
                   const CGame& g = t.Game();
                   // The place differs from run to run, so only its bounds are tested. Column 0
                   // counts as a failure although row 0 is allowed; the probes below find water in
                   // column 0, at rows 0 and 5.
                   EXPECT_TRUE(g.world.partyX > 0 && g.world.partyX < kPositionMapWidth) << g.world.partyX;
                   EXPECT_TRUE(g.world.partyY >= 0 && g.world.partyY < kPositionMapHeight) << g.world.partyY;
                 }}},
    // The map in play is kept in memory when left: a target that cannot load must not take it.
    {.name = "ToAMapThatCannotLoad", .script = "10 Teleport 99 1 1\n",
     .in = {.setUp =
                [](ScriptCommandTest& t) {
                  // Both flags have to be set before the script runs, so that the failed load
                  // happens while the map in play is one to be kept.
                  t.Game().world.mapData->memBuffer = 1;
                  t.Game().world.groupBuffer = 1;
                }},
     .out = {.ran = 0,
             .check =
                 [](ScriptCommandTest& t) {
                   StandsAt(1, 5, 5, 1)(t);
                   // Checked besides the position because the party's coordinates could be intact
                   // while the map under them was already gone.
                   EXPECT_NE(t.Game().world.mapData, nullptr);
                   // Looks for this one message within the output, so the case doesn't pin down
                   // the rest of the text.
                   EXPECT_TRUE(t.Shows("ERROR (MoveToMapPos): Could not load map 99"));
                 }}},
};
POSITION_MAP_CASES(TeleportTest, kTeleports);

const ScriptCase kPositionTests[] = {
    {.name = "CheckPosAnywhere", .script = "10 CheckPos 0 -1 -1 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CheckPosElsewhere", .script = "10 CheckPos 1 5 6 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "CheckPosOtherMap", .script = "10 CheckPos 3 5 5 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "CheckPosInvalidTag", .script = "10 CheckPos 0 5 5 99\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckPos): Invalid tag 99", 0), .ran = 0}},
    {.name = "CCheckPosMapAlternatives", .script = "10 CCheckPos -MAP 3 -MAP 1 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CCheckPosRanges", .script = "10 CCheckPos -POS 5 4-6 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CCheckPosOutsideRange", .script = "10 CCheckPos -POS 6-9 5 -TAG 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "CCheckPosNegativeLowerBound", .script = "10 CCheckPos -POS -1-9 5 -TAG 20\n" NO_YES,
     .out = {.printed = "no yes"}},
    // Both results undecided hold; inverted they never do.
    {.name = "CCheckPosNotAlone", .script = "10 CCheckPos -NOT -TAG 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "CCheckPosNotOtherMap", .script = "10 CCheckPos -NOT -MAP 3 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CCheckPosTagResets", .script = "10 CCheckPos -MAP 3 -TAG 30 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CCheckPosMapUnderrun", .script = "10 CCheckPos -MAP\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CCheckPos -MAP): Argument underrun", 0), .ran = 0}},
    {.name = "CCheckPosInvalidTag", .script = "10 CCheckPos -TAG 99\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CCheckPos -TAG): Invalid tag 99", 0), .ran = 0}},
    {.name = "CCheckPosInvalidOption", .script = "10 CCheckPos -X\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CCheckPos): Invalid option: -X", 0), .ran = 0}},
    {.name = "MoveActionAfterAnyStep", .script = "10 CheckMoveAction !NONE 20\n" NO_YES, .in = {.setUp = LastStep(2)},
     .out = {.printed = "yes"}},
    {.name = "MoveActionWithoutAStep", .script = "10 CheckMoveAction !NONE 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "MoveActionEither", .script = "10 CheckMoveAction N S 20\n" NO_YES, .in = {.setUp = LastStep(3)},
     .out = {.printed = "yes"}},
    {.name = "MoveActionEnter", .script = "10 CheckMoveAction ENTER 20\n" NO_YES, .in = {.setUp = LastStep(7)},
     .out = {.printed = "yes"}},
    {.name = "MoveActionInvalid", .script = "10 CheckMoveAction NW 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckMoveAction): Invalid action: NW", 0), .ran = 0}},
};
POSITION_MAP_CASES(PositionTestsTest, kPositionTests);

// Used both to prove a change and to prove that none happened: OffTheMapGuard expects cell 0 0 to
// keep its deep water because -NB stops the script before -ALTERTILE 5.
std::function<void(ScriptCommandTest&)> CellIs(int x, int y, int tile) {
  return [=](ScriptCommandTest& t) {
    // Cells lie row by row, so x 5, y 6 on the 16 wide map is index 6 * 16 + 5 = 101. The
    // coordinates are streamed so that a failure names its cell.
    EXPECT_EQ(t.Game().world.Cells()[y * kPositionMapWidth + x], tile) << x << " " << y;
  };
}

// Options work from left to right on one running position, so -XOS counts only for what follows
// it. -CHECKTILE comes before the -TAG that acts on its result, while -SETTARGETCREATURE needs its
// -TAG set beforehand. Cell 16 5 is just past the last column: -CHECKTILE reads it through the
// east link, but -CHECKEMPTY treats it as outside. The guards -EMPTY and -NB end the script
// quietly, whereas -ALTERTILE and -MOVEPC outside the map are script errors.
const ScriptCase kProbes[] = {
    {.name = "TileWithTag", .script = "10 Pos PC -CHECKTILE 1 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    // Tag 0 ends the script.
    {.name = "TileWithoutTag", .script = "10 Pos PC -CHECKTILE 1\n" NO_YES, .out = {.printed = ""}},
    {.name = "TileNot", .script = "10 Pos PC -NOT -CHECKTILE 1 -TAG 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "TileThroughTheLinkedEdge", .script = "10 Pos 15 5 -XOS 1 -CHECKTILE 9 -TAG 20\n" NO_YES,
     .out = {.printed = "yes"}},
    {.name = "Terrain", .script = "10 Pos PC -XOS -5 -CHECKTERRAIN WATER -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "MapObject", .script = "10 Pos 8 5 -CHECKMAPOBJ C 1 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "MapObjectOtherKind", .script = "10 Pos 8 5 -CHECKMAPOBJ V 0 -TAG 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "MapObjectInvalidType", .script = "10 Pos 8 5 -CHECKMAPOBJ X 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pos -CHECKMAPOBJ): Invalid type X", 0), .ran = 0}},
    // Outside the map nothing is read: the cell is taken as occupied and closed to items.
    {.name = "OutsideNotEmpty", .script = "10 Pos 16 5 -CHECKEMPTY 0 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "OutsideBlocksItems", .script = "10 Pos -1 5 -CHECKITEMCOL 1 -TAG 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "OutsideEmptyGuard", .script = "10 Pos -1 5 -EMPTY\n", .out = {.printed = "", .state = kInc}},
    {.name = "OffsetsPast32BitsGuard", .script = "10 Pos PC -XOS 2147483647 -XOS 9 -YOS -2147483647 -YOS -9 -NB\n",
     .out = {.printed = "", .state = kInc}},
    {.name = "OffTheMapGuard", .script = "10 Pos 0 0 -XOS -1 -NB -ALTERTILE 5\n",
     .out = {.printed = "", .state = kInc, .check = CellIs(0, 0, kDeepWater)}},
    {.name = "AlterTile", .script = "10 Pos PC -YOS 1 -ALTERTILE 7\n", .out = {.check = CellIs(5, 6, 7)}},
    {.name = "AlterTileOutside", .script = "10 Pos 3 12 -ALTERTILE 7\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pos -ALTERTILE): Height out of range (12, height 12)", 0), .ran = 0}},
    {.name = "MoveParty", .script = "10 Pos 3 4 -MOVEPC\n",
     .out = {.check =
                 [](ScriptCommandTest& t) {
                   StandsAt(1, 3, 4, 1)(t);
                   // -MOVEPC raises the same mark that Move raises and that Move -NOTRIG clears.
                   EXPECT_EQ(t.Game().world.triggerRecheck, 1);
                 }}},
    {.name = "MovePartyOutside", .script = "10 Pos 16 3 -MOVEPC\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pos -MOVEPC): Width out of range (16, width 16)", 0), .ran = 0}},
    {.name = "SetTarget", .script = "10 Pos PC -XOS 1 -SETTARGET\n", .out = {.target = std::make_pair(6, 5)}},
    {.name = "NoCreatureJumps", .script = "10 Pos PC -TAG 20 -SETTARGETCREATURE\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TargetCreature", .script = "10 Pos 8 5 -SETTARGETCREATURE\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().context.creature, t.Game().world.creatures->At(1)); }}},
    {.name = "Underrun", .script = "10 Pos 5\n", .out = {.printed = FAILED("SCRIPT ERROR (Pos): Argument underrun", 0), .ran = 0}},
    {.name = "OptionUnderrun", .script = "10 Pos PC -XOS\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pos -XOS): Argument underrun", 0), .ran = 0}},
    {.name = "InvalidOption", .script = "10 Pos PC -HERE\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Pos): Invalid option: -HERE", 0), .ran = 0}},
};
POSITION_MAP_CASES(PosTest, kProbes);

// Map 1 and facing 1 are fixed here because a single step changes neither: even Move N and Move
// BACK leave the party facing 1. The direction of the step is tested through its own value.
std::function<void(ScriptCommandTest&)> Stepped(int x, int y, int step, int recheck) {
  return [=](ScriptCommandTest& t) {
    StandsAt(1, x, y, 1)(t);
    EXPECT_EQ(t.Game().world.stepDirection, step);
    EXPECT_EQ(t.Game().world.triggerRecheck, recheck);
  };
}

// In IntoAMountain the second step is refused, so place, step 2 and mark are still those of the
// first. -SIMPLE walks from 6 5 onto that same mountain at 7 5, but it doesn't lift the map's
// edge: north from row 0 still fails. BACK reverses the last step, so 2 (east) becomes 4 (west).
// After -ENTER the value is 7, which has no reverse; the party stays at 5 5 and the step becomes
// 0, yet the mark is still set.
const ScriptCase kSteps[] = {
    {.name = "East", .script = "10 Move E\n", .out = {.check = Stepped(6, 5, 2, 1)}},
    {.name = "BackAfterAStepEast", .script = "10 Move EAST\n20 Move BACK\n", .out = {.check = Stepped(5, 5, 4, 1)}},
    {.name = "IntoAMountain", .script = "10 Move E\n20 Move E\n", .out = {.state = kInc, .check = Stepped(6, 5, 2, 1)}},
    {.name = "SimpleAtTheTopRow", .script = "10 Move N -SIMPLE\n", .in = {.party = std::make_pair(5, 0)},
     .out = {.state = kInc}},
    {.name = "SimpleIntoAMountain", .script = "10 Move E -SIMPLE\n", .in = {.party = std::make_pair(6, 5)},
     .out = {.check = Stepped(7, 5, 2, 1)}},
    {.name = "NoTriggersClearsTheMark", .script = "10 Move N -NOTRIG\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().world.triggerRecheck = 1; }}, .out = {.check = Stepped(5, 4, 1, 0)}},
    // After -ENTER there is no step to undo.
    {.name = "BackAfterEnter", .script = "10 Teleport 0 -1 -1 -ENTER\n20 Move BACK -SIMPLE\n",
     .out = {.check = Stepped(5, 5, 0, 1)}},
    {.name = "InvalidDirection", .script = "10 Move X\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Move): Invalid direction X", 0), .ran = 0}},
    {.name = "InvalidOption", .script = "10 Move N -FAST\n",
     .out = {.printed = FAILED("SCRIPT ERROR (Move): Invalid option: -FAST", 0), .ran = 0}},
};
POSITION_MAP_CASES(MoveTest, kSteps);

}  // namespace
