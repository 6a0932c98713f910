// Powers against a creature of the map: its resistance group, the caster's bonuses on the
// difficulty and the duration, the kinds, and HP that may fall below 0.
#include <gtest/gtest.h>

#include "data/resistance_groups.h"
#include "framework/data_buffer.h"
#include "rules/effect_modifier.h"
#include "rules/power_fixture.h"

namespace {

// Casts powers on the fixture's bat through DoPowerNPC and checks the message, the bat's state and
// the dice used. The resistance group is asked first, then the save is rolled against the
// difficulty, and only a failed save lets the full effect through. The result is 1 whether the
// power was resisted, evaded or took effect, so the tests tell these apart by text and state; 0 is
// kept for errors.
class DoPowerNPCTest : public PowerRulesTest {
 protected:
  // Group 1: poison (resistance 1) always resisted, resistance 6 at 50.
  void GiveResistanceGroup() {
    // Two slots are made so that index 1 exists. The reset below hands the list over to the
    // scenario.
    auto* groups = new CResistanceList;
    ASSERT_EQ(groups->Init(2), 1);
    auto* group = new CDataBuffer;
    auto* entries = static_cast<CGResistEntry*>(group->Init(2, sizeof(CGResistEntry)));
    ASSERT_NE(entries, nullptr);
    entries[0] = {1, 100};
    entries[1] = {6, 50};
    groups->SetAt(1, group);
    game->scenario.resistances.reset(groups);
    // Ties the bat's definition to the group by its index.
    monsterDef.resistance = 1;
  }
};

TEST_F(DoPowerNPCTest, TheResistanceGroupIsAskedFirst) {
  GiveResistanceGroup();
  CGPower* venom = Power(6);
  venom->rid = 1;
  EXPECT_EQ(game->DoPowerNPC(venom, &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Venom resisted by Cave Bat"));
  EXPECT_TRUE(GetRandomLog().empty()) << "a chance of 100 draws nothing";
  EXPECT_EQ(monster.poisonEffect, 0);

  // The first cast uses only the 50. The second uses 51 for the resistance and 1 for the save,
  // which makes three draws in all.
  CGPower* gas = Power(18);
  Draws({50, 51, 1});  // resisted at 50; at 51 not, and the save fails
  EXPECT_EQ(game->DoPowerNPC(gas, &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Gas resisted by Cave Bat"));
  gas->kind = kPowerStun;
  EXPECT_EQ(game->DoPowerNPC(gas, &monster, nullptr, nullptr), 1);
  EXPECT_EQ(monster.delay, 0) << "a gas of duration 0";
  EXPECT_EQ(GetRandomLog().size(), 3u);
}

// Kept in 8 bits, 280 would become 24 and a roll of 99 would evade the stun.
TEST_F(DoPowerNPCTest, TheCastersBonusesAddWithoutWrapping) {
  CEffectModifier bonus;
  bonus.saveMod = 250;
  bonus.durationMod = 250;
  // Stun: difficulty 30 + 250 = 280, which no roll short of 100 reaches; 4 + 250 turns.
  Draws({99});
  EXPECT_EQ(game->DoPowerNPC(Power(8), &monster, nullptr, &bonus), 1);
  EXPECT_TRUE(ShowsLine("Cave Bat has been stunned!"));
  EXPECT_EQ(monster.delay, 254);
  // Without it the same roll evades.
  monster.delay = 0;
  Draws({99});
  EXPECT_EQ(game->DoPowerNPC(Power(8), &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Daze evaded by Cave Bat!"));
  EXPECT_EQ(monster.delay, 0);
  // A sleep keeps the difficulty as its wake-up value, saturated.
  Draws({50});
  EXPECT_EQ(game->DoPowerNPC(Power(7), &monster, nullptr, &bonus), 1);
  EXPECT_EQ(monster.sleepEffect, 7);
  // The difficulty of 60 plus 250 gives 310, stored as 255.
  EXPECT_EQ(monster.wakeValue, 255);
}

TEST_F(DoPowerNPCTest, TheKindsAgainstACreature) {
  Draws({5, 5, 5, 5});
  EXPECT_EQ(game->DoPowerNPC(Power(1), &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Cave Bat movement immobilized!"));
  EXPECT_EQ(monster.legsParalyzed, 255);
  EXPECT_EQ(game->DoPowerNPC(Power(2), &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Cave Bat attacks immobilized!"));
  EXPECT_EQ(game->DoPowerNPC(Power(6), &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Cave Bat has been poisoned!"));
  EXPECT_EQ(monster.poisonEffect, 6);
  EXPECT_EQ(game->DoPowerNPC(Power(15), &monster, nullptr, nullptr), 1) << "already poisoned";
  EXPECT_EQ(monster.poisonEffect, 6);
  // Damage may take a creature below 0 and clamps at the 16-bit limit.
  EXPECT_EQ(game->DoPowerNPC(Power(5), &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Fire causes 10 damage to Cave Bat!"));
  EXPECT_EQ(monster.hp, 2);
  EXPECT_EQ(game->DoPowerNPC(Power(14), &monster, nullptr, nullptr), 1);
  // 2 - 6 = -4, while the character in the party tests stops at 0. From -32765 the same 6 points
  // would give -32771, hence the clamp.
  EXPECT_EQ(monster.hp, -4);
  monster.hp = -32765;
  EXPECT_EQ(game->DoPowerNPC(Power(14), &monster, nullptr, nullptr), 1);
  EXPECT_EQ(monster.hp, -32768);
  // Partly evaded: 40 + FORT 2 reaches 40.
  monster.hp = 12;
  // The evaded half of 10 is 5, so 12 falls to 7.
  Draws({38});
  EXPECT_EQ(game->DoPowerNPC(Power(5), &monster, nullptr, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Fire partially evaded by Cave Bat! (50% damage)"));
  EXPECT_EQ(monster.hp, 7);
}

// Wren lacks 5 of 30 points, so only 5 leave the bat: 12 - 5 = 7. At full health the second cast
// ends before its save, which is why the log still holds one draw.
TEST_F(DoPowerNPCTest, TransferHPFillsTheUserOnlyToItsMaximum) {
  Self()->hp = 25;
  Draws({5});
  EXPECT_EQ(game->DoPowerNPC(Power(10), &monster, Self(), nullptr), 1);
  EXPECT_TRUE(ShowsLine("Leech transfers 5 HP from Cave Bat to Wren!"));
  EXPECT_EQ(Self()->hp, 30);
  EXPECT_EQ(monster.hp, 7);
  EXPECT_EQ(game->DoPowerNPC(Power(10), &monster, Self(), nullptr), 1) << "a user at full HP takes nothing";
  EXPECT_EQ(monster.hp, 7);
  EXPECT_EQ(GetRandomLog().size(), 1u);
}

TEST_F(DoPowerNPCTest, KindsThatOnlyThePartySuffers) {
  // As cast on the party, these steal, darken, heal the user, bring a sleep over later turns and
  // lay a penalty. Here each one is an error.
  for (int effect : {3, 4, 9, 11, 12}) {
    EXPECT_EQ(game->DoPowerNPC(Power(effect), &monster, nullptr, nullptr), 0) << effect;
  }
  EXPECT_TRUE(ShowsLine("ERROR (DoPowerNPC): Undefined power 3"));
  EXPECT_TRUE(ShowsLine("ERROR (DoPowerNPC): Undefined power 12"));
  EXPECT_EQ(game->DoPowerNPC(nullptr, &monster, nullptr, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPowerNPC): No power defined"));
}

}  // namespace
