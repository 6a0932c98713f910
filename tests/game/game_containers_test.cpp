// Opening a container item and a cargo hold into the dialogue, the security marking of what is
// put in, loading cargo, and making an item inside a container.
#include <gtest/gtest.h>

#include <memory>

#include "data/map_data.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "game_items_fixture.h"
#include "rules/container_use.h"

namespace {

// Drives a chest and a boat through the item and vehicle container calls, with the dialogue
// answered by scripted keys and the results read from the contents, the flags and the displayed
// text. The fixture creates map data so that a test can set the map's security, and sets up the
// boat from a definition it keeps at hand. Tests change that definition later to give the boat a
// hold, so its capacity must be set before the call that needs it.
class GameContainersTest : public GameItemsTest {
 protected:
  void SetUp() override {
    GameItemsTest::SetUp();
    game.world.mapData = std::make_unique<CGMapData>();
    boatDef = defs.vehicles.At(1);
    boat.Init(1, boatDef);
  }
  CGVehicleDef* boatDef = nullptr;
  CGVehicle boat;
};

TEST_F(GameContainersTest, WhatGoesIntoAChestIsMarkedUnlessSafe) {
  // The mark is left off at exactly 101, on either the map or the chest. It is no threshold: 40
  // and 102 both still mark.
  const struct {
    int mapSecurity, chestSecurity;
    bool marked;
  } cases[] = {{0, 0, true}, {40, 0, true}, {101, 0, false}, {0, 101, false}, {102, 0, true}};
  for (const auto& c : cases) {
    game.world.mapData->security = static_cast<std::uint8_t>(c.mapSecurity);
    defs.Get(kChest)->security = static_cast<std::uint8_t>(c.chestSecurity);
    CGItem chest;
    chest.Init(1, defs.Get(kChest));  // no contents yet: made on opening
    // Puts in one ration, the second entry of the list, then leaves the menu. The stock is not
    // refilled between cases, so five cases use up all five rations.
    ScriptKeys("P2{RETURN}1{RETURN}{RETURN}");
    EXPECT_EQ(game.UseItemContainer(&chest, nullptr), 1) << AllText();
    // Must hold before the cast below, which takes the contents to be a container.
    ASSERT_EQ(chest.contentsType, kItemIContainer);
    const auto* contents = static_cast<const CIContainer*>(chest.contents);
    ASSERT_NE(contents->contents.head, nullptr);
    const auto* put = static_cast<const CGItem*>(contents->contents.head->item);
    EXPECT_EQ(put->defId, kRations);
    EXPECT_EQ((put->itemFlags & kItemSecCheck) != 0, c.marked) << c.mapSecurity << " " << c.chestSecurity;
    // The chest itself gets the same mark as the item put into it.
    EXPECT_EQ((chest.itemFlags & kItemSecCheck) != 0, c.marked) << c.mapSecurity << " " << c.chestSecurity;
    EXPECT_EQ(contents->weight, 500);
  }
  EXPECT_EQ(Held(kRations), 0);
  EXPECT_EQ(game.UseItemContainer(nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (UseItemContainer): Missing parameter"));
}

TEST_F(GameContainersTest, ALockedChestDoesNotOpen) {
  CGItem chest;
  chest.Init(1, defs.Get(kChest));
  chest.refType = 2;
  chest.refId2 = kKey;
  // A refusal also returns 1, so only the missing contents and menu show that the chest stayed
  // shut.
  EXPECT_EQ(game.UseItemContainer(&chest, nullptr), 1);
  EXPECT_EQ(chest.contents, nullptr);
  EXPECT_FALSE(ShowsText("Option?"));
}

TEST_F(GameContainersTest, ACargoHoldOpensWithEveryStep) {
  EXPECT_EQ(game.UseVehicleContainer(&boat), 1);
  EXPECT_EQ(AllText(), "You may not store items here.\n");
  EXPECT_EQ(boat.cargo, nullptr);
  // The hold is made on the first opening that finds a capacity; the refusal above left the cargo
  // null.
  boatDef->cargoCapacity = 50000;
  display->Clear();
  ScriptKeys("P2{RETURN}2{RETURN}{RETURN}");
  EXPECT_EQ(game.UseVehicleContainer(&boat), 1);
  EXPECT_TRUE(ShowsLine("T: Take from content"));
  EXPECT_TRUE(ShowsLine("D: Destroy item"));
  ASSERT_NE(boat.cargo, nullptr);
  EXPECT_EQ(Contents(*boat.cargo), "2:2");
  EXPECT_FALSE(static_cast<const CGItem*>(boat.cargo->contents.head->item)->itemFlags & kItemSecCheck);
  EXPECT_EQ(game.UseVehicleContainer(nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (UseVehicleContainer): Missing parameter"));
}

TEST_F(GameContainersTest, CargoIsLoadedWhenItAllFits) {
  // A result of 2 means no room, 1 loaded and 0 failed.
  EXPECT_EQ(game.GiveCargo(&boat, kRations, 1), 2);  // no hold
  boatDef->cargoCapacity = 1000;
  // Two rations of 500 fill the 1000 exactly, so the next one is refused and the weight stays
  // 1000.
  EXPECT_EQ(game.GiveCargo(&boat, kRations, 2), 1);
  EXPECT_EQ(game.GiveCargo(&boat, kRations, 1), 2);
  EXPECT_EQ(game.GiveCargo(&boat, 15, 1), 0);
  EXPECT_EQ(game.GiveCargo(&boat, kRations, 0), 0);
  EXPECT_EQ(game.GiveCargo(nullptr, kRations, 1), 0);
  EXPECT_EQ(Contents(*boat.cargo), "2:2");
  EXPECT_EQ(boat.cargo->weight, 1000);
  EXPECT_EQ(AllText(),
            "There is not enough room\nThere is not enough room\n"
            "ERROR (GiveCargo): Failed\nERROR (GiveCargo): Failed\nERROR (GiveCargo): Failed\n");
}

TEST_F(GameContainersTest, AContainerItemIsMadeOrNothingIsLeft) {
  CIContainer box;
  // Three rations weigh 1500, just the room given; a fourth yields null and leaves the box as it
  // was.
  CGItem* made = game.CreateContainerItem(&box, 1500, kRations, 3);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->quantity, 3);
  EXPECT_EQ(made->x, -1);
  EXPECT_EQ(game.CreateContainerItem(&box, 1500, kRations, 1), nullptr);  // full
  EXPECT_EQ(game.CreateContainerItem(&box, 1500, 15, 1), nullptr);
  EXPECT_EQ(game.CreateContainerItem(nullptr, 0, kRations, 1), nullptr);
  EXPECT_EQ(Contents(box), "2:3");
  EXPECT_TRUE(ShowsLine("ERROR (CreateContainerItem): Failed to create 1 Rations"));
  EXPECT_TRUE(ShowsLine("ERROR (CreateContainerItem): Failed to create 1 None"));
  EXPECT_TRUE(ShowsLine("ERROR (CreateContainerItem): Missing container object"));
}

}  // namespace
