// The movement commands on the demo's overworld with a test character: a session of keys
// through the application object (steps along the road, the water refusing a step, a pass,
// a look and the statistics), the paralysed step, the cheat forms, turning, advancing, the
// commands that take no time and the view map's keys.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "commands/directions.h"
#include "data/creature.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/wave_out.h"
#include "support/walker_game_fixture.h"

namespace {

std::vector<int> SoundIds() {
  std::vector<int> ids;
  for (const plat::PlayedSound& s : plat::GetSoundLog()) ids.push_back(s.soundId);
  return ids;
}

class GameMoveCommandsTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    firstHowlHeard = true;  // no wolf of the first howl in the way of the steps
    ASSERT_NE(StartWalker(), nullptr) << AllText();
    display->Clear();
    plat::ClearSoundLog();
  }
  // The world turns since the mark (the food timer under a rate it does not reach).
  void CountTurns() {
    game->turn.foodRate = 30000;
    game->turn.foodCounter = 0;
  }
  int TurnsCounted() const { return game->turn.foodCounter; }
};

// West along the road to the dock, up the shore and into the shallows, until the deep water
// refuses the step; then a pass, a look at the water, and both statistics screens.
TEST_F(GameMoveCommandsTest, ASessionWalksTheRoadIsRefusedAtTheWaterPassesAndLooks) {
  ASSERT_EQ(game->world.partyX, 20);
  ASSERT_EQ(game->world.partyY, 30);
  CountTurns();
  Play("{LEFT}{LEFT}{LEFT}{LEFT}{LEFT}{LEFT}{LEFT}{UP}{LEFT}{LEFT}{LEFT}");
  EXPECT_EQ(game->world.partyX, 10);
  EXPECT_EQ(game->world.partyY, 29);
  EXPECT_EQ(TurnsCounted(), 11) << "a world turn a step";
  // The step sound, and on the dock the gulls' cry.
  EXPECT_EQ(SoundIds(), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 12, 2, 2, 2, 2}));
  std::string walk;
  int step = 0;
  for (const char* word : {"WEST", "WEST", "WEST", "WEST", "WEST", "WEST", "WEST", "NORTH", "WEST", "WEST", "WEST"}) {
    walk += std::string(walk.empty() ? "" : " ") + word + "\n";
    // The seventh step lands on the dock from the east, which scatters the gulls.
    if (++step == 7) walk += "The gulls scatter off the planks as you step onto the dock.\n";
    walk += "CMD:";
  }
  EXPECT_EQ(AllText(), walk);

  display->Clear();
  plat::ClearSoundLog();
  Play("{LEFT}");
  EXPECT_EQ(AllText(), "WEST--INVALID MOVE!\nCMD:");
  EXPECT_EQ(SoundIds(), std::vector<int>{3});
  EXPECT_EQ(TurnsCounted(), 11) << "a refused step takes no time";
  EXPECT_EQ(game->world.partyX, 10);

  display->Clear();
  Play(" ;{LEFT}");
  EXPECT_EQ(AllText(), "PASS\nCMD: LOOK -- WEST -- Deep water\nCMD:");
  EXPECT_EQ(TurnsCounted(), 12) << "the pass takes a turn, the look none";
  EXPECT_EQ(game->world.stepDirection, 0);

  display->Clear();
  Play("{^Z}");
  EXPECT_TRUE(ShowsLine("Name: Wren")) << AllText();
  EXPECT_TRUE(ShowsLine("HP: 12/12"));
  Play("Z ");
  EXPECT_TRUE(ShowsLine("Wren")) << AllText();
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead) << "back on the map after the key";
  EXPECT_EQ(TurnsCounted(), 12);
  EXPECT_EQ(game->turn.running, 1);
}

TEST_F(GameMoveCommandsTest, ParalysedLegsRefuseTheStepWithoutTime) {
  const struct {
    std::uint8_t level;
    const char* text;
  } cases[] = {{2, "WEST\nCan't move (legs paralyzed)\nCMD:"}, {1, "WEST\nCMD:"}};
  Wren()->creature->legsParalyzed = 2;
  CountTurns();
  for (const auto& c : cases) {
    display->Clear();
    plat::ClearSoundLog();
    game->settings.messageLevel = c.level;
    ASSERT_EQ(game->Move(-1, 0, "WEST"), 1);
    EXPECT_EQ(AllText(), c.text);
    EXPECT_EQ(SoundIds(), std::vector<int>{3});
  }
  EXPECT_EQ(game->world.partyX, 20);
  EXPECT_EQ(TurnsCounted(), 0);
}

