// Character creation from its menu on the demo scenario: the walk-through's character made
// at the prompts and saved, the instruction screens, cancelling, the refusals, and the
// interface's mode handed back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game_ui_control.h"
#include "platform/headless.h"
#include "support/creation_fixture.h"

namespace {

// Drives game.CreateCharacter from its menu to the save file with scripted keys. Keys and
// ScriptCheck callbacks are queued before the call and worked off in order while it waits for
// input, so a check sees the screen as the keys before it left it. The tests expect 1 with a
// character handed over, 2 for a cancel and 0 for a refusal or failure; the out pointer stays null
// for the last two.
class CharCreationTest : public CreationTest {};

// Matches whole lines, so a value with extra digits or trailing text does not pass.
bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines)
    if (l == line) return true;
  return false;
}

TEST_F(CharCreationTest, TheWalkThroughsCharacterAtThePrompts) {
  // P picks the prompts; then come name, class, race, gender and STR, AGI, STA, CHA, WIS, INT. The
  // six numbers add up to exactly 60: after 12, 10, 10, 8 and 10, the last prompt shows 10
  // remaining.
  ScriptKeys("P" "Wren{RETURN}1{RETURN}1{RETURN}1{RETURN}" "12{RETURN}10{RETURN}10{RETURN}8{RETURN}10{RETURN}10{RETURN}");
  CGPC* made = nullptr;
  ASSERT_EQ(game.CreateCharacter(&made), 1) << AllText();
  // Owns the character from here on, so an assertion that leaves the test early does not leak it.
  std::unique_ptr<CGPC> pc(made);
  EXPECT_EQ(GetTextDisplay(), display);  // the prompts ran on the main display
  const std::string text = AllText();
  for (const char* line : {"*** Character Creation ***", "(Use return or 0 to exit)", "Name? Wren", "Classes:",
                           "1-Warrior", "2-Mage", "Class? 1", "Races:", "1-Human", "Race? 1", "Genders:",
                           "2-Female", "Gender? 1", "Attributes:", "Points remaining: 60", "STR? 12",
                           "Points remaining: 48", "CHA? 8", "Points remaining: 10", "INT? 10"})
    EXPECT_TRUE(ShowsLine(line)) << line << "\n" << text;

  EXPECT_STREQ(pc->creature->def->name, "Wren");
  EXPECT_EQ(pc->baseTile, 100);  // the Warrior's
  EXPECT_EQ(pc->creature->def->tile, 100);
  ASSERT_EQ(SavePC(pc.get(), "scratch.dat"), 1);
  const std::vector<std::string> lines = FileLines("scratch.dat");
  // ATTRIB is in the kept order, with INT before WIS and CHA last, and includes the bonuses: typed
  // 12 10 10 10 10 8 became 15 12 13 11 11 9.
  for (const char* line : {"NAME: Wren", "TYPE: 1 1 1", "ATTRIB: 15 12 13 11 11 9", "BCSTATS: 23 14 1 4 8",
                           "CSTATS: 23 14 1 4 8", "SAVES: 13 15 11", "HP: 12 12", "INVWEIGHT: 18750 28000"})
    EXPECT_TRUE(HasLine(lines, line)) << line << "\n" << ReadTextFile("scratch.dat");
  // What was handed back is what the save slot holds.
  EXPECT_EQ(ReadTextFile("save/Default1/pc.dat"), ReadTextFile("scratch.dat"));
}

TEST_F(CharCreationTest, TheMenuShowsBothInstructionScreensAndOtherKeysCancel) {
  CGameUIControl control;
  control.mode = kUIModeMainMenu;
  // The game now points to a local object, so the pointer is cleared again at the end of the test.
  game.displays.control = &control;
  auto rowWith = [&](const std::string& text) { return FindFormRow(text) >= 0; };
  // The menu, centred from a quarter of (rows - 11) down.
  plat::ScriptCheck([&] {
    EXPECT_EQ(GetTextDisplay(), fullScreen.get());
    // The mode is none while the menu is up and must be back at the main menu's after the cancel.
    EXPECT_EQ(control.mode, kUIModeNone);
    // On 25 rows, (25 - 11) / 4 gives row 3; on 80 columns, the 18 characters of the title leave
    // 31 blanks before it.
    EXPECT_EQ(FormRow(3), std::string(31, ' ') + "Character Creation");
    EXPECT_EQ(FormRow(5), std::string(23, ' ') + "E: Enhanced interface");
    EXPECT_EQ(FormRow(9), std::string(23, ' ') + "2: Quick instructions, traditional");
    EXPECT_EQ(FormRow(10), std::string(23, ' ') + "(Any other key to cancel)");
    EXPECT_EQ(FormRow(12), std::string(23, ' ') + "CHOICE:");
  });
  ScriptKeys("1");
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(0), "PLAYER GENERATION QUICK INSTRUCTIONS");
    EXPECT_EQ(FormRow(1), "(Use the manual to reference during & for details)");
    EXPECT_EQ(FormRow(3), "ATTRIBUTE POINTS: 60  MIN: 3  MAX: 18");
    EXPECT_EQ(FormRow(5), "COMMANDS:");
    EXPECT_TRUE(rowWith("UP/DOWN: Navigate between entries"));
    EXPECT_TRUE(rowWith("- Points update only when changing entries"));
    EXPECT_TRUE(rowWith("[Press any key to continue]"));
  });
  ScriptKeys("{SPACE}");
  plat::ScriptCheck([&] { EXPECT_TRUE(rowWith("Character Creation")); });
  ScriptKeys("2");
  plat::ScriptCheck([&] {
    EXPECT_TRUE(rowWith("ESCAPE: Erase line"));
    EXPECT_TRUE(rowWith("- Any mistakes elsewhere will restart the line"));
    // This line belongs to the enhanced form's screen, so its absence shows that 2 opened the
    // other one.
    EXPECT_FALSE(rowWith("UP/DOWN: Navigate between entries"));
  });
  // The space leaves the instructions for the menu, where X is one of the other keys that cancel.
  ScriptKeys("{SPACE}X");
  CGPC* made = nullptr;
  EXPECT_EQ(game.CreateCharacter(&made), 2);
  EXPECT_EQ(made, nullptr);
  EXPECT_EQ(GetTextDisplay(), display);
  EXPECT_EQ(control.mode, kUIModeMainMenu);
  EXPECT_FALSE(std::filesystem::exists("save/Default1/pc.dat"));
  game.displays.control = nullptr;
}

