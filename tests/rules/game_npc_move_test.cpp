// One creature's step: what stops it, the edge of the map, its entry and tile moving with it,
// the cost of terrain and wind, a moving effect reaching the party, and where a creature may
// be placed.
#include <string>

#include "combat_fixture.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "game/qmap.h"

namespace {

class GameNPCMoveTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start("B: E W ; WRAP ; WRAP\nB: N S ; FILL 1\n"), nullptr) << AllText();
  }
};

TEST_F(GameNPCMoveTest, WhatStopsAStep) {
  struct Case {
    const char* what;
    int x, y;
    int moved;
  };
  CGCreature* rat = Make(kRat, 10, 10);
  ASSERT_NE(rat, nullptr);
  SetCell(11, 10, kMountains);
  ASSERT_NE(Make(kRat, 9, 10), nullptr);
  ASSERT_NE(game->CreateApplyItem(1, 10, 11), nullptr);  // gold: nothing in the way
  PlaceParty(10, 9);
  const Case cases[] = {
      {"its own cell", 10, 10, 0}, {"mountains", 11, 10, 0}, {"another creature", 9, 10, 0},
      {"the party", 10, 9, 0},     {"gold on the grass", 10, 11, 1},
  };
  for (const Case& c : cases) {
    const int fromX = rat->x, fromY = rat->y;
    EXPECT_EQ(game->NPCMove(rat, c.x, c.y), c.moved) << c.what;
    if (!c.moved) {
      EXPECT_EQ(rat->x, fromX) << c.what;
      EXPECT_EQ(rat->y, fromY) << c.what;
    }
  }
  // A waiting member of a split party stands in the way.
  CGPC* tam = JoinParty("Tam", 8, 8);
  tam->creature->x = 11;
  tam->creature->y = 11;
  EXPECT_EQ(game->NPCMove(rat, 11, 11), 1) << "together the party is only where Wren is";
  ASSERT_EQ(game->NPCMove(rat, 10, 11), 1);
  game->turn.splitTurn = 1;
  EXPECT_EQ(game->NPCMove(rat, 11, 11), 0);
  game->turn.splitTurn = 0;
}

TEST_F(GameNPCMoveTest, TheEntryAndTheTileMoveWithTheCreature) {
  CGCreature* rat = Make(kRat, 10, 10);
  ASSERT_NE(game->CreateApplyItem(1, 11, 10), nullptr);
  game->displays.redrawNeeded = 0;
  ASSERT_EQ(game->NPCMove(rat, 11, 10), 1);
  EXPECT_EQ(game->GetCreatureAt(11, 10, 0), rat);
  EXPECT_EQ(game->GetCreatureAt(10, 10, 0), nullptr);
  EXPECT_EQ(OverlayAt(11, 10), 40);
  EXPECT_EQ(OverlayAt(10, 10), 0);
  EXPECT_EQ(game->displays.redrawNeeded, 1);
  // Off again: the gold shows once more.
  ASSERT_EQ(game->NPCMove(rat, 12, 10), 1);
  EXPECT_EQ(OverlayAt(11, 10), 80);
  EXPECT_NE(game->GetItemAt(11, 10, 0), nullptr);
  // A hidden creature leaves the overlay alone.
  rat->stateFlags |= kCreatureHidden;
  ASSERT_EQ(game->NPCMove(rat, 13, 10), 1);
  EXPECT_EQ(OverlayAt(12, 10), 40);
  EXPECT_EQ(OverlayAt(13, 10), 0);
}

