// Fixture of the item command tests: Wren on the demo's overworld without its objects,
// carrying nothing, with an inventory over the demo's item definitions, a boat carried as an
// item (definition 18), a well's USE effect (effect 60, script 60) and a count of the world's
// turns.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <regex>
#include <string>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

// Far above the demo's own effects and scripts, so that they never meet.
constexpr std::uint16_t kWellEffect = 60;

// The demo's item definitions.
enum : int {
  kGold = 1, kRations, kSword, kArmour, kShield, kTorch, kKey, kOakChest, kRing, kScroll, kFuel, kArrows,
  kStrongbox, kBow, kCellarDoor, kHourglass, kSpyglass, kFoldingBoat
};

class ItemCommandsTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    std::string defs = ReadTextFile("DATA1/objdefs.dat");
    defs.replace(defs.rfind("END"), 3, "I: 18 \"Folding Boat\" 14 VEHICLE 20\nVEHICLE: 1\nEND");
    WriteTextFile("DATA1/objdefs.dat", defs);
    std::string effects = ReadTextFile("DATA1/effects.dat");
    effects = std::regex_replace(effects, std::regex("\nLIST: [0-9]+"), "\nLIST: 60");
    WriteTextFile("DATA1/effects.dat", effects + "DEF: 60 USE\nMESSAGE: \"You drink from the well.\"\nSCRIPT: 60\n");
    ASSERT_NE(StartWalker(DemoMapFile("")), nullptr) << AllText();
    // The overworld's attack mode is the scenario's ZOOM; the tests choose their own.
    game->turn.zoomAttackMode = 0;
    CGInventory* inventory = Wren()->inventory;
    inventory->items.Init(game->scenario.itemDefs->GetCount());
    inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
    game->turn.foodRate = 30000;  // a timer that never runs out counts the world's turns
    game->turn.foodCounter = 0;
    display->Clear();
  }
  int Turns() const { return game->turn.foodCounter; }
  CGItemDef* Def(int id) const { return game->scenario.itemDefs->At(id); }
  CGItem* Held(int id) const { return Wren()->inventory->GetItem(id); }
  std::int32_t HeldUnits(int id) const { return Wren()->inventory->GetInvQuantity(id); }
  void Give(int id, int units) { ASSERT_EQ(game->GiveInvItem(id, units), 1) << AllText(); }
  // An item of units laid on the map.
  CGItem* Lay(int id, int x, int y, int units = 1) {
    CGItem* item = game->CreateApplyItem(static_cast<std::uint16_t>(id), x, y);
    if (item) item->quantity = units;
    return item;
  }
  void SetCell(int x, int y, std::uint16_t tile) { game->world.Cells()[y * game->world.Width() + x] = tile; }
  void SetTileGroup(std::uint16_t tile, std::uint16_t group) {
    int index = 0;
    ASSERT_TRUE(game->displays.ohTileSet->FindIndex(tile, &index));
    game->displays.ohTileSet->GetAt(index)->group = group;
  }
  // The command run with the keys it reads: what it printed (the display cleared first).
  std::string Run(const std::string& keys, const std::function<int()>& command) {
    display->Clear();
    ScriptKeys(keys);
    EXPECT_EQ(command(), 1) << AllText();
    return AllText();
  }
  int PartyX() const { return game->world.partyX; }
  int PartyY() const { return game->world.partyY; }
};
