// The passability rule and its users on a small test map: terrain against capability, base
// tiles, the top object of a stack, the neighbours of a position, and the tiles and borders
// beyond each kind of edge.
#include <gtest/gtest.h>

#include "data/creature_def.h"
#include "data/location_def.h"
#include "data/vehicle_def.h"
#include "data/item_def.h"
#include "data/map.h"
#include "data/trigger.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr int kWalker = 1000;
constexpr int kLand = 5;
constexpr int kAll = 3;
constexpr int kEmpty = 4;

class GamePassabilityTest : public WalkerGameTest {
 protected:
  CGame* StartOn(const std::string& borders = "B: ALL ; FILL 1\n") {
    WriteTestMapSet(borders);
    return StartWalker(DemoMapFile(""));
  }
  void SetCell(int x, int y, std::uint16_t tile) {
    std::uint16_t* cells = game->world.Cells();
    ASSERT_NE(cells, nullptr);
    cells[y * game->world.Width() + x] = tile;
  }
};

TEST_F(GamePassabilityTest, TerrainAgainstCapability) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  struct Case {
    int terrain, capability, blocked;
    const char* why;
  };
  const Case cases[] = {
      {5, 0, 1, "no capability enters nothing"},
      {2, 1, 1, "a BLOCKED capability enters nothing"},
      {1, 3, 0, "ALL enters even BLOCKED terrain"},
      {0, 6, 0, "no terrain is free"},
      {2, 6, 0, "UNBLOCKED terrain is free"},
      {1, 5, 1, "BLOCKED terrain"},
      {1, 1000, 1, "BLOCKED terrain before the class"},
      {6, 2, 0, "UNBLOCKED enters any other terrain"},
      {5, 1000, 0, "LAND is in the walker's class"},
      {101, 1000, 0, "thicket is in the walker's class"},
      {6, 1000, 1, "WATER is not"},
      {3, 1001, 0, "ALL is in the boat's class"},
      {5, 1005, 1, "a class the scenario lacks"},
      {6, 6, 0, "the same terrain"},
      {5, 6, 1, "another terrain"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game->IsTerrainBlocked(c.terrain, c.capability), c.blocked) << c.why;
  // Without Terrain.dat a capability of 1000 or more is a plain terrain number.
  auto groups = std::move(game->scenario.terrainGroups);
  EXPECT_EQ(game->IsTerrainBlocked(1000, 1000), 0);
  EXPECT_EQ(game->IsTerrainBlocked(5, 1000), 1);
  game->scenario.terrainGroups = std::move(groups);
}

TEST_F(GamePassabilityTest, BaseTiles) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  SetCell(6, 5, kMountains);
  SetCell(7, 5, 0);
  SetCell(8, 5, 999);  // not in the tile set
  int terrain = -1;
  EXPECT_EQ(game->IsTileBlocked(5, 5, kWalker, &terrain), 0);
  EXPECT_EQ(terrain, kLand);
  EXPECT_EQ(game->IsTileBlocked(6, 5, kWalker, &terrain), 1);
  EXPECT_EQ(game->IsTileBlocked(6, 5, kAll, nullptr), 0);
  EXPECT_EQ(game->IsTileBlocked(7, 5, kWalker, nullptr), 1) << "tile 0 blocks on an overhead map";
  EXPECT_EQ(game->IsTileBlocked(7, 5, kAll, nullptr), 0);
  EXPECT_EQ(game->IsTileBlocked(8, 5, kAll, nullptr), 1) << "a tile the set lacks blocks";
  EXPECT_EQ(game->IsTileBlocked(-1, 5, kAll, nullptr), 1);
  EXPECT_EQ(game->IsPosBlocked(kAll, 20, 5), 1);
  EXPECT_EQ(game->IsTriggerTileBlocking(5, 5, kWalker), 0) << "a map without triggers";
}

