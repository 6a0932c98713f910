// The party's step on a small test map: wind, terrain cost, blocked cells, the screen lock,
// each border action, the flight step and the collision shift.
#include <gtest/gtest.h>

#include "data/location_def.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "display/map_display.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

namespace {

// Walks a party over small maps and checks where each step ends, what it costs and what it prints.
// StartOn writes a map set with the borders a test needs and starts the game; PlaceParty sets the
// party down and SetCell changes the terrain under its next step. MovePC answers 2 when the party
// moved, 3 when wind or terrain stopped it, 1 when the step was refused or handled in another way,
// such as a view shift or a map change, and 0 on an error. Steps, borders and sides share one
// numbering from 0, north, clockwise to 3, west.
class GameMovementTest : public WalkerGameTest {
 protected:
  // The default gives every side a fill tile but no action, so a step over the edge is refused.
  CGame* StartOn(const std::string& borders = "B: ALL ; FILL 1\n") {
    WriteTestMapSet(borders);
    return StartWalker(DemoMapFile(""));
  }
  // Writes straight into the map in play, row by row; the terrain is there for the next step
  // without any redraw.
  void SetCell(int x, int y, std::uint16_t tile) {
    std::uint16_t* cells = game->world.Cells();
    ASSERT_NE(cells, nullptr);
    cells[y * game->world.Width() + x] = tile;
  }
  // Map 0 means the current map, so the party changes place without taking a step.
  void PlaceParty(int x, int y) { ASSERT_EQ(game->MoveToMapPos(0, x, y, 1), 1); }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
};

TEST_F(GameMovementTest, StepDirections) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  EXPECT_EQ(game->StepDirection(0, -1), 0);
  // The order is north, east, south, west, and the first match wins: (1, 1) gives east before
  // south, and (-1, 1) gives south before west. No step at all gives 255.
  EXPECT_EQ(game->StepDirection(1, -1), 0) << "north is tested first";
  EXPECT_EQ(game->StepDirection(1, 1), 1);
  EXPECT_EQ(game->StepDirection(0, 1), 2);
  EXPECT_EQ(game->StepDirection(-1, 1), 2);
  EXPECT_EQ(game->StepDirection(-1, 0), 3);
  EXPECT_EQ(game->StepDirection(0, 0), 255);
}

TEST_F(GameMovementTest, WindStopsAndSlowsSailingVehicles) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  CGVehicleDef* boat = game->scenario.vehicleDefs->At(1);
  pc->vehicle = new CGVehicle;
  pc->vehicle->Init(0, boat);
  struct Case {
    int sailKind, wind, dx, dy, result, skip;
    const char* why;
  };
  // Wind codes: the wind's direction + 1, 5 calm; east is direction 1.
  const Case cases[] = {
      {1, 5, 1, 0, 3, 0, "calm stops sails of kind 1"},
      {1, 2, 1, 0, 2, 1, "the wind along the step slows kind 1"},
      {1, 2, 0, 1, 2, 0, "a wind across the step does nothing"},
      {2, 2, 1, 0, 3, 0, "the wind along the step stops kind 2"},
      {2, 5, 0, 1, 3, 0, "calm stops kind 2"},
      {2, 3, 1, 0, 2, 0, "another wind moves kind 2"},
      {3, 2, 1, 0, 2, 1, "kind 3 is slowed as kind 1"},
      {0, 5, 1, 0, 2, 0, "no sails"},
      {1, 0, 1, 0, 2, 0, "no wind"},
  };
  for (const Case& c : cases) {
    // Cases that move leave the party at another cell, so each one starts again from (5, 5).
    PlaceParty(5, 5);
    boat->wind = static_cast<std::uint8_t>(c.sailKind);
    game->turn.currentWind = static_cast<std::uint8_t>(c.wind);
    // The skipped turns are cleared so that a slow case does not show up in the count of the next.
    game->turn.skipTurns = game->turn.fastSkipTurns = 0;
    display->Clear();
    EXPECT_EQ(game->MovePC(c.dx, c.dy), c.result) << c.why;
    EXPECT_EQ(game->turn.skipTurns, c.skip) << c.why;
    EXPECT_EQ(ShowsText("--SLOW MOVEMENT!"), c.skip > 0) << c.why;
    if (c.result == 3) {
      EXPECT_EQ(AllText(), "") << "a wind stop says nothing: " << c.why;
    }
  }
}

