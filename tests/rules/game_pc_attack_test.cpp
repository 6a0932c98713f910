// Wren's attack on a position: arms and ammunition, whom the blow provokes and what it costs
// in reputation, a zoom-map fight in its place, a miss into the air, and the direction prompt.
#include <string>

#include "combat_fixture.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/npc_def.h"
#include "game/game_settings.h"
#include "platform/wave_out.h"

namespace {

// Drives PCAttackPos and AttackDirection with Wren striking mostly at 6,5, and checks the text,
// the result, the AI modes, the reputation and the dice. AttackAt starts afresh with scripted
// draws, makes the attack, checks its result and hands back what was said. A result of 1 goes with
// a command that was refused, cancelled or turned into a zoom-map fight; 2 goes with a blow spent,
// be it a hit, a miss or a swing at empty air.
constexpr std::uint16_t kArrows = 12;

class GamePCAttackTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    self = Wren()->creature;
    self->def->dice[0] = 1;
    // With dice of 1 and 6, a hit takes a second draw for its damage, as in AKillingBlow. The miss
    // and hit sounds below get different numbers so that the sound log can tell them apart.
    self->def->dice[1] = 6;
    game->sound.missSound = 4;
    game->sound.hitSound = 5;
  }
  std::string AttackAt(int x, int y, std::vector<int> draws, int expected) {
    Fresh(std::move(draws));
    EXPECT_EQ(game->PCAttackPos(x, y, 0), expected);
    return Said();
  }
  // Gives 0 for an empty log, so silence never matches an expected sound. Clear the log before the
  // attack, or an older sound may be the first one.
  static int FirstSound() {
    const auto log = plat::GetSoundLog();
    return log.empty() ? 0 : log[0].soundId;
  }
  CGCreature* self = nullptr;
};

TEST_F(GamePCAttackTest, ParalyzedArmsCannotStrike) {
  self->armsParalyzed = 2;
  plat::ClearSoundLog();
  EXPECT_EQ(AttackAt(6, 5, {}, 1), " -- NOTHING!\nCan't attack (arms paralyzed)\nCMD:");
  EXPECT_EQ(FirstSound(), 1);
  // At level 1 the reason is left out, but the attack is still refused with 1.
  game->SetMessageLevel(1);
  EXPECT_EQ(AttackAt(6, 5, {}, 1), " -- NOTHING!\nCMD:");
}

TEST_F(GamePCAttackTest, AWeaponThatShootsNeedsItsAmmunition) {
  ASSERT_EQ(Wren()->inventory->items.Init(game->scenario.itemDefs->GetCount()), 1);
  ASSERT_EQ(Wren()->inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get()), 1);
  Wren()->ammoRequired = 1;
  Wren()->ammo = kArrows;
  // The value 2 is refused before the arrows are counted: Wren holds none yet, and the message is
  // still about readying. With 1 the check goes on to the quantity.
  Wren()->ammoReadied = 2;
  EXPECT_EQ(AttackAt(6, 5, {}, 1), " -- NOTHING!\nAmmo not readied!\nCMD:");
  Wren()->ammoReadied = 1;
  EXPECT_EQ(AttackAt(6, 5, {}, 1), " -- NOTHING!\nOut of ammo!\nCMD:");
  ASSERT_EQ(game->GiveInvItem(kArrows, 2), 1);
  // Spent even on empty air.
  EXPECT_EQ(AttackAt(6, 5, {}, 2), "--MISS");
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kArrows), 1);
  CGCreature* rat = Make(kRat, 6, 5);
  ASSERT_NE(rat, nullptr);
  EXPECT_EQ(AttackAt(6, 5, {5}, 2), "--MISS (Giant Rat)");
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kArrows), 0);
  // A zoom-map fight is fought without counting arrows.
  game->turn.zoomAttackMode = 1;
  EXPECT_EQ(AttackAt(7, 5, {}, 2), "--MISS");
}

