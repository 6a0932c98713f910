// TILESET.dat: the frame-set and tile-set parts on a small fixture, frame files that cannot be
// taken, and the demo data set's two sets.
#include "display/tile_set_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "data/map.h"
#include "data/map_set_loader.h"
#include "display/frame_set_loader.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

namespace fs = std::filesystem;

// Every byte of the image is set to fill. A failed ASSERT returns from this helper alone, so the
// calling test goes on with the failure recorded.
void WriteFrame(const std::string& path, int w, int h, int cellSize, std::uint8_t fill) {
  CBArray image;
  ASSERT_TRUE(image.Create(w, h, cellSize));
  image.Fill(fill);
  ASSERT_TRUE(image.Save(path.c_str()));
}

// Each test starts with a directory T holding TILESET.dat and a good file for every frame it
// lists. Sets loaded into the two pointers belong to the fixture.
class TileSetLoaderTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    fs::create_directories("T");
    fs::copy_file(FixturePath("tiles/TILESET.dat"), "T/TILESET.dat");
    // The frame's ID is also its fill byte, so the first byte of a loaded frame tells which file
    // it came from.
    for (int id : {10, 11, 12, 20}) WriteFrame("T/" + std::to_string(id) + ".til", 2, 2, 4, static_cast<std::uint8_t>(id));
  }
  void TearDown() override {
    // Tests whose load failed leave these null, and deleting null does nothing.
    delete tiles;
    delete frames;
    ConsoleTest::TearDown();
  }
  CTileSet* tiles = nullptr;
  CBArraySet* frames = nullptr;
};

TEST_F(TileSetLoaderTest, ReadsFramesAndTilesOfTheFixture) {
  ASSERT_EQ(LoadCreateFSAndTS(&tiles, &frames, "T", nullptr), 1);
  EXPECT_EQ(AllText(), "");
  for (int id : {10, 11, 12, 20}) {
    auto* pixels = static_cast<std::uint8_t*>(frames->FindById(static_cast<std::int16_t>(id)));
    ASSERT_NE(pixels, nullptr) << id;
    EXPECT_EQ(pixels[0], id);
  }
  EXPECT_EQ(frames->FindById(21), nullptr);  // after END

  EXPECT_EQ(tiles->GetCapacity(), 10);
  const CTile* only = tiles->Get(30);
  ASSERT_NE(only, nullptr);
  ASSERT_EQ(only->frameCount, 1);
  // Frame 30 is not among the frames loaded above, yet the load succeeds: the frame IDs of a tile
  // are not checked against the frame set.
  EXPECT_EQ(only->frames[0], 30);
  EXPECT_EQ(only->view, 1);
  EXPECT_EQ(only->terrain, 0);
  // A tile can have a null name; tile 32 below has an empty string instead.
  EXPECT_EQ(only->name, nullptr);

  const CTile* wall = tiles->Get(31);
  ASSERT_NE(wall, nullptr);
  ASSERT_EQ(wall->frameCount, 2);
  EXPECT_EQ(wall->frames[0], 5);
  EXPECT_EQ(wall->frames[1], 6);
  EXPECT_EQ(wall->view, 2);
  EXPECT_EQ(wall->terrain, 5);
  EXPECT_EQ(wall->group, 9);
  EXPECT_STREQ(wall->name, "Wall of stone");

  const CTile* numbers = tiles->Get(32);
  ASSERT_NE(numbers, nullptr);
  ASSERT_EQ(numbers->frameCount, 2);
  EXPECT_EQ(numbers->frames[0], 0);
  EXPECT_EQ(numbers->frames[1], 5);
  EXPECT_EQ(numbers->view, 7);
  EXPECT_EQ(numbers->terrain, 33);
  EXPECT_STREQ(numbers->name, "");

  const CTile* early = tiles->Get(40);  // its line stands above "TS:"
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->view, 3);
  EXPECT_EQ(early->terrain, 6);
  EXPECT_EQ(early->group, 3);
  EXPECT_STREQ(early->name, "Read before the head");

  EXPECT_EQ(tiles->Get(99), only);  // the default tile
  int index = -1;
  // Five tiles fill ten slots, and the empty ones must not answer to ID 0.
  EXPECT_EQ(tiles->FindIndex(0, &index), 0);
}

// Both loaders read the same file, and each must pass over the other's lines without a message.
TEST_F(TileSetLoaderTest, EachPartAlone) {
  ASSERT_EQ(LoadCreateFS(&frames, "T", nullptr), 1);
  ASSERT_EQ(LoadCreateTS(&tiles, "T", nullptr), 1);
  EXPECT_NE(frames->FindById(11), nullptr);
  EXPECT_NE(tiles->Get(33), nullptr);
  EXPECT_EQ(AllText(), "");
}

