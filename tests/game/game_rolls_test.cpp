// The roll bonus of the active character spends morale and modifiers on every call.
#include <gtest/gtest.h>

#include "data/pc.h"
#include "data/point_counter_mods.h"
#include "game/game.h"
#include "rules/pc_morale.h"
#include "support/console_fixture.h"

namespace {

class GameRollsTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    game.turn.pcMorale.reset(new CPCMorale);
    game.turn.SetSoloPC(new CGPC);
  }
  CGPC& PC() { return *game.turn.currentPC; }
  CGame game;
};

TEST_F(GameRollsTest, EveryCallSpends) {
  PC().morale = 100;
  PC().pointMods = new CPointCounterModList;
  PC().pointMods->SetGroup(kModAll, 1, 7, 3);
  PC().pointMods->SetGroup(kModAC, 2, 2, 2);
  // Morale gives 5 a roll (10 percent, capped at 5), the ALL modifier 3, 3 and 1.
  EXPECT_EQ(game.GetPCRollBonus(kModAB), 8);
  EXPECT_EQ(PC().morale, 95);
  EXPECT_EQ(game.GetPCRollBonus(kModFort), 8);
  EXPECT_EQ(game.GetPCRollBonus(kModWill), 6);
  EXPECT_EQ(PC().morale, 85);
  // AC never touches morale and takes only its own modifier.
  EXPECT_EQ(game.GetPCRollBonus(kModAC), 2);
  EXPECT_EQ(PC().morale, 85);
  EXPECT_EQ(PC().pointMods->head, nullptr);
  EXPECT_EQ(game.GetPCRollBonus(kModAC), 0);
}

TEST_F(GameRollsTest, WithoutModifiersOnlyMoraleCounts) {
  PC().morale = 7;
  game.turn.pcMorale->maxUse = 2;
  EXPECT_EQ(game.GetPCRollBonus(kModRef), 1);
  EXPECT_EQ(PC().morale, 6);
  PC().morale = 50;
  EXPECT_EQ(game.GetPCRollBonus(kModRef), 2);  // the game's own rules cap it
  game.turn.SetSoloPC(nullptr);
  EXPECT_EQ(game.GetPCRollBonus(kModAB), 0);
}

}  // namespace
