// Harrowmere played through the application object with a test character: Tobin answers
// across his counter and opens his store, the sign by the square is read, and a yell on the
// road is answered by the demo's yell script.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/map.h"
#include "data/pc.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr int kGold = 1;
constexpr int kSkyshipFuel = 11;

class HarrowmereTalkTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ASSERT_NE(StartWalker(), nullptr) << AllText();
    CGInventory* inventory = Wren()->inventory;
    inventory->items.Init(game->scenario.itemDefs->GetCount());
    inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
    ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
  }
};

TEST_F(HarrowmereTalkTest, TobinSellsAcrossHisCounter) {
  ASSERT_EQ(game->GiveInvItem(kGold, 100), 1);
  ASSERT_EQ(game->MoveToMapPos(2, 23, 7, 1), 1);
  const CGCreature* tobin = game->GetCreatureAt(23, 5, 0);
  ASSERT_NE(tobin, nullptr);
  // His wares are listed in stores.dat's order: the fuel is the sixth.
  Play("T{UP}B6{RETURN}2{RETURN}Y");
  EXPECT_TRUE(ShowsText("TALK -- NORTH -- Tobin the Merchant")) << AllText();
  EXPECT_TRUE(ShowsLine("Tobin sells weapons, armour, food and torches.")) << AllText();
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kSkyshipFuel), 2) << AllText();
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kGold), 78) << "11 a flask at her INT and CHA";
  EXPECT_EQ(game->GetCreatureAt(23, 5, 0), tobin) << "he stays behind the counter";
}

TEST_F(HarrowmereTalkTest, TheSignBySquareIsRead) {
  ASSERT_EQ(game->MoveToMapPos(2, 18, 19, 1), 1);
  Play("E");
  EXPECT_TRUE(ShowsText("ENTER-The sign reads:")) << AllText();
  EXPECT_TRUE(ShowsText("Welcome to Harrowmere.")) << AllText();
}

TEST_F(HarrowmereTalkTest, AYellIsAnswered) {
  Play("YTOBIN{RETURN}");
  EXPECT_TRUE(ShowsLine("'In the shop, by the east gate of the square!' calls a voice.")) << AllText();
}

}  // namespace
