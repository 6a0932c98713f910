// Fixture of the power tests: a game on data set 1 of the test's directory holding the
// effects of tests/fixtures/powers/effects.dat, an active character whose creature has three
// different saves, items to hold, and a creature of the map to use powers or take them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/effects_loader.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/pc_resistances.h"
#include "data/power.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/item_defs.h"
#include "framework/out_ptr.h"
#include "support/script_fixture.h"

// Item definitions.
enum : int {
  kGold = 1,
  kRations,
  kAntidote,  // turns effect 17, two at a time
  kVial,      // what an antidote leaves
  kAmulet,    // charged: resistance 7 at 60, one charge a use, a vial when spent
  kRing,      // resistance 6 at 50
  kCharm,     // resistance group 1
};

// The character's saves.
constexpr std::int16_t kRef = 5;
constexpr std::int16_t kFort = 10;
constexpr std::int16_t kWill = 20;

class PowerRulesTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    WriteScript(40, "10 Sound 1\n");
    ASSERT_EQ(LoadEffectTable(Into(game->scenario.effects), FixturePath("powers/effects.dat").c_str(), 1), 1);
    defs.Add(kGold, "Gold Coins", kItemCurrency);
    defs.Add(kRations, "Rations", kItemFood)->max = 99;
    defs.Add(kAntidote, "Antidote", kItemTool);
    defs.Add(kVial, "Empty Vial", kItemTool);
    CGItemDef* amulet = defs.Add(kAmulet, "Amulet", kItemTool);
    amulet->charges = 2;
    GiveRes(amulet, 7, 60)->charges = 1;
    amulet->res->repItem = kVial;
    GiveRes(defs.Add(kRing, "Silver Ring", kItemTool), 6, 50);
    GiveRes(defs.Add(kCharm, "Charm", kItemTool), 1, 100)->flags |= kItemResGroup;
    game->scenario.itemDefs.reset(&defs.items);

    pc = new CGPC;
    ASSERT_EQ(pc->Init(), 1);
    ASSERT_EQ(pc->inventory->items.Init(16), 1);
    pc->inventory->itemDefs = &defs.items;
    CGCreatureDef* own = pc->creature->def;
    own->SetName("Wren");
    own->saves[0] = kRef;
    own->saves[1] = kFort;
    own->saves[2] = kWill;
    own->hp = 30;
    pc->creature->hp = 30;
    game->turn.SetSoloPC(pc);
    game->turn.running = 1;

    monsterDef.SetName("Cave Bat");
    monsterDef.hp = 20;
    monsterDef.saves[0] = 1;
    monsterDef.saves[1] = 2;
    monsterDef.saves[2] = 3;
    monster.Init(1, &monsterDef);
    monster.hp = 12;
  }
  void TearDown() override {
    (void)game->scenario.itemDefs.release();  // the fixture's
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ScriptTest::TearDown();
  }
  static CGItemRes* GiveRes(CGItemDef* def, std::uint16_t id, std::uint16_t chance) {
    def->res = new CGItemRes;
    def->res->id = id;
    def->res->chance = chance;
    def->itemFlags |= kItemOwnsRes;
    return def->res;
  }
  CGPower* Power(int effectId) const { return game->GetEffectPower(effectId); }
  CGCreature* Self() const { return pc->creature; }
  std::int32_t Held(int id) const { return pc->inventory->GetInvQuantity(id); }
  // The draws of the saves and rolls to come, checked by the fixture against their ranges.
  static void Draws(std::vector<int> results) { SetRandomScript(std::move(results)); }

  TestItemDefs defs;
  CGPC* pc = nullptr;  // the game's
  CGCreatureDef monsterDef;
  CGCreature monster;
};
