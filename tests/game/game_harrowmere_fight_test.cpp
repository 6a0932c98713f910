// Harrowmere's fights played through the application object with a test character, seeded:
// the giant rat by the cellar door notices Wren at four rows, wakes the spider of its group,
// closes in and attacks, and dies to her sword; a blow at the merchant brings the guard; and
// a party waiting by the cellar door sees the rat's attack in the text dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "platform/headless.h"
#include "support/walker_game_fixture.h"

namespace {

class HarrowmereFightTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ResetRandom();
  }
  void TearDown() override {
    ResetRandom();
    WalkerGameTest::TearDown();
  }
  // Into the town (its gate on the overworld is not built yet), Wren armed with a sword.
  void EnterTown() {
    ASSERT_NE(StartWalker(), nullptr) << AllText();
    EXPECT_EQ(game->turn.zoomAttackMode, 1) << "the overworld's fights open zoom maps";
    ASSERT_EQ(game->MoveToMapPos(2, -1, -1, 1), 1) << AllText();
    ASSERT_EQ(game->world.map->mapId, 2);
    EXPECT_EQ(game->turn.zoomAttackMode, 0) << "Harrowmere fights in place";
    CGCreatureDef* def = Wren()->creature->def;
    def->hp = 40;
    def->ab = 5;
    def->dice[0] = 1;
    def->dice[1] = 6;
    Wren()->creature->hp = 40;
    rat = game->GetCreatureAt(12, 15, 0);
    spider = game->GetCreatureAt(7, 15, 0);
    ASSERT_TRUE(rat && spider);
    ASSERT_EQ(rat->def->name, std::string("Giant Rat"));
    ratSlot = rat->id;
  }
  bool RatAlive() const { return game->world.creatures->At(ratSlot) == rat; }
  CGCreature* rat = nullptr;
  CGCreature* spider = nullptr;
  int ratSlot = 0;
};

TEST_F(HarrowmereFightTest, TheRatNoticesAtFourRowsClosesInAndDiesToTheSword) {
  EnterTown();
  SeedRandomWith(1997);
  Play("{LEFT}");
  ASSERT_EQ(game->world.partyX, 14);
  ASSERT_EQ(game->world.partyY, 20);
  EXPECT_EQ(rat->aiMode, kAIHostile) << "five rows away";
  Play("{UP}");
  ASSERT_EQ(game->world.partyY, 19);
  EXPECT_EQ(rat->aiMode, kAIAttack) << "four rows away: noticed";
  EXPECT_EQ(spider->aiMode, kAIAttack) << "its group woke";
  EXPECT_NE(rat->x * 100 + rat->y, 12 * 100 + 15) << "and it came on at once";
  // Waiting until it stands next to the party, and one turn more for its blow.
  for (int turn = 0; turn < 8 && KeyTowards(rat).empty(); ++turn) Play(" ");
  ASSERT_FALSE(KeyTowards(rat).empty()) << rat->x << "," << rat->y << "\n" << AllText();
  Play(" ");
  EXPECT_TRUE(ShowsText("Giant Rat ATTACKS--")) << AllText();
  // Wren strikes back until it falls, and follows it when the wounded rat backs off; each
  // blow and step is a turn of the world.
  display->Clear();
  for (int move = 0; move < 24 && RatAlive(); ++move) {
    const std::string key = KeyTowards(rat);
    if (key.empty()) {
      Play(StepTowards(rat));
      continue;
    }
    ScriptKeys(key);
    ASSERT_NE(game->AttackDirection(), 0) << AllText();
    if (RatAlive()) {
      ASSERT_EQ(game->EndPlayerTurn(), 1);
    }
  }
  EXPECT_FALSE(RatAlive());
  EXPECT_TRUE(ShowsLine("Giant Rat KILLED!")) << AllText();
  EXPECT_EQ(Wren()->xp, 10);
  EXPECT_GT(Wren()->creature->hp, 0);
}

TEST_F(HarrowmereFightTest, ABlowAtTheMerchantBringsTheGuard) {
  EnterTown();
  CGCreature* merchant = game->world.creatures->At(3);
  CGCreature* guard = game->GetCreatureAt(17, 20, 0);
  ASSERT_TRUE(merchant && guard);
  ASSERT_EQ(merchant->aiMode, kAIMerchant);
  ASSERT_EQ(guard->aiMode, kAIStatic);
  // Wren stands in front of the merchant's counter: south of him, inside the store.
  ASSERT_EQ(game->MoveToMapPos(0, merchant->x, merchant->y + 1, 1), 1);
  SeedRandomWith(12);
  PlayThroughTheGame();
  ScriptKeys("{UP}");
  ASSERT_NE(game->AttackDirection(), 0) << AllText();
  EXPECT_EQ(guard->aiMode, kAIAttack) << AllText();
  EXPECT_TRUE(guard->attackTargets & kAttackTargetPCs);
  EXPECT_TRUE(merchant->stateFlags & kCreaturePeaceful);
  EXPECT_EQ(game->world.mapData->reputation, -100);
  // The guard comes for the party, after the town's first turn, in which nobody moves.
  const int guardX = guard->x, guardY = guard->y;
  ASSERT_EQ(game->EndPlayerTurn(), 1);
  EXPECT_EQ(guard->x * 100 + guard->y, guardX * 100 + guardY);
  ASSERT_EQ(game->EndPlayerTurn(), 1);
  EXPECT_EQ(guard->x * 100 + guard->y, (guardX + 1) * 100 + guardY) << "a step east towards the store, not diagonal";
}

TEST_F(HarrowmereFightTest, WaitingByTheCellarDoorTheDumpShowsTheRatsAttack) {
  EnterTown();
  SeedRandomWith(4);
  PlayThroughTheGame();
  ScriptKeys("{LEFT}{LEFT}{UP}{UP}      ");
  plat::ScriptDump("by-the-door.txt");
  Play("");
  const std::string dump = ReadTextFile("by-the-door.txt");
  EXPECT_NE(dump.find("Giant Rat ATTACKS--"), std::string::npos) << dump;
}

}  // namespace