TEST_F(GameMovementTest, CostlyTerrainAndBlockedCells) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  SetCell(6, 5, kThicket);
  ASSERT_EQ(game->MovePC(1, 0), 2) << AllText();
  EXPECT_EQ(game->world.partyX, 6);
  // The thicket costs two extra turns, and both counters receive them.
  EXPECT_EQ(game->turn.skipTurns, 2);
  EXPECT_EQ(game->turn.fastSkipTurns, 2);
  EXPECT_TRUE(ShowsText("--SLOW MOVEMENT!"));
  EXPECT_EQ(game->world.stepDirection, 2) << "east + 1";
  EXPECT_EQ(game->displays.redrawNeeded, 1);

  // A location on the thicket costs what the thicket costs, unless it is drawn without the
  // ground below: then its own (lower) cost is taken.
  CGLocationDef* town = game->scenario.locationDefs->At(1);
  SetCell(8, 5, kThicket);
  ASSERT_NE(game->CreateApplyLocation(1, 8, 5), nullptr);
  for (const bool ownGround : {false, true}) {
    town->locFlags = ownGround ? kLocNoBaseTile : 0;
    PlaceParty(7, 5);
    // The count is cleared after the party is placed, so it holds the cost of the one step that
    // follows.
    game->turn.skipTurns = 0;
    ASSERT_EQ(game->MovePC(1, 0), 2);
    EXPECT_EQ(game->turn.skipTurns, ownGround ? 0 : 2) << ownGround;
  }

  PlaceParty(5, 5);
  SetCell(5, 4, kMountains);
  SetCell(4, 5, kDeepWater);
  // Cleared first, so that the check below shows that a blocked step asks for no redraw.
  game->displays.redrawNeeded = 0;
  EXPECT_EQ(game->MovePC(0, -1), 3);
  EXPECT_EQ(game->MovePC(-1, 0), 3);
  EXPECT_EQ(game->world.partyX, 5);
  EXPECT_EQ(game->world.partyY, 5);
  EXPECT_EQ(game->displays.redrawNeeded, 0);
}

TEST_F(GameMovementTest, AStepOutOfTheLockWindowShiftsTheView) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  ASSERT_EQ(game->ToggleScreenLock(), 1);
  ASSERT_EQ(game->displays.screenLock, 1);
  EXPECT_EQ(game->displays.lockCol, 5);
  int focusX = 0, focusY = 0;
  ui->ohDisplay->GetFocus(&focusX, &focusY);
  // The view is 11 columns wide, 0 to 10. Five steps take the party from column 5 to the last one
  // while the focus stays put.
  for (int step = 1; step <= 5; ++step) ASSERT_EQ(game->MovePC(1, 0), 2) << step;
  EXPECT_EQ(game->world.partyX, 10);
  EXPECT_EQ(game->displays.lockCol, 10);
  int x = 0, y = 0;
  ui->ohDisplay->GetFocus(&x, &y);
  EXPECT_EQ(x, focusX) << "the view stands still";

  display->Clear();
  EXPECT_EQ(game->MovePC(1, 0), 1);
  EXPECT_EQ(game->world.partyX, 10) << "the view moved instead of the party";
  EXPECT_TRUE(ShowsText(" VIEW SHIFT")) << AllText();
  // The focus is now x 11 in the middle column 5, so the party, still at x 10, is shown in column
  // 4.
  EXPECT_EQ(game->displays.lockCol, 4);
  ui->ohDisplay->GetFocus(&x, &y);
  EXPECT_EQ(x, 11);
  EXPECT_EQ(y, focusY);
  ASSERT_EQ(game->MovePC(1, 0), 2);
  EXPECT_EQ(game->world.partyX, 11);
  EXPECT_EQ(game->displays.lockCol, 5);

  SetCell(11, 4, kMountains);
  // A step stopped by terrain must leave the lock position alone too, or the marker would drift
  // away from the party.
  EXPECT_EQ(game->MovePC(0, -1), 3);
  EXPECT_EQ(game->displays.lockRow, 5);
}

TEST_F(GameMovementTest, WrapBordersCarryThePartyAcross) {
  ASSERT_NE(StartOn("B: ALL ; WRAP ; WRAP\n"), nullptr) << AllText();
  PlaceParty(0, 25);
  ASSERT_EQ(game->MovePC(-1, 0), 2) << AllText();
  EXPECT_EQ(game->world.partyX, 19);
  EXPECT_EQ(game->world.partyY, 25);
  PlaceParty(0, 0);
  // One diagonal step crosses two edges and both coordinates wrap: (-1, -1) becomes (19, 29) on
  // the 20 x 30 map. The border direction is north, which is tested first.
  ASSERT_EQ(game->MovePC(-1, -1), 2);
  EXPECT_EQ(game->world.partyX, 19);
  EXPECT_EQ(game->world.partyY, 29);
  EXPECT_EQ(game->world.borderDirection, 0);
}

