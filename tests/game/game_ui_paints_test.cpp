// What the text displays paint while the demo is played through the application object: a
// step, a world turn's redraw and a paint of the window draw only the text that changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

class GameUIPaintsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetShellState();
    ResetConsole();
    ResetDebugOutput();
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories("save");
    // No random encounter takes the party off the road.
    std::string map = ReadTextFile("DATA1/map1.dat");
    map.erase(map.find("ENCTABLE: 1\n"), 12);
    WriteTextFile("DATA1/map1.dat", map);
    SeedRandomWith(1997);
    ui = std::make_unique<CGameUI>();
    ASSERT_EQ(ui->Start(), 1);
    Key(plat::kVk0 + 1);  // a new game with the default character
    AStopGameTimer();     // no animation between the steps
    ASSERT_NE(ui->GetGame(), nullptr);
    plat::GetSurface(AGetMainWindow(), nullptr, nullptr);
  }
  void TearDown() override {
    plat::SetTextOutObserver(nullptr);
    ui.reset();
    ResetShellState();
    ResetConsole();
    HeadlessTest::TearDown();
  }

  // Posted and served as the main loop serves them, paints included.
  void Key(int vk) {
    plat::PostMessage(AGetMainWindow(), plat::kMsgKeyDown, static_cast<plat::WParam>(vk), 0);
    plat::PostMessage(AGetMainWindow(), plat::kMsgKeyUp, static_cast<plat::WParam>(vk), 0);
    plat::Message msg;
    while (plat::PeekMessage(&msg)) {
      plat::TranslateMessage(msg);
      plat::DispatchMessage(msg);
    }
  }

  // The rows of a display that text was drawn into while the step ran and its drawing landed.
  struct Painted {
    std::set<int> console, sidebar;
  };
  Painted Paints(const std::function<void()>& step) {
    Painted painted;
    auto rowOf = [](const CTextDisplay* d, int x, int y) {
      int w = 0, h = 0;
      const_cast<CTextDisplay*>(d)->GetCellSize(&w, &h);
      const bool inside = x >= d->GetOriginX() && x < d->GetOriginX() + d->GetColumns() * w &&
                          y >= d->GetOriginY() && y < d->GetOriginY() + d->GetRows() * h;
      return inside ? (y - d->GetOriginY()) / h : -1;
    };
    plat::SetTextOutObserver([&](plat::WindowHandle, int x, int y, int) {
      if (int row = rowOf(ui->GetMainDisplay(), x, y); row >= 0) painted.console.insert(row);
      if (int row = rowOf(ui->GetSidebar(), x, y); row >= 0) painted.sidebar.insert(row);
    });
    step();
    plat::GetSurface(AGetMainWindow(), nullptr, nullptr);
    plat::SetTextOutObserver(nullptr);
    return painted;
  }

  std::unique_ptr<CGameUI> ui;
};

TEST_F(GameUIPaintsTest, OnlyTheTextThatChangedIsPainted) {
  CGame* game = ui->GetGame();
  const Painted repaint = Paints([&] {
    plat::SendMessage(AGetMainWindow(), plat::kMsgPaint, 0, 0);
    game->RedrawAll();
    game->DrawStatusPanel();
  });
  EXPECT_TRUE(repaint.console.empty()) << "a paint and a world turn's redraw with no new message";
  EXPECT_TRUE(repaint.sidebar.empty());

  const Painted east = Paints([&] { Key(plat::kVkRight); });
  EXPECT_TRUE(east.sidebar.empty()) << "a step changes no number of the panel";
  EXPECT_FALSE(east.console.empty()) << "the step's echo and the new prompt";
  EXPECT_EQ(ui->GetMainDisplay()->GetVisibleRowText(ui->GetMainDisplay()->GetCursorRow()).rfind("CMD: ", 0), 0u);

  // Food eaten: the step redraws the panel, and only the FOOD line shows anything new.
  CGItem* food = game->turn.currentPC->inventory->FindByType(kItemFood);
  ASSERT_NE(food, nullptr);
  food->quantity = 3;
  const Painted west = Paints([&] { Key(plat::kVkLeft); });
  EXPECT_EQ(west.sidebar, std::set<int>{1});
  EXPECT_EQ(ui->GetSidebar()->GetVisibleRowText(1).substr(0, 9), "FOOD=0003");
}

}  // namespace
