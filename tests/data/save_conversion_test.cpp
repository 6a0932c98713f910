/*
 * Runs saved trigger lists through their conversion to a newer version at three levels:
 * ConvertTrigSave for one numbered file, ConvertSave for a whole directory, and CheckConvertSave,
 * which asks first and then puts the result in the current save's place. A test writes an old save
 * and a saveconv.dat command list as text, converts, and compares the files that come out. The
 * fixture supplies the old version.dat and pc.dat, and the tests add the trigsave files. A result
 * of 1 means done and 0 means failed, while 2 and 3 mark the ways to stop without a full
 * conversion.
 */
#include "data/save_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/save_conv_list.h"
#include "data/save_swap.h"
#include "data/trigger.h"
#include "data/trigger_list_loader.h"
#include "data/trigger_save.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"
#include "support/trigger_grid.h"

namespace fs = std::filesystem;

namespace {

// The blank line belongs to the header. Trigger files without a header convert as well, so some
// tests leave it out.
constexpr const char* kHeader = "BRAXOLINDE1997 DATA V1\n\n";

class SaveConversionTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // V1 has to match the first version on the DEF line, because CheckConvertSave reads the source
    // version from this file and looks up the commands by it.
    WriteTextFile("save/old/version.dat", std::string(kHeader) + "MAIN: V1\n");
    WriteTextFile("save/old/pc.dat", "the character\n");
  }
  // Replaces the whole command file on each call and hands the loaded list to the caller, who owns
  // it. A command with missing or bad values still loads; it fails only when a conversion runs it,
  // which the failing cases below rely on.
  CSaveConvListPtr Commands(const std::string& block) {
    WriteTextFile("DATA1/saveconv.dat", "DEF: 9 V1 V2\n" + block);
    return CSaveConvListPtr(LoadSaveConvList("V1", 1));
  }
};

// INSERT 3 1 puts a new trigger 3 with state 1 in front of the old one. Old trigger 3 becomes 4
// and 5 becomes 6, in the T rows and in the last value of the P rows, while trigger 1 stays. The
// row index moves up by one from the insert on, and the REMOVE row keeps its place and counts as a
// row.
TEST_F(SaveConversionTest, AnInsertMakesRoomAndRenumbersTheTriggersAfterIt) {
  WriteTextFile("save/old/trigsave1.dat", std::string(kHeader) +
                                              "TRIGGERS: 4\nT: 0 1 1\nREMOVE\nT: 2 3 0\nT: 3 5 1\n\nPOSITIONS: 8 8\n"
                                              "P: 1 1 1\nP: 2 2 3\nP: 3 3 5\n");
  // VERLSIZE checks the count at the point where it stands: 4 before this insert. Placed after it,
  // the value would have to be 5.
  CSaveConvListPtr commands = Commands("TYPE TRIG 1\nVERLSIZE 4\nINSERT 3 1\n");
  ASSERT_NE(commands, nullptr);
  EXPECT_EQ(ConvertTrigSave(commands.get(), "save/old", "save/new", 1, 0), 0) << "no destination directory";
  fs::create_directories("save/new");
  ASSERT_EQ(ConvertTrigSave(commands.get(), "save/old", "save/new", 1, 0), 1) << AllText();
  EXPECT_EQ(ReadTextFile("save/new/trigsave1.dat"),
            std::string(kHeader) +
                "TRIGGERS: 5\nT: 0 1 1\nREMOVE\nT: 2 3 1\nT: 3 4 0\nT: 4 6 1\n\nPOSITIONS: 8 8\n"
                "P: 1 1 1\nP: 2 2 4\nP: 3 3 6\n");
  EXPECT_TRUE(ShowsLine("Converting save/old/trigsave1.dat")) << AllText();
  // There is no trigsave2.dat in the old save; that is success with nothing to convert, since a
  // save need not hold every file.
  EXPECT_EQ(ConvertTrigSave(commands.get(), "save/old", "save/new", 2, 0), 1) << "a save without the file";
}

