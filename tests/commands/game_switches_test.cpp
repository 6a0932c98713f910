// The sound, text-pause and redraw-trace switches on a game of the demo's default character:
// each says the state it leaves, and the next step shows it.
#include <gtest/gtest.h>

#include "framework/text_display.h"
#include "game/game.h"
#include "platform/wave_out.h"
#include "support/demo_game_fixture.h"

namespace {

class SwitchesTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    display->Clear();
    plat::ClearSoundLog();
  }
  // One step along the road and back: a world turn and a redraw each.
  void Steps() {
    ASSERT_EQ(game->Move(1, 0, "EAST"), 1);
    ASSERT_EQ(game->Move(-1, 0, "WEST"), 1);
  }
};

TEST_F(SwitchesTest, SoundOffSilencesTheStepsUntilItIsOnAgain) {
  EXPECT_EQ(game->ToggleSound(), 1);
  EXPECT_EQ(AllText(), "Sound off\n");
  Steps();
  EXPECT_TRUE(plat::GetSoundLog().empty());
  display->Clear();
  EXPECT_EQ(game->ToggleSound(), 1);
  EXPECT_EQ(AllText(), "Sound on\n");
  Steps();
  EXPECT_EQ(plat::GetSoundLog().size(), 2u) << "a step sound each";
}

TEST_F(SwitchesTest, TextPauseTakesEffectAtOnce) {
  ASSERT_EQ(display->GetAutoPause(), 0);
  EXPECT_EQ(game->ToggleTextPause(), 1);
  EXPECT_EQ(display->GetAutoPause(), 1);
  EXPECT_EQ(game->ToggleTextPause(), 1);
  EXPECT_EQ(display->GetAutoPause(), 0);
  EXPECT_EQ(AllText(), "Text pause on\nText pause off\n");
}

TEST_F(SwitchesTest, TheRedrawTraceNamesEveryRedrawWhileOn) {
  EXPECT_EQ(game->ToggleRedrawDebug(), 1);
  Steps();
  EXPECT_TRUE(ShowsLine("Redraw debug on")) << AllText();
  EXPECT_TRUE(ShowsLine("RedrawAll")) << AllText();
  display->Clear();
  EXPECT_EQ(game->ToggleRedrawDebug(), 1);
  Steps();
  EXPECT_TRUE(ShowsLine("Redraw debug off")) << AllText();
  EXPECT_FALSE(ShowsText("RedrawAll")) << AllText();
}

}  // namespace
