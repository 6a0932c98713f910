// The containers and treasure of the demo, played on the demo game with scripted keys and
// draws through the routines the item commands will call: the cellar's oak chest opened
// without its key (the lock bypassed, the trap found) and with it (the silver ring taken, and
// gone from it when the party comes back), the
// strongbox's own table filling the inventory, the rat's kill treasure, and an item left on
// the overworld gone at the next map start while one left in Harrowmere stays.
#include <gtest/gtest.h>

#include <string>

#include "data/container.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/object_list_loader.h"
#include "data/pc.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/demo_game_fixture.h"

namespace {

enum : int { kGold = 1, kRations = 2, kTorch = 6, kCellarKey = 7, kSilverRing = 9, kFuel = 11, kOakChest = 8 };
constexpr int kOpened = 3;
constexpr int kKill = 2;

class DemoCellarChestsTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ResetRandom();
    ASSERT_NE(StartDemo(), nullptr) << AllText();
    ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
    display->Clear();
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    DemoGameTest::TearDown();
  }
  // The objects of the cellar's first level (map 3) in place of the overworld's items.
  void EnterCellarObjects() {
    for (int pos = 1; pos <= game->world.items->capacity; ++pos)
      if (game->world.items->At(pos)) game->RemoveMapObject(kQMapItem, pos, 1);
    CVPList* cellar = nullptr;
    ASSERT_EQ(LoadObjectListDataMap(&cellar, 'I', 1, 3), 1);
    game->world.items.reset(static_cast<CItemList*>(cellar));
    ASSERT_EQ(game->ApplyItemList(), 1);
  }
  int Held(int id) { return game->turn.currentPC->inventory->GetInvQuantity(id); }
  std::string Said() {
    const std::string text = AllText();
    display->Clear();
    return text;
  }
};

TEST_F(DemoCellarChestsTest, TheOakChestWithoutAndWithTheKey) {
  EnterCellarObjects();
  CGItem* chest = game->world.items->At(1);
  ASSERT_NE(chest, nullptr);
  ASSERT_STREQ(chest->def->name, "Oak Chest");
  // Without the key: bypassed; the warrior has no skill, but TRAPUNSKILLED 40 lets it look
  // (30), and it finds the needle (a roll of 60 against its difficulty of 52). The ring is listed.
  SetRandomScript({30, 60});
  ScriptKeys("Y L{RETURN}");
  EXPECT_EQ(game->UseItemContainer(chest, nullptr), 1);
  const std::string first = Said();
  EXPECT_NE(first.find("Locked!  No key will fit.\nBypass lock? YES\nPoison Needle found and disarmed!\n"),
            std::string::npos)
      << first;
  EXPECT_NE(first.find("Option? List\n1: 1 Silver Ring\nWeight: 0.01/40\n"), std::string::npos) << first;
  EXPECT_EQ(GetRandomLog().size(), 2u);
  EXPECT_EQ(Held(kSilverRing), 0);
  // With the key: unlocked at once, no trap, and the ring is taken.
  ASSERT_EQ(game->GiveInvItem(kCellarKey, 1), 1);
  ResetRandom();
  SetRandomScript({});
  ScriptKeys(" T1{RETURN}{RETURN}");
  EXPECT_EQ(game->UseItemContainer(chest, nullptr), 1);
  const std::string second = Said();
  EXPECT_NE(second.find("Locked!  Unlocked with Cellar Key\n"), std::string::npos) << second;
  EXPECT_NE(second.find("Option? Take\n0: None\n1: 1 Silver Ring\nWhich? 1\n"), std::string::npos) << second;
  EXPECT_TRUE(GetRandomLog().empty());
  EXPECT_EQ(Held(kSilverRing), 1);
  const auto* contents = static_cast<const CIContainer*>(chest->contents);
  EXPECT_EQ(contents->contents.head, nullptr);
  EXPECT_EQ(contents->weight, 0);
}

// Leaving the cellar saves its maps: the chest stays empty when the party comes back, and no
// second ring can be had.
TEST_F(DemoCellarChestsTest, TheOakChestStaysEmptyOnceTheRingIsTaken) {
  auto chest = [this]() -> CGItem* {
    for (int pos = 1; pos <= game->world.items->capacity; ++pos)
      if (CGItem* item = game->world.items->At(pos); item && item->defId == kOakChest) return item;
    return nullptr;
  };
  ASSERT_EQ(game->GiveInvItem(kCellarKey, 1), 1);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    ASSERT_EQ(game->MoveToMapPos(3, -1, -1, 1), 1) << AllText();
    ASSERT_NE(chest(), nullptr) << AllText();
    ScriptKeys(" T1{RETURN}{RETURN}");
    EXPECT_EQ(game->UseItemContainer(chest(), nullptr), 1);
    Said();
    EXPECT_EQ(Held(kSilverRing), 1);
    ASSERT_EQ(game->MoveToMapPos(1, 42, 15, 1), 1) << AllText();
  }
}

