// The demo's powers on the started demo game, with the draws scripted: the spider's venom,
// the rat's theft, the guard's blow, and the sleep gas with and without the silver ring.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/pc.h"
#include "data/power.h"
#include "framework/random.h"
#include "game/game.h"
#include "support/demo_game_test.h"

namespace {

enum : int { kRat = 1, kSpider, kGuard };
enum : int { kRations = 2, kSilverRing = 9 };

class DemoPowersTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ResetRandom();
    // The scenario's template character, as a new game makes it.
    ASSERT_EQ(ui->InitGame(), 1) << AllText();
    game = ui->GetGame();
    ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
    ASSERT_EQ(ui->StartGame(), 1) << AllText();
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
  SetRandomScript({10, 20, 60});  // asleep; a failed save, then 60 reaches 51
  EXPECT_EQ(game->DoEffect(2, nullptr, nullptr), 3);
  EXPECT_TRUE(ShowsLine("You are asleep!"));
  EXPECT_TRUE(ShowsLine("You wake up!"));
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
