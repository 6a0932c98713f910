// The statistics screens and the inventory listing of the demo's default character: both
// layouts of the summary on the full-screen display, a layout the command does not know, the
// detailed statistics and the inventory with weights.
#include <gtest/gtest.h>

#include <string>

#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "support/walker_game_fixture.h"

namespace {

// Runs the statistics and inventory commands on a started game and compares the text left on the
// display with literal rows. SetUp builds the state they share: a game, the character from pc.dat,
// the INVORDER defaults, a started session and an empty display. The two summary tests pick a
// layout through settings.statsLayout, queue a key and read the screen row by row, while the
// others match the display's text. The expected numbers come from the demo data, so a change to
// that character or its items shows up here.
class GameStatsCommandsTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    ASSERT_EQ(ui->InitGame(), 1) << AllText();
    game = ui->GetGame();
    ASSERT_EQ(game->CreatePCFromFile("DATA1\\pc.dat"), 1) << AllText();
    ASSERT_EQ(game->LoadGameDefaultsLastFile("INVORDER:"), 1);
    ASSERT_EQ(ui->StartGame(), 1) << AllText();
    // Whatever starting the game printed must go, since the error and detailed tests compare the
    // whole text of the display.
    display->Clear();
  }
  // The row of the screen that starts with text (trailing blanks removed), or "".
  std::string RowStartingWith(const std::string& text) const {
    for (const std::string& row : ScreenLines())
      if (row.rfind(text, 0) == 0) return row;
    return "";
  }
};

TEST_F(GameStatsCommandsTest, ClassicSummaryLaysOutItsBlocks) {
  game->settings.statsLayout = 0;
  // The key is queued before the call because the summary waits for one before it returns.
  ScriptKeys(" ");
  ASSERT_EQ(game->Stats(), 1);
  const std::vector<std::string> rows = ScreenLines();
  // Fatal, because the checks below index up to rows[13].
  ASSERT_GE(rows.size(), 14u);
  EXPECT_EQ(rows[0], "Tamsin");
  EXPECT_EQ(rows[1], "A level 1 Male Human Warrior");
  EXPECT_EQ(rows[2], "");
  const int width = display->GetColumns();
  const std::string torches = RowStartingWith("WEAPON: Short Sword");
  // An empty row must stop the test here: substr throws when its start lies past the end of the
  // string.
  ASSERT_FALSE(torches.empty()) << AllText();
  // The field is 13 columns, 8 for "TORCHES-" and 5 for the number; a count of 2 leaves four
  // blanks, which are trimmed from the row.
  EXPECT_EQ(torches.substr(width - 13), "TORCHES-2") << "right-aligned as TORCHES-xxxxx";
  EXPECT_EQ(rows[4].rfind("ARMOUR: Leather Armour", 0), 0u);
  EXPECT_EQ(rows[5].rfind(" SPELL: None", 0), 0u);
  EXPECT_EQ(rows[7].rfind("STRENGTH-2", 0), 0u);
  EXPECT_NE(rows[7].find(" STAMINA-2"), std::string::npos);
  EXPECT_EQ(rows[7].substr(width - 9), "WISDOM-0");
  EXPECT_EQ(rows[8].substr(width - 9), "INTEL.-0");
  EXPECT_EQ(rows[10], "WEAPONS: Short Sword-1");
  EXPECT_EQ(rows[11], "ARMOUR: Leather Armour-1");
  EXPECT_EQ(rows[12], "SPELLS:");
  EXPECT_EQ(rows[13], "ITEMS: Gold Coins-100 Rations-120 Torch-2 Scroll of Light-1");
  // After the key the map is back, with no prompt and no time.
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead);
  EXPECT_EQ(game->turn.running, 1);
}

TEST_F(GameStatsCommandsTest, CompactSummaryShowsValuesAndEquipment) {
  game->settings.statsLayout = 1;
  ScriptKeys(" ");
  ASSERT_EQ(game->Stats(), 1);
  const std::vector<std::string> rows = ScreenLines();
  const int width = display->GetColumns();
  EXPECT_EQ(rows[0], "Tamsin");
  EXPECT_EQ(rows[1].rfind("Male Human Warrior", 0), 0u);
  // The text is exactly 14 characters, so it ends in the last column.
  EXPECT_EQ(rows[1].substr(width - 14), "LVL: 1  EXP: 0") << "right-aligned";
  EXPECT_EQ(rows[3], "HP: 12/12  CONDITION: GOOD");
  EXPECT_EQ(rows[4].rfind("AC: 12  ATTACK: 3 (1d6+1)", 0), 0u) << rows[4];
  // The summary shows whole weights: the 18.75 of the detailed statistics appears here as 18.
  EXPECT_NE(rows[4].find("WEIGHT: 18/24"), std::string::npos) << "weights are in use";
  const std::string weapon = RowStartingWith("WEAPON: Short Sword");
  ASSERT_FALSE(weapon.empty()) << AllText();
  EXPECT_NE(weapon.find("   GOLD: 100"), std::string::npos) << weapon;
  EXPECT_FALSE(RowStartingWith("ARMOUR: Leather Armour").empty());
  EXPECT_FALSE(RowStartingWith("STRENGTH: 2").empty());
}

TEST_F(GameStatsCommandsTest, AnUnknownLayoutIsAnError) {
  // Layouts 0 and 1 are the ones drawn above, so 2 is the first value past them. No key is queued,
  // as the command fails without waiting.
  game->settings.statsLayout = 2;
  EXPECT_EQ(game->Stats(), 0);
  EXPECT_EQ(AllText(), "ERROR (Stats): Invalid type 2\n");
}

TEST_F(GameStatsCommandsTest, DetailedStatsOnTheMainDisplay) {
  ASSERT_EQ(game->DetailedStats(), 1);
  const char* lines[] = {"Stats:",
                         "",
                         "Name: Tamsin",
                         "Class: Warrior",
                         "Race: Human",
                         "Gender: Male",
                         "Condition: GOOD",
                         "HP: 12/12",
                         "LVL and XP: 1 0",
                         "Attributes: 2 1 2 0 0 0",
                         "AC: 12  Attack: 3 (1d6+1)",
                         "Saves: 1 2 0",
                         "Morale: 5 (3 2)",
                         "Weight: 18.75/24",
                         "Weapon: Short Sword",
                         "Ammo: None (0)",
                         "Armor: Leather Armour"};
  std::string expected;
  for (const char* line : lines) expected += std::string(line) + "\n";
  // Every line already ends in a newline, so the extra one makes the blank row before the prompt.
  EXPECT_EQ(AllText(), expected + "\nCMD:");
}

TEST_F(GameStatsCommandsTest, InventoryListsTheItemsAndTheWeight) {
  ASSERT_EQ(game->ShowInventory(), 1);
  EXPECT_TRUE(ShowsLine("INVENTORY:")) << AllText();
  EXPECT_TRUE(ShowsLine("Gold Coins: 100 (W:0.1)"));
  // The match spans the weight, a blank row and the prompt, which also pins the weight as the last
  // thing listed.
  EXPECT_TRUE(ShowsText("Weight: 18.75/24\n\nCMD:")) << AllText();
}

}  // namespace