TEST_F(SaveConversionTest, ACountThatDoesNotMatchCopiesTheRestAndEndsTheConversion) {
  const std::string file1 = std::string(kHeader) + "TRIGGERS: 4\nT: 0 3 0\n";
  const std::string file2 = std::string(kHeader) + "TRIGGERS: 2\nT: 0 1 0\n";
  WriteTextFile("save/old/trigsave1.dat", file1);
  WriteTextFile("save/old/trigsave2.dat", file2);
  // After its insert the block expects 6 triggers where the file has 4 + 1.
  CSaveConvListPtr commands = Commands("TYPE TRIG 1\nINSERT 3 1\nVERLSIZE 6\nTYPE TRIG 2\nINSERT 1\n");
  // Source and target are the same directory here, so the old file has to survive the mismatch.
  // The comparison with file1 below would fail if this call had changed it.
  ASSERT_EQ(ConvertTrigSave(commands.get(), "save/old", "save/old", 1, 0), 2);
  // The mismatch is not a failure for the whole save: ConvertSave still returns 1, creates
  // save/new and writes the new version.
  ASSERT_EQ(ConvertSave(commands.get(), "save/old", "save/new", "V2"), 1) << AllText();
  EXPECT_EQ(ReadTextFile("save/new/trigsave1.dat"), file1) << "unchanged, its count too";
  EXPECT_FALSE(fs::exists("save/new/trigsave2.dat.tmp"));
  // The walk ended: the second file is copied as the other files are.
  EXPECT_EQ(ReadTextFile("save/new/trigsave2.dat"), file2);
  EXPECT_EQ(ReadTextFile("save/new/pc.dat"), "the character\n");
  EXPECT_EQ(ReadTextFile("save/new/version.dat"), std::string(kHeader) + "MAIN: V2\n");
}

// Each TYPE line names the file number its commands apply to, so the insert in block 1 must not
// touch trigsave2.dat. Block 1 also shows that VERLSIZE may be left out and that INSERT without a
// second value gives the new trigger state 0.
TEST_F(SaveConversionTest, EveryTypeBlockConvertsItsOwnFile) {
  WriteTextFile("save/old/trigsave1.dat", "TRIGGERS: 1\nT: 0 1 0\n");
  WriteTextFile("save/old/trigsave2.dat", "TRIGGERS: 2\nT: 0 1 0\nT: 1 2 1\nP: 0 0 2\n");
  CSaveConvListPtr commands = Commands("TYPE TRIG 1\nINSERT 1\nTYPE TRIG 2\nVERLSIZE 2\nINSERT 2 1\n");
  ASSERT_EQ(ConvertSave(commands.get(), "save/old", "save/new", "V2"), 1) << AllText();
  EXPECT_EQ(ReadTextFile("save/new/trigsave1.dat"), "TRIGGERS: 2\nT: 0 1 0\nT: 1 2 0\n");
  EXPECT_EQ(ReadTextFile("save/new/trigsave2.dat"), "TRIGGERS: 3\nT: 0 1 0\nT: 1 2 1\nT: 2 3 1\nP: 0 0 3\n");
}

