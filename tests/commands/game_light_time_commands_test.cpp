// IGNITE and NEGATE TIME: a torch lit on a dark map, one too weak for the darkness, a second
// light asked about, the list of several lights, the ZOOM attack mode; the hourglass spent
// for still turns, its counter at most 255.
#include <gtest/gtest.h>

#include <string>

#include "commands/item_commands_fixture.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"

namespace {

class GameLightTimeCommandsTest : public ItemCommandsTest {
 protected:
  std::string Ignite(const std::string& keys = "") {
    return Run(keys, [this] { return game->Ignite(); });
  }
  std::string Negate() {
    return Run("", [this] { return game->NegateTime(); });
  }
  void MakeDark(int level) {
    game->world.mapData->darkness = static_cast<std::uint8_t>(level);
    game->SetDark(1);
  }
};

TEST_F(GameLightTimeCommandsTest, ATorchLightsADarkMapForItsCharges) {
  EXPECT_EQ(Ignite(), "NONE OWNED!\nCMD:");
  Give(kTorch, 2);
  MakeDark(3);
  EXPECT_EQ(Ignite(), "IGNITE A Torch\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kTorch), 1);
  EXPECT_EQ(game->turn.lightPoints, 100);
  EXPECT_EQ(game->turn.lightStrength, 3);
  EXPECT_EQ(game->turn.lightCounter, 1) << "restarted, then the world's turn";
  EXPECT_EQ(game->displays.dark, 0);
  // A second one while the first burns: asked first, and no keeps both.
  game->turn.lightPoints = 40;
  const std::string asked =
      "IGNITE\nYou already have an active light source (remaining: 40).  Are you sure you want\nto activate another?";
  EXPECT_EQ(Ignite("N"), asked + " NO\nCMD:");
  EXPECT_EQ(HeldUnits(kTorch), 1);
  EXPECT_EQ(Ignite("Y"), asked + " YES\nIGNITE A Torch\nCMD:");
  EXPECT_EQ(HeldUnits(kTorch), 0);
  EXPECT_EQ(game->turn.lightPoints, 100);
  EXPECT_EQ(Turns(), 2);
}

TEST_F(GameLightTimeCommandsTest, DarknessAboveTheTorchsPowerSpendsNothing) {
  Give(kTorch, 1);
  MakeDark(4);
  EXPECT_EQ(Ignite(), "NO EFFECT!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kTorch), 1);
  EXPECT_EQ(game->turn.lightPoints, 0);
  EXPECT_EQ(game->displays.dark, 1);
}

// A light stronger than a byte keeps its strength, or the next map's darkness test would
// find it weaker than the darkness it lit.
TEST_F(GameLightTimeCommandsTest, ALightPastAByteKeepsItsStrength) {
  Def(kTorch)->power = 300;
  Give(kTorch, 1);
  MakeDark(200);
  EXPECT_EQ(Ignite(), "IGNITE A Torch\nCMD:");
  EXPECT_EQ(game->turn.lightStrength, 300);
}

TEST_F(GameLightTimeCommandsTest, SeveralLightsAreListedAndTheNumberPicksOne) {
  Give(kTorch, 2);
  Def(kScroll)->kind = kItemLight;  // a second light source
  Def(kScroll)->power = 5;
  Def(kScroll)->charges = 7;
  Give(kScroll, 1);
  const std::string list = "IGNITE:\n1: Torch (2)\n2: Scroll of Light (1)\n?";
  EXPECT_EQ(Ignite("{RETURN}"), list + "\nCMD:");
  EXPECT_EQ(Ignite("3{RETURN}"), list + " 3\nAborted!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(Ignite("2{RETURN}"), list + " 2\nIGNITE A Scroll of Light\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(game->turn.lightStrength, 5);
  EXPECT_EQ(game->turn.lightPoints, 7);
  EXPECT_EQ(HeldUnits(kScroll), 0);
  EXPECT_EQ(HeldUnits(kTorch), 2);
}

TEST_F(GameLightTimeCommandsTest, InTheZoomAttackModeTheTorchIsLitWithoutAWorldTurn) {
  Give(kTorch, 1);
  game->turn.zoomAttackMode = 1;
  EXPECT_EQ(Ignite(), "IGNITE A Torch\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kTorch), 0);
  EXPECT_EQ(game->turn.lightPoints, 100);
}

TEST_F(GameLightTimeCommandsTest, TheHourglassStillsTheWorldForItsCharges) {
  EXPECT_EQ(Negate(), "NEGATE TIME\nNONE OWNED!\nCMD:");
  Give(kHourglass, 2);
  EXPECT_EQ(Negate(), "NEGATE TIME\nYou turn the hourglass. The sand hangs still, and so does the world.\nCMD:");
  EXPECT_EQ(HeldUnits(kHourglass), 1);
  EXPECT_EQ(game->turn.extraTurns, 4) << "five still turns, the first of them this one";
  // More charges than the counter holds give its most; in ZOOM mode no turn passes.
  Def(kHourglass)->charges = 300;
  game->turn.zoomAttackMode = 1;
  const int turns = Turns();
  Negate();
  EXPECT_EQ(game->turn.extraTurns, 255);
  EXPECT_EQ(Turns(), turns);
  EXPECT_EQ(HeldUnits(kHourglass), 0);
  EXPECT_EQ(Negate(), "NEGATE TIME\nNONE OWNED!\nCMD:");
}

// The demo's lights and hourglass through the application object.
class DemoItemsTest : public WalkerGameTest {};

// The walk-through's second step: east onto the torch on the road, GET and IGNITE. The
// overworld fights by zoom maps, so lighting takes no turn.
TEST_F(DemoItemsTest, TheTorchOnTheRoadIsTakenAndLit) {
  firstHowlHeard = true;  // no wolf beside the torch
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  // The test character's pack, as a made character's, over the scenario's definitions.
  Wren()->inventory->items.Init(game->scenario.itemDefs->GetCount());
  Wren()->inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
  ASSERT_EQ(game->turn.zoomAttackMode, 1);
  display->Clear();
  Play("{RIGHT}GI");
  EXPECT_EQ(AllText(), "EAST\nCMD: GET 1 Torch\nCMD: IGNITE A Torch\nCMD:");
  EXPECT_EQ(game->world.partyX, 21);
  EXPECT_EQ(game->GetItemAt(21, 30, 0), nullptr);
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kTorch), 0) << "the one taken burns";
  EXPECT_EQ(game->turn.lightPoints, 100);
  EXPECT_EQ(game->turn.running, 1);
}

// The demo's hourglass on the tower's upper floor, taken and turned.
TEST_F(DemoItemsTest, TheTowersHourglassIsTakenAndTurned) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  Wren()->inventory->items.Init(game->scenario.itemDefs->GetCount());
  Wren()->inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
  ASSERT_EQ(game->MoveToMapPos(5, -1, -1, 1), 1) << AllText();
  Play("{LEFT}{UP}{UP}");
  ASSERT_EQ(game->world.partyX, 2);
  ASSERT_EQ(game->world.partyY, 2);
  display->Clear();
  Play("GN");
  EXPECT_EQ(AllText(), "GET 1 Hourglass\nCMD: NEGATE TIME\n"
                       "You turn the hourglass. The sand hangs still, and so does the world.\nCMD:");
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kHourglass), 0);
  EXPECT_GT(game->turn.extraTurns, 0);
}

}  // namespace
