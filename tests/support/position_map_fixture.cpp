/*
 * Writes a small map with known edges and starts the walker on it before a case runs. As the game
 * then exists, RunCase uses it instead of building the usual command map.
 */
#include "support/position_map_fixture.h"

#include "data/creature.h"
#include "data/map.h"
#include "data/pc.h"
#include "game/game.h"

void PositionMapTest::SetUp() {
  ScriptCommandTest::SetUp();
  WriteMapCells("walk", kPositionMapWidth, kPositionMapHeight, [](int x, int y) {
    return x == 0 ? kDeepWater : x == 7 && y == 5 ? kMountains : kGrass;
  });
  WriteTestMapSet("B: ALL ; FILL 8\nB: E ; FILL 9 ; LINK 3 0 5\nB: W ; WRAP ; WRAP\n");
  ASSERT_NE(StartWalker(DemoMapFile("UPMAP: 3\nDOWNMAP: 2\nCLIST: 8\nC: 1 1 8 5; 0 0 STATIC\nEND\n")), nullptr)
      << AllText();
  // World and creature each hold a facing, and StandsAt checks both.
  game->world.facing = 1;
  pc->creature->facing = 1;
}

std::function<void(ScriptCommandTest&)> StandsAt(int map, int x, int y, int facing) {
  // The values are captured by copy, so the check can be kept in a case table and run later.
  return [=](ScriptCommandTest& t) {
    const CGame& game = t.Game();
    EXPECT_EQ(game.world.map->mapId, map);
    EXPECT_EQ(game.world.partyX, x);
    EXPECT_EQ(game.world.partyY, y);
    EXPECT_EQ(game.world.facing, facing);
    const CGCreature* self = t.Walker().creature;
    EXPECT_EQ(self->x, x);
    EXPECT_EQ(self->y, y);
    EXPECT_EQ(self->facing, facing);
  };
}
