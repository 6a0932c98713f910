#include "display/tile_overlay.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "data/map.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "support/headless_fixture.h"

namespace {

constexpr int kFrame = 8;
constexpr std::uint32_t kGrey50 = 0x323232, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00,
                        kBlue = 0x0000FF, kBlack = 0;
constexpr std::uint16_t kPlain = 1, kWhiteTile = 2, kAnimated = 3, kLayerFrame = 5;

// Frames: 1 grey, 2 white, 3 and 4 (the animated tile) dark blue and dark green, 5 a layer
// whose left half is red and right half green. A 3 x 3 map with an empty cell at (0, 0).
class TileOverlayTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    ASSERT_EQ(ACreateMainWindow(0, 0, 64, 64), 1);
    ASSERT_EQ(frames.Init(kFrame, kFrame, 4, 8, 0), 1);
    AddFrame(1, [](int, int) { return kGrey50; });
    AddFrame(2, [](int, int) { return kWhite; });
    AddFrame(3, [](int, int) { return 0x000040u; });
    AddFrame(4, [](int, int) { return 0x004000u; });
    AddFrame(kLayerFrame, [](int x, int) { return x < kFrame / 2 ? kRed : kGreen; });
    ASSERT_EQ(tiles.Init(8, 0, 0), 1);
    AddTile(kPlain, {1});
    AddTile(kWhiteTile, {2});
    AddTile(kAnimated, {3, 4});
    map.cells = new CBArray;
    ASSERT_EQ(map.cells->Create(3, 3, 2), 1);
    const std::uint16_t cells[9] = {0, kPlain, kPlain, kPlain, kPlain, kWhiteTile, kAnimated, kPlain, kPlain};
    ASSERT_EQ(map.cells->SetData(cells), 1);
    map.startX = map.startY = 1;
    ASSERT_EQ(display.SetScreen(0, 0, 3, 3, 1), 1);
    ASSERT_EQ(display.SetSets(&tiles, &frames), 1);
    ASSERT_EQ(display.SetMap(&map), 1);
    ASSERT_TRUE(display.CreateSTMap() && display.CreateSFMap() && display.Display());
  }
  void TearDown() override {
    ResetShellState();
    HeadlessTest::TearDown();
  }
  template <typename F>
  void AddFrame(int id, F colour) {
    auto* pixels = static_cast<std::uint32_t*>(std::malloc(kFrame * kFrame * 4));
    for (int row = 0; row < kFrame; ++row)
      for (int x = 0; x < kFrame; ++x) pixels[row * kFrame + x] = colour(x, kFrame - 1 - row);
    ASSERT_EQ(frames.Append(static_cast<std::int16_t>(id), pixels), 1);
  }
  void AddTile(std::uint16_t id, std::vector<std::uint16_t> frameIds) {
    auto* tile = new CTile;
    tile->InitFrames(static_cast<int>(frameIds.size()));
    for (size_t i = 0; i < frameIds.size(); ++i) tile->SetFrame(static_cast<int>(i), frameIds[i]);
    ASSERT_EQ(tiles.Append(id, tile), 1);
  }
  // Colour (0xRRGGBB) of pixel (x, row counted from the top) of the frame view cell (col, row) shows.
  std::uint32_t Shown(int col, int cellRow, int x, int topRow) {
    const auto* frame = reinterpret_cast<const std::uint32_t*>(display.GetCellFrame(col, cellRow));
    return frame ? frame[(kFrame - 1 - topRow) * kFrame + x] & 0xFFFFFFu : 0xDEADu;
  }
  const std::uint8_t* Frame(int id) { return static_cast<const std::uint8_t*>(frames.FindById(static_cast<std::int16_t>(id))); }

  CBArraySet frames;
  CTileSet tiles;
  CMap map;
  CMDisplay display;
};

