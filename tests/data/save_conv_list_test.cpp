/*
 * Checks how the commands for converting an old save are picked from a text file. The block whose
 * DEF: line starts with the save's version is read up to the next DEF:, and each known word
 * becomes a code with the rest of its line as text. The number on the DEF: line limits the
 * commands.
 */
#include "data/save_conv_list.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

class SaveConvListTest : public ConsoleTest {
 protected:
  CSaveConvListPtr Load(const std::string& text, const char* version) {
    WriteTextFile("DATA1/saveconv.dat", "BRAXOLINDE1997 DATA V1\n" + text);
    return CSaveConvListPtr(LoadSaveConvList(version, 1));
  }
};

TEST_F(SaveConvListTest, TheBlockOfTheSavesVersionIsKeptInOrder) {
  const std::string file =
      "DEF: 1 V0 V2\nTYPE TRIG 9\n"
      "# the block of V1\n"
      "DEF: 4 V1 V2\nTYPE   TRIG 1\nVERLSIZE 4\nSKIPPED 1\nINSERT 3 1\n"
      "DEF: 1 V1 V3\nTYPE TRIG 5\n";
  CSaveConvListPtr list = Load(file, "V1");
  ASSERT_NE(list, nullptr);
  // The 4 is only an upper limit: three commands are stored, because the unknown word SKIPPED
  // takes no place.
  EXPECT_EQ(list->capacity, 4);
  EXPECT_EQ(list->toVersion, "V2");
  ASSERT_EQ(list->commands.size(), 3u) << "the next DEF: ends the block, an unknown word is skipped";
  EXPECT_EQ(list->commands[0].code, kSaveConvType);
  EXPECT_EQ(list->commands[0].text, "TRIG 1");
  EXPECT_EQ(list->commands[1].code, kSaveConvVerLSize);
  EXPECT_EQ(list->commands[2].code, kSaveConvInsert);
  EXPECT_EQ(list->commands[2].text, "3 1");
  EXPECT_EQ(AllText(), "");
}

TEST_F(SaveConvListTest, NoListWithoutAFittingBlock) {
  struct Case {
    const char* file;
    const char* version;
    bool failed;  // printed "Failed"
  } cases[] = {
      {"DEF: 2 V1 V2\nTYPE TRIG 1\n", "V0", false},               // no block of the version
      {"DEF: 0 V1 V2\nTYPE TRIG 1\n", "V1", false},               // nothing to convert
      {"DEF: 1 V1 V2\nTYPE TRIG 1\nINSERT 2\n", "V1", true},      // more commands than the count
      {"DEF: 1 V1\nTYPE TRIG 1\n", "V1", true},                   // a DEF: line short of values
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Clearing the screen keeps the "Failed" of an earlier case from counting for this one.
    display->Clear();
    EXPECT_EQ(Load(c.file, c.version), nullptr);
    EXPECT_EQ(ShowsLine("ERROR (LoadSaveConvList): Failed"), c.failed) << AllText();
  }
  EXPECT_EQ(LoadSaveConvList("V1", 7), nullptr) << "no file";
}

}  // namespace
