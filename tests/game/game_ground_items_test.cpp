// Items on the demo's overworld: new ground items at the party's tile, where items may be
// dropped, and units that fit nowhere: into the cargo of the vehicle at hand, onto the ground,
// or lost where the party's tile is blocked.
#include <gtest/gtest.h>

#include "data/container.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/demo_game_fixture.h"

namespace {

constexpr int kRations = 2;
constexpr int kFuel = 11;  // 2 units of weight each

class GameGroundItemsTest : public DemoGameTest {
 protected:
  CGame* Start(const std::string& map1 = "") {
    if (!StartDemo(map1) || !game->CreatePCFromFile("DATA1\\pc.dat")) return nullptr;
    display->Clear();
    return game;
  }
  void StandAt(int x, int y) {
    game->world.partyX = x;
    game->world.partyY = y;
  }
  CGItemDef* Def(int id) { return game->scenario.itemDefs->At(id); }
  // The top item of a cell and its quantity, or 0.
  int GroundAt(int x, int y, int id) {
    const CGItem* item = game->GetItemAt(x, y, 0);
    return item && item->defId == id ? item->quantity : 0;
  }
};

TEST_F(GameGroundItemsTest, GroundItemsAndWhereTheyMayLie) {
  ASSERT_NE(Start(), nullptr) << AllText();
  StandAt(22, 31);
  EXPECT_EQ(game->CreateGroundItem(kRations, 4), 1);
  EXPECT_EQ(GroundAt(22, 31, kRations), 4);
  EXPECT_EQ(game->CreateGroundItem(kRations, 0), 0);
  EXPECT_EQ(game->CreateGroundItem(99, 1), 0);
  EXPECT_EQ(game->IsItemDropBlocked(22, 31), 0);  // an item on top
  EXPECT_EQ(game->IsItemDropBlocked(24, 34), 1);  // the rat
  EXPECT_EQ(game->IsItemDropBlocked(12, 30), 1);  // the boat
  EXPECT_EQ(game->IsItemDropBlocked(20, 29), 1);  // Harrowmere
}

TEST_F(GameGroundItemsTest, OverflowGoesToTheCargoThenTheGround) {
  ASSERT_NE(Start(), nullptr) << AllText();
  EXPECT_EQ(game->PlaceOverflowItem(nullptr, 1), 0);
  StandAt(12, 30);  // with the boat: 50 units of weight in its hold
  CGVehicle* boat = game->GetVehicleAt(12, 30, 0);
  ASSERT_NE(boat, nullptr);
  game->scenario.vehicleDefs->At(1)->tile = 2;  // drawn as deep water: no one stands there
  EXPECT_EQ(game->PlaceOverflowItem(Def(kFuel), 30), 1);
  ASSERT_NE(boat->cargo, nullptr);
  EXPECT_EQ(boat->cargo->CountByID(kFuel), 25);
  EXPECT_EQ(boat->cargo->weight, 50000);
  // The boat lies on water, where no item stays on the ground.
  EXPECT_EQ(GroundAt(12, 30, kFuel), 0);
  // On land without a vehicle what does not fit goes to the ground.
  StandAt(22, 31);
  EXPECT_EQ(game->PlaceOverflowItem(Def(1), 1000), 1);
  EXPECT_EQ(GroundAt(22, 31, 1), 1000);
  EXPECT_EQ(AllText(),
            "ERROR (PlaceOverflowItem): Missing param(s)\n"
            "25 Skyship Fuel placed in cargo\n"
            "5 Skyship Fuel have been lost\n"
            "1000 Gold Coins placed on the ground\n");
}

TEST_F(GameGroundItemsTest, OnBlockedGroundOverflowIsLost) {
  ASSERT_NE(Start(), nullptr) << AllText();
  StandAt(5, 30);  // the sea
  EXPECT_EQ(game->PlaceOverflowItem(Def(kRations), 3), 1);
  EXPECT_EQ(AllText(), "3 Rations have been lost\n");
  EXPECT_EQ(game->GetItemAt(5, 30, 0), nullptr);
  EXPECT_EQ(game->IsItemDropBlocked(5, 30), 1);
}

}  // namespace
