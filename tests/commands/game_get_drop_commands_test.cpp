// GET and DROP on the overworld: what a stack offers and takes, the weight cut, a container's
// treasure, the tile's GET message; the drop refusals, the security words and a charged stack
// dropped in part. Each checks its ending (a world turn or the prompt alone) and the units on
// both sides.
#include <gtest/gtest.h>

#include <string>

#include "data/creature.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "data/map_data.h"
#include "framework/random.h"
#include "game/qmap.h"
#include "commands/item_commands_fixture.h"

namespace {

class GameGetDropCommandsTest : public ItemCommandsTest {
 protected:
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    ItemCommandsTest::TearDown();
  }
  std::string Get(const std::string& keys = "") {
    return Run(keys, [this] { return game->Get(); });
  }
  std::string Drop(const std::string& keys) {
    return Run(keys, [this] { return game->Drop(); });
  }
  bool Gone(const CGItem* item, int id) const { return game->world.items->At(id) != item; }
};

TEST_F(GameGetDropCommandsTest, UnderALocationTheOneItemIsTakenWithoutAsking) {
  CGItem* torch = Lay(kTorch, PartyX(), PartyY());
  const int id = torch->id;
  torch->charges = 40;
  ASSERT_NE(game->CreateApplyLocation(4, PartyX(), PartyY()), nullptr);
  EXPECT_EQ(Get(), "GET\n2: Torch\nGET 1 Torch\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kTorch), 1);
  EXPECT_EQ(Held(kTorch)->charges, 40) << "all of it taken: its own charges";
  EXPECT_TRUE(Gone(torch, id));
  EXPECT_EQ(game->GetItemAt(PartyX(), PartyY(), 0), nullptr);
}

// The list numbers the stack from the top, the location too; a number that names nothing
// listed takes nothing, as does one beyond the stack.
// What a group owns: taking it provokes the group and costs the map's standing with it.
TEST_F(GameGetDropCommandsTest, TakingAGroupsItemProvokesTheGroup) {
  CGCreature* guard = game->CreateApplyCreature(3, PartyX() + 5, PartyY(), 0);
  ASSERT_NE(guard, nullptr);
  guard->groupId = 2;
  guard->aiMode = kAIInactive;
  CGItem* gold = Lay(kGold, PartyX(), PartyY(), 3);
  gold->defender = 2;
  const int standing = game->world.mapData->reputation;
  EXPECT_EQ(Get(), "GET 3 Gold Coins\nCMD:");
  EXPECT_EQ(HeldUnits(kGold), 3);
  EXPECT_EQ(game->world.mapData->reputation, standing - 1);
  EXPECT_EQ(guard->aiMode, kAIAttack);
}

TEST_F(GameGetDropCommandsTest, AStackIsNumberedByPositionAndOnlyListedNumbersTake) {
  const int goldId = Lay(kGold, PartyX(), PartyY(), 25)->id;
  const CGItem* rations = Lay(kRations, PartyX(), PartyY(), 3);
  ASSERT_NE(game->CreateApplyLocation(4, PartyX(), PartyY()), nullptr);
  auto asked = [](const std::string& answer) {
    return "GET\n2: 3 Rations\n3: 25 Gold Coins\nWhich?" + (answer.empty() ? "" : " " + answer) + "\n";
  };
  for (const std::string refused : {"1", "4", "0", ""})
    EXPECT_EQ(Get(refused + "{RETURN}"), asked(refused) + "None!\nCMD:") << refused;
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kGold), 0);
  EXPECT_EQ(Get("3{RETURN}"), asked("3") + "GET 25 Gold Coins\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kGold), 25);
  EXPECT_EQ(game->world.items->At(goldId), nullptr);
  EXPECT_EQ(rations->quantity, 3) << "the rations stay";
  EXPECT_EQ(HeldUnits(kRations), 0);
}

