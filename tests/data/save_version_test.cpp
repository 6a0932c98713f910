/*
 * Covers the version.dat of a save: SaveVersionFileDir writes it, ReadSaveVersion reads it back,
 * and WarnSaveVersion compares it with the current version and asks when they differ. A missing
 * file or MAIN line reads as an empty version, not as an error.
 */
#include "data/save_version.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/console_fixture.h"

namespace fs = std::filesystem;

namespace {

class SaveVersionTest : public ConsoleTest {};

TEST_F(SaveVersionTest, TheVersionFileKeepsTheMainWord) {
  fs::create_directories("save/a");
  ASSERT_EQ(SaveVersionFileDir("save\\a", "HM-1.0"), 1);
  EXPECT_EQ(ReadTextFile("save/a/version.dat"), "BRAXOLINDE1997 DATA V1\n\nMAIN: HM-1.0\n");
  // The old text shows that a read replaces what the string held; the reads below must likewise
  // clear it.
  std::string version = "stale";
  EXPECT_EQ(ReadSaveVersion("save\\a", &version), 1);
  EXPECT_EQ(version, "HM-1.0");
  // Without a version the file has no MAIN line, and the save has no version.
  ASSERT_EQ(SaveVersionFileDir("save/a", nullptr), 1);
  EXPECT_EQ(ReadTextFile("save/a/version.dat"), "BRAXOLINDE1997 DATA V1\n\n");
  EXPECT_EQ(ReadSaveVersion("save/a", &version), 1);
  EXPECT_EQ(version, "");
  EXPECT_EQ(ReadSaveVersion("save/none", &version), 1);
  EXPECT_EQ(version, "");
  // Reading from a missing directory succeeds, but writing does not create one and fails.
  EXPECT_EQ(SaveVersionFileDir("save/none", "HM-1.0"), 0);
  EXPECT_TRUE(ShowsText("ERROR (SaveVersionFile): Could not open save/none/version.dat")) << AllText();
}

// A version read and written back reads the same, whatever line end the file had.
TEST_F(SaveVersionTest, ReadVersionsSurviveTheirOwnWriteBack) {
  // Carriage returns at the end of the line are dropped, however many there are and even without a
  // newline; one inside the version stays, as in A\rB.
  struct Row {
    const char* text;
    const char* version;
  } const rows[] = {
      {"MAIN: HM-1.0\n", "HM-1.0"},
      {"MAIN: HM-1.0\r\n", "HM-1.0"},
      {"MAIN: HMDFKaiS\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\n", "HMDFKaiS"},
      {"MAIN: HM\r\r", "HM"},
      {"MAIN: \r\r\n", ""},
      {"MAIN: A\rB\r\n", "A\rB"},
  };
  fs::create_directories("save/a");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    WriteTextFile("save/a/version.dat", row.text);
    std::string version;
    ASSERT_EQ(ReadSaveVersion("save/a", &version), 1);
    EXPECT_EQ(version, row.version);
    ASSERT_EQ(SaveVersionFileDir("save/a", version.c_str()), 1);
    std::string again;
    ASSERT_EQ(ReadSaveVersion("save/a", &again), 1);
    EXPECT_EQ(again, version);
  }
}

// The question is whether to cancel, so Y returns 2 and N returns 1, the same result as when no
// question was needed.
TEST_F(SaveVersionTest, AnotherVersionIsAnnouncedAndTheAnswerDecides) {
  fs::create_directories("save/old");
  WriteTextFile("save/old/version.dat", "BRAXOLINDE1997 DATA V1\n\n");
  WriteTextFile("save/new/version.dat", "MAIN: HM-1.0\n");
  EXPECT_EQ(WarnSaveVersion("save/new", "HM-1.0"), 1);
  // No current version, or no save directory, leaves nothing to compare and counts as no
  // difference.
  EXPECT_EQ(WarnSaveVersion("save/old", nullptr), 1);
  EXPECT_EQ(WarnSaveVersion(nullptr, "HM-1.0"), 1);
  EXPECT_EQ(AllText(), "") << "no question when nothing differs";
  ScriptKeys("Y");
  EXPECT_EQ(WarnSaveVersion("save/old", "HM-1.0"), 2);
  EXPECT_NE(Flat(AllText()).find("WARNING: This save is version [undefined] but the current save version is HM-1.0. "),
            std::string::npos)
      << AllText();
  EXPECT_TRUE(ShowsText("Do you wish to cancel? YES"));
  ScriptKeys("N");
  EXPECT_EQ(WarnSaveVersion("save/new", "HM-2.0"), 1);
  EXPECT_NE(Flat(AllText()).find("This save is version HM-1.0 but the current save version is HM-2.0."),
            std::string::npos);
}

}  // namespace
