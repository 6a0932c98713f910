// The application object's layout arithmetic: scale from the screen ratio, the map area's
// place, displays centred in it, and the text displays placed below it.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "framework/cell_buffer_set.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game_ui.h"
#include "platform/headless.h"
#include "support/console_fixture.h"

namespace {

// The console test's main window is 1024 x 600.
class GameUILayoutTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    plat::SetHeadlessScreenSize(1024, 768);
  }
  // Before the platform goes: the object's displays hold its fonts.
  void TearDown() override {
    owned.reset();
    ConsoleTest::TearDown();
  }
  void GiveFrames(int width, int height) {
    ui.ohFrameSet = std::make_unique<CBArraySet>();
    ASSERT_EQ(ui.ohFrameSet->Init(width, height, 4, 1, 0), 1);
  }
  std::unique_ptr<CGameUI> owned = std::make_unique<CGameUI>();
  CGameUI& ui = *owned;
};

TEST_F(GameUILayoutTest, RelativeWindowSizeTakesEachFractionThatIsSet) {
  ui.relWindowWidth = 0.5f;
  ui.ApplyRelWindowSize();
  EXPECT_EQ(ui.windowWidth, 512);
  EXPECT_EQ(ui.windowHeight, 650);
}

TEST_F(GameUILayoutTest, ScaleRatioPicksTheSmallerFittingScale) {
  struct Case {
    float rx, ry;
    int scale;
  };
  // Screen 1024 x 768, frames 32 x 32: a = 1024 rx / 32, b = 768 ry / 32.
  const Case cases[] = {
      {0.5f, 0.5f, 12},   // a 16, b 12: b
      {0.25f, 0.5f, 8},   // a 8 < b 12: a
      {0.01f, 0.01f, 3},  // a 0, b 0: unchanged
      {0.0f, 0.0f, 3},    // no ratio: unchanged
      {0.0f, 0.5f, 12},   // a 0: b
  };
  GiveFrames(32, 32);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rx << " " << c.ry);
    ui.scale = 3;
    ui.scaleRatioX = c.rx;
    ui.scaleRatioY = c.ry;
    EXPECT_EQ(ui.TileRationScale(), 1);
    EXPECT_EQ(ui.scale, c.scale);
  }
}

TEST_F(GameUILayoutTest, LayoutRoutinesNeedTheFrameSet) {
  EXPECT_EQ(ui.TileRationScale(), 0);
  EXPECT_EQ(ui.SetPosition(), 0);
  EXPECT_EQ(ui.TextAutoPosition(), 0);
  EXPECT_EQ(ui.GetDisplayPosition(nullptr, nullptr, 10, 10), 0);
  EXPECT_TRUE(ShowsLine("ERROR (TileRationScale): Frameset not created")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (TextAutoPosition): Frameset not created"));
  EXPECT_TRUE(ShowsLine("ERROR (GetDisplayPosition): MD size not set"));
}

TEST_F(GameUILayoutTest, MapAreaIsPlacedAndDisplaysCentredInIt) {
  GiveFrames(32, 32);
  ui.scale = 2;
  ui.relScreenPosX = 0.5f;
  ui.screenPosY = 7;
  ASSERT_EQ(ui.SetPosition(), 1);
  EXPECT_EQ(ui.mdWidth, 320);
  EXPECT_EQ(ui.mdHeight, 320);
  EXPECT_EQ(ui.screenPosX, 352);  // (1024 - 320) / 2
  EXPECT_EQ(ui.screenPosY, 7);    // no relative y

  struct Case {
    int w, h, x, y;
  };
  const Case cases[] = {
      {100, 50, 462, 142},
      {320, 320, 352, 7},
      {401, 400, 312, 0},  // wider than the area: left of it; above the window: 0
  };
  for (const Case& c : cases) {
    int x = -1, y = -1;
    EXPECT_EQ(ui.GetDisplayPosition(&x, &y, c.w, c.h), 1);
    EXPECT_EQ(x, c.x) << c.w;
    EXPECT_EQ(y, c.y) << c.h;
  }
}

TEST_F(GameUILayoutTest, TextDisplaysGoBelowTheMapAreaAndTheSidebarToTheRight) {
  GiveFrames(32, 24);
  ui.scale = 2;
  ui.screenPosY = 7;
  ASSERT_EQ(ui.CreateSidebar(), 1);
  ASSERT_EQ(ui.TextAutoPosition(), 1);
  EXPECT_EQ(ui.textY, 7 + (5 * 24 + 1) * 2);
  EXPECT_EQ(ui.tdPosY, ui.textY);
  ASSERT_EQ(ui.TDSBAutoPosition(), 1);
  int cw = 0, ch = 0;
  ui.GetSidebar()->GetCellSize(&cw, &ch);
  EXPECT_EQ(ui.sidebarX, 1024 - 10 * cw);
  EXPECT_EQ(ui.GetSidebar()->GetOriginX(), ui.sidebarX);
  EXPECT_EQ(ui.GetSidebar()->GetOriginY(), ui.textY);

  ui.tdAutoPosition = 0;
  ui.tdPosY = 450;
  ui.screenPosY = 0;
  ui.TextAutoPosition();
  EXPECT_EQ(ui.tdPosY, 450) << "placed by hand";
}

// Settings a test (or a later script) may set beyond what main.cfg accepts: no product
// wraps, every position stays within the window's reach, and no oversized area is placed.
TEST_F(GameUILayoutTest, HugeSettingsNeverWrapAPosition) {
  GiveFrames(32, 32);
  ui.screenWidth = ui.screenHeight = CGameUI::kMaxWindowPixels;
  EXPECT_EQ(ui.SetPosition(), 0);
  EXPECT_TRUE(ShowsText("ERROR (SetPosition): Map area of 16384 x 16384 tiles at scale 1 is larger than\n"
                        "16384 x 16384 pixels"))
      << AllText();
  ui.scale = ui.screenWidth = INT32_MAX;
  EXPECT_EQ(ui.SetPosition(), 0);

  ui.screenPosY = INT32_MAX;
  ui.screenHeight = INT32_MAX;
  ASSERT_EQ(ui.TextAutoPosition(), 1);
  EXPECT_EQ(ui.textY, CGameUI::kMaxWindowPixels);

  ui.scale = 3;
  ui.scaleRatioX = ui.scaleRatioY = std::numeric_limits<float>::infinity();
  ASSERT_EQ(ui.TileRationScale(), 1);
  EXPECT_EQ(ui.scale, CGameUI::kMaxWindowPixels);

  ui.relWindowWidth = 1e30f;
  ui.ApplyRelWindowSize();
  EXPECT_EQ(ui.windowWidth, CGameUI::kMaxWindowPixels);

  ui.mdWidth = ui.mdHeight = 320;
  ui.screenPosX = ui.screenPosY = INT32_MAX;
  int x = -1, y = -1;
  ASSERT_EQ(ui.GetDisplayPosition(&x, &y, 10, 10), 1);
  EXPECT_EQ(x, CGameUI::kMaxWindowPixels);
  EXPECT_EQ(ui.GetDisplayPosition(&x, &y, INT64_MAX, 10), 0);
  EXPECT_TRUE(ShowsText("ERROR (GetDisplayPosition): Display of 9223372036854775807 x 10 pixels is\nlarger"))
      << AllText();
  EXPECT_EQ(ui.GetDisplayPosition(&x, &y, INT64_MIN, 10), 0);
}

}  // namespace
