// One attack between Wren and a giant rat: the words of each message level, the criticals,
// the roll bonus spent, and damage to hit points or to the hull of Wren's vehicle.
#include <string>

#include "combat_fixture.h"
#include "data/point_counter_mods.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "platform/wave_out.h"

namespace {

class GameAttackTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
    rat = Make(kRat, 7, 5);
    ASSERT_NE(rat, nullptr);
    self = Wren()->creature;
    self->def->ab = 0;
    self->def->ac = 40;
    self->def->dice[0] = 1;
    self->def->dice[1] = 6;
  }
  // Attacks once with these draws at that level, and gives what it said.
  std::string Attack(CGCreature* attacker, CGCreature* defender, int level, std::vector<int> draws) {
    game->SetMessageLevel(level);
    Fresh(std::move(draws));
    EXPECT_EQ(game->DoAttack(attacker, defender), 1);
    return Said();
  }
  CGCreature* rat = nullptr;
  CGCreature* self = nullptr;
};

TEST_F(GameAttackTest, TheWordsOfEachMessageLevel) {
  struct Case {
    bool wrenAttacks;
    bool hidden;
    int level;
    std::vector<int> draws;  // the roll, then the damage dice
    const char* said;
  };
  // Wren: 1d6 against the rat's AC 11; the rat: AB 1, 1d4 against Wren's AC 40.
  const Case cases[] = {
      {true, false, 1, {100}, "HIT!!!"},
      {true, false, 1, {50, 3}, "HIT!!!"},
      {true, false, 1, {1}, "MISS"},
      {true, false, 1, {5}, "MISS"},
      {true, false, 2, {100}, "CRITICAL HIT!!! (0% Giant Rat)"},
      {true, false, 2, {50, 3}, "HIT!!! (50% Giant Rat)"},
      {true, false, 2, {1}, "CRITICAL MISS!!! (Giant Rat)"},
      {true, false, 2, {5}, "MISS (Giant Rat)"},
      {true, true, 2, {1}, "MISS"},
      {true, true, 2, {5}, "MISS"},
      {true, false, 3, {50, 3}, "HIT!!! (Giant Rat)\nRoll: 50  Modified: 50\nDamage: 3  HP: 50%"},
      {true, false, 3, {100}, "CRITICAL HIT!!! (Giant Rat)\nRoll: 100  Modified: 0\nDamage: 12  HP: 0%"},
      {true, false, 4, {50, 3}, "Giant Rat\nHIT!\nRoll: 50  Modified: 50\nDamage: 3  HP: 50%"},
      {true, false, 4, {100}, "Giant Rat\nCRITICAL HIT!\nRoll: 100  Modified: 0\nDamage: 12  HP: 0%"},
      {true, false, 4, {1}, "Giant Rat\nCRITICAL MISS!"},
      {true, false, 4, {5}, "Giant Rat\nMISS!"},
      {true, true, 4, {5}, "NOTHING!"},
      {true, true, 4, {50, 3}, "Giant Rat\nHIT!\nDamage: 3  HP: 50%"},
      {false, false, 1, {50, 3}, "HIT!!!"},
      {false, false, 2, {50, 3}, "HIT!!! (D:3)"},
      {false, false, 2, {1}, "CRITICAL MISS!!!"},
      {false, false, 2, {5}, "MISS"},
      {false, false, 3, {50, 3}, "HIT!!!\nDamage: 3  HP: 9/12"},
      {false, false, 3, {1}, "CRITICAL MISS!!!"},
      {false, false, 4, {50, 3}, "HIT!\nDamage: 3  HP: 9/12"},
      {false, false, 4, {1}, "CRITICAL MISS!"},
      {false, false, 4, {5}, "MISS!"},
  };
  for (const Case& c : cases) {
    rat->hp = 6;
    self->hp = 12;
    rat->stateFlags = c.hidden ? kCreatureHidden : 0;
    const std::string said = c.wrenAttacks ? Attack(self, rat, c.level, c.draws) : Attack(rat, self, c.level, c.draws);
    EXPECT_EQ(said, c.said) << "level " << c.level << ", draws " << c.draws[0];
  }
  // Level 0 (a creature's blow at the minimum level) says nothing.
  EXPECT_EQ(Attack(rat, self, 0, {50, 3}), "");
  EXPECT_EQ(self->hp, 9);
  // A character that falls below 1 HP gets no HP line.
  self->hp = 2;
  EXPECT_EQ(Attack(rat, self, 3, {50, 3}), "HIT!!!\nDamage: 3");
}

