// The missile on the demo's overhead view: which cells it marks, in which order, for how long.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "display/map_display.h"
#include "framework/cell_buffer_set.h"
#include "framework/message_handler.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "platform/messages.h"
#include "support/demo_game_fixture.h"

namespace {

constexpr std::uintptr_t kProbeTimer = 77;

// Looks at the view on a timer of its own, half way through each of the missile's pauses.
class Probe : public CMessageHandler {
 public:
  std::function<void()> onTick;
  int HandleMessage(plat::WindowHandle, std::uint32_t message, plat::WParam wParam, plat::LParam,
                    plat::LResult* result) override {
    if (message != plat::kMsgTimer || wParam != kProbeTimer) return 0;
    onTick();
    *result = 0;
    return 1;
  }
};

using Cell = std::pair<int, int>;

class MissileTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    display->SetWindow(window, 0, 400);
    ASSERT_NE(StartDemo(), nullptr);
    view = ui->ohDisplay.get();
    view->GetViewSize(&viewW, &viewH);
  }
  void PlaceParty(int x, int y) {
    game->world.partyX = x;
    game->world.partyY = y;
    ASSERT_EQ(game->DisplayMove(x, y), 1);
    ASSERT_EQ(game->RedrawAll(), 1);
  }
  // The cells marked while the missile flies, one look per 100 ms, and the time it took.
  std::vector<Cell> Fly(int x1, int y1, int x2, int y2, int style, std::uint64_t* elapsed) {
    std::vector<const std::uint8_t*> shown;
    for (int row = 0; row < viewH; ++row)
      for (int col = 0; col < viewW; ++col) shown.push_back(view->GetCellFrame(col, row));
    std::vector<Cell> seen;
    Probe probe;
    probe.onTick = [&] {
      for (int row = 0; row < viewH; ++row)
        for (int col = 0; col < viewW; ++col)
          if (view->GetCellFrame(col, row) != shown[row * viewW + col]) {
            seen.emplace_back(col, row);
            if (seen.size() == 1) firstMark = MiddlePixel(view->GetCellFrame(col, row));
          }
    };
    ASetMessageHandler(&probe);
    plat::SetTimer(AGetMainWindow(), kProbeTimer, 100);
    ASleep(50);
    const std::uint64_t start = plat::NowMs();
    EXPECT_EQ(game->AnimateMissile(x1, y1, x2, y2, style), 1);
    *elapsed = plat::NowMs() - start;
    plat::KillTimer(AGetMainWindow(), kProbeTimer);
    ASetMessageHandler(nullptr);
    for (int row = 0; row < viewH; ++row)
      for (int col = 0; col < viewW; ++col)
        EXPECT_EQ(view->GetCellFrame(col, row), shown[row * viewW + col]) << "a mark stayed at " << col << " " << row;
    return seen;
  }

  std::uint32_t MiddlePixel(const std::uint8_t* frame) const {
    int w = 0, h = 0, cellSize = 0;
    view->GetFrameSet()->GetSize(&w, &h, &cellSize);
    return reinterpret_cast<const std::uint32_t*>(frame)[(h - 1 - h / 2) * w + w / 2] & 0xFFFFFFu;
  }

  CMDisplay* view = nullptr;
  int viewW = 0, viewH = 0;
  std::uint32_t firstMark = 0;  // the middle pixel of the first mark seen
};

TEST_F(MissileTest, MarksEachCellInViewInTurnForATenthOfASecond) {
  // The party at (20, 30) is shown in view cell (5, 5).
  struct Case {
    const char* what;
    int x2, y2;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {"a short line, from the party's cell on", 23, 32, {{5, 5}, {6, 6}, {7, 6}, {8, 7}}},
      {"only the cells in view", 28, 30, {{5, 5}, {6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}},
  };
  for (const Case& c : cases) {
    std::uint64_t elapsed = 0;
    EXPECT_EQ(Fly(20, 30, c.x2, c.y2, 0, &elapsed), c.cells) << c.what;
    EXPECT_EQ(elapsed, 100 * c.cells.size()) << c.what;
  }
  EXPECT_EQ(firstMark, 0xFFFFFFu) << "style 0 flies as 3: a white cross in the middle of the cell";
}

TEST_F(MissileTest, EndsAtAnEdgeThatDoesNotWrap) {
  ASSERT_EQ(game->GotoMap(2), 1);  // Harrowmere, 24 rows; the party at (15, 20)
  std::uint64_t elapsed = 0;
  EXPECT_EQ(Fly(15, 20, 15, 27, 4, &elapsed), (std::vector<Cell>{{5, 5}, {5, 6}, {5, 7}, {5, 8}}));
  EXPECT_EQ(elapsed, 400u);
}

TEST_F(MissileTest, CrossesTheOverworldsEdgeFromItsLastHalfCell) {
  PlaceParty(63, 29);
  std::uint64_t elapsed = 0;
  // Half way the line stands at x 63.5: the cell is x 0 across the edge.
  EXPECT_EQ(Fly(63, 28, 0, 30, 3, &elapsed), (std::vector<Cell>{{5, 4}, {6, 5}, {6, 6}}));
  EXPECT_EQ(elapsed, 300u);
}

TEST_F(MissileTest, NothingFliesToItsOwnCellOrInFirstPerson) {
  std::uint64_t elapsed = 0;
  EXPECT_TRUE(Fly(20, 30, 20, 30, 3, &elapsed).empty());
  EXPECT_EQ(elapsed, 0u);
  game->displays.displayType = kDisplayFirstPerson;
  EXPECT_TRUE(Fly(20, 30, 23, 30, 3, &elapsed).empty());
  EXPECT_EQ(elapsed, 0u);
  game->displays.displayType = kDisplayOverhead;
}

}  // namespace
