// Fixture of the tests that mark the overhead display's cells: a 3 x 3 view of 8 x 8 frames on a
// headless main window of 64 x 64 pixels.
#pragma once
#include <cstdlib>
#include <vector>

#include "data/map.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace small_view {

constexpr int kFrame = 8;
constexpr std::uint32_t kGrey50 = 0x323232, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00,
                        kBlue = 0x0000FF, kBlack = 0;
constexpr std::uint16_t kPlain = 1, kWhiteTile = 2, kAnimated = 3, kShape = 4, kLayerFrame = 5, kShapeFrame = 6;

// Frames: 1 grey, 2 white, 3 and 4 (the animated tile) dark blue and dark green, 5 a layer
// whose left half is red and right half green, 6 a grey square (columns and rows 2 to 5) on
// black, the shape tile's. A 3 x 3 map with an empty cell at (0, 0).
class SmallViewTest : public HeadlessTest {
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
    AddFrame(kShapeFrame, [](int x, int y) { return x >= 2 && x <= 5 && y >= 2 && y <= 5 ? kGrey50 : kBlack; });
    ASSERT_EQ(tiles.Init(8, 0, 0), 1);
    AddTile(kPlain, {1});
    AddTile(kWhiteTile, {2});
    AddTile(kAnimated, {3, 4});
    AddTile(kShape, {kShapeFrame});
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
  // The same as the window shows it.
  std::uint32_t OnScreen(int col, int cellRow, int x, int topRow) {
    int w = 0, h = 0;
    const std::uint32_t* surface = plat::GetSurface(AGetMainWindow(), &w, &h);
    return surface[(cellRow * kFrame + topRow) * w + col * kFrame + x] & 0xFFFFFFu;
  }
  const std::uint8_t* Frame(int id) { return static_cast<const std::uint8_t*>(frames.FindById(static_cast<std::int16_t>(id))); }

  CBArraySet frames;
  CTileSet tiles;
  CMap map;
  CMDisplay display;
};

}  // namespace small_view
