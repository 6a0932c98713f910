// The game's changes the script commands and the tools ask for: the party's own creature
// follows the party, and a handler's context change for a nested run goes back.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/pc.h"
#include "game/game.h"
#include "game/script_context_scope.h"
#include "support/console_fixture.h"

namespace {

class GameChangesTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    CGPC* pc = new CGPC;
    ASSERT_EQ(pc->Init(), 1);
    game.turn.SetSoloPC(pc);
  }
  CGCreature& Self() { return *game.turn.currentPC->creature; }
  CGame game;
};

TEST_F(GameChangesTest, TheOwnCreatureFollowsThePartyAndAStepIsKept) {
  game.displays.redrawNeeded = 0;
  game.PlaceParty(4, 7);
  EXPECT_EQ(game.world.partyX, 4);
  EXPECT_EQ(game.world.partyY, 7);
  EXPECT_EQ(Self().x, 4);
  EXPECT_EQ(Self().y, 7);
  EXPECT_EQ(game.displays.redrawNeeded, 0);  // a jump asks no redraw of its own
  game.StepParty(5, 7, 2);
  EXPECT_EQ(Self().x, 5);
  EXPECT_EQ(game.world.stepDirection, 2);
  EXPECT_EQ(game.displays.redrawNeeded, 1);
  game.FaceParty(3);
  EXPECT_EQ(game.world.facing, 3);
  EXPECT_EQ(Self().facing, 3);
  // Without an active character only the party moves.
  game.turn.SetSoloPC(nullptr);
  game.PlaceParty(1, 1);
  game.FaceParty(0);
  EXPECT_EQ(game.world.partyX, 1);
  EXPECT_EQ(game.world.facing, 0);
}

TEST_F(GameChangesTest, AContextScopePutsBackWhatTheNestedRunChanged) {
  game.context.autoRedraw = 0;
  game.context.sflag = 9;
  {
    CScriptContextScope scope(game);
    scope.SetFlag(4);
    EXPECT_EQ(game.context.sflag, 4);
    scope.SetFlag(5);  // the caller's flag is the one kept
    game.context.autoRedraw = 1;  // as the end of a run leaves it
  }
  EXPECT_EQ(game.context.sflag, 9);
  EXPECT_EQ(game.context.autoRedraw, 0);
  // A scope that sets no flag leaves the flag the nested run set.
  {
    CScriptContextScope scope(game);
    game.context.sflag = 2;
    game.context.autoRedraw = 1;
  }
  EXPECT_EQ(game.context.sflag, 2);
  EXPECT_EQ(game.context.autoRedraw, 0);
}

}  // namespace
