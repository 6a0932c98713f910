// The demo scenario's scripts on a game of the demo with its default character, Tamsin: the
// sage's conversation under her portrait with typed lines and the quest log she leaves, the
// overworld's greeting and day count, the gulls of the dock and the Spark spell's ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/byte_list.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/headless.h"
#include "platform/wave_out.h"
#include "support/demo_game_fixture.h"

namespace {

constexpr std::uint16_t kSageConversation = 1;
constexpr std::uint16_t kOverworldStart = 2;
constexpr std::uint16_t kOverworldTurn = 3;
constexpr std::uint16_t kGulls = 4;
constexpr std::uint16_t kQuestLog = 7;

class DemoScriptsTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    display->Clear();
  }
  std::string Printed() const {
    std::string text = AllText();
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }
  int Flag(int n) const {
    std::uint8_t value = 0;
    game->turn.currentPC->flags->Get(n, &value);
    return value;
  }
};

TEST_F(DemoScriptsTest, TheSageGreetsByNameUnderHerPortraitAndAnswers) {
  ScriptKeys("maren{RETURN}ring{RETURN}yweather{RETURN}cellar{RETURN}2bye{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1);
  EXPECT_EQ(Flat(Printed()),
            Flat("The sage marks her page and looks up. 'Yes, Tamsin?'\n"
                 "> maren\n"
                 "'I am Maren. I keep the old books of Harrowmere.'\n"
                 "> ring\n"
                 "'My silver ring! I lost it in the Deep Cellar, long ago.'\n"
                 "'Will you look for it?' (Y/N)\n"
                 "YES\n"
                 "'Bless you. Bring it back and I will not forget it.'\n"
                 "> weather\n"
                 "The sage frowns. 'I know nothing of that.'\n"
                 "> cellar\n"
                 "'They say the spider of the cellar house is dead. Bless whoever did it.'\n"  // none here
                 "'The cellar lies north of the road. Which way in? 1) the stair 2) the old well'\n"
                 "2: 'The well? Bring a long rope, and a torch.'\n"
                 "> bye\n"
                 "'Farewell, traveller.'\n"
                 "QUEST LOG\n"
                 "  - Find Maren's silver ring, lost in the Deep Cellar.\n"
                 "  - The Deep Cellar lies north of the road: in by the stair, or by the old well.\n"));
  EXPECT_EQ(Flag(11), 1);
  // Farewell puts the portrait away: the map again.
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead);
  EXPECT_EQ(game->services.picture, nullptr);
  EXPECT_EQ(game->context.scriptType, kScriptTypeNone);
}

TEST_F(DemoScriptsTest, HerPortraitIsUpWhileSheTalks) {
  // Seen at her first question; then an empty line ends the talk.
  int mode = 0;
  plat::ScriptCheck([&] { mode = game->displays.control->mode; });
  ScriptKeys("{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1);
  EXPECT_EQ(mode, kUIModeImage);
  EXPECT_TRUE(Printed().ends_with("'Farewell, traveller.'\nQUEST LOG\n  - Find Maren's silver ring, lost in the Deep Cellar."))
      << Printed();
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead);
}

TEST_F(DemoScriptsTest, TheQuestLogListsTheCellarOnlyOnceToldOfIt) {
  EXPECT_EQ(game->RunScriptByID(kQuestLog, kScriptTypeNone), 1);
  EXPECT_EQ(Printed(), "QUEST LOG\n  - Find Maren's silver ring, lost in the Deep Cellar.");
  game->turn.currentPC->flags->Set(11, 1);
  display->Clear();
  EXPECT_EQ(game->RunScriptByID(kQuestLog, kScriptTypeNone), 1);
  EXPECT_TRUE(ShowsText("  - The Deep Cellar lies north of the road")) << Printed();
}

TEST_F(DemoScriptsTest, TheOverworldGreetsThePartyAndCountsTheDays) {
  EXPECT_EQ(game->RunScriptByID(kOverworldStart, kScriptTypeStart), 1);
  EXPECT_EQ(Printed(), "Welcome to Harrow! The town of Harrowmere lies just to the north.");
  ASSERT_EQ(game->SetTurnScript(kOverworldTurn), 1);
  display->Clear();
  for (int turn = 0; turn < 100; ++turn) ASSERT_EQ(game->CheckRunTurnScript(), 1);
  EXPECT_EQ(Printed(), "");
  ASSERT_EQ(game->CheckRunTurnScript(), 1);
  EXPECT_EQ(Printed(), "The sun sets on day 1 of your journey in Harrow.");
  for (int turn = 0; turn < 100; ++turn) ASSERT_EQ(game->CheckRunTurnScript(), 1);
  EXPECT_TRUE(Printed().ends_with("The sun sets on day 2 of your journey in Harrow.")) << Printed();
  EXPECT_EQ(Flag(30), 2);
}

TEST_F(DemoScriptsTest, TheGullsCryLongOnTheFirstVisitAndShortAfter) {
  plat::ClearSoundLog();
  EXPECT_EQ(game->RunScriptByID(kGulls, kScriptTypeTrigger), 1);
  EXPECT_EQ(game->RunScriptByID(kGulls, kScriptTypeTrigger), 1);
  EXPECT_EQ(Flat(Printed()), Flat("Gulls rise crying from the dock, wheel over the water and settle again.\n"
                                  "The gulls cry from the posts."));
  EXPECT_EQ(Flag(31), 1);
  std::vector<int> played;
  for (const plat::PlayedSound& s : plat::GetSoundLog()) played.push_back(s.soundId);
  EXPECT_EQ(played, (std::vector<int>{12, 12}));
}

TEST_F(DemoScriptsTest, TheSparkRingFlashesOnlyOnCreaturesInSight) {
  // The rat of the overworld stands at (24, 34); the caster beside it, two cells off.
  game->world.partyX = 24;
  game->world.partyY = 32;
  plat::ClearSoundLog();
  EXPECT_EQ(game->RunScriptByName("script-spell-21.dat", 0), 1) << AllText();
  EXPECT_EQ(Printed(), "Blue sparks crackle from your fingertips and leap out in a ring.");
  std::vector<int> played;
  for (const plat::PlayedSound& s : plat::GetSoundLog()) played.push_back(s.soundId);
  EXPECT_EQ(played, (std::vector<int>{5})) << "one flash, on the rat";
  EXPECT_TRUE(game->context.object.IsEmpty());
}

}  // namespace
