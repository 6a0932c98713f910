// Treasure on the demo game: what each kind of treasure says at each message level, from the
// (Ex) tables and from the ordinary ones, sub-tables and their limits, and treasure that goes
// into a container, with what does not fit going to the ground.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/item_def.h"
#include "data/container.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/pc.h"
#include "data/treasure_ex.h"
#include "framework/out_ptr.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "rules/container_use.h"
#include "rules/treasure_loader.h"
#include "support/demo_game_fixture.h"

namespace {

constexpr int kFind = 1;
constexpr int kKill = 2;
constexpr int kOpened = 3;

class GameTreasureTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ResetRandom();
    ASSERT_NE(StartDemo(), nullptr) << AllText();
    ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
    game->turn.currentPC->weightCapacity = 1000000;  // room for everything but where said
    game->scenario.treasureEx.reset();
    display->Clear();
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    DemoGameTest::TearDown();
  }
  // The (Ex) tables of the text in place of the scenario's.
  void ExTables(const std::string& text) {
    WriteTextFile("tables.dat", text + "END\n");
    game->scenario.treasureEx.reset(LoadTreasureExDefs("tables.dat"));
    ASSERT_NE(game->scenario.treasureEx.get(), nullptr) << AllText();
  }
  void Tables(const std::string& text) {
    WriteTextFile("tables.dat", text);
    ASSERT_EQ(LoadTreasureDefs(Into(game->scenario.treasure), "tables.dat"), 1) << AllText();
  }
  int Held(int id) { return game->turn.currentPC->inventory->GetInvQuantity(id); }
  std::string Give(int table, int kind, int level, const std::vector<int>& draws = {}) {
    display->Clear();
    ResetRandom();
    SetRandomScript(draws);
    game->SetMessageLevel(level);
    result = game->GiveTreasure(table, nullptr, kind, nullptr);
    std::string text = AllText();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  int result = -1;
};

TEST_F(GameTreasureTest, ExTreasureSaysWhatWasFound) {
  ExTables("TABLE: 1 5\nA: 1 25\nA: 3 1\nA: 4 1\nA: 9 1\nA: 2 2\n");
  const struct {
    int kind, level;
    const char* text;
  } cases[] = {
      {kKill, 1, "--Short Sword+01--Leather Armour+01--Silver Ring+01--Rations+02--GOLD+25"},
      {kOpened, 1,
       "It contains gold coins! (25)\nIt contains a weapon (Short Sword)\nIt contains armour (Leather Armour)\n"
       "It contains an item (Silver Ring)\nIt contains items (Rations)"},
      {kFind, 1, "You gain: Gold Coins\nYou gain: Short Sword\nYou gain: Leather Armour\nYou gain: Silver Ring\n"
                 "You gain: Rations"},
      {kKill, 2, "You gain: Gold Coins: 25\nYou gain: Short Sword\nYou gain: Leather Armour\nYou gain: Silver Ring\n"
                 "You gain: Rations: 2"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Give(1, c.kind, c.level), std::string(c.text)) << c.kind << " " << c.level;
    EXPECT_EQ(result, 1);
  }
  EXPECT_EQ(Held(1), 100 + 4 * 25);
}

