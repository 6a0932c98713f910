// The tile commands on the position map (16 x 12, deep water along column 0, the east edge
// filled with tile 9): filled and replaced rectangles and their range lines, the overlay
// layer, tile and terrain tests through the border links, the party tile and collisions.
#include <gtest/gtest.h>

#include <cstdint>

#include "data/pc.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "game/game.h"
#include "support/position_map_fixture.h"

namespace {

// Runs the commands that change or test map tiles and checks the cells or the text they leave. The
// first table holds the changes: Holds scans the whole map after the script and compares the cells
// that have the wanted tile with a list. The second holds the tests, whose answer is seen in the
// messages a jump skips or reaches, and the party tile. Both run on the position map through
// POSITION_MAP_CASES, with the party at (5, 5) unless a row moves it.
#define FAILED(line, position) line "\nSCRIPT ERROR: Line " #position "\nERROR (RunScript): Could not run script"
#define NO_YES "15 Message no\n20 Message yes\n"

constexpr int kInc = 3;

// Cells lie row by row, 16 to a row: (3, 4) is at 4 x 16 + 3 = 67. The coordinates are not
// checked, and x = 16 would quietly read the first cell of the next row, so keep both on the map.
std::uint16_t Cell(ScriptCommandTest& t, int x, int y) { return t.Game().world.Cells()[y * kPositionMapWidth + x]; }
std::uint16_t Overlay(ScriptCommandTest& t, int x, int y) {
  std::uint16_t tile = 0;
  // EXPECT rather than ASSERT, which returns without a value and cannot stand in a function that
  // has to return one. If the read fails, the 0 set above goes back.
  EXPECT_EQ(t.Game().displays.overhead->GetOL()->GetCell(&tile, x, y), 1);
  return tile;
}

// The cells holding tile, with the overlay's where asked, each as "x,y".
std::function<void(ScriptCommandTest&)> Holds(std::uint16_t tile, std::vector<std::pair<int, int>> expected,
                                              bool overlay = false) {
  // Copies what it needs, as the check runs after Holds has returned and its parameters are gone.
  return [=](ScriptCommandTest& t) {
    std::vector<std::pair<int, int>> cells, layer;
    // Goes row by row, each from left to right, and the expected lists have to keep this order, as
    // in {3, 4}, {4, 4}, {3, 5}, {4, 5}. The scan covers the whole map, so a cell changed outside
    // the rectangle fails too, and an empty list means that no cell holds the tile.
    for (int y = 0; y < kPositionMapHeight; ++y)
      for (int x = 0; x < kPositionMapWidth; ++x) {
        // Matches what a cell holds now, not what changed: a row must use a tile the map did not
        // hold before, or list those cells as well.
        if (Cell(t, x, y) == tile) cells.emplace_back(x, y);
        if (overlay && Overlay(t, x, y) == tile) layer.emplace_back(x, y);
      }
    EXPECT_EQ(cells, expected);
    if (overlay) {
      // The same list serves both layers: the -OL rows expect the tile on the overlay and on the
      // map itself.
      EXPECT_EQ(layer, expected);
    }
    EXPECT_EQ(t.Game().world.mapModified, 0) << "only Set SAVEBMAP marks the cells for the save";
  };
}

// Sets the target cell directly, past the commands that would ask for it, so it can lie off the
// map, as (40, 3) does with 16 columns.
std::function<void(ScriptCommandTest&)> Target(int x, int y) {
  return [=](ScriptCommandTest& t) {
    t.Game().context.targetX = static_cast<std::int16_t>(x);
    t.Game().context.targetY = static_cast<std::int16_t>(y);
  };
}

// A corner given as a number off the map fails the script, while a rectangle shifted by -OFFSET is
// cut to the map: from (0, 0), -1 to 1 each way leaves 0 to 1, four cells, and 5 + 2147483647 + 9
// ends in column 15. An end before its start changes nothing in AlterTiles (x from 3 to 1) but is
// refused by ReplaceTile (5 to 2).
const ScriptCase kChanges[] = {
    {.name = "AlterOneCell", .script = "10 AlterTiles 5 3 4\n", .out = {.check = Holds(5, {{3, 4}})}},
    {.name = "AlterBackwardsChangesNothing", .script = "10 AlterTiles 5 3 4 1 4\n", .out = {.check = Holds(5, {})}},
    {.name = "AlterRectangle", .script = "10 AlterTiles 5 3 4 4 5\n", .out = {.check = Holds(5, {{3, 4}, {4, 4}, {3, 5}, {4, 5}})}},
    {.name = "AlterNegativeX", .script = "10 AlterTiles 5 -1 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (AlterTiles): Width out of range (-1, width 16)", 0), .ran = 0}},
    {.name = "AlterWideX2", .script = "10 AlterTiles 5 0 0 99 0\n",
     .out = {.printed = FAILED("SCRIPT ERROR (AlterTiles): Width out of range (99, width 16)", 0), .ran = 0}},
    {.name = "AlterTallY1", .script = "10 AlterTiles 5 0 12\n",
     .out = {.printed = FAILED("SCRIPT ERROR (AlterTiles): Height out of range (12, height 12)", 0), .ran = 0}},
    {.name = "CAlterEastOfTheParty", .script = "10 CAlterTiles 9 PC -OFFSET 1 0\n", .out = {.check = Holds(9, {{6, 5}})}},
    {.name = "CAlterSquareClampedAtACorner", .script = "10 CAlterTiles 9 PC -OFFSET -1 -1 1 1\n",
     .in = {.party = std::make_pair(0, 0)}, .out = {.check = Holds(9, {{0, 0}, {1, 0}, {0, 1}, {1, 1}})}},
    {.name = "CAlterOffsetsPast32BitsClamp", .script = "10 CAlterTiles 9 PC -OFFSET 2147483647 0 -OFFSET 9 0\n",
     .out = {.check = Holds(9, {{15, 5}})}},
    {.name = "CAlterOffsetsAddUp", .script = "10 CAlterTiles 9 PC -OFFSET 1 0 -OFFSET 0 1\n",
     .out = {.check = Holds(9, {{6, 6}})}},
    {.name = "CAlterOnTheOverlay", .script = "10 CAlterTiles 9 4 4 -OL\n", .out = {.check = Holds(9, {{4, 4}}, true)}},
    {.name = "CAlterShiftedOnTheOverlay", .script = "10 CAlterTiles 9 PC -OFFSET 2 0 -OL\n",
     .out = {.check = Holds(9, {{7, 5}}, true)}},
    {.name = "CAlterTwoCorners", .script = "10 CAlterTiles 9 2 2 3 3\n", .out = {.check = Holds(9, {{2, 2}, {3, 2}, {2, 3}, {3, 3}})}},
    {.name = "CAlterNegativeX", .script = "10 CAlterTiles 9 -2 4\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CAlterTiles): Width out of range (-2, width 16)", 0), .ran = 0}},
    {.name = "CAlterWordForX", .script = "10 CAlterTiles 9 -X 4\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CAlterTiles): Arg must be X coordinate, invalid: -X", 0), .ran = 0}},
    {.name = "CAlterSecondCornerUnderrun", .script = "10 CAlterTiles 9 2 2 4\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CAlterTiles): Argument underrun", 0), .ran = 0}},
    {.name = "CAlterOffsetUnderrun", .script = "10 CAlterTiles 9 PC -OFFSET 1 0 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CAlterTiles -OFFSET): Argument underrun", 0), .ran = 0}},
    {.name = "CAlterInvalidOption", .script = "10 CAlterTiles 9 PC -ALL\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CAlterTiles): Invalid option: -ALL", 0), .ran = 0}},
    // A stale target lies anywhere: it is tested as a corner is.
    {.name = "CAlterStaleTarget", .script = "10 CAlterTiles 9 TARGET\n", .in = {.setUp = Target(40, 3)},
     .out = {.printed = FAILED("SCRIPT ERROR (CAlterTiles): Width out of range (40, width 16)", 0), .ran = 0}},
    {.name = "ReplaceOverTheWholeMap", .script = "10 ReplaceTile 2 4\n",
     .out = {.check = Holds(4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}, {0, 9}, {0, 10}, {0, 11}})}},
    {.name = "ReplaceInARectangle", .script = "10 ReplaceTile 2 4 0 2 5 3\n", .out = {.check = Holds(4, {{0, 2}, {0, 3}})}},
    {.name = "ReplaceEndBeforeStart", .script = "10 ReplaceTile 3 4 5 0 2\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ReplaceTile): End X 2 less than start X 5", 0), .ran = 0}},
    {.name = "ReplaceStartOutside", .script = "10 ReplaceTile 3 4 16\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ReplaceTile): Start X 16 out of range (width 16)", 0), .ran = 0}},
    {.name = "ReplaceEndYOutside", .script = "10 ReplaceTile 3 4 0 0 3 12\n",
     .out = {.printed = FAILED("SCRIPT ERROR (ReplaceTile): End Y 12 out of range (height 12)", 0), .ran = 0}},
};
POSITION_MAP_CASES(TileChangeTest, kChanges);