TEST_F(GameMovementTest, AnEdgeWithoutAnActionRefusesTheStep) {
  // North has a message of its own, south falls back on the general one, and west has no border at
  // all.
  ASSERT_NE(StartOn("B: N ; FILL 1\nBMESSAGE: The cliffs are too steep.\nB: S ; FILL 1\n"), nullptr) << AllText();
  PlaceParty(5, 0);
  EXPECT_EQ(game->MovePC(0, -1), 1);
  EXPECT_TRUE(ShowsLine("The cliffs are too steep.")) << AllText();
  PlaceParty(5, 29);
  EXPECT_EQ(game->MovePC(0, 1), 1);
  EXPECT_TRUE(ShowsLine("--INVALID MOVE!"));
  PlaceParty(0, 5);
  EXPECT_EQ(game->MovePC(-1, 0), 1) << "no border at all";
  EXPECT_EQ(game->world.partyX, 0);

  // The border is made by hand and passed directly, with a position just outside the west edge, to
  // reach the branch for an unknown action.
  CMapBorder odd;
  odd.action = 7;
  int x = -1, y = 5;
  EXPECT_EQ(game->BorderMove(&x, &y, &odd, 3, 1), 0);
  EXPECT_TRUE(ShowsLine("ERROR (BorderMove): Invalid border type 7"));
}

TEST_F(GameMovementTest, ALinkAsksAndShiftsOffABlockedArrival) {
  ASSERT_NE(StartOn("B: W ; FILL 1 ; LINK 2 14 21 3\nBCSHIFT: 2\nB: E ; FILL 1 ; LINK 0 1 1\n"), nullptr)
      << AllText();
  PlaceParty(0, 10);
  // The question is answered with no first: the step ends with 1 and the party stays on map 1.
  ScriptKeys("N");
  EXPECT_EQ(game->MovePC(-1, 0), 1);
  EXPECT_TRUE(ShowsText("Are you sure you wish to exit?"));
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->world.partyX, 0);

  ScriptKeys("Y");
  ASSERT_EQ(game->MovePC(-1, 0), 1) << AllText();
  ASSERT_EQ(MapId(), 2);
  // (14, 21) is the town wall: the shift's pattern, turned for the west side, goes south.
  EXPECT_EQ(game->world.partyX, 14);
  EXPECT_EQ(game->world.partyY, 22);
  EXPECT_EQ(game->world.stepDirection, 0) << "the world's turn after the arrival clears the step";
  EXPECT_EQ(game->world.arrivalCode, kArrivalMapChange);
  EXPECT_EQ(game->world.facing, 2) << "an overhead map keeps the facing";

  // The east border links to map 0, which here is no target, so the step fails.
  ASSERT_EQ(game->MoveToMapPos(1, 19, 10, 0), 1);
  display->Clear();
  EXPECT_EQ(game->MovePC(1, 0), 0);
  EXPECT_TRUE(ShowsLine("ERROR (BorderMove): Link map undefined")) << AllText();
}

TEST_F(GameMovementTest, LinkWrapAndExitBorders) {
  ASSERT_NE(StartOn("B: E ; FILL 1 ; LINKWRAP 3 0 1\nB: S ; FILL 1 ; EXIT 0 0 0\nDOTRIGGERS\n"), nullptr)
      << AllText();
  PlaceParty(19, 10);
  ScriptKeys("Y");
  // The step leads to x 20, which wraps to 0, and the border's offset (0, 1) turns y 10 into 11.
  ASSERT_EQ(game->MovePC(1, 0), 1) << AllText();
  ASSERT_EQ(MapId(), 3);
  EXPECT_EQ(game->world.partyX, 0) << "wrapped, then moved by (0, 1)";
  EXPECT_EQ(game->world.partyY, 11);

  // EXIT goes to the top of the exit-map stack and pops it; with no offsets the border
  // direction turns round.
  ASSERT_EQ(game->MoveToMapPos(1, 5, 29, 1), 1);
  // The border's own map is 0, so the target comes from this entry. The southward direction 2
  // turns round to 0, and the entry is gone afterwards.
  game->PushExitMap(3, 4, 6);
  ScriptKeys("Y");
  ASSERT_EQ(game->MovePC(0, 1), 1) << AllText();
  ASSERT_EQ(MapId(), 3);
  EXPECT_EQ(game->world.partyX, 4);
  EXPECT_EQ(game->world.partyY, 6);
  EXPECT_EQ(game->world.borderDirection, 0);
  EXPECT_EQ(game->world.exitMaps[0].map, 0);
  EXPECT_EQ(game->world.arrivalCode, kArrivalTriggers);
}