TEST_F(GamePassabilityTest, APositionTriggerBlocksByItsTerrain) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  game->world.triggers.reset(new CGTriggerList);
  game->world.triggers->Init(4, 0);
  auto* ford = new CGTrigger;
  ford->terrain = 6;  // WATER
  game->world.triggers->SetAt(0, 3, ford);
  game->world.triggers->SetAt(1, 4, new CGTrigger);
  ASSERT_EQ(game->world.qmap->SetTriggerRect(3, 5, 5, -1, -1), 1);
  ASSERT_EQ(game->world.qmap->SetTriggerRect(4, 6, 5, -1, -1), 1);
  ASSERT_EQ(game->world.qmap->SetTriggerRect(9, 7, 5, -1, -1), 1);
  EXPECT_EQ(game->IsTriggerTileBlocking(5, 5, kWalker), 1);
  EXPECT_EQ(game->IsTriggerTileBlocking(5, 5, 1001), 0) << "the boat's class takes water";
  EXPECT_EQ(game->IsTriggerTileBlocking(6, 5, kWalker), 0) << "a trigger without terrain";
  EXPECT_EQ(game->IsTriggerTileBlocking(7, 5, kWalker), 0) << "an ID the list lacks";
  EXPECT_EQ(game->IsTriggerTileBlocking(8, 5, kWalker), 0);
}

TEST_F(GamePassabilityTest, TheTopObjectDecides) {
  ASSERT_NE(StartOn(), nullptr) << AllText();
  // A bridge over deep water takes a walker and a LAND mover.
  game->scenario.locationDefs->At(1)->tile = kBridge;
  SetCell(7, 7, kDeepWater);
  EXPECT_EQ(game->IsPosBlocked(kLand, 7, 7), 1);
  ASSERT_NE(game->CreateApplyLocation(1, 7, 7), nullptr) << AllText();
  int empty = -1, terrain = -1;
  EXPECT_EQ(game->IsQMapObjectBlocking(&empty, 7, 7, kLand, 0, &terrain), 0);
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(terrain, 2);
  EXPECT_EQ(game->IsPosBlocked(kLand, 7, 7), 0);
  EXPECT_EQ(game->IsPosBlocked(kWalker, 7, 7), 0);

  // Gold, then the guard on top: his tile's terrain (BLOCKED) stops a walker even where
  // creatures do not block; only an ALL mover passes.
  ASSERT_NE(game->CreateApplyItem(1, 9, 9), nullptr);
  ASSERT_NE(game->CreateApplyCreature(3, 9, 9, 0), nullptr);
  EXPECT_EQ(game->IsQMapObjectBlocking(&empty, 9, 9, kEmpty, 0, nullptr), 1);
  EXPECT_EQ(game->IsQMapObjectBlocking(&empty, 9, 9, kWalker, 1, nullptr), 1);
  EXPECT_EQ(game->IsQMapObjectBlocking(&empty, 9, 9, kWalker, 0, &terrain), 1);
  EXPECT_EQ(terrain, 1);
  EXPECT_EQ(game->IsPosBlocked(kWalker, 9, 9), 1);
  EXPECT_EQ(game->IsPosBlocked(kAll, 9, 9), 0);
  // A creature drawn with a tile that lets walkers pass is no obstacle for them.
  game->scenario.creatureDefs->At(3)->tile = kGrass;
  EXPECT_EQ(game->IsPosBlocked(kWalker, 9, 9), 0);
  EXPECT_EQ(game->IsQMapObjectBlocking(&empty, 9, 9, kWalker, 1, nullptr), 1);
  EXPECT_EQ(game->IsQMapObjectBlocking(&empty, 10, 9, kEmpty, 0, nullptr), 0);
  EXPECT_EQ(empty, 1);

  // A vehicle drawn with a WATER tile keeps a walker off its grass cell.
  game->scenario.vehicleDefs->At(1)->tile = kDeepWater;
  ASSERT_NE(game->CreateApplyVehicle(1, 11, 9), nullptr);
  EXPECT_EQ(game->IsPosBlocked(kWalker, 11, 9), 1);
  // An object without a tile frees even a mountain.
  game->scenario.itemDefs->At(7)->tile = 0;
  SetCell(12, 9, kMountains);
  ASSERT_NE(game->CreateApplyItem(7, 12, 9), nullptr);
  EXPECT_EQ(game->IsPosBlocked(kWalker, 12, 9), 0);
}