TEST_F(GameAttackTest, CriticalsIgnoreArmourAndBonus) {
  game->SetMessageLevel(1);
  rat->def->ac = 200;
  rat->hp = 6;
  Attack(self, rat, 1, {100});
  EXPECT_EQ(rat->hp, 6 - 2 * 6) << "twice the highest roll of 1d6";
  self->def->ab = 500;
  rat->hp = 6;
  EXPECT_EQ(Attack(self, rat, 1, {1}), "MISS");
  EXPECT_EQ(rat->hp, 6);
  EXPECT_EQ(DrawRanges(), "1-100") << "a critical miss rolls no damage";
  // A critical of the widest 16-bit dice is more than an int holds; HP stop at their floor.
  self->def->dice[0] = 32767;
  self->def->dice[1] = 32767;
  self->def->dice[2] = 32767;
  Attack(self, rat, 1, {100});
  EXPECT_EQ(rat->hp, -32768);
}

TEST_F(GameAttackTest, TheRollBonusIsSpentOnEachAttack) {
  // A point-counter modifier of 20 AB and one of 20 AC, each for one roll.
  auto* mods = new CPointCounterModList;
  Wren()->pointMods = mods;
  ASSERT_EQ(mods->SetGroup(kModAB, 1, 20, 20), 1);
  ASSERT_EQ(mods->SetGroup(kModAC, 2, 20, 20), 1);
  rat->def->ac = 60;
  // Roll 45 + 20 hits AC 60 only with the bonus; the next roll of 45 misses without it.
  Attack(self, rat, 1, {45, 2});
  EXPECT_EQ(rat->hp, 4);
  Attack(self, rat, 1, {45});
  EXPECT_EQ(rat->hp, 4);
  // Attacked: Wren's AC 40 + 20 turns away 44 + 1; without the bonus it hits.
  Attack(rat, self, 1, {44});
  EXPECT_EQ(self->hp, 12);
  Attack(rat, self, 1, {44, 2});
  EXPECT_EQ(self->hp, 10);
}

TEST_F(GameAttackTest, AVehicleTakesTheBlowsUntilItsHullIsGone) {
  CGVehicleDef hull;
  hull.hp = 20;
  auto* boat = new CGVehicle;
  boat->def = &hull;
  boat->hp = 3;
  Wren()->vehicle = boat;
  // Its AC replaces Wren's and spends no bonus.
  Wren()->vehicleAc = 10;
  EXPECT_EQ(Attack(rat, self, 3, {20, 4}), "HIT!!!\nDamage: 4  HP: -1/20");
  EXPECT_EQ(boat->hp, -1);
  EXPECT_EQ(self->hp, 12);
  boat->hp = 3;
  rat->def->dice[2] = 1;  // 1d4+1: 5
  EXPECT_EQ(Attack(rat, self, 2, {20, 4}), "HIT!!! (HP:-2)");
  EXPECT_EQ(boat->hp, -2);
  EXPECT_EQ(self->hp, 12);
  EXPECT_EQ(Attack(rat, self, 2, {20, 4}), "HIT!!! (D:5)") << "the next blow goes to Wren";
  EXPECT_EQ(self->hp, 7);
  Wren()->vehicle = nullptr;
  delete boat;
}

TEST_F(GameAttackTest, MissesAndHitsPlayTheirSounds) {
  game->sound.missSound = 4;
  game->sound.hitSound = 5;
  plat::ClearSoundLog();
  Attack(self, rat, 1, {5});
  Attack(self, rat, 1, {50, 3});
  Attack(self, rat, 1, {50, 1});
  std::vector<int> played;
  for (const plat::PlayedSound& s : plat::GetSoundLog()) played.push_back(s.soundId);
  EXPECT_EQ(played, (std::vector<int>{4, 5, 5}));
  EXPECT_EQ(game->DoAttack(nullptr, rat), 0);
  EXPECT_EQ(game->DoAttack(rat, nullptr), 0);
}

TEST_F(GameAttackTest, AnAttackResultEffectFollowsAHitThatLeavesTheDefenderStanding) {
  rat->def->arEffect = 10;
  Attack(rat, self, 2, {50, 1});
  EXPECT_EQ(Said(), "HIT!!! (D:1)\nThe spider's venom burns in your veins.");
  self->hp = 1;
  EXPECT_EQ(Attack(rat, self, 2, {50, 3}), "HIT!!! (D:3)") << "no effect on the fallen";
}

}  // namespace