TEST_F(GameMoveCommandsTest, CheatStepsWrapAtTheEdgesWithoutTime) {
  game->turn.cheatMode = 1;
  game->world.facing = 0;
  CountTurns();
  game->world.partyX = game->world.Width() - 1;
  ASSERT_EQ(game->Move(1, 0, "EAST"), 1);
  EXPECT_EQ(game->world.partyX, 0);
  EXPECT_EQ(Wren()->creature->x, 0);
  EXPECT_EQ(AllText(), "EAST\nDBG: Position: 0 30, Facing: NORTH\nCMD:");
  ASSERT_EQ(game->Move(0, -1, "NORTH"), 1);
  ASSERT_EQ(game->Move(-1, 0, "WEST"), 1);
  EXPECT_EQ(game->world.partyX, game->world.Width() - 1);
  EXPECT_EQ(game->world.partyY, 29);
  EXPECT_EQ(TurnsCounted(), 0);
  // With the screen lock the party walks inside the lock window and stops at its edge.
  game->displays.screenLock = 1;
  game->displays.lockCol = 0;
  game->displays.lockRow = 5;
  game->displays.lockLastCol = 10;
  game->displays.lockLastRow = 10;
  display->Clear();
  ASSERT_EQ(game->Move(-1, 0, "WEST"), 1);
  EXPECT_EQ(AllText(), "WEST\nBlocked\nDBG: Position: 63 29, Facing: NORTH\nCMD:");
  ASSERT_EQ(game->Move(1, 0, "EAST"), 1);
  EXPECT_EQ(game->displays.lockCol, 1);
  EXPECT_EQ(game->world.partyX, 0);
  // The cheat turn and the pass show the position too.
  display->Clear();
  ASSERT_EQ(game->Turn(1, "RIGHT"), 1);
  EXPECT_EQ(game->world.facing, 1);
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(AllText(),
            "RIGHT\nDBG: Position: 0 29, Facing: EAST\nCMD: PASS\nDBG: Position: 0 29, Facing: EAST\nCMD:");
}

TEST_F(GameMoveCommandsTest, TurningTakesATurnUnlessTurningIsFree) {
  game->world.facing = 0;
  CountTurns();
  ASSERT_EQ(game->Turn(-1, "LEFT"), 1);
  EXPECT_EQ(game->world.facing, 3) << "left of north is west";
  EXPECT_EQ(TurnsCounted(), 1);
  game->settings.fpTurningFree = 1;
  display->Clear();
  ASSERT_EQ(game->Turn(1, "RIGHT"), 1);
  ASSERT_EQ(game->Turn(1, "RIGHT"), 1);
  EXPECT_EQ(game->world.facing, 1);
  EXPECT_EQ(TurnsCounted(), 1);
  EXPECT_EQ(AllText(), "RIGHT\nCMD: RIGHT\nCMD:");
  // Advancing and retreating step along the facing.
  display->Clear();
  ASSERT_EQ(game->AdvanceRetreat(1, "ADVANCE"), 1);
  EXPECT_EQ(game->world.partyX, 21);
  ASSERT_EQ(game->AdvanceRetreat(-1, "RETREAT"), 1);
  EXPECT_EQ(game->world.partyX, 20);
  EXPECT_EQ(AllText(), "ADVANCE\nCMD: RETREAT\nCMD:");
  int dx = 9, dy = 9;
  const struct {
    std::uint8_t facing;
    int n, dx, dy;
  } offsets[] = {{0, 2, 0, -2}, {1, 1, 1, 0}, {2, 3, 0, 3}, {3, -1, 1, 0}, {255, 1, 0, 0}};
  for (const auto& o : offsets) {
    game->world.facing = o.facing;
    EXPECT_EQ(game->GetFacingOffset(&dx, &dy, o.n), 1);
    EXPECT_EQ(dx, o.dx) << int(o.facing);
    EXPECT_EQ(dy, o.dy) << int(o.facing);
  }
}

TEST_F(GameMoveCommandsTest, CommandsWithAndWithoutTime) {
  const struct {
    int (*command)(CGame&);
    const char* text;
    int turns;
  } cases[] = {
      {[](CGame& g) { return g.Jump(); }, "JUMP...WHEE...\nCMD:", 1},
      {[](CGame& g) { return g.Steal(); }, "STEAL [NYI]\nCMD:", 0},
      {[](CGame& g) { return g.F11Command(); }, "CMD:", 0},
      {[](CGame& g) { return g.EndCommand(); }, "CMD:", 0},
  };
  for (const auto& c : cases) {
    display->Clear();
    CountTurns();
    EXPECT_EQ(c.command(*game), 1);
    EXPECT_EQ(AllText(), c.text);
    EXPECT_EQ(TurnsCounted(), c.turns) << c.text;
  }
}

TEST_F(GameMoveCommandsTest, ViewMapScrollsWrapsAndCentres) {
  ASSERT_EQ(game->IsVMAvailable(), 1);
  ASSERT_EQ(game->ShowVM(), 1) << AllText();
  CMDisplay* vm = game->displays.viewMap;
  int x = 0, y = 0;
  vm->GetFocus(&x, &y);
  EXPECT_EQ(x, 32);
  EXPECT_EQ(y, 32);
  ASSERT_EQ(game->ScrollViewMap(-1, 0), 1);
  ASSERT_EQ(game->ScrollViewMap(0, 1), 1);
  vm->GetFocus(&x, &y);
  EXPECT_EQ(x, 31);
  EXPECT_EQ(y, 33);
  ASSERT_EQ(vm->SetFocus(0, 0), 1);
  ASSERT_EQ(game->ScrollViewMap(-1, -1), 1);
  vm->GetFocus(&x, &y);
  EXPECT_EQ(x, 63) << "the view map wraps";
  EXPECT_EQ(y, 63);
  ASSERT_EQ(game->CentreViewMap(0.5f, 0.5f), 1);
  vm->GetFocus(&x, &y);
  EXPECT_EQ(x, 32);
  EXPECT_EQ(y, 32);
  EXPECT_EQ(AllText(), "") << "no echo, no prompt";
  EXPECT_EQ(game->HideVM(), 1);
}

}  // namespace
