// The demo played through the application object with a test character: into Harrowmere, out
// through its gate onto the road below the town, and back into the town kept in memory.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/creature.h"
#include "data/map.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/walker_game_fixture.h"

namespace {

class HarrowmereWalkTest : public WalkerGameTest {
 protected:
  void TearDown() override {
    ResetDebugOutput();
    WalkerGameTest::TearDown();
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
};

TEST_F(HarrowmereWalkTest, ThePartyLeavesThroughTheGateAndFindsTheTownAgain) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(MapId(), 1);
  CGCreature* rat = game->GetCreatureAt(24, 34, 0);
  ASSERT_NE(rat, nullptr);

  // Into the town (its entrance, a location, is not built yet).
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  ASSERT_EQ(MapId(), 2);
  EXPECT_EQ(game->world.partyX, 15);
  EXPECT_EQ(game->world.partyY, 20);
  CGCreature* guard = game->GetCreatureAt(17, 20, 0);
  ASSERT_NE(guard, nullptr);
  // The guard takes a step, so that finding him there later shows the town was kept.
  ASSERT_EQ(game->RemoveQMapObjectAt(17, 20, kQMapCreature, guard->id), 1);
  guard->x = 18;
  ASSERT_EQ(game->PushCreatureToMap(guard), 1);

  // Down through the gate and off the bottom edge.
  for (int y = 21; y <= 23; ++y) {
    ASSERT_EQ(game->MovePC(0, 1), 2) << y << AllText();
    EXPECT_EQ(game->world.partyY, y);
  }
  ScriptKeys("Y");
  ASSERT_EQ(game->MovePC(0, 1), 1) << AllText();
  EXPECT_TRUE(ShowsText("Are you sure you wish to exit? YES")) << AllText();
  EXPECT_TRUE(ShowsLine("You leave Harrowmere.")) << AllText();
  ASSERT_EQ(MapId(), 1);
  EXPECT_EQ(game->world.partyX, 20) << "on the road below the town tile";
  EXPECT_EQ(game->world.partyY, 30);
  EXPECT_EQ(game->world.exitMaps[0].map, 0) << "the exit map was used up";
  EXPECT_EQ(game->GetCreatureAt(24, 34, 0), rat) << "the overworld came from memory";
  EXPECT_TRUE(std::filesystem::exists("save/Buffer1/map2.dat"));

  ToggleDebugOutput();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  EXPECT_TRUE(ShowsLine("DBG: Loading from memory buffer map 2")) << AllText();
  EXPECT_EQ(game->GetCreatureAt(18, 20, 0), guard) << "the guard where he stood";
  EXPECT_EQ(game->GetCreatureAt(17, 20, 0), nullptr);
  EXPECT_EQ(OverlayAt(18, 20), 42);
  ASSERT_EQ(game->RedrawAll(), 1);
}

// People and beasts block a step onto their square through their tile's terrain; talking
// to them, across Tobin's counter too, goes on as before.
TEST_F(HarrowmereWalkTest, NobodyIsWalkedThroughAndTalkStillReaches) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  const struct Case {
    const char* who;
    int x, y, dx, dy;  // where the party stands and the step it tries
  } cases[] = {
      {"the sage", 15, 19, 0, -1},
      {"the gate guard", 16, 20, 1, 0},
      {"the giant rat", 13, 15, -1, 0},
      {"Tobin behind his counter", 22, 5, 1, 0},
      {"Ilsa in the inn", 8, 6, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    ASSERT_EQ(game->MoveToMapPos(2, c.x, c.y, 1), 1);
    const CGCreature* there = game->GetCreatureAt(c.x + c.dx, c.y + c.dy, 0);
    ASSERT_NE(there, nullptr);
    EXPECT_EQ(game->MovePC(c.dx, c.dy), 3);
    EXPECT_EQ(game->world.partyX, c.x);
    EXPECT_EQ(game->world.partyY, c.y);
    EXPECT_EQ(game->GetCreatureAt(c.x + c.dx, c.y + c.dy, 0), there);
  }

  PlayThroughTheGame();
  ASSERT_EQ(game->MoveToMapPos(2, 15, 19, 1), 1);
  display->Clear();
  Play("{UP}");
  EXPECT_TRUE(ShowsText("NORTH--INVALID MOVE!")) << AllText();
  EXPECT_EQ(game->world.partyY, 19);
  Play("T{UP}NAME{RETURN}BYE{RETURN}");
  EXPECT_TRUE(ShowsText("TALK -- NORTH -- Old Sage")) << AllText();
  EXPECT_TRUE(ShowsLine("'Farewell, traveller.'")) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, 23, 7, 1), 1);
  display->Clear();
  Play("T{UP}B{RETURN}");
  EXPECT_TRUE(ShowsText("TALK -- NORTH -- Tobin the Merchant")) << AllText();
  EXPECT_TRUE(ShowsLine("'Come back any time.'")) << AllText();
}

}  // namespace