TEST_F(GameTreasureTest, NothingFound) {
  ExTables("TABLE: 1 1\nE: 30 2 0 0 1\n");
  const struct {
    int table, kind, level;
    std::vector<int> draws;
    const char* text;
  } cases[] = {
      {1, kOpened, 1, {31}, "It is empty!"},
      {1, kKill, 1, {31}, "--GOLD+00"},
      {1, kOpened, 2, {31}, "You gain: Nothing!"},
      {1, kFind, 3, {31}, "You gain: Nothing!"},
      {1, kKill, 2, {31}, ""},
      {1, 0, 2, {31}, ""},
      {1, kOpened, 2, {30}, "You gain: Rations"},
      {0, kFind, 1, {}, ""},  // a blank line at the minimum level
      {0, kOpened, 2, {}, "You gain: Nothing!"},
      {0, kKill, 2, {}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Give(c.table, c.kind, c.level, c.draws), std::string(c.text)) << c.table << " " << c.kind << " " << c.level;
}

TEST_F(GameTreasureTest, OrdinaryTablesWithoutExTables) {
  // chance, a value not used, item, dice count, sides, add
  Tables("LIST: 2\nTABLE: 1 4\nE: 100 0 1 0 0 25\nE: 100 0 3 0 0 1\nE: 100 0 2 1 2 1\nE: 10 0 6 0 0 1\n");
  const struct {
    int kind, level;
    const char* text;
  } cases[] = {
      {kKill, 1, "--Short Sword+01--Rations+02--GOLD+25"},
      {kOpened, 1, "It contains gold coins!\nIt contains a weapon\nIt contains items"},
      {kFind, 1, "You gain: Gold Coins\nYou gain: Short Sword\nYou gain: Rations"},
      {kFind, 2, "You gain: Gold Coins: 25\nYou gain: Short Sword: 1\nYou gain: Rations: 2"},
  };
  for (const auto& c : cases) {
    // The chances (each entry draws 1 .. 100 first), the rations' die, the torch's chance.
    EXPECT_EQ(Give(1, c.kind, c.level, {50, 50, 50, 1, 11}), std::string(c.text)) << c.kind << " " << c.level;
    EXPECT_EQ(result, 1);
  }
  EXPECT_EQ(Give(1, kKill, 3, {100, 100, 100, 1, 10}),
            "You gain: Gold Coins: 25\nYou gain: Short Sword: 1\nYou gain: Rations: 2\nYou gain: Torch: 1");
  EXPECT_EQ(Give(0, kOpened, 2), "You gain: Nothing!");
  EXPECT_EQ(Give(2, kOpened, 2), "ERROR (ApplyTreasure): Missing treasure table 2");
  EXPECT_EQ(result, 0);
  game->scenario.treasure.reset();
  EXPECT_EQ(Give(1, kKill, 2), "ERROR (ApplyTreasure): Missing treasure definitions");
  // A container's own table is not used without (Ex) tables: the ordinary table of its ID is.
  CGTreasureTableEx own;
  ASSERT_EQ(own.Init(1), 1);
  CGTreasureExEntry ring;
  ring.kind = kTreasureExItemAlways;
  ring.id = 9;
  ASSERT_EQ(own.Add(0, ring), 1);
  display->Clear();
  EXPECT_EQ(game->GiveTreasure(0, &own, kOpened, nullptr), 1);
  EXPECT_EQ(AllText(), "You gain: Nothing!\n");
  EXPECT_EQ(Held(9), 0);
}

TEST_F(GameTreasureTest, SubTablesAndTheirLimits) {
  ExTables("TABLE: 1 2\nA: 1 1\nS: 0 1 0 0 1\n"   // a coin, then itself once per level
           "TABLE: 2 1\nS: 0 2 0 0 2\n"   // twice per level: stopped by the budget
           "TABLE: 3 2\nE: 0 9 0 0 0\nS: 0 4 0 0 3\n"
           "TABLE: 4 2 SELECT\nE: 1 2 0 0 1\nE: 3 1 0 0 1\n");
  const int gold = Held(1);
  std::string said = Give(1, kFind, 2);
  const std::string error = "ERROR (ApplyTreasureTableEx): Too many recursive calls";
  ASSERT_GE(said.size(), error.size());
  EXPECT_EQ(said.substr(said.size() - error.size()), error);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Held(1), gold + 64);  // levels 0 to 63
  EXPECT_EQ(Give(2, kFind, 2), "ERROR (ApplyTreasureTableEx): Too many recursive calls");
  EXPECT_EQ(result, 0);
  // Base 0 gives one; three picks of the SELECT table: weights 1 and 3.
  EXPECT_EQ(Give(3, kFind, 2, {1, 2, 4}), "You gain: Silver Ring\nYou gain: Rations\nYou gain: Gold Coins\n"
                                          "You gain: Gold Coins");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Give(9, kFind, 2), "ERROR (ApplyTreasureTableEx): Missing treasure table 9");
  int money = 0, nothing = 1;
  EXPECT_EQ(game->ApplyTreasureTableEx(0, 0, nullptr, kFind, &money, &nothing, nullptr), 0);
  EXPECT_EQ(game->ApplyTreasureTableEx(0, 1, nullptr, kFind, nullptr, &nothing, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ApplyTreasureTableEx): Invalid table"));
  EXPECT_TRUE(ShowsLine("ERROR (ApplyTreasureTableEx): Missing parameter(s)"));
}

TEST_F(GameTreasureTest, WhatDoesNotFitGoesToTheGround) {
  ExTables("TABLE: 1 1\nA: 2 5\nTABLE: 2 1\nA: 11 5\n");
  // Rations of 500 thousandths, and 6350 thousandths free.
  game->scenario.itemDefs->At(2)->weight = 500;
  game->turn.currentPC->weightCapacity = 24000;
  game->turn.currentPC->weight = 24000 - 6350;
  CIContainer box;
  const CGContainerSpec into{&box, 1000};
  game->SetMessageLevel(2);
  EXPECT_EQ(game->GiveTreasure(1, nullptr, kOpened, &into), 1);
  EXPECT_EQ(box.CountByID(2), 2);
  EXPECT_EQ(box.weight, 1000);
  const int rations = Held(2);
  const CGItem* ground = game->GetItemAt(20, 30, 0);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->quantity, 3);
  // Into the inventory: 6350 thousandths of room take 3 of 5 flasks.
  EXPECT_EQ(game->GiveTreasure(2, nullptr, kFind, nullptr), 1);
  EXPECT_EQ(Held(11), 3);
  EXPECT_EQ(Held(2), rations);
  EXPECT_EQ(AllText(),
            "3 Rations placed on the ground\nYou gain: Rations: 2\n"
            "Could not get 2 Skyship Fuel (too heavy)\n2 Skyship Fuel placed on the ground\n"
            "You gain: Skyship Fuel: 3\n");
}

}  // namespace
