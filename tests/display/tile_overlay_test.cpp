#include "display/tile_overlay.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "display/small_view_fixture.h"

namespace {

using namespace small_view;

class TileOverlayTest : public SmallViewTest {};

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

// The whole view at once: each cell's tile with the layer over it, the empty cell's blank frame
// too unless it is skipped; every frame of an animated tile marked; all given back on release.
TEST_F(TileOverlayTest, DrawViewLaysTheFrameOverEveryCell) {
  CTileOverlayParams params;
  params.frameId = kLayerFrame;
  params.R = 255;  // its red half transparent
  for (int skip : {0, 1}) {
    SCOPED_TRACE(skip);
    params.skipEmpty = static_cast<std::uint8_t>(skip);
    CTileOverlay overlay;
    ASSERT_EQ(overlay.Attach(&display), 1);
    ASSERT_EQ(overlay.DrawView(kOverlayFrame, 0, &params), 1);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        if (col == 0 && row == 0) {
          EXPECT_EQ(Shown(0, 0, 6, 4), skip ? kBlack : kGreen);
          continue;
        }
        EXPECT_EQ(Shown(col, row, 6, 4), kGreen) << col << ", " << row;
        EXPECT_NE(Shown(col, row, 1, 4), kRed) << col << ", " << row;
      }
    EXPECT_EQ(Shown(2, 1, 1, 4), kWhite);
    EXPECT_EQ(OnScreen(1, 1, 6, 4), kGreen);
    ASSERT_EQ(display.AnimateTick(0), 1);
    EXPECT_EQ(Shown(0, 2, 6, 4), kGreen);  // the animated tile's other frame is marked too
    EXPECT_EQ(Shown(0, 2, 1, 4), display.GetAnimCounter() % 2 ? 0x004000u : 0x000040u);
    EXPECT_EQ(display.GetCellTile(0, 2), tiles.Get(kAnimated));
    ASSERT_EQ(overlay.Release(), 1);
    EXPECT_EQ(display.GetCellFrame(1, 1), Frame(1));
    EXPECT_EQ(OnScreen(1, 1, 6, 4), kGrey50);
  }
}

// Too few slots for every frame in view: the cells whose frames found none keep theirs.
TEST_F(TileOverlayTest, DrawViewIntoTooFewSlotsLeavesTheRestAlone) {
  CTileOverlayParams params;
  params.frameId = kLayerFrame;
  CTileOverlay overlay;
  ASSERT_EQ(overlay.Attach(&display), 1);
  ASSERT_EQ(overlay.DrawView(kOverlayFrame, 1, &params), 1);
  int marked = 0;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) marked += Shown(col, row, 6, 4) == kGreen;
  EXPECT_GE(marked, 1);
  EXPECT_LT(marked, 9);
}

}  // namespace
