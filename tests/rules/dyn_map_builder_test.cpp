/*
 * Checks the builder that turns a world tile and its four neighbours into a small local map, laid
 * out as the party sees it. Worlds are written as rows of characters, which MakeWorld turns into
 * tile numbers; Grid turns the built map back into characters, so results compare as text. The
 * fixture writes and loads one definition table before each test. The tests call Init, then Build,
 * and then ask the builder for the map, the party's place or the blocked sides. The remaining
 * tests cover refused sizes, sides and facings, and faults in the table file.
 */
#include "rules/dyn_map_builder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/map_border.h"
#include "data/map_data.h"
#include "framework/cell_array.h"
#include "framework/text_display.h"
#include "rules/dyn_map_defs.h"
#include "rules/rules_fixture.h"

namespace {

// One character per tile in the grids below.
struct TileChar {
  char c;
  std::uint16_t tile;
};
// Both lookups below take the first match, so a character or a tile number may stand here once.
// Tile 99 has no entry in kTable and serves as ground the table does not know.
constexpr TileChar kTiles[] = {{'.', 1},  {'~', 2},  {'T', 6},  {'=', 9},  {'X', 16}, {'c', 17},
                               {'+', 18}, {'#', 19}, {'f', 22}, {'?', 99}, {'0', 0}};

std::uint16_t TileOf(char c) {
  for (const TileChar& t : kTiles)
    if (t.c == c) return t.tile;
  // ADD_FAILURE marks the test as failed but lets it run on, so a tile must still be returned.
  ADD_FAILURE() << "no tile for " << c;
  return 0;
}

char CharOf(std::uint16_t tile) {
  for (const TileChar& t : kTiles)
    if (t.tile == tile) return t.c;
  // No entry of kTiles uses this character, so an unexpected tile shows up as a mismatch in the
  // compared grid.
  return '!';
}

// The built maps are 7 x 5 on a floor (22) with walls (19). Grass, water and road are open
// ground with their own floor; forest a tree in a clearing; a wall a block of 3 x 3, a town
// wall one of 5 x 5; cobbles a passage.
constexpr const char* kTable =
    "DEFS: 10 7 5\nFLOOR: 22\nWALL: 19\n"
    "E:\nTILE: 1\nDTYPE: 5\nEFLOOR: 1\n"
    "E:\nTILE: 2\nDTYPE: 5\nEFLOOR: 2\n"
    "E:\nTILE: 6\nDTYPE: 1\nDTILE: 6\nEFLOOR: 1\n"
    "E:\nTILE: 9\nDTYPE: 5\nEFLOOR: 9\n"
    "E:\nTILE: 18\nDTYPE: 2\nDTILE: 18\n"
    "E:\nTILE: 19\nDTYPE: 4\nDTILE: 19\nWPARAM: 1\n"
    "E:\nTILE: 16\nDTYPE: 4\nDTILE: 19\nWPARAM: 2\n"
    "E:\nTILE: 22\nDTYPE: 5\n"
    "E:\nTILE: 17\nDTYPE: 3\nDTILE: 18\n";

std::unique_ptr<CMap> MakeWorld(const std::vector<std::string>& rows) {
  auto world = std::make_unique<CMap>();
  // The width comes from the first row: the list must not be empty, and the other rows must be at
  // least as long.
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  world->CreateArray()->Create(w, h, 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint16_t tile = TileOf(rows[y][x]);
      world->cells->SetCell(&tile, x, y);
    }
  return world;
}

std::vector<std::string> Grid(const CMap* map) {
  int w = 0, h = 0, size = 0;
  map->cells->GetSize(&w, &h, &size);
  std::vector<std::string> rows(h, std::string(w, ' '));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint16_t tile = 0;
      map->cells->GetCell(&tile, x, y);
      rows[y][x] = CharOf(tile);
    }
  return rows;
}

class DynMapBuilderTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    WriteTextFile("DATA1/dynmapdef0.dat", kTable);
    table = LoadDynamicMapDefs(1, 0);
    // GoogleTest skips the test body after a fatal failure in SetUp, so the tests use the table
    // without checking it again.
    ASSERT_NE(table, nullptr);
  }
  std::unique_ptr<CDynMapDefs> table;
};

