// The danger test on a grass map with a town wall: an enemy less than the range away on both
// axes that can see the party; the peaceful, the hidden behind the wall and those off the
// map are no danger.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "display/tile.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kRat = 1, kGuard = 3;

class GamePartyDangerTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    WriteTestMapSet("");
    // A wall from (14, 0) down to (14, 29).
    WriteMapCells("walk", 20, 30, [](int x, int) { return x == 14 ? kTownWall : kGrass; });
    ASSERT_NE(StartWalker(DemoMapFile("")), nullptr) << AllText();
    game->world.partyX = game->world.partyY = 10;
  }
  int DangerWith(std::uint16_t def, int x, int y, std::int16_t range = 0) {
    CGCreature* creature = game->CreateApplyCreature(def, x, y, 0);
    EXPECT_NE(creature, nullptr);
    const int danger = game->IsDangerNearby(range);
    game->RemoveCreature(creature);
    return danger;
  }
};

TEST_F(GamePartyDangerTest, AnEnemyInRangeAndInSight) {
  ASSERT_EQ(game->GetTileViewType(kTownWall), kViewBlocked) << "the wall hides what is behind it";
  const struct {
    std::uint16_t def;
    int x, y;
    std::int16_t range;
    int danger;
  } cases[] = {
      {kRat, 0, 10, 0, 1},   {kRat, 10, 0, 0, 1},  {kRat, 1, 1, 0, 1},   {kRat, 10, 21, 0, 0},
      {kRat, 10, 20, 0, 1},  {kRat, 10, 10, 0, 1}, {kRat, 12, 10, 3, 1}, {kRat, 13, 10, 3, 0},
      {kRat, 12, 10, -4, 1}, {kRat, 15, 10, 0, 0},  // behind the wall
      {kGuard, 11, 10, 0, 0},                       // peaceful
  };
  for (const auto& c : cases)
    EXPECT_EQ(DangerWith(c.def, c.x, c.y, c.range), c.danger) << c.def << " at " << c.x << "," << c.y << " " << c.range;
  EXPECT_EQ(game->IsDangerNearby(0), 0) << "nobody there";
}

TEST_F(GamePartyDangerTest, ACreatureOffTheMapIsNoDanger) {
  CGCreature* rat = game->CreateApplyCreature(kRat, 11, 11, 0);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(game->IsDangerNearby(0), 1);
  rat->state = 1;
  EXPECT_EQ(game->IsDangerNearby(0), 0);
}

}  // namespace