// Taken as the GET command takes a CONTAINER: its lock and trap, then its treasure (its own
// table, before its definition's), and it is gone.
TEST_F(DemoCellarChestsTest, TheStrongboxFillsTheInventory) {
  EnterCellarObjects();
  CGItem* box = game->world.items->At(2);
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box->def->kind, kItemContainer);
  const int boxX = box->x, boxY = box->y;
  game->world.partyX = boxX;
  game->world.partyY = boxY;
  ASSERT_EQ(game->PreprocessGetContainer(box), 2);
  const int rations = Held(kRations);
  SetRandomScript({50});  // the fuel's chance
  const int table = box->refId ? box->refId : box->def->treasure;
  EXPECT_EQ(table, 3);
  EXPECT_EQ(game->GiveTreasure(table, static_cast<CGTreasureTableEx*>(box->contents), kOpened, nullptr), 1);
  ASSERT_EQ(game->RemoveMapObject(kQMapItem, 2, 1), 1);
  EXPECT_EQ(Said(),
            "You gain: Gold Coins: 30\nYou gain: Rations: 4\n"
            "Could not get 1 Skyship Fuel (too heavy)\n1 Skyship Fuel placed on the ground\n"
            "You gain: Skyship Fuel: 2\n");
  EXPECT_EQ(Held(kGold), 130);
  EXPECT_EQ(Held(kRations), rations + 4);
  EXPECT_EQ(Held(kFuel), 2);
  const CGItem* ground = game->GetItemAt(boxX, boxY, 0);
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->defId, kFuel);
  EXPECT_EQ(game->turn.currentPC->weight, game->turn.currentPC->inventory->GetInventoryWeight());
}

TEST_F(DemoCellarChestsTest, TheRatsKillTreasure) {
  const CGCreatureDef* rat = game->scenario.creatureDefs->At(1);
  ASSERT_NE(rat, nullptr);
  SetRandomScript({31});  // no ration this time
  EXPECT_EQ(game->GiveTreasure(rat->treasure, nullptr, kKill, nullptr), 1);
  EXPECT_EQ(Said(), "You gain: Gold Coins: 5\n");
  game->SetMessageLevel(1);
  ResetRandom();
  SetRandomScript({30});
  EXPECT_EQ(game->GiveTreasure(rat->treasure, nullptr, kKill, nullptr), 1);
  EXPECT_EQ(Said(), "--Rations+01--GOLD+05");
  EXPECT_EQ(Held(kGold), 110);
}

// Dropped as DROP drops: a ground item flagged for the check. Leaving a map arms the check
// (the moving module's ArmItemSecurityCheck); the map start that follows runs it.
TEST_F(DemoCellarChestsTest, LeftOnTheOverworldGoneLeftInHarrowmereKept) {
  ASSERT_EQ(game->CreateGroundItem(kTorch, 1), 1);
  CGItem* torch = game->GetItemAt(20, 30, 0);
  ASSERT_NE(torch, nullptr);
  torch->itemFlags |= kItemSecCheck;
  game->world.itemSecurityArmed = 1;
  SetRandomScript({40});  // SECURITY 40: a roll of 40 or more takes it
  ASSERT_EQ(game->ItemListCheckSecurity(), 1);
  EXPECT_EQ(game->GetItemAt(20, 30, 0), nullptr);
  EXPECT_EQ(GetRandomLog().size(), 1u);

  ResetRandom();
  ASSERT_EQ(game->GotoMap(2), 1) << AllText();
  ASSERT_EQ(game->CreateGroundItem(kTorch, 1), 1);
  const int x = game->world.partyX, y = game->world.partyY;
  game->GetItemAt(x, y, 0)->itemFlags |= kItemSecCheck;
  game->world.itemSecurityArmed = 1;
  SetRandomScript({});
  ASSERT_EQ(game->ItemListCheckSecurity(), 1);
  const CGItem* kept = game->GetItemAt(x, y, 0);
  ASSERT_NE(kept, nullptr);
  EXPECT_FALSE(kept->itemFlags & kItemSecCheck);
  EXPECT_TRUE(GetRandomLog().empty());  // SECURITY SAFE: no roll
}

}  // namespace