// The one guard lives through all rows, while target and mate are made anew for each. The mate
// stands far off at 14,14 and is tied to the target only by group 4.
TEST_F(GamePCAttackTest, WhomABlowProvokes) {
  CGCreature* guard = Make(kGuard, 12, 12);
  ASSERT_NE(guard, nullptr);
  ASSERT_TRUE(guard->creatureFlags & kCreatureDefender);
  struct Case {
    const char* what;
    std::uint16_t def;
    int mode;
    bool attackersDefended;
    bool guardProvoked, mateProvoked;
    int reputation;
  };
  const Case cases[] = {
      {"a peaceful merchant", kMerchant, kAIMerchant, false, true, true, -100},
      {"a watching rat, attackers defended", kRat, kAIHostile, true, true, true, 0},
      {"a watching rat", kRat, kAIHostile, false, false, true, 0},
      {"a rat already fighting", kRat, kAIAttack, false, false, false, 0},
  };
  for (const Case& c : cases) {
    CGCreature* target = Make(c.def, 6, 5);
    CGCreature* mate = Make(kRat, 14, 14);
    ASSERT_TRUE(target && mate);
    target->aiMode = static_cast<std::uint8_t>(c.mode);
    target->groupId = mate->groupId = 4;
    mate->aiMode = kAIHostile;
    // Guard, reputation and the settings flag outlive a row, so each row sets them again;
    // otherwise a guard roused by the merchant would still count as provoked in the later rows.
    guard->aiMode = kAIStatic;
    guard->attackTargets = 0;
    game->world.mapData->reputation = 0;
    if (c.attackersDefended)
      game->settings.aiFlags |= kAIFlagAttackersDefended;
    else
      game->settings.aiFlags &= static_cast<std::uint8_t>(~kAIFlagAttackersDefended);
    AttackAt(6, 5, {5}, 2);
    EXPECT_EQ(target->aiMode, kAIAttack) << c.what;
    EXPECT_EQ(target->attackTargets & kAttackTargetPCs, kAttackTargetPCs) << c.what;
    EXPECT_EQ(guard->aiMode == kAIAttack, c.guardProvoked) << c.what;
    EXPECT_EQ(mate->aiMode == kAIAttack, c.mateProvoked) << c.what;
    EXPECT_EQ(game->world.mapData->reputation, c.reputation) << c.what;
    // Frees square 6,5 and empties group 4 for the next row. A failure here ends the test, as
    // leftovers would falsify the rows that follow.
    ASSERT_EQ(game->RemoveCreature(target), 1);
    ASSERT_EQ(game->RemoveCreature(mate), 1);
  }
}

TEST_F(GamePCAttackTest, TheMerchantsGroupCanBeSparedTheReputation) {
  CGCreature* merchant = game->CreateApplyCreature(kMerchant, 6, 5, 1);
  CGCreature* guard = Make(kGuard, 12, 12);
  ASSERT_TRUE(merchant && guard);
  // The merchant's group equals noRepGroup, so the reputation stays at 50 where the merchant row
  // above loses 100.
  merchant->groupId = 3;
  game->world.mapData->noRepGroup = 3;
  game->world.mapData->reputation = 50;
  AttackAt(6, 5, {5}, 2);
  EXPECT_EQ(game->world.mapData->reputation, 50);
  EXPECT_EQ(guard->aiMode, kAIAttack) << "the guard answers all the same";
  EXPECT_TRUE(merchant->stateFlags & kCreaturePeaceful);
}

