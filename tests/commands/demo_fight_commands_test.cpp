// The demo played through its keys with the default character, seeded: on the overworld she
// takes the torch beside the road and lights it, and C finds a warrior without spells; she
// walks into Harrowmere, where A and a direction fight the giant rat by the cellar door: a blow
// that rolls low misses, one that rolls high with the sword's full damage kills it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/map.h"
#include "data/pc.h"
#include "framework/random.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/walker_game_fixture.h"

namespace {

class DemoFightCommandsTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ResetRandom();
  }
  void TearDown() override {
    ResetRandom();
    WalkerGameTest::TearDown();
  }
};

TEST_F(DemoFightCommandsTest, TheWarriorKnowsNoSpellsAndKillsTheRatWithHerSword) {
  HearTheFirstHowl();  // no wolf beside the torch
  ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
  SeedRandomWith(1997);
  display->Clear();
  Play("{RIGHT}GIC");
  EXPECT_EQ(AllText(), "EAST\nCMD: GET 1 Torch\nCMD: IGNITE A Torch\nCMD: CAST:\nYou do not know any spells!\nCMD:");
  EXPECT_GT(game->turn.lightPoints, 0);

  // Back and up onto the town, which takes the party in at its gate.
  Play("{LEFT}{UP}");
  ASSERT_EQ(game->world.map->mapId, 2) << AllText();
  ASSERT_EQ(game->world.partyX * 100 + game->world.partyY, 1520);
  CGCreature* rat = game->GetCreatureAt(12, 15, 0);
  ASSERT_NE(rat, nullptr);
  ASSERT_EQ(rat->def->name, std::string("Giant Rat"));
  const int slot = rat->id;
  auto ratAlive = [&] { return game->world.creatures->At(slot) == rat; };
  Play("{LEFT}{UP}");
  ASSERT_EQ(game->world.partyX * 100 + game->world.partyY, 1419);
  for (int turn = 0; turn < 8 && KeyTowards(rat).empty(); ++turn) Play(" ");
  ASSERT_FALSE(KeyTowards(rat).empty()) << AllText();

  // Her blows are handed their draws (the hit roll out of 100, then the sword's 1d6); the
  // rat's turns between them draw from the seeded generator.
  display->Clear();
  SetRandomScript({2});
  Play(std::string("A").append(KeyTowards(rat)));
  EXPECT_TRUE(ShowsText("--MISS (Giant Rat)")) << AllText();
  ASSERT_TRUE(ratAlive());
  ASSERT_FALSE(KeyTowards(rat).empty()) << AllText();
  display->Clear();
  SetRandomScript({95, 6});
  Play(std::string("A").append(KeyTowards(rat)));
  EXPECT_TRUE(ShowsText("--HIT!!! (0% Giant Rat)")) << AllText();
  EXPECT_TRUE(ShowsLine("Giant Rat KILLED!")) << AllText();
  EXPECT_FALSE(ratAlive());
  ASSERT_GE(GetRandomLog().size(), 2u);
  EXPECT_EQ(GetRandomLog()[1].max, 6);
  EXPECT_GT(game->turn.currentPC->creature->hp, 0);
}

}  // namespace