TEST_F(DynMapBuilderTest, GoldenGrids) {
  struct Case {
    const char* name;
    std::vector<std::string> world;
    // Facing 0 is north, 1 east, 2 south and 3 west. The top row of an expected grid is what lies
    // ahead, so the road east of the tree fills the right column facing north, the top row facing
    // east and the left column facing south.
    int x, y, facing;
    std::uint8_t westEdge;  // the border type of the world's west edge, 0 none
    std::vector<std::string> expected;
    std::uint8_t blocked;
  };
  const std::vector<std::string> treeRoadEast = {".T.", ".T=", "..."};
  // The same doors are sides 1 and 3 facing north, but 0 and 2 facing east, because sides count
  // clockwise from straight ahead. The dividing wall runs from one door to the other with a door
  // in its middle, and the two sides holding the outer doors are reported as blocked.
  const std::vector<std::string> passageAcross = {"?#?", "+c+", "?#?"};
  // From (0, 1) facing north the left neighbour is (-1, 1), outside the world. FILL gives the fill
  // tile 2, WRAP reads the road at (2, 1), ECHO repeats the grass at (0, 1), and without a border
  // plain floor is laid.
  const std::vector<std::string> edgeWorld = {"...", "..=", "..."};
  const Case cases[] = {
      {"open field", {"...", "...", "..."}, 1, 1, 0, 0,
       {"#.....#", ".......", ".......", ".......", "#.....#"}, 0},
      {"tree, road to the east, facing north", treeRoadEast, 1, 1, 0, 0,
       {"#.....#", "......=", "...T..=", "......=", "#.....#"}, 0},
      {"facing east the road is ahead", treeRoadEast, 1, 1, 1, 0,
       {"#=====#", ".......", "...T...", ".......", "#.....#"}, 0},
      {"facing south it is on the left", treeRoadEast, 1, 1, 2, 0,
       {"#.....#", "=......", "=..T...", "=......", "#.....#"}, 0},
      {"door ahead, grass right, no entry behind, wall block left", {"?+?", "#f.", "???"}, 1, 1, 0, 0,
       {"###+###", "ffffff.", "ffffff.", "ffffff.", "#fffff#"}, 0},
      {"centre block", {"fff", "f#f", "fff"}, 1, 1, 0, 0,
       {"#fffff#", "ff###ff", "ff###ff", "ff###ff", "#fffff#"}, 0},
      {"centre block clipped", {"fff", "fXf", "fff"}, 1, 1, 0, 0,
       {"#######", "f#####f", "f#####f", "f#####f", "#######"}, 0},
      {"passage across, doors left and right", passageAcross, 1, 1, 0, 0,
       {"#fffff#", "#fffff#", "+##+##+", "#fffff#", "#fffff#"}, kDynBlockedSide1 | kDynBlockedSide3},
      {"passage seen along, doors ahead and behind", passageAcross, 1, 1, 1, 0,
       {"###+###", "fff#fff", "fff+fff", "fff#fff", "###+###"}, kDynBlockedSide0 | kDynBlockedSide2},
      {"passage with one door", {"?#?", "?c+", "?.?"}, 1, 1, 0, 0,
       {"###+###", "#fffff#", "+fffff+", "#fffff#", "#.....#"}, 0},
      {"world edge FILL", edgeWorld, 0, 1, 0, kEdgeFill,
       {"#.....#", "~......", "~......", "~......", "#.....#"}, 0},
      {"world edge WRAP", edgeWorld, 0, 1, 0, kEdgeWrap,
       {"#.....#", "=......", "=......", "=......", "#.....#"}, 0},
      {"world edge ECHO", edgeWorld, 0, 1, 0, kEdgeEcho,
       {"#.....#", ".......", ".......", ".......", "#.....#"}, 0},
      {"world edge without border", edgeWorld, 0, 1, 0, 0,
       {"#.....#", "f......", "f......", "f......", "#.....#"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto world = MakeWorld(c.world);
    if (c.westEdge) {
      auto* border = new CMapBorder;
      border->edgeType = c.westEdge;
      border->fillTile = 2;
      world->SetBorder(kEdgeW, border);
    }
    CDynMapBuilder builder;
    ASSERT_EQ(builder.Init(nullptr, table.get(), 1, world.get()), 1);
    ASSERT_EQ(builder.Build(c.x, c.y, c.facing), 1);
    EXPECT_EQ(Grid(builder.GetMap()), c.expected);
    EXPECT_EQ(builder.blockedSides, c.blocked);
  }
  // Read once after the loop, so a message shown by one of the cases above fails here.
  EXPECT_EQ(AllText(), "");
}

TEST_F(DynMapBuilderTest, WorldTilesBeyondEveryEdge) {
  auto world = MakeWorld({".=", "T~"});
  // The index runs clockwise from north: N, NE, E, SE, S, SW, W, NW. A corner border applies when
  // both coordinates lie outside the world. SE gets no border, and NW a type that is neither fill,
  // wrap nor echo.
  const std::uint8_t types[kEdgeCount] = {kEdgeFill, kEdgeWrap, kEdgeEcho, 0, kEdgeFill, kEdgeWrap, kEdgeEcho, 4};
  for (int edge = 0; edge < kEdgeCount; ++edge) {
    if (!types[edge]) continue;
    auto* border = new CMapBorder;
    border->edgeType = types[edge];
    // The edge number is part of the fill tile, so a wrong value tells which border was read: S is
    // edge 4 and gives 104.
    border->fillTile = static_cast<std::uint16_t>(100 + edge);
    world->SetBorder(edge, border);
  }
  CDynMapBuilder builder;
  ASSERT_EQ(builder.Init(nullptr, table.get(), 1, world.get()), 1);
  EXPECT_EQ(builder.GetWorldTile(1, 1), 2);
  EXPECT_EQ(builder.GetWorldTile(0, -1), 100);   // N fill
  // The remainder of -5 by 2 is -1 in C++, so a wrapped negative coordinate has to be brought back
  // into range: row 1 here, and column 2 becomes 0.
  EXPECT_EQ(builder.GetWorldTile(2, -5), 6);     // NE wraps to (0, 1)
  EXPECT_EQ(builder.GetWorldTile(5, 0), 9);      // E echoes (1, 0)
  EXPECT_EQ(builder.GetWorldTile(3, 3), 0);      // SE has no border
  EXPECT_EQ(builder.GetWorldTile(1, 2), 104);    // S fill
  EXPECT_EQ(builder.GetWorldTile(-1, 4), 9);     // SW wraps to (1, 0)
  EXPECT_EQ(builder.GetWorldTile(-3, 1), 6);     // W echoes (0, 1)
  EXPECT_EQ(builder.GetWorldTile(-1, -1), 0);    // NW: another type
}

TEST_F(DynMapBuilderTest, MapDataFloorAndWallPlacePartyAndTake) {
  auto world = MakeWorld({"?"});
  CGMapData mapData;
  // With map data given, its floor and wall are laid instead of the table's 22 and 19.
  mapData.zmFloor = 2;
  mapData.zmWall = 9;
  CDynMapBuilder builder;
  ASSERT_EQ(builder.Init(&mapData, table.get(), 3, world.get()), 1);
  EXPECT_EQ(builder.dataSet, 3);
  ASSERT_EQ(builder.Build(0, 0, 3), 1);
  // No entry anywhere: all the main map's floor, its wall in the corners.
  EXPECT_EQ(Grid(builder.GetMap()), (std::vector<std::string>{"=~~~~~=", "~~~~~~~", "~~~~~~~", "~~~~~~~", "=~~~~~="}));
  EXPECT_EQ(builder.PlaceParty(4), 0);
  // Each row is side, startX, startY. The party stands in the middle of the side, one tile in from
  // the edge: on 7 x 5, side 1 gives x = 7 - 2 = 5 and y = 5 / 2 = 2.
  const int sides[][3] = {{0, 3, 1}, {1, 5, 2}, {2, 3, 3}, {3, 1, 2}};
  for (const auto& s : sides) {
    ASSERT_EQ(builder.PlaceParty(s[0]), 1);
    EXPECT_EQ(builder.GetMap()->startX, s[1]);
    EXPECT_EQ(builder.GetMap()->startY, s[2]);
  }
  for (const CMapBorder* border : builder.GetMap()->borders) {
    ASSERT_NE(border, nullptr);
    // The slots share one border object, so code that releases the borders must delete it once,
    // not once for each slot.
    EXPECT_EQ(border, builder.GetMap()->borders[0]);
    EXPECT_EQ(border->action, kBorderActionExit);
  }
  // TakeMap hands the map over to the caller. The builder then holds none, so a second call
  // returns null and PlaceParty reports 0.
  std::unique_ptr<CMap> taken(builder.TakeMap());
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(builder.TakeMap(), nullptr);
  EXPECT_EQ(builder.PlaceParty(0), 0);
}

TEST_F(DynMapBuilderTest, RefusesWhatCannotBeBuilt) {
  auto world = MakeWorld({"..."});
  CDynMapBuilder builder;
  EXPECT_EQ(builder.Init(nullptr, nullptr, 1, world.get()), 0);
  CMap empty;
  EXPECT_EQ(builder.Init(nullptr, table.get(), 1, &empty), 0);
  EXPECT_EQ(builder.Build(0, 0, 0), 0);  // not initialised
  // One value in each pair lies just outside the limits of 3 and 1024. The table is changed in
  // place, which is harmless to other tests because SetUp loads a new one for each.
  const int sizes[][2] = {{2, 5}, {7, 2}, {1025, 5}, {7, 1025}};
  for (const auto& size : sizes) {
    table->width = static_cast<std::uint16_t>(size[0]);
    table->height = static_cast<std::uint16_t>(size[1]);
    EXPECT_EQ(builder.Init(nullptr, table.get(), 1, world.get()), 0);
  }
  EXPECT_TRUE(ShowsLine("ERROR (CDynMapBuilder::Init): Map size 1025 x 5 outside 3-1024"));
  // The upper and the lower limit themselves are accepted.
  table->width = 1024;
  table->height = 3;
  ASSERT_EQ(builder.Init(nullptr, table.get(), 1, world.get()), 1);
  EXPECT_EQ(builder.Build(1, 0, 4), 0);
  EXPECT_EQ(builder.Build(1, 0, -1), 0);
  EXPECT_EQ(builder.Build(1, 0, 0), 1);
  // A bad position and an open side both return 0; the message is what tells them apart.
  EXPECT_EQ(CheckBlocked(&builder, 4), 0);
  EXPECT_TRUE(ShowsLine("ERROR (CheckBlocked): Invalid position 4"));
  EXPECT_EQ(CheckBlocked(&builder, 0), 0);
}

TEST_F(DynMapBuilderTest, CheckBlockedReadsEachSide) {
  auto world = MakeWorld({"?#?", "+c+", "?#?"});
  CDynMapBuilder builder;
  ASSERT_EQ(builder.Init(nullptr, table.get(), 1, world.get()), 1);
  // Facing south swaps left and right, but the doors still lie on those two sides, so 1 and 3 stay
  // blocked.
  ASSERT_EQ(builder.Build(1, 1, 2), 1);
  const int expected[] = {0, 1, 0, 1};
  for (int side = 0; side < 4; ++side) EXPECT_EQ(CheckBlocked(&builder, side), expected[side]) << side;
}

TEST_F(DynMapBuilderTest, TableFileErrors) {
  // A stray keyword or an entry too many is reported and loading goes on, while a bad DEFS line,
  // or an E before any DEFS, gives no table. The numbers of DEFS must stand on its own line.
  const LoadCase cases[] = {
      {"floor before DEFS", "FLOOR: 3\nDEFS: 1 5 5\n", true, "ERROR (LoadDynamicMapDefs): Main object has not been defined"},
      {"entry keyword before E", "DEFS: 1 5 5\nTILE: 3\n", true,
       "ERROR (LoadDynamicMapDefs): Entry object has not been defined"},
      {"E before DEFS", "E:\n", false, "ERROR (LoadDynamicMapDefs): Main object has not been defined"},
      {"room too large", "DEFS: 65536 5 5\n", false, "ERROR (LoadDynamicMapDefs): Invalid DEFS line (room 0-65535, width, height)"},
      {"size on the next line", "DEFS: 2\n5 5\n", false, "ERROR (LoadDynamicMapDefs): Invalid DEFS line (room 0-65535, width, height)"},
      {"more entries than room", "DEFS: 1 5 5\nE:\nTILE: 3\nE:\nTILE: 4\nDTILE: 9\n", true,
       "ERROR (LoadDynamicMapDefs): Could not add entry (the table holds 1)"},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this a message left by the case before could satisfy the check below.
    display->Clear();
    WriteTextFile("DATA1/dynmapdef5.dat", c.text);
    auto loaded = LoadDynamicMapDefs(1, 5);
    EXPECT_EQ(loaded != nullptr, c.loads);
    EXPECT_TRUE(ShowsLine(c.message)) << AllText();
    if (loaded) {
      ASSERT_LE(loaded->entries.size(), 1u);
      if (!loaded->entries.empty()) {
        // After the refused second E, its TILE 4 and DTILE 9 must not spill into the first entry,
        // which keeps 3 and 0.
        EXPECT_EQ(loaded->entries[0].worldTile, 3);
        EXPECT_EQ(loaded->entries[0].drawnTile, 0);
      }
    }
  }
  EXPECT_EQ(LoadDynamicMapDefs(1, 6), nullptr);
  // The table from SetUp has room for ten entries but kTable fills nine, so the count is of
  // entries read, not of room.
  ASSERT_EQ(table->entries.size(), 9u);
  EXPECT_EQ(table->floor, 22);
  EXPECT_EQ(table->wall, 19);
  EXPECT_EQ(FindDynMapEntry(table.get(), 16)->param, 2);
  EXPECT_EQ(FindDynMapEntry(table.get(), 77), nullptr);
}

}  // namespace