// An offset follows the border links: from column 15, one step east finds the linked map's tile 9.
// Without an offset, column 16 simply holds tile 0. From the party's (5, 5), -XOS -5 reaches the
// water in column 0. Repeated offsets add up, and a sum such as 2147483647 + 9 must stay far off
// the map instead of wrapping round to a near cell.
const ScriptCase kTests[] = {
    {.name = "TileAtTheParty", .script = "10 CheckTile 1 PC 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TileNot", .script = "10 CheckTile 1 PC 20 -NOT\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "TileBeyondTheLinkedEdge", .script = "10 CheckTile 9 PC 20 -XOS 1\n" NO_YES,
     .in = {.party = std::make_pair(15, 5)}, .out = {.printed = "yes"}},
    {.name = "TileAcrossTheWrappingEdge", .script = "10 CheckTile 1 0 5 20 -XOS -1\n" NO_YES, .out = {.printed = "yes"}},
    // Without offsets the cell itself: none outside the map.
    {.name = "TileOutsideIsNone", .script = "10 CheckTile 0 16 5 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TileInMapGuard", .script = "10 CheckTile 1 PC 20 -NB\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TileFarOffGuard", .script = "10 CheckTile 1 PC 20 -XOS 100 -NB\n", .out = {.printed = "", .state = kInc}},
    {.name = "TileOffsetsPast32BitsGuard", .script = "10 CheckTile 1 PC 20 -XOS 2147483647 -XOS 9 -NB\n",
     .out = {.printed = "", .state = kInc}},
    {.name = "TileEmptyGuard", .script = "10 CheckTile 1 8 5 20 -EMPTY\n", .out = {.printed = "", .state = kInc}},
    {.name = "TileUnderrun", .script = "10 CheckTile 1 3 3\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckTile): Argument underrun", 0), .ran = 0}},
    {.name = "TileOffsetUnderrun", .script = "10 CheckTile 1 PC 20 -YOS\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckTile -YOS): Argument underrun", 0), .ran = 0}},
    {.name = "PartyTile", .script = "10 AlterPCTile 33 -SETDEF\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().turn.partyTile, 33); }}},
    {.name = "PartyTileBase", .script = "10 AlterPCTile 33\n20 AlterPCTile BASE\n",
     .out = {.check = [](ScriptCommandTest& t) { EXPECT_EQ(t.Game().turn.partyTile, t.Walker().baseTile); }}},
    {.name = "PartyTileInvalidOption", .script = "10 AlterPCTile 3 -X\n",
     .out = {.printed = FAILED("SCRIPT ERROR (AlterPCTile): Invalid option: -X", 0), .ran = 0}},
    {.name = "CollisionWithACreature", .script = "10 CheckCollision EMPTY 8 5 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CollisionOnAnEmptyCell", .script = "10 CheckCollision EMPTY 2 2 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "CollisionOutside", .script = "10 CheckCollision EMPTY -1 0 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "CollisionInvalidType", .script = "10 CheckCollision FULL 2 2 20\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckCollision): Invalid type \"FULL\"", 0), .ran = 0}},
    {.name = "TerrainCollisionBlocked", .script = "10 CheckPCTerrainCollision 8 20\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TerrainCollisionOpen", .script = "10 CheckPCTerrainCollision 1 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "TerrainCollisionInvalidTag", .script = "10 CheckPCTerrainCollision 8 N99\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckPCTerrainCollision): Invalid tag N99", 0), .ran = 0}},
    {.name = "TerrainWestward", .script = "10 CheckPCTerrain WATER 20 -XOS -5\n" NO_YES, .out = {.printed = "yes"}},
    {.name = "TerrainHere", .script = "10 CheckPCTerrain WATER 20\n" NO_YES, .out = {.printed = "no yes"}},
    {.name = "TerrainOffsetsPast32Bits", .script = "10 CheckPCTerrain WATER 20 -YOS -2147483647 -YOS -9\n" NO_YES,
     .out = {.printed = "no yes"}},
    {.name = "TerrainInvalidOption", .script = "10 CheckPCTerrain WATER 20 -ZOS 1\n",
     .out = {.printed = FAILED("SCRIPT ERROR (CheckPCTerrain): Invalid option: -ZOS", 0), .ran = 0}},
};
POSITION_MAP_CASES(TileTestTest, kTests);

}  // namespace