TEST_F(TileOverlayTest, EachStyleMarksTheCellsFrame) {
  struct Case {
    int style;
    std::uint32_t border, diagonal, arm, centre;  // kGrey50 where that part is left as it was
  };
  // The diagonals cross the frame's middle, where the cross has its centre.
  const Case cases[] = {
      {1, kWhite, kGrey50, kGrey50, kGrey50},    {2, kWhite, kWhite, kGrey50, kWhite},
      {3, kGrey50, kGrey50, kWhite, kWhite},     {4, kGrey50, kGrey50, kRed, kRed},
      {5, kGrey50, kGrey50, kGreen, kGreen},     {6, kGrey50, kGrey50, kBlue, kBlue},
      {8, kGrey50, kGrey50, 0x7F7F7F, 0x7F7F7F}, {9, kGrey50, kGrey50, 0x3F3F3F, 0x3F3F3F},
      {10, kGrey50, kGrey50, 0x010101, 0x010101}, {11, kGrey50, kGrey50, kBlack, kBlack},
      {0, kGrey50, kGrey50, kGrey50, kGrey50},   {12, kGrey50, kGrey50, kGrey50, kGrey50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    CTileOverlay overlay;
    ASSERT_EQ(overlay.Attach(&display), 1);
    ASSERT_EQ(overlay.Draw(1, 0, c.style, nullptr), 1);
    EXPECT_EQ(Shown(1, 0, 0, 3), c.border);
    EXPECT_EQ(Shown(1, 0, 7, 7), c.border);
    EXPECT_EQ(Shown(1, 0, 2, 2), c.diagonal);
    EXPECT_EQ(Shown(1, 0, 5, 2), c.diagonal);
    EXPECT_EQ(Shown(1, 0, 5, 4), c.arm);
    EXPECT_EQ(Shown(1, 0, 4, 5), c.arm);
    EXPECT_EQ(Shown(1, 0, 4, 4), c.centre);
    EXPECT_EQ(Shown(1, 0, 2, 4), kGrey50);  // beside the cross
    EXPECT_EQ(Shown(1, 1, 0, 3), kGrey50);  // the cell below is not marked
    EXPECT_EQ(overlay.Release(), 1);
    EXPECT_EQ(display.GetCellFrame(1, 0), Frame(1));
  }
}

TEST_F(TileOverlayTest, ParamsColourAndContrast) {
  struct Case {
    int col;
    CTileOverlayParams params;
    std::uint32_t border;
  };
  CTileOverlayParams red;
  red.R = 255;
  CTileOverlayParams whiteContrast;
  whiteContrast.R = whiteContrast.G = whiteContrast.B = 255;
  whiteContrast.contrast = 1;
  const Case cases[] = {
      {1, red, kRed},                // a grey tile, a red border
      {2, whiteContrast, 0x7F7F7F},  // white border on a white tile turns grey
      {1, whiteContrast, kWhite},    // not on a grey one
  };
  for (const Case& c : cases) {
    CTileOverlay overlay;
    ASSERT_EQ(overlay.Attach(&display), 1);
    ASSERT_EQ(overlay.Draw(c.col, 1, kOverlayBorder, &c.params), 1);
    EXPECT_EQ(Shown(c.col, 1, 0, 0), c.border) << c.col;
  }
}

TEST_F(TileOverlayTest, StyleSevenLaysAFrameOverTheTileLeavingItsColourOut) {
  CTileOverlayParams params;
  params.frameId = kLayerFrame;
  params.R = 255;  // red is transparent: the left half keeps the tile
  CTileOverlay overlay;
  ASSERT_EQ(overlay.Attach(&display), 1);
  ASSERT_EQ(overlay.Draw(1, 0, kOverlayFrame, &params), 1);
  EXPECT_EQ(Shown(1, 0, 1, 4), kGrey50);
  EXPECT_EQ(Shown(1, 0, 6, 4), kGreen);
  params.frameId = 99;  // missing: the blank frame, all black, and black is now the key
  params.R = 0;
  ASSERT_EQ(overlay.Draw(1, 0, kOverlayFrame, &params), 1);
  EXPECT_EQ(Shown(1, 0, 6, 4), kGrey50);
}

TEST_F(TileOverlayTest, MarksEveryFrameOfAnAnimatedTileAndSurviveTicksUntilReleased) {
  CTileOverlay overlay;
  ASSERT_EQ(overlay.Attach(&display), 1);
  ASSERT_EQ(overlay.Draw(0, 2, kOverlayBorder, nullptr), 1);
  EXPECT_EQ(Shown(0, 2, 0, 0), kWhite);
  EXPECT_EQ(Shown(0, 2, 3, 3), 0x000040u);
  ASSERT_EQ(display.AnimateTick(0), 1);
  EXPECT_EQ(Shown(0, 2, 0, 0), kWhite);
  EXPECT_EQ(Shown(0, 2, 3, 3), 0x004000u);  // the tile's second frame, marked too
  EXPECT_EQ(display.GetCellTile(0, 2), tiles.Get(kAnimated));  // what blocks sight is unchanged
  ASSERT_EQ(overlay.Release(), 1);
  EXPECT_EQ(display.GetCellFrame(0, 2), Frame(4));
  ASSERT_EQ(display.AnimateTick(0), 1);
  EXPECT_EQ(display.GetCellFrame(0, 2), Frame(3));
}

TEST_F(TileOverlayTest, AnEmptyCellShowsTheMarkedBlankFrameAndKeepsNoTile) {
  {
    CTileOverlay overlay;
    ASSERT_EQ(overlay.Attach(&display), 1);
    ASSERT_EQ(overlay.Draw(0, 0, kOverlayCross, nullptr), 1);
    EXPECT_EQ(Shown(0, 0, 4, 4), kWhite);
    EXPECT_EQ(Shown(0, 0, 0, 0), kBlack);
    EXPECT_EQ(display.GetCellTile(0, 0), nullptr);
  }  // released as it goes
  std::uint8_t* blank = nullptr;
  display.GetBlankFrame()->GetDataOut(&blank);
  EXPECT_EQ(display.GetCellFrame(0, 0), blank);
}

TEST_F(TileOverlayTest, SingleFrameShowsTheSameMarkedFramesAtAnotherCell) {
  CTileOverlayParams params;
  params.singleFrame = 1;
  params.R = params.G = params.B = 255;
  CTileOverlay overlay;
  ASSERT_EQ(overlay.Attach(&display), 1);
  ASSERT_EQ(overlay.Draw(1, 0, kOverlayBorder, &params), 1);
  const std::uint8_t* marked = display.GetCellFrame(1, 0);
  ASSERT_EQ(overlay.Draw(2, 0, kOverlayBorder, &params), 1);
  EXPECT_EQ(display.GetCellFrame(2, 0), marked);
  EXPECT_EQ(display.GetCellFrame(1, 0), Frame(1));  // the mark moved
}

TEST_F(TileOverlayTest, RefusesWithoutADisplayAndOutsideTheView) {
  CTileOverlay overlay;
  EXPECT_EQ(overlay.Draw(1, 1, kOverlayBorder, nullptr), 0);
  EXPECT_EQ(overlay.Attach(nullptr), 0);
  EXPECT_EQ(overlay.Release(), 1);
  ASSERT_EQ(overlay.Attach(&display), 1);
  EXPECT_EQ(overlay.Draw(3, 1, kOverlayBorder, nullptr), 0);
  EXPECT_EQ(overlay.Draw(1, -1, kOverlayBorder, nullptr), 0);
  EXPECT_EQ(display.GetCellFrame(1, 1), Frame(1));
}

}  // namespace