// A vehicle that folds into an item is taken as one, the craft with it.
TEST_F(GameGetDropCommandsTest, AFoldingCraftBecomesItsItem) {
  CGVehicle* boat = game->CreateApplyVehicle(1, PartyX(), PartyY());
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(Get(), "GET WHAT?\nCMD:") << "a vehicle without an item of its own";
  boat->def->itemDef = kFoldingBoat;
  EXPECT_EQ(Get(), "GET Boat\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kFoldingBoat), 1);
  EXPECT_EQ(Held(kFoldingBoat)->CarriedVehicle(), boat);
  EXPECT_EQ(game->GetQMapObjectAt(PartyX(), PartyY(), 0, 1), nullptr);
}

TEST_F(GameGetDropCommandsTest, WhatWeighsTooMuchStaysAndTheTurnStillPasses) {
  game->scenario.itemDefs->At(kRations)->weight = 500;
  CGItem* rations = Lay(kRations, PartyX(), PartyY(), 10);
  Wren()->weight = Wren()->weightCapacity - 1500;  // room for three of 500 thousandths
  EXPECT_EQ(Get(), "GET 10 Rations\nCould not get 7 Rations (too heavy)\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kRations), 3);
  EXPECT_EQ(rations->quantity, 7);
  EXPECT_EQ(Wren()->weight, Wren()->weightCapacity);
  // Nothing fits now: the limit is said and the turn passes all the same.
  EXPECT_EQ(Get(), "GET 7 Rations\nCould not get 7 Rations (too heavy)\nCMD:");
  EXPECT_EQ(Turns(), 2);
  EXPECT_EQ(HeldUnits(kRations), 3);
  EXPECT_EQ(rations->quantity, 7);
}

// A stock without a limit of its own still stops at the largest count it can hold: past it
// the held count would wrap and the gold turn negative.
TEST_F(GameGetDropCommandsTest, AnUnlimitedStockTakesOnlyWhatItsCountHolds) {
  Def(kGold)->max = 0;
  Give(kGold, 1);
  Held(kGold)->quantity = INT32_MAX - 10;
  CGItem* pile = Lay(kGold, PartyX(), PartyY(), 100);
  EXPECT_EQ(Get(), "GET 100 Gold Coins\nCould not get 90 Gold Coins (already have 2147483637 of 2147483647)\nCMD:");
  EXPECT_EQ(HeldUnits(kGold), INT32_MAX);
  EXPECT_EQ(pile->quantity, 90);
  // Full: nothing more comes in, and the pile stays whole.
  EXPECT_EQ(Get(), "GET 90 Gold Coins\nCould not get 90 Gold Coins (already have 2147483647 of 2147483647)\nCMD:");
  EXPECT_EQ(HeldUnits(kGold), INT32_MAX);
  EXPECT_EQ(pile->quantity, 90);
}

TEST_F(GameGetDropCommandsTest, AContainerGivesItsTreasureAndGoes) {
  CGItem* box = Lay(kStrongbox, PartyX(), PartyY());
  const int id = box->id;
  box->refId = 1;  // its own table before the definition's: the rat's, 5 gold and maybe a ration
  SetRandomScript({31});
  EXPECT_EQ(Get(), "GET Strongbox\nYou gain: Gold Coins: 5\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kGold), 5);
  EXPECT_EQ(HeldUnits(kStrongbox), 0);
  EXPECT_TRUE(Gone(box, id));

  // Locked without its key: it stays shut, and trying took the turn.
  CGItem* locked = Lay(kStrongbox, PartyX(), PartyY());
  locked->refType = 2;
  locked->refId2 = kKey;
  EXPECT_EQ(Get(), "GET Strongbox\nLocked!  No key will fit.\nCMD:");
  EXPECT_EQ(Turns(), 2);
  EXPECT_EQ(game->GetItemAt(PartyX(), PartyY(), 0), locked);
  EXPECT_EQ(HeldUnits(kGold), 5);
}

// A lock script that takes its container away leaves nothing to open, and nothing is read of it.
TEST_F(GameGetDropCommandsTest, AContainerItsLockScriptRemoves) {
  CGItem* box = Lay(kStrongbox, PartyX(), PartyY());
  const int id = box->id;
  box->refType = 3;
  box->refId2 = 91;
  WriteTextFile("DATA1/script91.dat", "SCRIPT: 1\n10 RemoveMapObj Item " + std::to_string(id) + " -DELETE\n");
  EXPECT_EQ(Get(), "GET Strongbox\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(game->world.items->At(id), nullptr);
  EXPECT_EQ(HeldUnits(kGold), 0);
}

TEST_F(GameGetDropCommandsTest, AChestIsOpenedWhereItStands) {
  CGItem* chest = Lay(kOakChest, PartyX(), PartyY());
  Def(kOakChest)->effect = 0;  // no trap
  const std::string shown = Get("{RETURN}");
  EXPECT_EQ(shown.rfind("GET from Oak Chest\nL: List content\n", 0), 0u) << shown;
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(game->GetItemAt(PartyX(), PartyY(), 0), chest);
  EXPECT_EQ(HeldUnits(kOakChest), 0);
}

TEST_F(GameGetDropCommandsTest, AnEmptySquareAnswersWithItsTilesGetMessageOrWhat) {
  EXPECT_EQ(Get(), "GET WHAT?\nCMD:");
  EXPECT_EQ(Turns(), 0);
  SetCell(PartyX(), PartyY(), kBridge);
  SetTileGroup(kBridge, 6);  // the demo's apple tree
  EXPECT_EQ(Get(), "GET\nThe apples on the tree are out of reach.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  // An item that may not be taken is no answer either.
  Lay(kCellarDoor, PartyX(), PartyY());
  EXPECT_EQ(Get(), "GET WHAT?\nCMD:");
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameGetDropCommandsTest, AllOfAnEquippedStockStaysButPartOfItMayGo) {
  Give(kSword, 2);
  Wren()->weapon = kSword;
  const std::string list = "DROP\n0: None\n1: Short Sword (2)\nBeware!  Anything dropped here will be lost if you leave!\nWHICH? 1\n";
  EXPECT_EQ(Drop("1{RETURN}2{RETURN}"), list + "You own 2; drop how many? 2\nIn use!  You may not drop this item.\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kSword), 2);
  EXPECT_EQ(Drop("1{RETURN}5{RETURN}"), list + "You own 2; drop how many? 5\nIn use!  You may not drop this item.\nCMD:")
      << "more than held is all of it";
  EXPECT_EQ(Drop("1{RETURN}1{RETURN}"), list + "You own 2; drop how many? 1\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kSword), 1);
  const CGItem* dropped = game->GetItemAt(PartyX(), PartyY(), 0);
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->defId, kSword);
  EXPECT_EQ(dropped->quantity, 1);
  EXPECT_EQ(dropped->itemFlags & kItemSecCheck, kItemSecCheck) << "dropped by the player";
  // The last one is the one in use.
  EXPECT_EQ(Drop("1{RETURN}"),
            "DROP\n0: None\n1: Short Sword (1)\nBeware!  Anything dropped here will be lost if you leave!\nWHICH? 1\n"
            "In use!  You may not drop this item.\nCMD:");
  EXPECT_EQ(HeldUnits(kSword), 1);
}

TEST_F(GameGetDropCommandsTest, DropRefusalsTakeNoTime) {
  Give(kGold, 10);
  const std::string list = "DROP\n0: None\n1: Gold Coins (10)\nBeware!  Anything dropped here will be lost if you leave!\n";
  EXPECT_EQ(Drop("{RETURN}"), list + "WHICH?\nNone!\nCMD:");
  EXPECT_EQ(Drop("0{RETURN}"), list + "WHICH? 0\nNone!\nCMD:");
  EXPECT_EQ(Drop("2{RETURN}"), list + "WHICH? 2\nNone!\nCMD:");
  EXPECT_EQ(Drop("1{RETURN}0{RETURN}"), list + "WHICH? 1\nYou own 10; drop how many? 0\nNone!\nCMD:");
  ASSERT_NE(game->CreateApplyLocation(4, PartyX(), PartyY()), nullptr);
  EXPECT_EQ(Drop(""), "DROP\nNot here!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kGold), 10);
}

TEST_F(GameGetDropCommandsTest, ASavedMapNamesItsSecurity) {
  Give(kGold, 1);
  game->world.mapData->saveAllowed = 1;
  const struct {
    int security;
    const char* word;
  } cases[] = {{0, "Unsafe"},         {1, "Extremely unsafe"}, {24, "Extremely unsafe"}, {25, "Unsafe"},
               {74, "Unsafe"},        {75, "Somewhat safe"},   {100, "Somewhat safe"},   {101, "Completely safe"},
               {102, "Completely unsafe"}, {103, ""}};
  for (const auto& c : cases) {
    game->world.mapData->security = static_cast<std::uint8_t>(c.security);
    const std::string shown = Drop("{RETURN}");
    EXPECT_NE(shown.find(std::string("\nArea security:") + (*c.word ? " " : "") + c.word + "\nWHICH?"),
              std::string::npos)
        << c.security << ": " << shown;
  }
}

// The partly used unit goes to the ground with its charges; the units kept are whole.
TEST_F(GameGetDropCommandsTest, PartOfAChargedStackTakesThePartlyUsedUnit) {
  Give(kTorch, 3);
  Held(kTorch)->charges = 40;
  const std::int32_t weight = Wren()->weight;
  EXPECT_EQ(Drop("1{RETURN}1{RETURN}"),
            "DROP\n0: None\n1: Torch (3)\nBeware!  Anything dropped here will be lost if you leave!\nWHICH? 1\n"
            "You own 3; drop how many? 1\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(HeldUnits(kTorch), 2);
  EXPECT_EQ(Held(kTorch)->charges, 100);
  const CGItem* dropped = game->GetItemAt(PartyX(), PartyY(), 0);
  ASSERT_NE(dropped, nullptr);
  EXPECT_EQ(dropped->quantity, 1);
  EXPECT_EQ(dropped->charges, 40);
  EXPECT_EQ(Wren()->weight, weight - 1000);
  // Taken back whole, its charges fold into the stack: two full units and the partial one.
  EXPECT_EQ(Get(), "GET 1 Torch\nCMD:");
  EXPECT_EQ(HeldUnits(kTorch), 3);
  EXPECT_EQ(Held(kTorch)->charges, 40);
  EXPECT_EQ(Wren()->weight, weight);
}

}  // namespace
