// VIEW and leaving the view map: the spyglass opens it and spends a look only when it opened,
// a map's NOVM limit above the glass's power refuses it for nothing, the list of several
// glasses; leaving takes the turn, except for a cheat view.
#include <gtest/gtest.h>

#include <string>

#include "commands/item_commands_fixture.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "game/game_ui_control.h"

namespace {

class GameViewMapCommandsTest : public ItemCommandsTest {
 protected:
  std::string View(const std::string& keys = "") {
    return Run(keys, [this] { return game->View(); });
  }
  int Mode() const { return game->displays.control ? game->displays.control->mode : -1; }
};

TEST_F(GameViewMapCommandsTest, TheSpyglassOpensTheViewMapAndLeavingTakesTheTurn) {
  ASSERT_EQ(game->IsVMAvailable(), 1);
  EXPECT_EQ(View(), "VIEW WHAT?\nCMD:");
  Give(kSpyglass, 1);
  EXPECT_EQ(View(), "VIEW WITH Spyglass\n");
  EXPECT_EQ(Mode(), kUIModeViewMap);
  EXPECT_EQ(Held(kSpyglass)->charges, 19) << "a look spent";
  EXPECT_EQ(Turns(), 0) << "no time until it is left";
  display->Clear();
  EXPECT_EQ(game->LeaveViewMap(), 1);
  EXPECT_EQ(AllText(), "CMD:");
  EXPECT_EQ(Mode(), kUIModeOverhead);
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameViewMapCommandsTest, AMapLimitAboveTheGlasssPowerSpendsNothing) {
  Give(kSpyglass, 1);
  game->world.mapData->noViewMap = 2;
  EXPECT_EQ(View(), "VIEW WITH Spyglass\nNOT HERE!\nCMD:");
  EXPECT_EQ(Held(kSpyglass)->charges, 20);
  EXPECT_EQ(Mode(), kUIModeOverhead);
  EXPECT_EQ(Turns(), 0);
  game->world.mapData->noViewMap = 1;  // the glass's own power is enough
  // A view map that does not open costs no look either.
  auto map = std::move(game->world.map);
  display->Clear();
  EXPECT_EQ(game->View(), 0);
  game->world.map = std::move(map);
  EXPECT_EQ(Held(kSpyglass)->charges, 20);
  EXPECT_EQ(View(), "VIEW WITH Spyglass\n");
  EXPECT_EQ(Held(kSpyglass)->charges, 19);
}

TEST_F(GameViewMapCommandsTest, SeveralGlassesAreListedWithTheirCharges) {
  Give(kSpyglass, 1);
  Def(kScroll)->kind = kItemView;
  Def(kScroll)->power = 1;
  Give(kScroll, 1);
  const std::string shown = View("3{RETURN}");
  EXPECT_EQ(shown.rfind("VIEW:\n1: Scroll of Light", 0), 0u) << shown;
  EXPECT_NE(shown.find("\n2: Spyglass"), std::string::npos) << shown;
  EXPECT_NE(shown.find("? 3\nAborted!\nCMD:"), std::string::npos) << shown;
  EXPECT_NE(View("2{RETURN}").find("? 2\nVIEW WITH Spyglass\n"), std::string::npos);
  EXPECT_EQ(Mode(), kUIModeViewMap);
  EXPECT_EQ(Held(kSpyglass)->charges, 19);
  EXPECT_EQ(Held(kScroll)->charges, Def(kScroll)->charges);
}

// A view opened from the cheat menu ends the cheat view, without time; in cheat mode 1 the
// mode stays.
TEST_F(GameViewMapCommandsTest, LeavingACheatViewTakesNoTime) {
  const struct {
    int cheat;
    int after;
  } cases[] = {{2, 0}, {1, 1}};
  for (const auto& c : cases) {
    ASSERT_EQ(game->ShowVM(), 1);
    game->turn.cheatMode = static_cast<std::uint8_t>(c.cheat);
    display->Clear();
    EXPECT_EQ(game->LeaveViewMap(), 1);
    EXPECT_EQ(AllText(), "CMD:");
    EXPECT_EQ(game->turn.cheatMode, c.after);
    EXPECT_EQ(Mode(), kUIModeOverhead);
  }
  game->turn.cheatMode = 0;
  EXPECT_EQ(Turns(), 0);
}

}  // namespace