TEST_F(GamePassabilityTest, FirstPassableNeighbour) {
  ASSERT_NE(StartOn("B: N ; FILL 8\nB: E S W NE NW SE SW ; FILL 1\n"), nullptr) << AllText();
  SetCell(4, 0, kDeepWater);
  std::uint16_t tile = 0;
  int terrain = 0;
  // North is the mountain fill beyond the edge, east deep water: south.
  ASSERT_EQ(game->FindAdjacentPassable(3, 0, kWalker, &tile, &terrain), 1);
  EXPECT_EQ(tile, kGrass);
  EXPECT_EQ(terrain, kLand);
  // West of column 0 lies the grass fill.
  SetCell(0, 11, kMountains);
  SetCell(1, 10, kMountains);
  SetCell(0, 9, kMountains);
  ASSERT_EQ(game->FindAdjacentPassable(0, 10, kWalker, &tile, nullptr), 1);
  EXPECT_EQ(tile, kGrass);
  SetCell(6, 4, kMountains);
  SetCell(7, 5, kDeepWater);
  SetCell(6, 6, kMountains);
  SetCell(5, 5, kDeepWater);
  EXPECT_EQ(game->FindAdjacentPassable(6, 5, kWalker, &tile, nullptr), 0);
}

TEST_F(GamePassabilityTest, TilesBeyondEachKindOfEdge) {
  WriteMapCells("walk", 20, 30, [](int x, int y) -> std::uint16_t {
    if (x == 0) return 9;
    if (x == 19) return 17;
    if (y == 0) return 13;
    if (y == 29) return 15;
    return kGrass;
  });
  ASSERT_NE(StartOn("B: N ; FILL 8\nB: S E NE ; ECHO\nB: W ; WRAP ; WRAP\n"), nullptr) << AllText();
  struct Case {
    int x, y;
    std::uint16_t tile;
    int linked;
    int outX, outY;
    const char* why;
  };
  const Case cases[] = {
      {5, 5, kGrass, 0, 5, 5, "a cell of the map"},
      {-1, 5, 17, 0, 19, 5, "WRAP: the cell across the map"},
      {20, 5, 9, 1, 20, 5, "ECHO east: column 0 of the row"},
      {5, -1, kMountains, 1, 5, -1, "FILL"},
      {5, 30, 15, 1, 5, 30, "ECHO south: the last row"},
      {20, -1, 0, 1, 20, -1, "ECHO corner"},
      {-1, -1, 0, 1, -1, -1, "no border"},
  };
  for (const Case& c : cases) {
    int x = c.x, y = c.y;
    std::uint16_t tile = 1234;
    EXPECT_EQ(game->GetTileLinked(&x, &y, &tile), c.linked) << c.why;
    EXPECT_EQ(tile, c.tile) << c.why;
    EXPECT_EQ(x, c.outX) << c.why;
    EXPECT_EQ(y, c.outY) << c.why;
    EXPECT_EQ(game->GetTileLinkedId(c.x, c.y), c.tile) << c.why;
  }
  std::int16_t sx = -1, sy = 2;
  EXPECT_EQ(game->GetTileLinkedS(&sx, &sy, nullptr), 0);
  EXPECT_EQ(sx, 19);
  EXPECT_EQ(game->GetTileId(20, 5), 0);
  EXPECT_EQ(game->GetTileId(19, 5), 17);

  // The border of a position off the map, wrapped only where crossing wraps.
  const CMapBorder* border = nullptr;
  int slot = 0, x = -1, y = 5;
  EXPECT_EQ(game->GetBorderLink(&border, &slot, &x, &y), 1);
  EXPECT_EQ(slot, 7);
  EXPECT_EQ(border, game->world.map->borders[kEdgeW]);
  EXPECT_EQ(x, 19);
  x = 5, y = -1;
  game->GetBorderLink(&border, &slot, &x, &y);
  EXPECT_EQ(slot, 1);
  EXPECT_EQ(y, -1);
  x = 20, y = 30;
  game->GetBorderLink(&border, &slot, &x, &y);
  EXPECT_EQ(slot, 4);
  EXPECT_EQ(border, nullptr);
  x = 5, y = 5;
  EXPECT_EQ(game->GetBorderLink(&border, &slot, &x, &y), 0);
  EXPECT_EQ(game->GetEdgeBorder(3), game->world.map->borders[kEdgeW]);
  EXPECT_EQ(game->GetEdgeBorder(4), nullptr);

  // Objects are found across a wrapping edge only.
  ASSERT_NE(game->CreateApplyItem(1, 19, 7), nullptr);
  ASSERT_NE(game->CreateApplyItem(1, 3, 0), nullptr);
  EXPECT_NE(game->GetItemAt(-1, 7, 1), nullptr);
  EXPECT_EQ(game->GetItemAt(-1, 7, 0), nullptr);
  EXPECT_EQ(game->GetItemAt(3, -1, 1), nullptr);
}

}  // namespace
