// Lines of sight between map positions across wrapping edges, and between view cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "data/map.h"
#include "data/map_border.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "game/game.h"
#include "support/headless_fixture.h"

namespace {

// Asks a bare game for the line of sight between two map positions and between two view cells. The
// fixture builds frames, tiles, map and view by hand and attaches them to one game object, which
// answers both kinds of question. An answer of 1 means in sight and 2 means blocked, while the
// call itself returns 1 in both cases. Both tables of lines are laid around the same six walls, so
// moving a wall can change the cases of either.
constexpr std::uint16_t kOpen = 1, kWall = 2;
constexpr int kW = 20, kH = 12;

// A bare game on a 20 x 12 map that wraps east-west and not north-south, with a few walls,
// shown in a 7 x 5 view focused on (4, 5).
class LineOfSightTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ASSERT_EQ(frames.Init(2, 2, 4, 4, 0), 1);
    for (int id : {kOpen, kWall}) ASSERT_EQ(frames.Append(static_cast<std::int16_t>(id), std::calloc(4, 4)), 1);
    ASSERT_EQ(tiles.Init(4, 0, 0), 1);
    for (std::uint16_t id : {kOpen, kWall}) {
      auto* tile = new CTile;
      tile->InitFrames(1);
      tile->SetFrame(0, id);
      tile->view = id == kWall ? kViewBlocked : kViewUnblocked;
      ASSERT_EQ(tiles.Append(id, tile), 1);
    }
    auto* map = new CMap;
    map->cells = new CBArray;
    ASSERT_EQ(map->cells->Create(kW, kH, 2), 1);
    std::vector<std::uint16_t> cells(kW * kH, kOpen);
    // Cells are stored row by row: the wall at (10, 5) lands at index 5 * 20 + 10 = 110.
    for (auto [x, y] : {std::pair{10, 5}, {19, 2}, {0, 10}, {19, 6}, {5, 5}, {3, 4}}) cells[y * kW + x] = kWall;
    ASSERT_EQ(map->cells->SetData(cells.data()), 1);
    // (4, 5) falls in the middle cell (3, 2) of the 7 x 5 view, which gives the offsets (+1, +3)
    // that ScreenLines relies on.
    map->startX = 4;
    map->startY = 5;
    for (int edge : {kEdgeE, kEdgeW}) {
      map->borders[edge] = new CMapBorder;
      map->borders[edge]->edgeType = kEdgeWrap;
    }
    map->SetBorder(kEdgeN, new CMapBorder);
    map->borders[kEdgeN]->edgeType = kEdgeFill;
    // The game owns the map from here on; the raw pointer is still needed to give the same map to
    // the view.
    game.world.map.reset(map);
    game.displays.displayType = kDisplayOverhead;
    game.displays.ohTileSet = &tiles;
    ASSERT_EQ(display.SetScreen(0, 0, 7, 5, 1), 1);
    ASSERT_EQ(display.SetSets(&tiles, &frames), 1);
    ASSERT_EQ(display.SetMap(map), 1);
    ASSERT_TRUE(display.CreateSTMap() && display.CreateSFMap());
    game.displays.overhead = &display;
  }

  // Members are destroyed in reverse order, so the game goes first, then the view, and last the
  // tiles and frames that the view was given.
  CBArraySet frames;
  CTileSet tiles;
  CMDisplay display;
  CGame game;  // owns the map; goes before the display that shows it
};

TEST_F(LineOfSightTest, MapLines) {
  struct Case {
    const char* what;
    int x1, y1, x2, y2;
    int result;
  };
  // The end position itself does not block. From (19, 9) to (0, 11) the line goes one column east
  // over the edge: half way it stands at (19.5, 10), which rounds to x 20 and wraps to the wall at
  // (0, 10).
  const Case cases[] = {
      {"the same position, on a wall", 10, 5, 10, 5, 1},
      {"adjacent to a wall", 9, 5, 10, 5, 1},
      {"a wall at the end", 7, 5, 10, 5, 1},
      {"a wall between", 7, 5, 13, 5, 2},
      {"a wall between, diagonally", 8, 3, 12, 7, 2},
      {"nine east runs straight", 5, 2, 14, 2, 1},
      {"ten east runs round, over the wall at x 19", 5, 2, 15, 2, 2},
      {"x 1 to 18 runs west over the edge: x 0 and 19", 1, 2, 18, 2, 2},
      {"the same over the edge, nothing in the way", 1, 3, 18, 3, 1},
      {"a step into the last half cell reads x 0", 19, 9, 0, 11, 2},
      {"past half a cell west of the edge reads x 19", 0, 4, 19, 7, 2},
      {"to a position off the south edge, last row rounded over the east edge", 19, 10, 0, 12, 1},
      {"out over the north edge, which does not wrap", 5, 1, 5, -2, 2},
      {"from off the map", 5, -3, 5, 2, 2},
      {"from far off the map", -50, 3, 5, 3, 2},
  };
  for (const Case& c : cases) {
    // 0 is neither answer, so a call that never writes its result fails the check.
    int result = 0;
    EXPECT_EQ(game.CheckLOS(&result, c.x1, c.y1, c.x2, c.y2), 1) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
  EXPECT_EQ(game.CheckLOS(nullptr, 7, 5, 13, 5), 1);
}

TEST_F(LineOfSightTest, WithoutAMapNothingIsInSight) {
  CGame bare;
  int result = 0;
  EXPECT_EQ(bare.CheckLOS(&result, 1, 1, 4, 4), 1);
  EXPECT_EQ(result, 2);
  // A position sees itself even when there is no map to look at.
  EXPECT_EQ(bare.CheckLOS(&result, 1, 1, 1, 1), 1);
  EXPECT_EQ(result, 1);
}

// The view shows map (col + 1, row + 3): walls at view cells (4, 2) and (2, 1).
TEST_F(LineOfSightTest, ScreenLines) {
  struct Case {
    const char* what;
    int col1, row1, col2, row2;
    int result;
  };
  // Unlike on the map, an end outside the view counts as blocked: the way from (3, 2) north to (3,
  // -1) is open and still gives 2.
  const Case cases[] = {
      {"the same cell", 3, 2, 3, 2, 1},
      {"adjacent, a wall there", 3, 2, 4, 2, 1},
      {"a wall between", 3, 2, 6, 2, 2},
      {"a wall between, diagonally", 3, 2, 1, 0, 2},
      {"open cells between", 3, 2, 3, 4, 1},
      {"to a cell east of the view", 3, 2, 7, 2, 2},
      {"to a cell north of the view", 3, 2, 3, -1, 2},
      {"from a cell outside the view", -1, 0, 3, 2, 2},
  };
  for (const Case& c : cases) {
    int result = 0;
    EXPECT_EQ(game.CheckScreenLOS(&result, c.col1, c.row1, c.col2, c.row2), 1) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

}  // namespace