TEST_F(GameMovementTest, AFlightStepCrossesWithoutQuestionsOrCollision) {
  ASSERT_NE(StartOn("B: W ; FILL 1 ; LINK 3 7 8 255\nB: N S E ; WRAP ; WRAP\n"), nullptr) << AllText();
  SetCell(5, 4, kMountains);
  // The mountain at (5, 4) would stop a walking party; in flight the step succeeds.
  ASSERT_EQ(game->MoveFlying(0, -1), 2);
  EXPECT_EQ(game->world.partyY, 4);
  PlaceParty(5, 0);
  ASSERT_EQ(game->MoveFlying(0, -1), 2);
  EXPECT_EQ(game->world.partyY, 29);
  PlaceParty(0, 3);
  display->Clear();
  // No key is scripted for this link, because a flight step must not stop to ask.
  ASSERT_EQ(game->MoveFlying(-1, 0), 1);
  EXPECT_EQ(MapId(), 3);
  EXPECT_EQ(game->world.partyX, 7);
  EXPECT_FALSE(ShowsText("Are you sure")) << AllText();
}

TEST_F(GameMovementTest, CollisionShiftTriesItsPatternInOrder) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  display->Clear();  // after the first prompt
  // Pattern 2 at (5, 5): each candidate is found once those before it are blocked.
  const int order[8][2] = {{4, 5}, {5, 4}, {5, 6}, {4, 4}, {4, 6}, {6, 5}, {6, 4}, {6, 6}};
  for (int k = 0; k < 8; ++k) {
    // The whole area goes back to grass in each round, so only the centre and the first k
    // candidates are blocked.
    for (int y = 3; y <= 7; ++y)
      for (int x = 3; x <= 7; ++x) SetCell(x, y, kGrass);
    SetCell(5, 5, kMountains);
    for (int j = 0; j < k; ++j) SetCell(order[j][0], order[j][1], kMountains);
    int x = 5, y = 5;
    ASSERT_EQ(game->CollisionShift(&x, &y, 2), 1);
    EXPECT_EQ(x, order[k][0]) << k;
    EXPECT_EQ(y, order[k][1]) << k;
  }
  // The last round blocked the first seven candidates, so (6, 6) closes the eighth. The call still
  // returns 1 and leaves the position as it was.
  SetCell(6, 6, kMountains);
  int x = 5, y = 5;
  EXPECT_EQ(game->CollisionShift(&x, &y, 2), 1) << "nowhere free";
  EXPECT_EQ(x, 5);
  // Type 0 means no shift and is valid, whereas 9 is an error.
  EXPECT_EQ(game->CollisionShift(&x, &y, 0), 1);
  EXPECT_EQ(game->CollisionShift(&x, &y, 9), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CollisionShift): Invalid type 9"));
  EXPECT_EQ(game->CollisionShift(nullptr, &y, 1), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CollisionShift): Position parameters are required"));

  // The border form turns the pattern with the side: pattern 2 from the east is pattern 3,
  // whose first candidate lies north.
  for (int yy = 3; yy <= 7; ++yy)
    for (int xx = 3; xx <= 7; ++xx) SetCell(xx, yy, kGrass);
  SetCell(5, 5, kMountains);
  x = 5, y = 5;
  ASSERT_EQ(game->BorderCollisionShift(&x, &y, 2, 1), 1);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 4);
  // The call before moved y to 4, so the position is set back to see whether side 4 changes it.
  x = 5, y = 5;
  ASSERT_EQ(game->BorderCollisionShift(&x, &y, 2, 4), 1);
  EXPECT_EQ(y, 5) << "up and down do not shift";
  EXPECT_EQ(game->BorderCollisionShift(&x, &y, 2, 6), 0);
  EXPECT_TRUE(ShowsLine("ERROR (BorderCollisionShift): Invalid border 6"));
  EXPECT_EQ(game->BorderCollisionShift(&x, &y, 9, 0), 0);
  EXPECT_TRUE(ShowsLine("ERROR (BorderCollisionShift): Invalid type 9"));
}

}  // namespace
