// Provocation: a creature's new state and flags, the members of a group and the defenders it
// wakes, the map's reputation, and which creatures count as peaceful.
#include <climits>

#include "combat_fixture.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"

namespace {

class GameProvocationTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
  }
};

TEST_F(GameProvocationTest, AProvokedCreatureTurnsOnTheParty) {
  struct Case {
    int mode, after;
    bool peaceful;  // gets the flag
  };
  const Case cases[] = {
      {kAIStatic, kAIAttack, true},   {kAIMerchant, kAIAttack, true}, {kAIHostile, kAIAttack, false},
      {kAIRetreat, kAIRetreat, false}, {kAIEnraged, kAIEnraged, false}, {kAICornered, kAIEnraged, false},
  };
  game->turn.zmGroupSize = 2;
  int size = 2;
  for (const Case& c : cases) {
    CGCreature* creature = MakeIn(kRat, 10, 10, c.mode);
    creature->attackTargets = kAttackTargetPCEnemies;
    EXPECT_EQ(game->ProvokeCreature(creature), 1);
    EXPECT_EQ(creature->aiMode, c.after) << c.mode;
    EXPECT_EQ((creature->stateFlags & kCreaturePeaceful) != 0, c.peaceful) << c.mode;
    EXPECT_EQ(creature->attackTargets, kAttackTargetPCs) << c.mode;
    if (c.peaceful) ++size;  // one more to defeat on the zoom map
    EXPECT_EQ(game->turn.zmGroupSize, size) << c.mode;
    ASSERT_EQ(game->RemoveCreature(creature), 1);
  }
  // Outside a zoom-map fight there is no group size to raise.
  game->turn.zmGroupSize = 0;
  game->ProvokeCreature(MakeIn(kRat, 10, 10, kAIStatic));
  EXPECT_EQ(game->turn.zmGroupSize, 0);
}

TEST_F(GameProvocationTest, AGroupAndItsDefenders) {
  CGCreature* a = MakeIn(kRat, 10, 10, kAIHostile);
  CGCreature* b = MakeIn(kRat, 12, 12, kAIStatic);
  CGCreature* stranger = MakeIn(kRat, 14, 14, kAIHostile);
  CGCreature* guard = MakeIn(kGuard, 16, 16, kAIStatic);
  a->groupId = b->groupId = 2;
  game->ProvokeGroup(2, 1);
  EXPECT_EQ(a->aiMode, kAIAttack);
  EXPECT_EQ(b->aiMode, kAIAttack);
  EXPECT_EQ(stranger->aiMode, kAIHostile);
  EXPECT_EQ(guard->aiMode, kAIStatic) << "without defenders";
  // Group 0 is no group; the defenders come when asked for.
  game->ProvokeGroup(0, 0);
  EXPECT_EQ(stranger->aiMode, kAIHostile);
  EXPECT_EQ(guard->aiMode, kAIAttack);
  // A member that comes later is found, one that is killed is not looked for.
  CGCreature* late = MakeIn(kRat, 3, 3, kAIStatic);
  late->groupId = 2;
  ++game->turn.creatureCensus;  // as a script command setting its group would
  ASSERT_EQ(game->RemoveCreature(a), 1);
  game->ProvokeGroup(2, 1);
  EXPECT_EQ(late->aiMode, kAIAttack);
  // One that left the group is not provoked with it.
  CGCreature* leaver = MakeIn(kRat, 4, 4, kAIStatic);
  leaver->groupId = 2;
  ++game->turn.creatureCensus;
  game->ProvokeGroup(3, 1);
  leaver->groupId = 5;
  game->ProvokeGroup(2, 1);
  EXPECT_EQ(leaver->aiMode, kAIStatic);
}

TEST_F(GameProvocationTest, AScriptLineMakesTheGroupsBeLookedAtAgain) {
  const std::uint32_t census = game->turn.creatureCensus;
  // Any game command may change a creature (this one is not built yet: it fails, after all).
  WriteTextFile("DATA1/script9.dat", "SCRIPT: 1\n10 SetFlag 1 1\nEND\n");
  game->RunScriptByID(9, 0);
  EXPECT_GT(game->turn.creatureCensus, census);
}

TEST_F(GameProvocationTest, TheMapsReputation) {
  game->world.mapData->reputation = -32700;
  game->AddReputation(1, -100);
  EXPECT_EQ(game->world.mapData->reputation, SHRT_MIN) << "it stops at its floor";
  game->world.mapData->reputation = 0;
  game->world.mapData->noRepGroup = 4;
  game->AddReputation(4, -100);
  EXPECT_EQ(game->world.mapData->reputation, 0);
  game->AddReputation(0, -100);
  EXPECT_EQ(game->world.mapData->reputation, -100);
}

TEST_F(GameProvocationTest, WhoCountsAsPeaceful) {
  CGCreature* rat = MakeIn(kRat, 10, 10, kAIAttack);
  CGCreature* merchant = MakeIn(kMerchant, 12, 12, kAIMerchant);
  rat->attackTargets = kAttackTargetDefenders;
  EXPECT_EQ(game->IsPeacefulTarget(merchant), 1);
  EXPECT_EQ(game->IsPeacefulTarget(rat), 0);
  // Under closest-enemy targeting a hostile creature that attacks none of the party is none
  // of its enemies.
  game->turn.closestEnemyTargeting = 1;
  EXPECT_EQ(game->IsPeacefulTarget(rat), 1);
  rat->attackTargets = kAttackTargetAll;
  EXPECT_EQ(game->IsPeacefulTarget(rat), 0);
}

}  // namespace
