// Fixture of the container and lock tests: a game object without a map whose active character
// carries gold, rations, a readied sword and torches, over a small table of item definitions.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/container.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "framework/random.h"
#include "game/game.h"
#include "support/console_fixture.h"
#include "support/item_defs.h"

enum : int { kGold = 1, kRations, kSword, kTorch, kBoat, kChest, kKey, kRing };

class GameItemsTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetRandom();
    defs.Add(kGold, "Gold Coins", kItemCurrency, 1);
    defs.Add(kRations, "Rations", kItemFood, 500)->max = 99;
    defs.Add(kSword, "Short Sword", kItemWeapon, 3000)->itemFlags |= kItemIsWeapon;
    CGItemDef* torch = defs.Add(kTorch, "Torch", kItemLight, 1000);
    torch->charges = 4;
    defs.Add(kBoat, "Boat", kItemVehicle, 0)->refId = 1;
    defs.Add(kChest, "Oak Chest", kItemIContainer, 30000)->capacity = 1500;
    defs.Add(kKey, "Cellar Key", kItemKey, 100);
    defs.Add(kRing, "Silver Ring", kItemTool, 10);
    defs.AddVehicle(1, "Boat")->hp = 20;
    game.scenario.itemDefs.reset(&defs.items);
    game.scenario.vehicleDefs.reset(&defs.vehicles);
    pc = new CGPC;
    ASSERT_EQ(pc->Init(), 1);
    ASSERT_EQ(pc->inventory->items.Init(16), 1);
    pc->inventory->itemDefs = &defs.items;
    game.turn.SetSoloPC(pc);
    game.settings.weightsInUse = 1;
    pc->weightCapacity = 100000;
    Give(kGold, 10);
    Give(kRations, 5);
    Give(kSword, 1);
    Give(kTorch, 2);
    pc->weapon = kSword;
  }
  void TearDown() override {
    (void)game.scenario.itemDefs.release();  // borrowed from the fixture
    (void)game.scenario.vehicleDefs.release();
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    ConsoleTest::TearDown();
  }
  void Give(int id, int units) { ASSERT_NE(game.ApplyIncInvItem(game.GetInvItemObj(id), units, 0, nullptr), nullptr); }
  std::int32_t Held(int id) const { return pc->inventory->GetInvQuantity(id); }
  // A content item of the box, added at the head without a capacity test.
  CGItem* Content(CIContainer& box, int id, int units, int charges = 0) {
    CGItem* item = game.CreateContainerItem(&box, 0, id, units);
    if (item && charges) item->charges = static_cast<std::int16_t>(charges);
    box.RecalcWeight();
    return item;
  }
  // The quantities of the box from the head, as "defID:quantity" words.
  static std::string Contents(const CIContainer& box) {
    std::string out;
    for (const CVPLinkedList::Node* n = box.contents.head; n; n = n->next) {
      const auto* item = static_cast<const CGItem*>(n->item);
      if (!out.empty()) out += ' ';
      out += std::to_string(item->defId) + ":" + std::to_string(item->quantity);
    }
    return out;
  }
  static bool WeightKept(CIContainer& box) {
    const std::int32_t kept = box.weight;
    return box.RecalcWeight() == kept;
  }
  TestItemDefs defs;
  CGame game;
  CGPC* pc = nullptr;
};
