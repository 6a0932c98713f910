// Group retreat: the threshold of losses made from the hostiles on the map, and the retreat
// of the others once as many were defeated.
#include "combat_fixture.h"
#include "data/keyword_codes.h"
#include "game/game_settings.h"
#include "rules/group_retreat.h"

namespace {

// Follows a group retreat from its threshold to the flight. CalcGroupRetreatThreshold turns a
// number of hostiles and a percentage into the losses needed. SetGroupRetreatThreshold stores that
// in turn.groupRetreatThreshold for the hostiles on the map, and CheckGroupRetreat compares it
// with turn.defeatedHostiles before it switches creatures to kAIRetreat.
TEST(GroupRetreatThresholdTest, TheShareThatMayFallRoundedUp) {
  struct Case {
    int count, percent, threshold;
  };
  // The threshold is count x (100 - percent) / 100, rounded up: 3 at 25 is 2.25, hence 3, and 5 at
  // 100 is 0, which CheckGroupRetreat takes as no threshold.
  const Case cases[] = {{4, 25, 3}, {3, 25, 3}, {1, 25, 1}, {0, 25, 0}, {10, 30, 7}, {5, 100, 0}, {3, 0, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(CalcGroupRetreatThreshold(c.count, c.percent), c.threshold) << c.count << " at " << c.percent;
}

class GameGroupRetreatTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    game->settings.groupRetreat = 25;
  }
};

TEST_F(GameGroupRetreatTest, TheThresholdCountsEveryHostileButAllies) {
  CGCreature* gone = MakeIn(kRat, 1, 15, kAIHostile);
  for (int x = 2; x <= 5; ++x) MakeIn(kRat, x, 15, kAIAttack);
  MakeIn(kMerchant, 6, 15, kAIMerchant);
  // Attack mode is not enough to be counted: this rat fights on the party's side. The four rats
  // before it remain, and 4 x 75 / 100 gives the threshold of 3.
  MakeIn(kRat, 7, 15, kAIAttack)->attackTargets = kAttackTargetPCEnemies;
  // A kill leaves a hole before the others.
  ASSERT_EQ(game->RemoveCreature(gone), 1);
  int count = 0, fearless = 1;
  game->CountHostiles(&count, &fearless);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(fearless, 0);
  game->SetGroupRetreatThreshold();
  EXPECT_EQ(game->turn.groupRetreatThreshold, 3);
}

TEST_F(GameGroupRetreatTest, AllFearlessKeepsTheThreshold) {
  for (int x = 2; x <= 3; ++x) MakeIn(kGuard, x, 15, kAIAttack);
  // Two guards would come to a threshold of 2, so an untouched 9 shows that nothing was stored.
  game->turn.groupRetreatThreshold = 9;
  game->SetGroupRetreatThreshold();
  EXPECT_EQ(game->turn.groupRetreatThreshold, 9);
  // Nobody hostile at all: "all fearless" too.
  int count = 1, fearless = 0;
  ASSERT_EQ(game->RemoveAllCreatures(), 1);
  game->CountHostiles(&count, &fearless);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(fearless, 1);
}

TEST_F(GameGroupRetreatTest, EnoughLossesSendTheRestAway) {
  CGCreature* rat = MakeIn(kRat, 2, 15, kAIAttack);
  CGCreature* guard = MakeIn(kGuard, 3, 15, kAIAttack);
  CGCreature* ally = MakeIn(kRat, 4, 15, kAIAttack);
  CGCreature* merchant = MakeIn(kMerchant, 5, 15, kAIMerchant);
  ally->attackTargets = kAttackTargetPCEnemies;
  game->turn.groupRetreatThreshold = 2;
  game->turn.defeatedHostiles = 1;
  game->CheckGroupRetreat();
  EXPECT_EQ(rat->aiMode, kAIAttack);
  // The second loss, by a kill.
  CGCreature* victim = MakeIn(kRat, 6, 15, kAIAttack);
  victim->hp = 0;
  // The kill itself raises the count from 1 to 2 and sets off the retreat, without a separate call
  // to CheckGroupRetreat.
  EXPECT_EQ(game->ApplyAttackResult(victim, nullptr), 2);
  EXPECT_EQ(game->turn.defeatedHostiles, 2);
  EXPECT_EQ(rat->aiMode, kAIRetreat);
  EXPECT_EQ(guard->aiMode, kAIAttack) << "fearless";
  EXPECT_EQ(ally->aiMode, kAIAttack);
  EXPECT_EQ(merchant->aiMode, kAIMerchant);
  // Switched off, or without a threshold, nobody goes.
  rat->aiMode = kAIAttack;
  // Losses still stand at 2, which meets the threshold, so it is the cleared flag that holds the
  // rat back.
  game->settings.aiFlags &= static_cast<std::uint8_t>(~kAIFlagGroupRetreat);
  game->CheckGroupRetreat();
  EXPECT_EQ(rat->aiMode, kAIAttack);
  game->settings.aiFlags |= kAIFlagGroupRetreat;
  game->turn.groupRetreatThreshold = 0;
  game->CheckGroupRetreat();
  EXPECT_EQ(rat->aiMode, kAIAttack);
}

}  // namespace
