// The demo's powers on the started demo game, with the draws scripted: the spider's venom,
// the rat's theft, the guard's blow, and the sleep gas with and without the silver ring.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/console.h"
#include "framework/random.h"
#include "game/game.h"
#include "support/demo_game_fixture.h"

namespace {

enum : int { kRat = 1, kSpider, kGuard };
enum : int { kRations = 2, kSilverRing = 9 };

class DemoPowersTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ResetRandom();
    HearTheFirstHowl();  // no wolf of the first howl among the world's creatures
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    PrintNewLine();  // the prompt's line, as a command's echo ends it
    pc = game->turn.currentPC;
    ASSERT_NE(pc, nullptr);
    for (int id : {kRat, kSpider, kGuard}) ASSERT_EQ(creatures[id - 1].Init(0, Def(id)), 1);
  }
  void TearDown() override {
    EXPECT_EQ(GetRandomScriptErrors(), "");
    ResetRandom();
    DemoGameTest::TearDown();
  }
  CGCreatureDef* Def(int id) const { return game->scenario.creatureDefs->At(id); }
  CGCreature* Creature(int id) { return &creatures[id - 1]; }
  CGCreature* Self() const { return pc->creature; }

  CGPC* pc = nullptr;
  CGCreature creatures[3];
};

TEST_F(DemoPowersTest, TheSpidersVenomPoisons) {
  CGPower* venom = game->GetEffectPower(Def(kSpider)->powerEffect);
  ASSERT_NE(venom, nullptr);
  SetRandomScript({20});  // 20 + FORT 2 falls short of 52
  EXPECT_EQ(game->DoPower(venom, Creature(kSpider), nullptr), 3);
  EXPECT_TRUE(ShowsLine("The spider's venom burns in your veins."));
  EXPECT_EQ(Self()->poisonEffect, 10);
  SetRandomScript({50});
  Self()->poisonEffect = 0;
  EXPECT_EQ(game->DoPower(venom, Creature(kSpider), nullptr), 1);
  EXPECT_TRUE(ShowsLine("Spider Venom evaded!"));
}

TEST_F(DemoPowersTest, TheVenomBurnsAtTheDemosPoisonRate) {
  SetRandomScript({20});
  ASSERT_EQ(game->DoPower(game->GetEffectPower(10), Creature(kSpider), nullptr), 3);
  // POISONRATE 4 2 with FOOD 40: 4 x 40 = 160 turns per 2 hurts, one every 80 turns.
  ASSERT_EQ(game->turn.poisonPCRate, 80);
  int turns = 0;
  while (!ShowsText("Poison damage:") && turns < 100) {
    ASSERT_EQ(game->Pass(), 1);
    ++turns;
  }
  EXPECT_EQ(turns, 80);
  EXPECT_LT(Self()->hp, 12);
}

TEST_F(DemoPowersTest, TheRatStealsRations) {
  const std::int32_t rations = pc->inventory->GetInvQuantity(kRations);
  ASSERT_GT(rations, 0);
  SetRandomScript({2});
  EXPECT_EQ(game->DoPower(Def(kRat)->power, Creature(kRat), nullptr), 1);
  EXPECT_TRUE(ShowsLine("Giant Rat stole Rations!"));
  EXPECT_EQ(pc->inventory->GetInvQuantity(kRations), rations - 1);
}

TEST_F(DemoPowersTest, TheGuardsBlowStuns) {
  SetRandomScript({10});
  EXPECT_EQ(game->DoEffect(Def(kGuard)->arEffect, Creature(kGuard), nullptr), 3);
  EXPECT_TRUE(ShowsLine("Stunned!"));
  EXPECT_EQ(Self()->delay, 2);
}

TEST_F(DemoPowersTest, TheSleepGasLetsTheWorldActUntilTheCharacterWakes) {
  // The overworld's rat, poisoned, hurts on every world turn while the character sleeps.
  CGCreature* rat = game->world.creatures->At(1);
  ASSERT_NE(rat, nullptr);
  rat->poisonEffect = 10;
  game->settings.poisonDurationRate = 0;
  game->settings.wind = 0;
  const std::int16_t ratHP = rat->hp;
  game->turn.interruptedCreature = 1;  // the sleep came in the rat's own turn
  // Asleep; a world turn (the rat's poison: 1) and a failed save; another, and 60 reaches 51.
  SetRandomScript({10, 1, 20, 1, 60});
  EXPECT_EQ(game->DoEffect(2, nullptr, nullptr), 3);
  EXPECT_TRUE(ShowsLine("You are asleep!"));
  EXPECT_TRUE(ShowsLine("Giant Rat takes poison damage: 1"));
  EXPECT_TRUE(ShowsLine("You wake up!"));
  EXPECT_EQ(rat->hp, ratHP - 2);
  EXPECT_EQ(GetRandomLog().size(), 5u);
  EXPECT_EQ(game->turn.interruptedCreature, 1) << "the outer creature pass resumes where it was";
  EXPECT_EQ(Self()->sleepEffect, 0);
  EXPECT_EQ(game->turn.running, 1);
}

TEST_F(DemoPowersTest, TheSilverRingWardsOffTheGasHalfTheTime) {
  ASSERT_EQ(game->GiveInvItem(kSilverRing, 1), 1);
  SetRandomScript({50});
  EXPECT_EQ(game->DoEffect(2, nullptr, nullptr), 2);
  EXPECT_TRUE(ShowsLine("Sleep Gas resisted by Silver Ring"));
  SetRandomScript({51, 60});  // not warded off, then the save reaches 51
  EXPECT_EQ(game->DoEffect(2, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Sleep Gas evaded!"));
}

}  // namespace
