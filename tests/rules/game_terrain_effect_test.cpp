// The terrain effect's timing: its repeat delay, banked steps and pending applications, a
// change of effect, and the whole party on its tiles.
#include <gtest/gtest.h>

#include <vector>

#include "commands/party_list.h"
#include "rules/power_fixture.h"

namespace {

class TerrainEffectTest : public PowerRulesTest {
 protected:
  // The steps (1 .. n) on which the effect hurt the character.
  std::vector<int> HurtOn(int effect, int steps) {
    std::vector<int> hurt;
    for (int step = 1; step <= steps; ++step) {
      const int before = Self()->hp;
      EXPECT_EQ(game->DoTerrainEffect(effect, nullptr, nullptr), 1);
      if (Self()->hp < before) hurt.push_back(step);
    }
    return hurt;
  }
};

TEST_F(TerrainEffectTest, TheFrequencyMakesARepeatDelay) {
  EXPECT_EQ(HurtOn(14, 3), (std::vector<int>{1, 2, 3})) << "frequency 0: every step";
  EXPECT_EQ(HurtOn(21, 6), (std::vector<int>{1, 3, 5})) << "frequency 1: every second step";
  EXPECT_EQ(game->turn.terrainEffect, 21);
}

TEST_F(TerrainEffectTest, BankedStepsAndPendingApplicationsStandInForSteps) {
  EXPECT_EQ(HurtOn(14, 1), std::vector<int>{1});
  game->turn.terrainStepCount = 2;  // a fast move banked two steps
  EXPECT_EQ(HurtOn(14, 3), (std::vector<int>{3}));
  EXPECT_EQ(game->turn.terrainStepCount, 0);
  // With a rate, each application leaves the rate's increment pending.
  game->turn.terrainDelay = 2;
  EXPECT_EQ(HurtOn(14, 5), (std::vector<int>{1, 4}));
  EXPECT_EQ(game->turn.pendingTerrainSteps, 1);
}

TEST_F(TerrainEffectTest, ANewEffectStartsAfreshAndBringsItsTurnRate) {
  game->turn.terrainEffect = 21;
  game->turn.terrainStepCount = 5;
  game->turn.pendingTerrainSteps = 3;
  EXPECT_EQ(HurtOn(22, 1), std::vector<int>{1});
  EXPECT_EQ(game->turn.terrainEffect, 22);
  EXPECT_EQ(game->turn.terrainStepCount, 0);
  EXPECT_EQ(game->turn.pendingTerrainSteps, 0);
  EXPECT_EQ(game->turn.terrainEffectRate, 3);
  EXPECT_EQ(HurtOn(14, 1), std::vector<int>{1});
  EXPECT_EQ(game->turn.terrainEffectRate, 0) << "an effect without a rate clears it";
  // An effect that is no power leaves the running one alone.
  EXPECT_EQ(game->DoTerrainEffect(19, nullptr, nullptr), 1);
  EXPECT_EQ(game->turn.terrainEffect, 14);
}

TEST_F(TerrainEffectTest, EveryLivingMemberOfAnUnsplitPartyIsHit) {
  auto* party = new CPartyList;
  game->turn.party.reset(party);
  ASSERT_EQ(party->Init(3), 1);
  party->SetAt(1, game->turn.soloPC.release());
  auto* fallen = new CGPC;
  ASSERT_EQ(fallen->Init(), 1);
  fallen->creature->hp = 0;
  party->SetAt(2, fallen);
  auto* other = new CGPC;
  ASSERT_EQ(other->Init(), 1);
  other->creature->hp = 10;
  party->SetAt(3, other);
  EXPECT_EQ(game->DoTerrainEffect(14, nullptr, nullptr), 1);
  EXPECT_EQ(Self()->hp, 24);
  EXPECT_EQ(fallen->creature->hp, 0);
  EXPECT_EQ(other->creature->hp, 4);
  EXPECT_EQ(other->creature->def->pc, other);
  // A split party: only the acting character.
  game->turn.splitTurn = 3;
  game->turn.currentPC = other;
  EXPECT_EQ(game->DoTerrainEffect(14, nullptr, nullptr), 1);
  EXPECT_EQ(other->creature->hp, 0);
  EXPECT_EQ(Self()->hp, 24);
}

}  // namespace