TEST_F(GameNPCMoveTest, TheEdgeOfTheMap) {
  CGCreature* rat = Make(kRat, 0, 10);
  ASSERT_NE(rat, nullptr);
  // West and east wrap; the north edge does not.
  EXPECT_EQ(game->NPCMove(rat, -1, 10), 1);
  EXPECT_EQ(rat->x, 19);
  EXPECT_EQ(game->GetCreatureAt(19, 10, 0), rat);
  EXPECT_EQ(game->NPCMove(rat, 20, 9), 1);
  EXPECT_EQ(rat->x, 0);
  EXPECT_EQ(rat->y, 9);
  ASSERT_EQ(game->NPCMove(rat, 0, 8), 1);
  for (int y = 7; y >= 0; --y) ASSERT_EQ(game->NPCMove(rat, 0, y), 1);
  EXPECT_EQ(game->NPCMove(rat, 0, -1), 0) << "only a fleeing creature reaches the edge";
  rat->aiMode = kAIRetreat;
  EXPECT_EQ(game->NPCMove(rat, 0, -1), 1);
  EXPECT_EQ(rat->y, 0);
  EXPECT_EQ(rat->aiMode, kAIRetreat);
  game->settings.aiRetreatType = 1;
  EXPECT_EQ(game->NPCMove(rat, 0, -1), 1);
  EXPECT_EQ(rat->aiMode, kAIEscaped);
}

TEST_F(GameNPCMoveTest, TerrainAndWindDelayTheCreature) {
  CGCreature* rat = Make(kRat, 10, 10);
  ASSERT_NE(rat, nullptr);
  rat->def->terrain = 1000;  // the walker's class: 2 turns a thicket
  SetCell(11, 10, kThicket);
  ASSERT_EQ(game->NPCMove(rat, 11, 10), 1);
  EXPECT_EQ(rat->delay, 2);
  rat->delay = 0;
  // Sails of kind 1: calm stops them, a wind along the step slows them.
  rat->def->wind = 1;
  game->turn.currentWind = 5;
  EXPECT_EQ(game->NPCMove(rat, 12, 10), 0);
  game->turn.currentWind = 2;  // east
  ASSERT_EQ(game->NPCMove(rat, 12, 10), 1);
  EXPECT_EQ(rat->delay, 1);
}

TEST_F(GameNPCMoveTest, AMovingEffectReachesTheParty) {
  CGCreature* bolt = Make(kRat, 12, 10);
  ASSERT_NE(bolt, nullptr);
  bolt->def->moveFlags |= kMoveEffect;
  ASSERT_NE(Make(kRat, 11, 10), nullptr);
  EXPECT_EQ(game->NPCMove(bolt, 11, 10), 1) << "over another creature";
  PlaceParty(10, 10);
  display->Clear();
  EXPECT_EQ(game->NPCMove(bolt, 10, 10), 1);
  EXPECT_TRUE(ShowsLine("ERROR (NPCMove): Move effect undefined script")) << Said();
  // Its script runs when it reaches the party.
  WriteTextFile("DATA1/script9.dat", "SCRIPT: 1\n10 Message \"Zap!\"\nEND\n");
  bolt->def->killScript = 9;
  ASSERT_EQ(game->NPCMove(bolt, 9, 10), 1);
  display->Clear();
  EXPECT_EQ(game->NPCMove(bolt, 10, 10), 1);
  EXPECT_TRUE(ShowsLine("Zap!")) << Said();
  // A vehicle in its way is destroyed and stops it.
  ASSERT_NE(game->CreateApplyVehicle(1, 10, 11), nullptr);
  display->Clear();
  EXPECT_EQ(game->NPCMove(bolt, 10, 11), 0);
  EXPECT_TRUE(ShowsLine("Boat has been destroyed!")) << Said();
  EXPECT_EQ(game->GetVehicleAt(10, 11, 0), nullptr);
}

TEST_F(GameNPCMoveTest, WhereACreatureMayBePlaced) {
  SetCell(3, 3, kMountains);
  ASSERT_NE(Make(kRat, 4, 4), nullptr);
  ASSERT_NE(game->CreateApplyItem(1, 6, 6), nullptr);
  EXPECT_EQ(game->IsPlacementBlocked(5, 3, 3), 1);
  EXPECT_EQ(game->IsPlacementBlocked(5, 4, 4), 1);
  EXPECT_EQ(game->IsPlacementBlocked(5, 5, 5), 1) << "the party";
  EXPECT_EQ(game->IsPlacementBlocked(5, 6, 6), 0) << "gold lets it stand";
  EXPECT_EQ(game->IsPlacementBlocked(5, 7, 7), 0);
}

}  // namespace