// The first two rows break a command, the next two a line of the save, and the last two the TYPE
// line, which ConvertSave itself reports.
TEST_F(SaveConversionTest, CommandsOrLinesWithoutTheirValuesFail) {
  struct Case {
    const char* commands;
    const char* file;
    const char* shown;
  } cases[] = {
      {"TYPE TRIG 1\nINSERT\n", "TRIGGERS: 1\n", "ERROR (ConvertTrigSave): Failed"},
      {"TYPE TRIG 1\nVERLSIZE x\n", "TRIGGERS: 1\n", "ERROR (ConvertTrigSave): Failed"},
      {"TYPE TRIG 1\nINSERT 1\n", "T: 0 1\n", "ERROR (ConvertTrigSave): Failed"},
      {"TYPE TRIG 1\nINSERT 1\n", "TRIGGERS:\n", "ERROR (ConvertTrigSave): Failed"},
      {"TYPE ZONE 1\n", "TRIGGERS: 1\n", "ERROR (ConvertSave): Unknown conversion type ZONE"},
      {"TYPE TRIG\n", "TRIGGERS: 1\n", "ERROR (ConvertSave): Missing param(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commands);
    // Without this, a message left by an earlier row could satisfy the check of a later one.
    display->Clear();
    WriteTextFile("save/old/trigsave1.dat", c.file);
    CSaveConvListPtr commands = Commands(c.commands);
    EXPECT_EQ(ConvertSave(commands.get(), "save/old", "save/new", "V2"), 0);
    EXPECT_TRUE(ShowsLine(c.shown)) << AllText();
  }
  EXPECT_EQ(ConvertSave(nullptr, "save/old", "save/new", "V2"), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ConvertSave): No commands defined"));
}

TEST_F(SaveConversionTest, TheConvertedSaveWaitsBesideTheCurrentOne) {
  WriteTextFile("save/Default1/pc.dat", "the current character\n");
  WriteTextFile("save/old/trigsave1.dat", "TRIGGERS: 1\nT: 0 1 1\n");
  WriteTextFile("DATA1/saveconv.dat", "DEF: 2 V1 V2\nTYPE TRIG 1\nINSERT 1\n");
  struct Case {
    const char* directory;
    const char* version;
    const char* keys;
    int result;
    const char* shown;
  } cases[] = {
      {nullptr, "V2", "", 2, "No save name specified so no conversion possible"},
      {"save/old", nullptr, "", 3, "No current save version specified for scenario 1 so no conversion necessary"},
      {"save/old", "V1", "", 3, "Versions match so no conversion necessary"},
      {"save/Default1", "V2", "", 3, "Unable to load conversion command list; conversion not possible"},
      {"save/old", "V2", "N", 2, "Do you wish to continue? NO"},
      {"save/old", "V2", "Y", 1, "Done"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    display->Clear();
    ScriptKeys(c.keys);
    EXPECT_EQ(CheckConvertSave(c.directory, c.version, 1), c.result);
    EXPECT_TRUE(ShowsLine(c.shown)) << AllText();
  }
  // These lines come from the last row, the only text left on the display.
  for (const char* line : {"Version of save (source): V1", "Current save version (target): V2", "Save: save/old"})
    EXPECT_TRUE(ShowsLine(line)) << line;
  // The old trigger 1 became 2 and took its state 1 along; the inserted trigger 1 starts at 0.
  EXPECT_EQ(ReadTextFile("save/Default1/trigsave1.dat"), "TRIGGERS: 2\nT: 0 1 0\nT: 1 2 1\n");
  EXPECT_EQ(ReadTextFile("save/Default1/pc.dat"), "the character\n");
  // Not taken up, the current save comes back.
  ASSERT_EQ(RestoreCurrentSave(1, "Test"), 1);
  EXPECT_EQ(ReadTextFile("save/Default1/pc.dat"), "the current character\n");
  EXPECT_FALSE(fs::exists("save/Default1-conv"));
}

// The demo's conversion turns a save of the version before into one that the current
// trigger list takes.
TEST_F(SaveConversionTest, TheDemosOldSavesConvertToTheOverworldsTriggers) {
  // Clears the directory first so that only the demo's own files, its command list among them, are
  // used.
  fs::remove_all("DATA1");
  fs::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1", fs::copy_options::recursive);
  WriteTextFile("save/old/version.dat", std::string(kHeader) + "MAIN: HM-0.9\n");
  WriteTextFile("save/old/trigsave1.dat",
                std::string(kHeader) + "TRIGGERS: 3\nT: 0 1 0\n\nPOSITIONS: 64 64\nP: 13 30 1\n");
  ScriptKeys("Y");
  ASSERT_EQ(CheckConvertSave("save/old", "HM-1.0", 1), 1) << AllText();
  TriggerGrid grid(64, 64);
  // The list loader and the saved state both work on these cells, so the grid has to outlive them.
  // Its 64 by 64 size matches the POSITIONS line above.
  CTriggerCells cells = grid.View();
  CGTriggerListOwner triggers(LoadTriggerListFile(1, 1, &cells, nullptr));
  ASSERT_NE(triggers, nullptr) << AllText();
  ASSERT_EQ(LoadSavedTriggerList(1, 1, triggers.get(), &cells), 1) << AllText();
  // The old save had trigger 1 not done, at 13,30. An insert in front makes that one trigger 2,
  // still not done, and the new trigger 1 arrives already done.
  EXPECT_TRUE(triggers->GetAt(0)->flags & kTriggerDone) << "the milestone counts as read";
  EXPECT_FALSE(triggers->GetAt(1)->flags & kTriggerDone);
  EXPECT_EQ(cells.GetTrigger(13, 30), 2) << "the gulls are trigger 2";
}

}  // namespace
