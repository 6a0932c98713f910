// The quick help on a display and in a file, and its export to a name the player types: what
// the export may replace, and that a failed write keeps the earlier export.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "platform/faults.h"
#include "support/console_fixture.h"

namespace {

class HelpTest : public ConsoleTest {
 protected:
  static std::string Golden() { return ReadTextFile(FixturePath("help/help.txt")); }
  CGame game;
};

TEST_F(HelpTest, TheFileHoldsTheGoldenTextAndTheDisplayDropsItsFileOnlyLines) {
  ASSERT_EQ(game.Help("h.txt"), 1);
  EXPECT_EQ(ReadTextFile("h.txt"), Golden());
  EXPECT_EQ(AllText(), "") << "the file form shows nothing";

  // On a display: "HELP" first; of the empty lines only those around the headings and before
  // the last line stay; one empty line ends it.
  std::vector<std::string> lines;
  std::istringstream golden(Golden());
  for (std::string line; std::getline(golden, line);) lines.push_back(line);
  std::vector<std::size_t> empties;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].empty()) empties.push_back(i);
  ASSERT_GT(empties.size(), 4u);
  std::string expected = "HELP\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool shared = i == empties[0] || i == empties[1] || i == empties[2] || i == empties.back();
    if (lines[i].empty() && !shared) continue;
    expected += "\n" + lines[i];
  }
  ASSERT_EQ(game.Help(nullptr), 1);
  // The ending empty line, and the row the cursor stands on.
  EXPECT_EQ(AllText(), expected + "\n\n");
}

TEST_F(HelpTest, WithoutATextDisplayThereIsNoHelp) {
  SetConsoleDisplay(nullptr);
  EXPECT_EQ(game.Help(nullptr), 0);
  SetConsoleDisplay(display);
  EXPECT_EQ(AllText(), "");
}

TEST_F(HelpTest, TheExportReplacesOnlyAnEarlierExport) {
  const std::string earlier = "Kelvo Engine\n\nan earlier export\n";
  const std::string notes = "my own notes\n";
  struct Case {
    const char* name;
    const char* keys;         // typed after the fixture's files are in place
    const char* file;         // the file to look at afterwards
    std::string before;       // its text before ("" none)
    bool replaced;            // afterwards it holds the help
    bool faulty;              // the export's write fails
    const char* said;
  };
  const Case cases[] = {
      {"a new name", "h.txt{RETURN}", "h.txt", "", true, false, "? h.txt\nDone\nCMD:"},
      {"an earlier export, no", "h.txt{RETURN}N", "h.txt", earlier, false, false,
       "? h.txt\nFile exists, overwrite? NO\nCMD:"},
      {"an earlier export, yes", "H.TXT{RETURN}Y", "h.txt", earlier, true, false,
       "? H.TXT\nFile exists, overwrite? YES\nDone\nCMD:"},
      {"another file", "notes.txt{RETURN}", "notes.txt", notes, false, false,
       "? notes.txt\nERROR (Help): Could not open notes.txt\nCMD:"},
      {"a directory", "dir{RETURN}", "dir", "", false, false, "? dir\nERROR (Help): Could not open dir\nCMD:"},
      // The export's temporary name holds a file of the player's.
      {"a file at the temporary name", "mine.txt{RETURN}", "mine.txt.tmp", notes, false, false,
       "? mine.txt\nERROR (Help): Could not open mine.txt\nCMD:"},
      {"a climb out", "..\\kelvo-help-climb.txt{RETURN}", "../kelvo-help-climb.txt", "", false, false,
       "? ..\\kelvo-help-climb.txt\nERROR (Help): Could not open ..\\kelvo-help-climb.txt\nCMD:"},
      // The name is shown as text, never read as a format.
      {"a format in the name", "..\\%n%s.txt{RETURN}", "../%n%s.txt", "", false, false,
       "? ..\\%n%s.txt\nERROR (Help): Could not open ..\\%n%s.txt\nCMD:"},
      {"a drive letter", "C:h.txt{RETURN}", "C:h.txt", "", false, false,
       "? C:h.txt\nERROR (Help): Could not open C:h.txt\nCMD:"},
      {"empty", "{RETURN}", "h.txt", "", false, false, "?\nCancelled\nCMD:"},
      {"cancelled", "h.txt{ESCAPE}{RETURN}", "h.txt", "", false, false, "?\nCancelled\nCMD:"},
      {"a write failing", "h.txt{RETURN}Y", "h.txt", earlier, false, true,
       "? h.txt\nFile exists, overwrite? YES\nERROR (Help): Could not write h.txt\nCMD:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all("dir");
    std::filesystem::remove("h.txt");
    const bool stood = std::filesystem::exists(c.file);  // outside the game directory: not ours
    if (!c.before.empty()) WriteTextFile(c.file, c.before);
    std::filesystem::create_directory("dir");
    if (c.faulty) plat::ArmFault(plat::FaultSite::kFileWrite, 1);
    display->Clear();
    ScriptKeys(c.keys);
    EXPECT_EQ(game.SaveHelpToFile(), 1);
    plat::ResetFaults();
    const std::string said = AllText();
    const std::string asked =
        "- Empty to exit\n- File without path means root game directory\nPlease enter the filename:\n";
    ASSERT_EQ(said.rfind(asked, 0), 0u) << said;
    EXPECT_EQ(said.substr(asked.size()), c.said);
    if (c.replaced) {
      EXPECT_EQ(ReadTextFile(c.file), Golden());
    } else if (!c.before.empty()) {
      EXPECT_EQ(ReadTextFile(c.file), c.before);
    } else if (std::string(c.file) != "dir" && !stood) {
      EXPECT_FALSE(std::filesystem::exists(c.file));
    }
    EXPECT_TRUE(std::filesystem::is_directory("dir"));
    EXPECT_FALSE(std::filesystem::exists("h.txt.tmp")) << "no temporary is left";
  }
}

TEST_F(HelpTest, ALeftoverTemporaryOfAnExportIsNoObstacle) {
  for (const char* leftover : {"", "Kelvo Engine\n\n*** Qu"}) {
    SCOPED_TRACE(leftover);
    std::filesystem::remove("h.txt");
    WriteTextFile("h.txt.tmp", leftover);
    display->Clear();
    ScriptKeys("h.txt{RETURN}");
    EXPECT_EQ(game.SaveHelpToFile(), 1);
    EXPECT_TRUE(AllText().ends_with("? h.txt\nDone\nCMD:")) << AllText();
    EXPECT_EQ(ReadTextFile("h.txt"), Golden());
    EXPECT_FALSE(std::filesystem::exists("h.txt.tmp"));
  }
}

TEST_F(HelpTest, AnAbsoluteNameIsRefused) {
  const std::string name = GameDir() + "/abs.txt";
  ScriptKeys(name + "{RETURN}");
  EXPECT_EQ(game.SaveHelpToFile(), 1);
  EXPECT_NE(Flat(AllText()).find("ERROR (Help): Could not open " + name + " CMD:"), std::string::npos) << AllText();
  EXPECT_FALSE(std::filesystem::exists(name));
}

}  // namespace