struct BadFrame {
  int width, height, cellSize;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in BadFrame's namespace; a
// failing size then shows as 3x2x4 and not as raw bytes.
void PrintTo(const BadFrame& frame, std::ostream* out) {
  *out << frame.width << "x" << frame.height << "x" << frame.cellSize;
}

class BadFrameTest : public TileSetLoaderTest, public ::testing::WithParamInterface<BadFrame> {};

TEST_P(BadFrameTest, FailsTheWholeLoad) {
  // Replaces the good file from SetUp. Frame 10 comes earlier in the list, so the null pointers
  // below show that a half-built set is not handed out.
  WriteFrame("T/11.til", GetParam().width, GetParam().height, GetParam().cellSize, 1);
  EXPECT_EQ(LoadCreateFSAndTS(&tiles, &frames, "T", nullptr), 0);
  EXPECT_EQ(tiles, nullptr);
  EXPECT_EQ(frames, nullptr);
  EXPECT_TRUE(ShowsText("ERROR (LoadFrameByID): Could not load T/11.til (")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateFSAndTS): Could not load T/TILESET.dat, line 3"));
}

// The first three sizes each change one value of the good 2 x 2 x 4. The last has the same 1 * 4 *
// 4 = 16 bytes, so a check of the byte count alone would let it through.
INSTANTIATE_TEST_SUITE_P(Sizes, BadFrameTest,
                         ::testing::Values(BadFrame{3, 2, 4}, BadFrame{2, 3, 4}, BadFrame{2, 2, 2},
                                           BadFrame{1, 4, 4}));

TEST_F(TileSetLoaderTest, MissingFrameFileOrHeadFailsTheLoad) {
  fs::remove("T/12.til");
  EXPECT_EQ(LoadCreateFS(&frames, "T", nullptr), 0);
  EXPECT_TRUE(ShowsText("ERROR (LoadFrameByID): Could not load T/12.til (CBArray::Load:")) << AllText();
  EXPECT_EQ(frames, nullptr);

  WriteTextFile("U/TILESET.dat", "F: 1\nT: 5\n");
  EXPECT_EQ(LoadCreateFS(&frames, "U", nullptr), 0);
  EXPECT_EQ(LoadCreateTS(&tiles, "U", nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateFS): Missing or incomplete FS: line"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateFS): Could not load U/TILESET.dat"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateTS): Missing or incomplete TS: line"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateTS): Could not load U/TILESET.dat"));
  EXPECT_EQ(tiles, nullptr);
  // A missing file is the caller's to report.
  display->Clear();
  EXPECT_EQ(LoadCreateTS(&tiles, "nowhere", nullptr), 0);
  EXPECT_EQ(AllText(), "");
}

TEST_F(TileSetLoaderTest, DebugOutputNamesTheFileAndTheIds) {
  ToggleDebugOutput();
  // The prefix goes straight before the file name. With debug output on, a missing file gets a
  // warning; the quiet load in the test above prints nothing.
  EXPECT_EQ(LoadCreateFSAndTS(&tiles, &frames, "nowhere", "VM"), 0);
  ASSERT_EQ(LoadCreateFSAndTS(&tiles, &frames, "T", nullptr), 1);
  ResetDebugOutput();
  EXPECT_TRUE(ShowsLine("WARNING: Could not open file: nowhere/VMTILESET.dat")) << AllText();
  EXPECT_TRUE(ShowsLine("DBG: Loading frameset: T/TILESET.dat"));
  EXPECT_TRUE(ShowsLine("DBG: Creating frames: 10 11 12 20"));
  // IDs appear in file order, so tile 40, whose line stands above the head, comes first.
  EXPECT_TRUE(ShowsLine("DBG: Creating tiles: 40 30 31 32 33"));
}

// Both demo sets load quietly, every frame their tiles name is there, and every cell of the
// demo maps is a tile of the set.
TEST_F(TileSetLoaderTest, DemoSetsCoverTheDemoMaps) {
  fs::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1");
  // The cast gives both list items the type const char*; a bare nullptr beside a string would
  // leave no single type to deduce.
  for (const char* prefix : {static_cast<const char*>(nullptr), "VM"}) {
    CTileSet* set = nullptr;
    CBArraySet* images = nullptr;
    ASSERT_EQ(LoadCreateFSAndTSByDataID(&set, &images, 1, prefix), 1);
    std::unique_ptr<CTileSet> tileSet(set);
    std::unique_ptr<CBArraySet> frameSet(images);
    int w = 0;
    frameSet->GetSize(&w, nullptr, nullptr);
    EXPECT_EQ(w, prefix ? 8 : 32);
    for (int i = 0; i < tileSet->GetCapacity(); ++i) {
      const CTile* tile = tileSet->GetAt(i);
      for (int f = 0; tile && f < tile->frameCount; ++f)
        EXPECT_NE(frameSet->FindById(static_cast<std::int16_t>(tile->frames[f])), nullptr) << tile->name;
    }
    for (std::uint16_t mapId : {1, 2}) {
      CMap* loaded = nullptr;
      ASSERT_EQ(LoadMapByID(&loaded, 1, mapId), 1);
      std::unique_ptr<CMap> map(loaded);
      int mw = 0, mh = 0;
      map->cells->GetSize(&mw, &mh, nullptr);
      for (int y = 0; y < mh; ++y) {
        for (int x = 0; x < mw; ++x) {
          std::uint16_t id = 0;
          map->cells->GetCell(&id, x, y);
          int index = -1;
          // FindIndex and not Get: Get may answer an unknown ID with the default tile, which would
          // hide a cell the set does not cover.
          ASSERT_EQ(tileSet->FindIndex(id, &index), 1) << "map " << mapId << " cell " << x << "," << y;
        }
      }
    }
  }
  EXPECT_EQ(AllText(), "");
}

}  // namespace