// Six attributes of at least 3 are not what is required here: 5 points are refused and 6 pass.
TEST_F(CharCreationTest, RefusedWithoutAnOutOrWithTooFewPoints) {
  struct Case {
    int points;
    bool out;
    const char* message;
  };
  const Case cases[] = {
      {60, false, "ERROR (CreateCharacter): Missing param(s)"},
      {5, true, "ERROR (CreateCharacter): Invalid point total defined: 5"},
      {-70000, true, "ERROR (CreateCharacter): Invalid point total defined: -70000"},
  };
  for (const Case& c : cases) {
    // -70000 cut to an unsigned 16-bit number would be 61072 and look like plenty; the refusal
    // must come with the number printed in full.
    game.settings.ccPoints = c.points;
    CGPC* made = nullptr;
    EXPECT_EQ(game.CreateCharacter(c.out ? &made : nullptr), 0) << c.message;
    EXPECT_EQ(made, nullptr);
    EXPECT_TRUE(ShowsLine(c.message)) << AllText();
  }
  // Six points are enough to reach the menu.
  game.settings.ccPoints = 6;
  // Getting 2 and not 0 proves that the menu was reached and cancelled.
  ScriptKeys("{ESCAPE}");
  CGPC* made = nullptr;
  EXPECT_EQ(game.CreateCharacter(&made), 2);
}

TEST_F(CharCreationTest, TheEnhancedFormFromTheMenuSavesItsCharacter) {
  // The space leaves the instructions, six tens spend all 60 points, and F needs no Return. Race
  // comes before class, both 2 here, and Y accepts the form.
  ScriptKeys("E{SPACE}" "10{RETURN}10{RETURN}10{RETURN}10{RETURN}10{RETURN}10{RETURN}" "F" "2{RETURN}2{RETURN}"
             "Isolde{RETURN}Y");
  CGPC* made = nullptr;
  ASSERT_EQ(game.CreateCharacter(&made), 1) << AllText();
  std::unique_ptr<CGPC> pc(made);
  // Mage, Elf, Female: the class's and the race's bonuses, the class's tile and spells.
  const std::int16_t want[6] = {10, 12, 10, 14, 12, 10};
  // Every attribute was typed as 10, so the bonuses of class and race together are 0, 2, 0, 4, 2
  // and 0.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pc->attributes[i], want[i]) << i;
  EXPECT_EQ(pc->baseTile, 101);
  EXPECT_EQ(pc->maxSp, 14);
  EXPECT_STREQ(pc->creature->def->name, "Isolde");
  CGPC loaded;
  ASSERT_EQ(loaded.Init(), 1);
  // Read back from the slot into a fresh character, which shows that the choices were saved and
  // not just kept in memory.
  ASSERT_EQ(LoadPCSaveSlot(&loaded, 1, 16), 1);
  EXPECT_EQ(loaded.classId, 2);
  EXPECT_EQ(loaded.raceId, 2);
  EXPECT_EQ(loaded.genderId, 2);
}

TEST_F(CharCreationTest, AFailedSaveHandsNothingBack) {
  // Without the directory the save file cannot be opened, so the failure comes only after all
  // answers were accepted.
  std::filesystem::remove_all("save");
  ScriptKeys("P" "Wren{RETURN}1{RETURN}1{RETURN}1{RETURN}" "10{RETURN}10{RETURN}10{RETURN}10{RETURN}10{RETURN}10{RETURN}");
  CGPC* made = nullptr;
  EXPECT_EQ(game.CreateCharacter(&made), 0);
  EXPECT_EQ(made, nullptr);
  EXPECT_TRUE(ShowsText("ERROR (SavePC): Could not open file")) << AllText();
}

}  // namespace
