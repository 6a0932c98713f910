// A game started on the demo through the application object with the scenario's template as
// its character: the character stands at the start position, and its values, items and
// morale are what the stats and inventory lines show.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/creature.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui.h"
#include "game/game_ui_control.h"
#include "rules/inventory_listing.h"
#include "rules/pc_morale.h"
#include "support/console_test.h"

namespace {

class GameCharacterStartTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
    ui->control = new CGameUIControl();
    ui->control->mode = 1;
    ui->textDisplay = display;  // borrowed from the fixture
    ui->fsTextDisplay = display;
    ui->screenWidth = ui->screenHeight = 11;
    ui->timerPeriod = 250;
    ui->tdAutoPosition = 0;
  }
  void TearDown() override {
    ui->FreeGame();
    ui->textDisplay = ui->fsTextDisplay = nullptr;
    ui.reset();
    ConsoleTest::TearDown();
  }
  std::unique_ptr<CGameUI> ui = std::make_unique<CGameUI>();
};

TEST_F(GameCharacterStartTest, TheTemplateCharacterStartsOnTheDemo) {
  ASSERT_EQ(ui->InitGame(), 1) << AllText();
  CGame* game = ui->GetGame();
  ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
  ASSERT_EQ(game->LoadGameDefaultsLastFile("INVORDER:"), 1);
  ASSERT_EQ(ui->StartGame(), 1) << AllText();
  CGPC* pc = game->turn.currentPC;
  EXPECT_EQ(pc->creature->x, game->world.partyX);
  EXPECT_EQ(pc->creature->y, game->world.partyY);
  EXPECT_EQ(game->turn.partyTile, 100);
  game->turn.pcMorale->Display(pc);
  PrintMessage("WEAPON: %s", game->GetEquippedItemName(6));
  PrintMessage("ARMOUR: %s", game->GetEquippedItemName(7));
  DisplayInventory(pc->inventory, game->settings.weightsInUse, game->turn.invOrder);
  EXPECT_TRUE(ShowsLine("Morale: 5 (3 2)"));
  EXPECT_TRUE(ShowsLine("WEAPON: Short Sword"));
  EXPECT_TRUE(ShowsLine("ARMOUR: Leather Armour"));
  EXPECT_TRUE(ShowsLine("Gold Coins: 100 (W:0.1)"));
  EXPECT_TRUE(ShowsLine("Scroll of Light: 1 (W:0.05) (C:3/3)"));
  // Saved after the start, standing where the game put it, it is the template again.
  ASSERT_EQ(SavePC(pc, "started.dat"), 1);
  EXPECT_EQ(ReadTextFile("started.dat"), ReadTextFile("DATA1/pc.dat"));
}

}  // namespace
