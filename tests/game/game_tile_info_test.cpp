// The game's tile look-ups read the tile set of the current map's display type: on
// first-person maps the vector tiles.
#include <gtest/gtest.h>

#include <memory>

#include "display/vtile.h"
#include "display/vtile_set.h"
#include "game/game.h"
#include "game/tile_info.h"

namespace {

struct SetFree {
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

TEST(GameTileInfoTest, FirstPersonMapsReadTheVectorTiles) {
  std::unique_ptr<CVTileSet, SetFree> tiles(new CVTileSet);
  ASSERT_EQ(tiles->Init(2, 0), 1);
  auto* wall = new CVTile;
  wall->SetName("Stone wall");
  wall->view = 2;
  wall->terrain = 1;
  wall->group = 7;
  ASSERT_EQ(tiles->AddFree(19, wall), 1);

  CGame game;
  game.displays.displayType = kDisplayFirstPerson;
  game.displays.fpTileSet = tiles.get();
  CTileInfo info;
  ASSERT_EQ(game.GetTileInfo(19, &info), 1);
  EXPECT_STREQ(info.name, "Stone wall");
  EXPECT_EQ(info.view, 2);
  EXPECT_EQ(info.terrain, 1);
  EXPECT_EQ(info.group, 7);
  EXPECT_STREQ(game.GetTileName(19), "Stone wall");
  EXPECT_EQ(game.GetTileViewType(19), 2);
  EXPECT_EQ(game.GetTileTerrain(19), 1);
  EXPECT_EQ(game.GetTileGroup(19), 7);
  // A tile the set does not have, and no set: nothing, as on overhead maps.
  EXPECT_EQ(game.GetTileInfo(20, &info), 0);
  EXPECT_EQ(info.view, 1);
  EXPECT_EQ(game.GetTileTerrain(20), 0);
  game.displays.fpTileSet = nullptr;
  EXPECT_EQ(game.GetTileInfo(19, nullptr), 0);
  // Overhead maps never read the vector tiles.
  game.displays.fpTileSet = tiles.get();
  game.displays.displayType = kDisplayOverhead;
  EXPECT_EQ(game.GetTileInfo(19, &info), 0);
}

}  // namespace
