// The iterator commands on the harness's map (20 x 30, east and west wrapping): circles walked
// inside the map only, lines carried over a wrapping edge by modulo and ended at a closed one,
// the slot that owns the walk, the tests on its target and the ring effects' calls.
#include <gtest/gtest.h>

#include "framework/circle_iterator.h"
#include "game/game.h"
#include "script/sline_iterator.h"
#include "support/script_command_fixture.h"

namespace {

#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"

// Prints each target of a walk, then "done".
#define CIRCLE_WALK \
  "20 SetTargetCircleIterator 50\n30 CMessage -TARGETX , -TARGETY \" \"\n40 GOTO 20\n50 Message done\n"
#define LINE_WALK "20 SetTargetSLineIterator 50\n30 CMessage -TARGETX , -TARGETY \" \"\n40 GOTO 20\n50 Message done\n"

// A circle walk of the slot on its second ring around (5, 7), as after its first eight.
void SecondRing(ScriptCommandTest& t) {
  auto* iterator = new CCircleIterator;
  iterator->Init(2, 2);
  iterator->SetCenter(5, 7);
  t.Game().context.object.Own(iterator);
}

void LineInTheSlot(ScriptCommandTest& t) { t.Game().context.object.Own(new CSLineIterator); }

const ScriptCase kCases[] = {
    {.name = "CircleRingOne", .script = "10 StartCircleIterator PC 1\n" CIRCLE_WALK,
     .out = {.printed = "4,4 5,4 6,4 6,5 6,6 5,6 4,6 4,5 done", .target = std::make_pair(4, 5)}},
    // The circle does not wrap: only the cells inside the map.
    {.name = "CircleAtACorner", .script = "10 StartCircleIterator TARGET 1\n" CIRCLE_WALK,
     .in = {.targetX = 0, .targetY = 0}, .out = {.printed = "1,0 1,1 0,1 done"}},
    {.name = "CircleRangeTooLarge", .script = "10 StartCircleIterator PC 6\n",
     .out = {.printed = FAILED("SCRIPT ERROR (StartCircleIterator): Invalid range 6", 0), .ran = 0}},
    {.name = "CircleInvalidPosition", .script = "10 StartCircleIterator pc 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (StartCircleIterator): Invalid position pc", 0), .ran = 0}},
    // A walk left when the run ends is freed with the run.
    {.name = "CircleWalkEndedByBreak", .script = "10 StartCircleIterator PC 5\n20 SetTargetCircleIterator 50\n30 BREAK\n",
     .out = {.target = std::make_pair(4, 4)}},
    {.name = "CircleWalkEndedEarly", .script = "10 StartCircleIterator PC 2\n20 EndCircleIterator\n30 SetTargetCircleIterator 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetTargetCircleIterator): Iterator not created", 2), .ran = 0}},
    // Each command takes only its own kind from the slot.
    {.name = "CircleTargetOfALineWalk", .script = "10 SetTargetCircleIterator 0\n", .in = {.setUp = LineInTheSlot},
     .out = {.printed = FAILED("SCRIPT ERROR (SetTargetCircleIterator): Iterator not created", 0), .ran = 0}},
    {.name = "EndLeavesAStartersObjectAlone", .script = "10 EndCircleIterator\n",
     .in = {.setUp = [](ScriptCommandTest& t) { t.Game().context.object.Set(&t.Walker()); }},
     .out = {.slot = ScriptObjectKind::kPC}},

    // CheckTarget: every test must hold; none always jumps.
    {.name = "CheckTargetWithoutTests", .script = "10 CheckTarget 30\n20 Message no\n30 Message yes\n",
     .out = {.printed = "yes"}},
    {.name = "CheckTargetCreatureAndPos", .script = "10 CheckTarget 30 -CREATURE -POS 8 5\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 8, .targetY = 5}, .out = {.printed = "yes"}},
    {.name = "CheckTargetNoCreature", .script = "10 CheckTarget 30 -CREATURE\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 9, .targetY = 5}, .out = {.printed = "no yes"}},
    {.name = "CheckTargetPartyAndView", .script = "10 CheckTarget 30 -PC -VIEW UNBLOCKED\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 5, .targetY = 5}, .out = {.printed = "yes"}},
    {.name = "CheckTargetBlockedView", .script = "10 CheckTarget 30 -VIEW BLOCKED\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 7, .targetY = 5}, .out = {.printed = "yes"}},
    // Across the east edge the view is the wrapped cell's.
    {.name = "CheckTargetViewAcrossTheEdge", .script = "10 CheckTarget 30 -VIEW 2\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 27, .targetY = 5}, .out = {.printed = "yes"}},
    {.name = "CheckTargetInSightOnTheFirstRing",
     .script = "10 StartCircleIterator PC 2\n20 SetTargetCircleIterator 0\n30 CheckTarget 60 -CILOS -POS 99 99\n"
               "40 Message no\n60 Message yes\n",
     .out = {.printed = "yes"}},
    {.name = "CheckTargetHiddenBehindAMountain", .script = "10 CheckTarget 30 -CILOS\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 5, .targetY = 9, .setUp = SecondRing}, .out = {.printed = "no yes"}},
    {.name = "CheckTargetInSightOnTheSecondRing", .script = "10 CheckTarget 30 -CILOS\n20 Message no\n30 Message yes\n",
     .in = {.targetX = 7, .targetY = 7, .setUp = SecondRing}, .out = {.printed = "yes"}},
    {.name = "CheckTargetInSightWithoutACircle", .script = "10 CheckTarget 30 -CILOS\n", .in = {.setUp = LineInTheSlot},
     .out = {.printed = FAILED("SCRIPT ERROR (CheckTarget): Iterator not created", 0), .ran = 0}},
    {.name = "CheckTargetViewUnderrun", .script = "10 CheckTarget 30 -VIEW\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckTarget -VIEW): Argument underrun", 0), .ran = 0}},
    {.name = "CheckTargetInvalidOption", .script = "10 CheckTarget 30 -NEAR\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckTarget): Invalid option: -NEAR", 0), .ran = 0}},

    // The ring effects: the party's cell is left out, a target's drawn.
    {.name = "FXCircleIteratorCalls", .script = "10 FXCircleIterator PC 2 -TILE 60\n20 FXCircleIterator TARGET 8 -SOUND 5 -TILE 7\n",
     .in = {.targetX = 3, .targetY = 4},
     .out = {.fx = std::vector<std::string>{"FXCircleIterator 5 5 2 0 60 0", "FXCircleIterator 3 4 8 1 7 5"}}},
    {.name = "FXCircleIteratorExDefinition",
     .script = "10 FXCircleIteratorEx TARGET 3 -FXTYPE 1 -TYPE 2 -COLOR 10 20 255 -TILE 5 -SOUND 6 -FTYPE 3\n"
               "20 FXCircleIteratorEx PC 1 -TILE 9\n",
     .out = {.fx = std::vector<std::string>{
                 "FXCircleIteratorEx 0 0 3 1 class=1 type=2 rgb=10,20,255 tile=5 sound=6 post=3",
                 "FXCircleIteratorEx 5 5 1 0 class=0 type=0 rgb=255,255,255 tile=9 sound=0 post=0"}}},
    {.name = "FXCircleIteratorExColourPastAByte", .script = "10 FXCircleIteratorEx PC 2 -TILE 4 -COLOR 1 2 300\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FXCircleIteratorEx -COLOR): 300 refused: outside 0 to 255", 0), .ran = 0,
             .fx = std::vector<std::string>{}}},
    {.name = "FXCircleIteratorRangePastAByte", .script = "10 FXCircleIterator PC 260 -TILE 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FXCircleIterator): Invalid range 260", 0), .ran = 0}},
    {.name = "FXCircleIteratorNeedsThree", .script = "10 FXCircleIterator PC 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FXCircleIterator): Argument underrun", 0), .ran = 0}},
    {.name = "FXCircleIteratorRange", .script = "10 FXCircleIterator PC 9 -TILE 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FXCircleIterator): Invalid range 9", 0), .ran = 0}},
    {.name = "FXCircleIteratorExColourUnderrun", .script = "10 FXCircleIteratorEx PC 2 -COLOR 1 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FXCircleIteratorEx -COLOR): Argument underrun", 0), .ran = 0}},
    {.name = "FXCircleIteratorExInvalidOption", .script = "10 FXCircleIteratorEx PC 2 -SIZE 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (FXCircleIteratorEx): Invalid option: -SIZE", 0), .ran = 0}},

    // Lines: from the start, or beside it with -NOSTART.
    {.name = "LineEastThree", .script = "10 StartSLineIterator PC EAST 3\n" LINE_WALK,
     .out = {.printed = "5,5 6,5 7,5 done"}},
    {.name = "LineEastThreeNoStart", .script = "10 StartSLineIterator PC E 3 -NOSTART\n" LINE_WALK,
     .out = {.printed = "6,5 7,5 8,5 done"}},
    // Over the wrapping west edge by modulo, however far; a closed edge ends the walk.
    {.name = "LineWrapsWest", .script = "10 StartSLineIterator TARGET W 6\n" LINE_WALK, .in = {.targetX = 2, .targetY = 5},
     .out = {.printed = "2,5 1,5 0,5 19,5 18,5 17,5 done"}},
    {.name = "LineWrapsMoreThanOnce",
     .script = "5 SetSafety 1000\n10 StartSLineIterator PC E 60\n20 SetTargetSLineIterator 60\n30 CheckTarget 50 -POS 4 5\n"
               "40 GOTO 20\n50 CMessage x\n55 GOTO 20\n60 Message done\n",
     .out = {.printed = "xxxdone"}},
    {.name = "LineEndsAtAClosedEdge", .script = "10 StartSLineIterator PC NORTH MAP\n" LINE_WALK,
     .in = {.party = std::make_pair(5, 2)}, .out = {.printed = "5,2 5,1 5,0 done"}},
    {.name = "LineInvalidDirection", .script = "10 StartSLineIterator PC X 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (StartSLineIterator): Invalid direction X", 0), .ran = 0}},
    {.name = "LineInvalidDistance", .script = "10 StartSLineIterator PC S 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (StartSLineIterator): Invalid distance 0", 0), .ran = 0}},
    {.name = "LineInvalidOption", .script = "10 StartSLineIterator PC S 2 -FAR\n",
     .out = {.printed = FAILED("SCRIPT ERROR (StartSLineIterator): Invalid option: -FAR", 0), .ran = 0}},
    {.name = "LineTargetOfACircleWalk", .script = "10 StartCircleIterator PC 1\n20 SetTargetSLineIterator 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (SetTargetSLineIterator): Iterator not created", 1), .ran = 0}},
    // A new walk takes the place of the old, which goes.
    {.name = "ANewWalkReplacesTheOld", .script = "10 StartCircleIterator PC 3\n15 StartSLineIterator PC S 1\n" LINE_WALK,
     .out = {.printed = "5,5 done"}},
};

SCRIPT_COMMAND_CASES(IteratorCommandsTest, kCases);

}  // namespace
