// After an attack: the wounded retreat by the scenario's rule, the killed are removed with
// their treasure and experience, a creature off the edge escapes, and a map of creatures
// that cannot reach a party fighting from range falls back all at once.
#include <string>

#include "combat_fixture.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "game/game_settings.h"
#include "platform/wave_out.h"

namespace {

class GameAttackResultTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
  }
};

// Each row sends a new rat through ApplyAttackResult without an attacker. Rule 0 turns it at half
// its maximum or less (10 of 20, but not 11), rule 1 at a quarter or less (5, but not 6).
// Fearless, enraged and cornered rats keep their mode even at 1 HP.
TEST_F(GameAttackResultTest, TheWoundedRetreatByTheScenariosRule) {
  struct Case {
    int retreatType;
    bool fearless;
    int mode;
    int hp;
    int after;
  };
  // A creature of 20 maximum HP.
  const Case cases[] = {
      {0, false, kAIAttack, 10, kAIRetreat}, {0, false, kAIAttack, 11, kAIAttack},
      {1, false, kAIAttack, 5, kAIRetreat},  {1, false, kAIAttack, 6, kAIAttack},
      {0, true, kAIAttack, 1, kAIAttack},    {0, false, kAIEnraged, 1, kAIEnraged},
      {0, false, kAICornered, 1, kAICornered}, {0, false, kAIHostile, 3, kAIRetreat},
  };
  Def(kRat)->hp = 20;
  for (const Case& c : cases) {
    CGCreature* rat = Make(kRat, 8, 8);
    ASSERT_NE(rat, nullptr);
    game->settings.aiRetreatType = static_cast<std::uint8_t>(c.retreatType);
    // The flags sit in the definition that the rats share, so each row writes them, also to clear
    // the fearless bit.
    Def(kRat)->combatFlags = c.fearless ? kCombatFearless : 0;
    rat->aiMode = static_cast<std::uint8_t>(c.mode);
    rat->attackTargets = kAttackTargetPCs;
    rat->hp = static_cast<std::int16_t>(c.hp);
    EXPECT_EQ(game->ApplyAttackResult(rat, nullptr), 2);
    EXPECT_EQ(rat->aiMode, c.after) << "type " << c.retreatType << ", HP " << c.hp;
    // The kAttackTargetsSet bit must come with the change to retreat and stay clear when the
    // creature fights on.
    EXPECT_EQ((rat->attackTargets & kAttackTargetsSet) != 0, c.after == kAIRetreat && c.mode != kAIRetreat);
    ASSERT_EQ(game->RemoveCreature(rat), 1);
  }
}

// The party earns experience for its own kill and for one by a creature that attacks the party's
// enemies; a killer that attacks the party, or a vehicle weapon, earns it none. The level-up
// warning appears just in the rows that pay experience, and at level 1 an unpaid kill says
// nothing.
TEST_F(GameAttackResultTest, AKillIsRemovedWithItsExperience) {
  struct Case {
    int level;
    int attackerTargets;  // -1: no attacker (the party)
    bool vehicleWeapon;
    const char* said;
    int xp;
  };
  const Case cases[] = {
      {2, -1, false, "Giant Rat KILLED!\nWARNING (ApplyXP): Could not check level up (no class)", 10},
      {1, -1, false, "KILLED--EXP.+10\nWARNING (ApplyXP): Could not check level up (no class)", 10},
      {2, kAttackTargetPCEnemies, false,
       "Giant Rat KILLED!\nWARNING (ApplyXP): Could not check level up (no class)", 10},
      {2, kAttackTargetPCs, false, "Giant Rat KILLED!", 0},
      {1, kAttackTargetPCs, false, "", 0},
      {2, -1, true, "Giant Rat KILLED!", 0},
  };
  // The rat's treasure is the treasure tests' matter.
  Def(kRat)->treasure = 0;
  for (const Case& c : cases) {
    CGCreature* rat = Make(kRat, 8, 8);
    CGCreature* killer = Make(kSpider, 9, 8);
    ASSERT_TRUE(rat && killer);
    // Read before the attack, because the kill removes the rat and its pointer must not be
    // followed afterwards.
    const int slot = rat->id;
    if (c.attackerTargets >= 0) killer->attackTargets = static_cast<std::uint8_t>(c.attackerTargets);
    game->SetMessageLevel(c.level);
    game->turn.vehicleWeapon = c.vehicleWeapon ? 1 : 0;
    // The same game runs through all rows, so the totals start again here and each row can expect
    // exactly one defeat.
    game->turn.defeatedHostiles = 0;
    game->displays.redrawNeeded = 0;
    Wren()->xp = 0;
    rat->hp = 0;
    display->Clear();
    EXPECT_EQ(game->ApplyAttackResult(rat, c.attackerTargets >= 0 ? killer : nullptr), 2);
    EXPECT_EQ(Said(), c.said);
    EXPECT_EQ(Wren()->xp, c.xp);
    EXPECT_EQ(game->world.creatures->At(slot), nullptr);
    EXPECT_EQ(game->GetCreatureAt(8, 8, 0), nullptr);
    // The defeat counts in every row, whoever struck the blow and whether or not experience was
    // paid.
    EXPECT_EQ(game->turn.defeatedHostiles, 1);
    EXPECT_EQ(game->displays.redrawNeeded, 1);
    ASSERT_EQ(game->RemoveCreature(killer), 1);
  }
}

