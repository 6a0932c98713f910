// The demo scenario's scripts: the sage's conversation run by its number with typed lines,
// and the overworld's greeting and day count on a game started on the demo.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "support/script_fixture.h"

namespace {

constexpr std::uint16_t kSageConversation = 1;
constexpr std::uint16_t kOverworldStart = 2;
constexpr std::uint16_t kOverworldTurn = 3;

class DemoScriptsTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
  }
};

TEST_F(DemoScriptsTest, TheSageAnswersHerKeyWordsAndLetsGoOnExit) {
  ScriptKeys("maren{RETURN}ring{RETURN}ycellar{RETURN}2weather{RETURN}_aside{RETURN}!EXIT{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1);
  EXPECT_EQ(Printed(),
            "The sage marks her page and looks up. 'Yes, traveller?'\n"
            "> maren\n"
            "'I am Maren. I keep the old books of Harrowmere.'\n"
            "> ring\n"
            "'My silver ring! I lost it in the Deep Cellar, long ago.'\n"
            "'Will you look for it?' (Y/N)\n"
            "YES\n"
            "'Bless you. Bring it back and I will not forget it.'\n"
            "> cellar\n"
            "'The cellar lies north of the road. Which way in? 1) the stair 2) the old well'\n"
            "2: 'The well? Bring a long rope, and a torch.'\n"
            "> weather\n"
            "The sage frowns. 'I know nothing of that.'\n"
            "> _aside\n"
            "> !EXIT");
  EXPECT_EQ(game->context.scriptType, kScriptTypeNone);
}

TEST_F(DemoScriptsTest, TheSageSaysFarewellOnBye) {
  ScriptKeys("Bye{RETURN}");
  EXPECT_EQ(game->RunScriptByID(kSageConversation, kScriptTypeConv), 1);
  EXPECT_TRUE(Printed().ends_with("> Bye\n'Farewell, traveller.'")) << Printed();
}

TEST_F(DemoScriptsTest, AStartedGameGreetsThePartyAndCountsTheDays) {
  auto ui = std::make_unique<CGameUI>();
  ui->control = std::make_unique<CGameUIControl>();
  ui->control->mode = kUIModeMainMenu;
  // Borrowed from the fixture, and let go of before the object dies.
  ui->textDisplay.reset(display);
  ui->fsTextDisplay.reset(display);
  ui->screenWidth = ui->screenHeight = 11;
  ui->timerPeriod = 250;
  ui->tdAutoPosition = 0;
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  ASSERT_EQ(ui->StartGame(), 1) << AllText();
  CGame* started = ui->GetGame();
  ASSERT_NE(started, nullptr);

  // The overworld's map data names these two; the map start runs them so.
  display->Clear();
  EXPECT_EQ(started->RunScriptByID(kOverworldStart, kScriptTypeStart), 1);
  EXPECT_EQ(Printed(), "Welcome to Harrow! The town of Harrowmere lies just to the north.");
  ASSERT_EQ(started->SetTurnScript(kOverworldTurn), 1);
  display->Clear();
  for (int turn = 0; turn < 100; ++turn) ASSERT_EQ(started->CheckRunTurnScript(), 1);
  EXPECT_EQ(Printed(), "");
  ASSERT_EQ(started->CheckRunTurnScript(), 1);
  EXPECT_EQ(Printed(), "The sun sets on your first day in Harrow.");

  ui->FreeGame();
  (void)ui->textDisplay.release();
  (void)ui->fsTextDisplay.release();
}

}  // namespace
