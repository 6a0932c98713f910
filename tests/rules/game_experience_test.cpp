// Experience: a kill's XP shared among the living members of the party, and one character's
// gain with its level-up check.
#include <climits>

#include "combat_fixture.h"
#include "commands/party_list.h"
#include "data/class_def.h"

namespace {

class GameExperienceTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
  }
};

TEST_F(GameExperienceTest, ThePartySharesWhatIsWholeAndLosesTheRest) {
  CGPC* tam = JoinParty("Tam", 8, 8);
  CGPC* ulf = JoinParty("Ulf", 8, 8);
  EXPECT_EQ(game->ApplyXP(10), 1);
  EXPECT_EQ(Wren()->xp, 3);
  EXPECT_EQ(tam->xp, 3);
  EXPECT_EQ(ulf->xp, 3);
  // The dead and those out of play get nothing.
  ulf->creature->hp = 0;
  tam->creature->state = 1;
  EXPECT_EQ(game->ApplyXP(10), 1);
  EXPECT_EQ(Wren()->xp, 13);
  EXPECT_EQ(tam->xp, 3);
  EXPECT_EQ(ulf->xp, 3);
  EXPECT_EQ(game->GetLivePartyMember(1), Wren());
  EXPECT_EQ(game->GetLivePartyMember(2), nullptr);
  EXPECT_EQ(game->GetLivePartyMember(5), nullptr);
  // Nobody alive: nothing to give.
  Wren()->creature->hp = 0;
  EXPECT_EQ(game->ApplyXP(10), 1);
  EXPECT_EQ(Wren()->xp, 13);
}

TEST_F(GameExperienceTest, APartyWithoutSlotsIsAnError) {
  game->turn.party.reset(new CPartyList);
  game->turn.party->Init(0);
  EXPECT_EQ(game->ApplyXP(10), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ApplyXP): Invalid party size 0")) << Said();
  game->turn.party.reset();
}

TEST_F(GameExperienceTest, OneCharactersGainAndLevelUp) {
  EXPECT_EQ(game->ApplyXPToPC(nullptr, 5), 0);
  EXPECT_TRUE(ShowsLine("Error (ApplyXP): Missing PC object param"));
  // Experience stops at the top of its range.
  Wren()->xp = INT_MAX - 1;
  EXPECT_EQ(game->ApplyXPToPC(Wren(), 5), 1);
  EXPECT_EQ(Wren()->xp, INT_MAX);

  // A Warrior of level 1 needs 100 x 2 XP for level 2.
  CGClassDef* warrior = game->scenario.classes->Get(1);
  ASSERT_NE(warrior, nullptr);
  Wren()->classId = 1;
  Wren()->classDef = warrior;
  Wren()->xp = 150;
  display->Clear();
  EXPECT_EQ(game->ApplyXPToPC(Wren(), 20), 1);
  EXPECT_EQ(Wren()->level, 1);
  EXPECT_EQ(Said(), "");
  ScriptKeys(" ");
  EXPECT_EQ(game->ApplyXPToPC(Wren(), 30), 1);
  EXPECT_EQ(Wren()->level, 2);
  EXPECT_TRUE(ShowsLine("You have reached level 2!")) << Said();
  // A class without levels cannot check.
  const std::int32_t base = warrior->xpBase;
  warrior->xpBase = 0;
  EXPECT_EQ(game->ApplyXPToPC(Wren(), 1), 0);
  EXPECT_TRUE(ShowsLine("Error (ApplyXP): Could not check level up"));
  warrior->xpBase = base;
}

}  // namespace