// A provoked merchant fights, but it still carries kCreaturePeaceful. With kGameFlagNoEvilXP set
// its death pays nothing, though it counts as a defeat; with the flag cleared the same kill pays
// the 40 set in the definition.
TEST_F(GameAttackResultTest, AProvokedPeacefulCreatureGivesNoExperience) {
  ASSERT_TRUE(game->settings.flags & kGameFlagNoEvilXP) << "the demo sets NOEVILXP";
  CGCreature* merchant = Make(kMerchant, 8, 8);
  ASSERT_NE(merchant, nullptr);
  ASSERT_EQ(merchant->aiMode, kAIMerchant);
  game->ProvokeCreature(merchant);
  EXPECT_TRUE(merchant->stateFlags & kCreaturePeaceful);
  Def(kMerchant)->xp = 40;
  merchant->hp = -3;
  EXPECT_EQ(game->ApplyAttackResult(merchant, nullptr), 2);
  EXPECT_TRUE(ShowsLine("Merchant KILLED!"));
  EXPECT_EQ(Wren()->xp, 0);
  EXPECT_EQ(game->turn.defeatedHostiles, 1) << "once provoked it was hostile";
  // Without NOEVILXP the same kill counts.
  game->settings.flags &= static_cast<std::uint8_t>(~kGameFlagNoEvilXP);
  // The first merchant was removed by its death, so the second kill needs a new one.
  merchant = Make(kMerchant, 8, 8);
  game->ProvokeCreature(merchant);
  merchant->hp = 0;
  game->ApplyAttackResult(merchant, nullptr);
  EXPECT_EQ(Wren()->xp, 40);
}

// An escape pays the rat's 10 experience and counts one defeat, just as a kill does. The totals
// are not reset before the merchant leaves, so for it the checks expect them unchanged.
TEST_F(GameAttackResultTest, ACreatureOffTheEdgeEscapes) {
  CGCreature* rat = Make(kRat, 0, 8);
  CGCreature* merchant = Make(kMerchant, 1, 8);
  ASSERT_TRUE(rat && merchant);
  plat::ClearSoundLog();
  EXPECT_EQ(game->CreatureEscaped(rat), 2);
  EXPECT_TRUE(ShowsLine("Giant Rat retreated!")) << Said();
  EXPECT_EQ(Wren()->xp, 10);
  EXPECT_EQ(game->turn.defeatedHostiles, 1);
  EXPECT_EQ(game->GetCreatureAt(0, 8, 0), nullptr);
  ASSERT_FALSE(plat::GetSoundLog().empty());
  EXPECT_EQ(plat::GetSoundLog()[0].soundId, 8);
  // A peaceful one leaves without counting.
  EXPECT_EQ(game->CreatureEscaped(merchant), 2);
  EXPECT_EQ(Wren()->xp, 10);
  EXPECT_EQ(game->turn.defeatedHostiles, 1);
}

// The scene has Wren with range 5, the map's rangedRetreat on, the party's cell closed to rats,
// and rats without range. The later parts change one of these conditions at a time and expect the
// other rat to fight on.
TEST_F(GameAttackResultTest, CreaturesThatCannotReachARangedPartyFallBack) {
  Wren()->creature->def->range = 5;
  SetCell(5, 5, kMountains);  // the party stands where no rat can follow
  game->world.mapData->rangedRetreat = 1;
  CGCreature* wounded = Make(kRat, 8, 5);
  CGCreature* other = Make(kRat, 9, 9);
  ASSERT_TRUE(wounded && other);
  // This rat is unhurt and is not the one passed to ApplyAttackResult, so its mode shows whether
  // the decision reached the whole map.
  other->aiMode = kAIAttack;
  wounded->hp = 3;
  ToggleDebugOutput();
  EXPECT_EQ(game->ApplyAttackResult(wounded, nullptr), 2);
  EXPECT_TRUE(ShowsLine("DBG: Setting all creatures to retreat due to range")) << Said();
  EXPECT_EQ(wounded->aiMode, kAIRetreat);
  EXPECT_EQ(other->aiMode, kAIRetreat);

  // Decided once a pass: until the next pass, or until the party moves, it stands.
  other->aiMode = kAIAttack;
  game->ApplyAttackResult(wounded, nullptr);
  EXPECT_EQ(other->aiMode, kAIAttack);
  ++game->turn.creaturePass;
  game->ApplyAttackResult(wounded, nullptr);
  EXPECT_EQ(other->aiMode, kAIRetreat);

  // An archer among them, or a creature that can come to the party, keeps them all fighting.
  struct Case {
    const char* what;
    int range;
    std::uint16_t partyCell;
  };
  const Case cases[] = {{"an archer", 2, kMountains}, {"reachable", 0, kGrass}};
  for (const Case& c : cases) {
    Def(kRat)->range = static_cast<std::uint16_t>(c.range);
    SetCell(5, 5, c.partyCell);
    other->aiMode = kAIAttack;
    // Without a new pass the earlier decision would stand, and the row would show nothing about
    // its own condition.
    ++game->turn.creaturePass;
    game->ApplyAttackResult(wounded, nullptr);
    EXPECT_EQ(other->aiMode, kAIAttack) << c.what;
  }
  // A party fighting hand to hand is never the reason.
  Def(kRat)->range = 0;
  SetCell(5, 5, kMountains);
  Wren()->creature->def->range = 1;
  ++game->turn.creaturePass;
  game->ApplyAttackResult(wounded, nullptr);
  EXPECT_EQ(other->aiMode, kAIAttack);
}

}  // namespace
