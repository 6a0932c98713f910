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

}  // namespace
