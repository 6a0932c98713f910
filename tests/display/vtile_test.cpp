// CVTile: which frame a tile shows for a position key, distance, facing and animation step,
// its grid, and its copies.
#include "display/vtile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "display/vtile_set.h"
#include "display/vtile_set_loader.h"
#include "support/console_fixture.h"

namespace {

// Checks how a CVTile turns position key, distance, facing and step into a frame, using tiles that
// the real loader reads from a fixture file. The fixture loads a fresh set for each test, so a
// test may change or remove tiles without touching the others. The tests reach tiles by ID: 1 has
// no conditions, 2 draws nothing when none matches, and 3 falls back to the position key's row.
// The grid test at the end builds a bare CVTile and needs no file.
struct SetFree {
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

class VTileTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::create_directories("V");
    // Without options copy_file throws if the target exists, so the working directory must not
    // already hold V/VTSET.dat.
    std::filesystem::copy_file(FixturePath("vtiles/VTSET.dat"), "V/VTSET.dat");
    set.reset(LoadCreateVTileSet("V", "VTSET.dat"));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use set without
    // checking it.
    ASSERT_NE(set, nullptr) << AllText();
  }
  std::unique_ptr<CVTileSet, SetFree> set;
};

TEST_F(VTileTest, ViewFramesByPositionDistanceFacingAndStep) {
  struct Case {
    const char* what;
    std::uint16_t tile;
    int posKey, distance, facing, counter;
    std::uint16_t frame;
  };
  // Tile 1 has 7 rows of 2 frames, so step 4 takes column 4 % 2 = 0 and gives 30, step 5 gives 31,
  // and step -1 wraps to column 1. Position key 7 is one past its last row.
  const Case cases[] = {
      {"no conditions: row 3 for position key 3, by the step", 1, 3, 5, 0, 4, 30},
      {"the next step", 1, 3, 5, 0, 5, 31},
      {"a negative step counts back", 1, 3, 5, 0, -1, 31},
      {"a position key past the rows", 1, 7, 1, 0, 0, 0},
      {"DIS 2-4 matches 2", 2, 0, 2, 0, 0, 101},
      {"and 4", 2, 0, 4, 0, 0, 101},
      {"not 5", 2, 0, 5, 0, 0, 0},
      {"not 1", 2, 0, 1, 0, 0, 0},
      {"DIS 4-2 matches only 4", 2, 1, 4, 0, 0, 102},
      {"not 3", 2, 1, 3, 0, 0, 0},
      {"DIR N E while facing east", 2, 2, 0, 1, 0, 103},
      {"not facing south", 2, 2, 0, 2, 0, 0},
      {"nor facing 7", 2, 2, 0, 7, 0, 0},
      {"the last POS of a line counts, and DIR W S faces west", 2, 5, 9, 3, 0, 100},
      {"facing north does not match it", 2, 5, 9, 0, 0, 0},
      {"EMPTY: no match draws nothing", 2, 3, 0, 0, 0, 0},
      {"POS: a condition's row", 3, 6, 9, 0, 0, 0},
      {"POS: no match takes the position key's row", 3, 2, 1, 0, 1, 11},
      {"POS: a key past the rows draws nothing", 3, 6, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CVTile* tile = set->GetByID(c.tile);
    ASSERT_NE(tile, nullptr);
    // A value that no case expects tells a written 0 from a frame left untouched.
    std::uint16_t frame = 9999;
    // Drawing nothing is still a success: the result is 1 and the frame 0.
    EXPECT_EQ(tile->GetViewFrame(&frame, c.counter, c.posKey, c.distance, c.facing), 1);
    EXPECT_EQ(frame, c.frame);
  }
}

TEST_F(VTileTest, MatchResultsAndAnUnknownDefault) {
  CVTile* tile = set->GetByID(2);
  int row = -1;
  EXPECT_EQ(tile->MatchCondition(&row, 0, 3, 0), kVTMatchRow);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(tile->MatchCondition(&row, 0, 9, 0), kVTMatchNothing);
  EXPECT_EQ(set->GetByID(1)->MatchCondition(&row, 0, 0, 0), kVTMatchNoConditions);
  // The default mode matters only when no condition matches, so distance 9 is used to reach it; an
  // unknown mode makes GetViewFrame fail as well.
  tile->cdefMode = 5;
  EXPECT_EQ(tile->MatchCondition(&row, 0, 9, 0), 0);
  std::uint16_t frame = 0;
  EXPECT_EQ(tile->GetViewFrame(&frame, 0, 0, 9, 0), 0);
}

TEST_F(VTileTest, TheFileFillsNamesValuesAndGrids) {
  const CVTile* plain = set->GetByID(1);
  EXPECT_STREQ(plain->GetName(), "Plain tile");
  EXPECT_EQ(plain->view, 2);
  EXPECT_EQ(plain->terrain, 5);
  EXPECT_EQ(plain->group, 3);
  // Packs both sizes into one number: 7 rows of 2 frames give 72.
  EXPECT_EQ(plain->rows * 10 + plain->framesPerRow, 72);
  const CVTile* conditions = set->GetByID(2);
  EXPECT_EQ(conditions->terrain, 6);
  ASSERT_EQ(conditions->conditionCount, 4);
  // 12 is 4 + 8, bits 2 and 3, for the facings south (2) and west (3).
  EXPECT_EQ(conditions->GetCondition(3)->dirBits, 12);
  // "DIS 4-2" has its maximum below its minimum and is kept as an exact distance of 4.
  EXPECT_EQ(conditions->GetCondition(1)->disMode, kVTDistanceExact);
  EXPECT_EQ(conditions->GetCondition(0)->disMode, kVTDistanceRange);
  EXPECT_EQ(conditions->GetCondition(4), nullptr);
  const CVTile* positional = set->GetByID(3);
  EXPECT_EQ(positional->view, 4);  // a number stands for itself
  EXPECT_EQ(positional->cdefMode, kVTDefaultPosition);
  EXPECT_EQ(positional->GetFrame(2, 2), 12);  // "P:" 2 filled the whole row
  const CVTile* bare = set->GetByID(4);
  EXPECT_STREQ(bare->GetName(), "");
  EXPECT_EQ(bare->view, 3);
  EXPECT_EQ(bare->terrain, 3);
}

TEST_F(VTileTest, ACopyHoldsTheSourcesFramesAndConditionsAfterItIsGone) {
  auto copy = std::make_unique<CVTile>();
  // 6 and 3 are minimum sizes, so the copy's grid grows beyond the source's.
  ASSERT_EQ(copy->CopyFrom(set->GetByID(2), 6, 3), 1);
  // The source goes before the checks, so the copy has to stand on its own frames, name and
  // conditions.
  ASSERT_EQ(RemoveVTile(set.get(), 2), 1);
  EXPECT_EQ(set->GetByID(2), nullptr);
  EXPECT_EQ(copy->rows * 10 + copy->framesPerRow, 63);
  EXPECT_EQ(copy->GetFrame(3, 0), 103);
  EXPECT_EQ(copy->GetFrame(3, 1), 0);  // the new columns are empty
  EXPECT_EQ(copy->GetFrame(5, 0), 0);
  EXPECT_STREQ(copy->GetName(), "Conditions");
  EXPECT_EQ(copy->terrain, 6);
  ASSERT_EQ(copy->conditionCount, 4);
  std::uint16_t frame = 0;
  // Position key 1 at distance 4 meets the exact condition, whose row 2 starts with 102.
  EXPECT_EQ(copy->GetViewFrame(&frame, 0, 1, 4, 0), 1);
  EXPECT_EQ(frame, 102);
  // A smaller minimum keeps the source's size; a tile copied from itself stays as it was.
  ASSERT_EQ(copy->CopyFrom(copy.get(), 1, 1), 1);
  EXPECT_EQ(copy->rows * 10 + copy->framesPerRow, 63);
  EXPECT_EQ(copy->GetFrame(3, 0), 103);
  EXPECT_EQ(copy->conditionCount, 4);
  EXPECT_EQ(copy->CopyFrom(nullptr, 1, 1), 0);
  // Tile 2 was already removed above, so a second removal reports 0.
  EXPECT_EQ(RemoveVTile(set.get(), 2), 0);
  EXPECT_EQ(RemoveVTile(set.get(), 0), 0);
  EXPECT_EQ(RemoveVTile(nullptr, 1), 0);
}

TEST(VTileGridTest, GridNameAndConditionBounds) {
  CVTile tile;
  // Before InitGrid there is no cell: reading gives 0 and writing is refused.
  EXPECT_EQ(tile.GetFrame(0, 0), 0);
  EXPECT_EQ(tile.SetFrame(0, 0, 1), 0);
  ASSERT_EQ(tile.InitGrid(2, 3), 1);
  EXPECT_EQ(tile.SetFrame(1, 2, 8), 1);
  EXPECT_EQ(tile.SetFrame(2, 0, 8), 0);
  EXPECT_EQ(tile.SetFrame(0, 3, 8), 0);
  // Reading wraps the column, 5 % 3 = 2, while SetFrame above refuses column 3 instead of wrapping
  // it.
  EXPECT_EQ(tile.GetFrame(1, 5), 8);
  EXPECT_EQ(tile.InitGrid(-1, 3), 0);
  // The product is 2 to the power 32, which would wrap to 0 in 32 bits.
  EXPECT_EQ(tile.InitGrid(1 << 16, 1 << 16), 0);  // refused, not attempted
  EXPECT_EQ(tile.GetFrame(1, 2), 8);               // the grid as it was
  ASSERT_EQ(tile.SetName("Door"), 1);
  EXPECT_STREQ(tile.GetName(), "Door");
  ASSERT_EQ(tile.SetName(nullptr), 1);
  // A cleared name is null, unlike the empty string of a loaded tile without a name.
  EXPECT_EQ(tile.GetName(), nullptr);
  ASSERT_EQ(tile.SetConditionCount(2), 1);
  // New conditions start zeroed.
  EXPECT_EQ(tile.GetCondition(1)->posKey, 0);
  EXPECT_EQ(tile.GetCondition(-1), nullptr);
  // One more than the 65535 a tile can hold is refused, and the two existing conditions stay.
  EXPECT_EQ(tile.InitConditions(65536), 0);
  EXPECT_EQ(tile.conditionCount, 2);
}

}  // namespace
