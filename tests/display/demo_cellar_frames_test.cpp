// The demo's Deep Cellar in the first-person view: both sets load without a word, and every
// frame drawn at depths 0 to 3, placed as the first-person display places them, matches the
// golden sheet (KELVO_UPDATE_GOLDEN=1 renews it).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "display/vframe_renderer.h"
#include "display/vframe_set.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "framework/cell_array.h"
#include "support/console_fixture.h"
#include "support/golden_image.h"

namespace {

constexpr int kViewW = 256, kViewH = 128;
constexpr int kDepths = 4;

struct FPSetsFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

class DemoCellarFramesTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::create_directory_symlink(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1");
    CVTileSet* tileSet = nullptr;
    CVFrameSet* frameSet = nullptr;
    ASSERT_EQ(LoadCreateFPSets(&tileSet, &frameSet, 1), 1);
    tiles.reset(tileSet);
    frames.reset(frameSet);
  }
  std::unique_ptr<CVTileSet, FPSetsFree> tiles;
  std::unique_ptr<CVFrameSet, FPSetsFree> frames;
};

// The frame drawn into a black view at depth d, placed as the first-person display places it
// with the default settings (ROFFSET 0 0, SIDE 64 32).
int DrawAtDepth(CVFRenderer* renderer, std::uint16_t id, int depth) {
  const VMDepthPlace at = VMPlaceAtDepth(0, 0, 64, 32, depth);
  return renderer->DrawFrameByID(id, at.x, at.y, at.scale, at.scale);
}

TEST_F(DemoCellarFramesTest, LoadsSilentlyAndEveryFrameMatchesTheGoldenSheetAtDepthsZeroToThree) {
  EXPECT_EQ(AllText(), "");
  std::vector<std::uint16_t> ids;
  for (int slot = 0; slot < frames->capacity; ++slot)
    if (frames->GetAt(slot)) ids.push_back(static_cast<std::uint16_t>(frames->GetIDAt(slot)));
  std::sort(ids.begin(), ids.end());
  ASSERT_EQ(ids.size(), 26u);

  TestImage sheet{kViewW * kDepths, kViewH * static_cast<int>(ids.size()), {}};
  sheet.pixels.resize(static_cast<std::size_t>(sheet.width) * sheet.height);
  CBArray view;
  ASSERT_EQ(view.Create(kViewW, kViewH, 4), 1);
  CVFRenderer renderer;
  ASSERT_EQ(renderer.SetTarget(&view), 1);
  renderer.SetFrameSet(frames.get());
  for (std::size_t row = 0; row < ids.size(); ++row) {
    for (int depth = 0; depth < kDepths; ++depth) {
      view.Fill(0);
      EXPECT_EQ(DrawAtDepth(&renderer, ids[row], depth), 1) << "frame " << ids[row] << " at depth " << depth;
      const TestImage drawn = ImageOfArray(view);
      for (int y = 0; y < kViewH; ++y)
        std::copy_n(&drawn.pixels[static_cast<std::size_t>(y) * kViewW], kViewW,
                    &sheet.pixels[(row * kViewH + y) * sheet.width + depth * kViewW]);
    }
  }
  EXPECT_EQ(AllText(), "");

  const std::string golden = FixturePath("golden/demo_cellar_frames.png");
  if (const char* update = std::getenv("KELVO_UPDATE_GOLDEN"); update && *update == '1') {
    ASSERT_TRUE(SavePngImage(sheet, golden));
  }
  const TestImage expected = LoadPngImage(golden);
  ASSERT_FALSE(expected.pixels.empty()) << golden;
  EXPECT_TRUE(ImagesMatch(expected, sheet, "sheet"));
}

// The tiles name only frames the set has, and the cellar maps' and objects' tiles are there.
TEST_F(DemoCellarFramesTest, EveryTileFrameIsInTheFrameSet) {
  for (std::uint16_t id : {19, 22, 18, 26, 30, 31, 40, 87, 92}) EXPECT_NE(tiles->GetByID(id), nullptr) << id;
  for (int slot = 0; slot < tiles->capacity; ++slot) {
    const CVTile* tile = tiles->GetAt(slot);
    if (!tile) continue;
    for (int row = 0; row < tile->rows; ++row)
      for (int col = 0; col < tile->framesPerRow; ++col) {
        const std::uint16_t frame = tile->GetFrame(row, col);
        if (frame) {
          EXPECT_NE(frames->GetByID(frame), nullptr) << tile->GetName() << " row " << row;
        }
      }
  }
}

}  // namespace