TEST_F(GamePCAttackTest, AnNPCThatDoesNotFightIsAMissAtNoCost) {
  game->scenario.npcDefs->At(2)->npcFlags |= kNPCNoCombat;
  CGCreature* sage = game->CreateApplyCreature(kMerchant, 6, 5, 2);
  CGCreature* guard = Make(kGuard, 12, 12);
  ASSERT_TRUE(sage && guard);
  // Taken before the blow, to show that the sage's mode does not change.
  const int mode = sage->aiMode;
  plat::ClearSoundLog();
  EXPECT_EQ(AttackAt(6, 5, {}, 2), "--MISS");
  EXPECT_EQ(FirstSound(), 4);
  EXPECT_EQ(sage->aiMode, mode);
  EXPECT_EQ(guard->aiMode, kAIStatic);
  EXPECT_EQ(game->world.mapData->reputation, 0);
  game->SetMessageLevel(4);
  // Level 4 only words the miss differently; the result is still 2.
  EXPECT_EQ(AttackAt(6, 5, {}, 2), " -- NOTHING!");
  // The same for a script's aim, quietly or not.
  display->Clear();
  EXPECT_EQ(game->TargetCreatureAt(6, 5, 1), nullptr);
  EXPECT_EQ(Said(), "");
  EXPECT_EQ(game->TargetCreatureAt(6, 5, 0), nullptr);
  EXPECT_EQ(Said(), "--MISS");
}

TEST_F(GamePCAttackTest, AKillingBlow) {
  CGCreature* rat = Make(kRat, 6, 5);
  ASSERT_NE(rat, nullptr);
  rat->hp = 1;
  // 50 hits and 3 is the damage, more than the single hit point left, hence 0%. The closing
  // warning is part of the expected text because this character has no class.
  EXPECT_EQ(AttackAt(6, 5, {50, 3}, 2),
            "--HIT!!! (0% Giant Rat)\nGiant Rat KILLED!\nYou gain: Gold Coins: 5\nWARNING (ApplyXP): Could not check level up (no class)");
  // Looked up by position, as the rat pointer should not be used once the creature is dead.
  EXPECT_EQ(game->GetCreatureAt(6, 5, 0), nullptr);
  EXPECT_EQ(Wren()->xp, 10);
}

TEST_F(GamePCAttackTest, UnderTheZoomAttackModeTheBlowOpensAFight) {
  CGCreature* rat = Make(kRat, 6, 5);
  ASSERT_NE(rat, nullptr);
  game->turn.zoomAttackMode = 1;
  game->world.firstTurn = 1;
  // Copied before the blow, because the attack swaps the current map for map 11.
  const std::uint16_t ratId = rat->id;
  // Without a group of its own the rat stands for ZOOMENEMIES (1d4, 2 drawn) rats on the field.
  rat->def->egroup = 0;
  EXPECT_EQ(AttackAt(6, 5, {2}, 1), "--Giant Rat\nCMD:");
  EXPECT_EQ(game->world.map->mapId, 11);
  EXPECT_EQ(game->turn.zmGroupSize, 2);
  EXPECT_EQ(game->zoom.encounterCreature, ratId);
  EXPECT_EQ(game->world.firstTurn, 0);
  EXPECT_EQ(DrawRanges(), "1-4") << "no attack roll, only the group's size";
}

TEST_F(GamePCAttackTest, TheDirectionPrompt) {
  CGCreature* rat = Make(kRat, 6, 5);
  ASSERT_NE(rat, nullptr);
  // A cancel is the player taking the command back, not an error.
  ScriptKeys("{ESCAPE}");
  EXPECT_EQ(game->AttackDirection(), 1);
  // The size is checked first: with fewer than 4 characters, size() - 4 would wrap around and
  // substr would throw.
  EXPECT_TRUE(Said().size() >= 4 && Said().substr(Said().size() - 4) == "CMD:") << Said();
  display->Clear();
  // A key that names no direction ends the command like a cancel, and the rat next to Wren is not
  // provoked.
  ScriptKeys(" ");
  EXPECT_EQ(game->AttackDirection(), 1);
  EXPECT_EQ(rat->aiMode, kAIHostile);
  display->Clear();
  ScriptKeys("{RIGHT}");
  SetRandomScript({5});
  EXPECT_EQ(game->AttackDirection(), 2);
  EXPECT_EQ(Said(), "EAST--MISS (Giant Rat)");
  EXPECT_EQ(rat->aiMode, kAIAttack);
}

}  // namespace
