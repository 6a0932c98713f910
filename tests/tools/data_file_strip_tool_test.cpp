// The data-file strip tool: what a stripped line keeps, the directory form, and the dialogue's
// refusals (one directory spelled two ways, a destination already there, names outside).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "framework/text_display.h"
#include "platform/faults.h"
#include "support/console_fixture.h"
#include "tools/data_file_strip_tool.h"
#include "tools/dev_tools.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

class StripToolTest : public ConsoleTest {
 protected:
  std::string Shown() const { return Flat(AllText()); }
  bool Says(const std::string& text) const { return Shown().find(text) != std::string::npos; }
};

TEST_F(StripToolTest, LinesLoseCommentsAndBlanksAndEndInOneLineFeed) {
  const struct {
    std::string source;
    int result;
    const char* kept;  // nullptr: no destination is left
    const char* error;
  } cases[] = {
      {"A: 1\r\nB: 2\n", 1, "A: 1\nB: 2\n", nullptr},
      {"A: 1\n\n\r\n   \nB: 2", 1, "A: 1\n   \nB: 2\n", nullptr},    // blank lines go, the last gets its line feed
      {"A: 1\r\n\rB\r", 1, "A: 1\n\rB\n", nullptr},               // a lone CR inside a line stays
      {"# note\nA # not a comment\n#\n", 1, "A # not a comment\n", nullptr},
      {"A\n/* block\nB\n*/ end\nC\n", 1, "A\nC\n", nullptr},
      {"A\n*/\n /* not at the start\n", 1, "A\n /* not at the start\n", nullptr},
      {"/*\nA\n", 1, "", nullptr},                                     // a block left open runs to the end
      {"A\n\0B\n"s, 0, nullptr, "ERROR (StripTextFile): No data read from line"},
      {"A\nB\0C\n"s, 0, nullptr, "ERROR (StripTextFile): Missing line feed"},
      {"", 1, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    WriteTextFile("in.dat", c.source);
    fs::remove("out.dat");
    display->Clear();
    EXPECT_EQ(StripTextFile("in.dat", "out.dat"), c.result);
    if (c.kept)
      EXPECT_EQ(ReadTextFile("out.dat"), c.kept);
    else
      EXPECT_FALSE(fs::exists("out.dat"));
    EXPECT_EQ(Shown(), c.error ? std::string(c.error) + " " : "");
  }
  WriteTextFile("out.dat", "earlier");
  EXPECT_EQ(StripTextFile("in.dat", "out.dat"), 0);
  EXPECT_EQ(ReadTextFile("out.dat"), "earlier");
  EXPECT_TRUE(Says("ERROR (StripTextFile): Could not open file: out.dat"));
  EXPECT_EQ(StripTextFile("missing.dat", "new.dat"), 0);
  EXPECT_TRUE(Says("ERROR (StripTextFile): Could not open file: missing.dat"));
  // A source whose read fails (this one at its first byte) is no empty file that stripped well.
  EXPECT_EQ(StripTextFile("/proc/self/mem", "new.dat"), 0);
  EXPECT_FALSE(fs::exists("new.dat"));
  EXPECT_TRUE(Says("ERROR (StripTextFile): Could not read file: /proc/self/mem"));
}

TEST_F(StripToolTest, ADirectoryStripsOnlyItsDatFilesOrNothing) {
  WriteTextFile("src/a.dat", "# a\nA\n");
  WriteTextFile("src/b.dat", "B\n");
  WriteTextFile("src/c.txt", "# kept out\n");
  WriteTextFile("src/d.DAT", "D\n");
  WriteTextFile("src/sub/e.dat", "E\n");
  fs::create_directory("dst");
  int count = -1;
  EXPECT_EQ(StripTextFileDir("src", "dst", &count), 1);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(ReadTextFile("dst/a.dat"), "A\n");
  EXPECT_EQ(ReadTextFile("dst/b.dat"), "B\n");
  EXPECT_EQ(std::distance(fs::directory_iterator("dst"), fs::directory_iterator()), 2);

  // A second run finds b.dat there: nothing is written, not even a.dat.
  fs::remove("dst/a.dat");
  EXPECT_EQ(StripTextFileDir("src", "dst", &count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(fs::exists("dst/a.dat"));
  EXPECT_TRUE(Says("ERROR (StripTextFile): Could not open file: dst/b.dat"));

  // A file that fails halfway takes what the run wrote before it along.
  fs::remove_all("dst");
  fs::create_directory("dst");
  WriteTextFile("src/b.dat", std::string("B\n\0\n", 4));
  EXPECT_EQ(StripTextFileDir("src", "dst", &count), 0);
  EXPECT_TRUE(fs::is_empty("dst"));
  EXPECT_EQ(StripTextFileDir("nowhere", "dst", &count), 0);
  EXPECT_TRUE(Says("ERROR (StripTextFileDir): Directory does not exist: nowhere"));
}

// A kill at any file step leaves each stripped file whole or not there at all, and what it
// leaves in their place does not stop the next run.
TEST_F(StripToolTest, AKillAtAnyStepLeavesEachFileWholeOrNone) {
  WriteTextFile("src/a.dat", "# a\nA\n");
  WriteTextFile("src/b.dat", "B\n/*\nx\n*/\nC\n");
  const std::map<std::string, std::string> stripped = {{"dst/a.dat", "A\n"}, {"dst/b.dat", "B\nC\n"}};
  const auto strip = [] {
    int count = 0;
    return StripTextFileDir("src", "dst", &count);
  };
  fs::create_directory("dst");
  plat::ResetFaults();
  ASSERT_EQ(strip(), 1);
  const int steps = plat::FaultPasses(plat::FaultSite::kFileStep);
  ASSERT_GE(steps, 4);
  for (int n = 0; n < steps; ++n) {
    SCOPED_TRACE("killed after step " + std::to_string(n));
    fs::remove_all("dst");
    fs::create_directory("dst");
    EXPECT_EXIT(
        {
          plat::ArmFault(plat::FaultSite::kFileStep, n + 1, plat::FaultAction::kStop);
          strip();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
    for (const auto& [path, text] : stripped) {
      if (!fs::exists(path)) continue;
      EXPECT_EQ(ReadTextFile(path), text);
      fs::remove(path);  // whole, it would refuse the next run by design
    }
    ASSERT_EQ(strip(), 1) << Shown();
    for (const auto& [path, text] : stripped) EXPECT_EQ(ReadTextFile(path), text);
    EXPECT_EQ(std::distance(fs::directory_iterator("dst"), fs::directory_iterator()), 2) << "a leftover stays";
  }
}

// Paths in the dialogue's lines have "/" between names, as every message does, and each name as
// found on disk.
TEST_F(StripToolTest, TheDialogueStripsADirectoryAndRefusesTheSameOneSpelledOtherwise) {
  WriteTextFile("data/a.dat", "# a\nA\n");
  WriteTextFile("data/b.dat", "B\n");
  fs::create_directory("out");
  fs::create_directory_symlink(fs::absolute("data"), "alias");
  WriteTextFile("DFStrip.cfg", "SDIR:   data\nDDIR: out\n");
  const struct {
    const char* typed;
    const char* shown;
  } sames[] = {{"data", "data"}, {"DATA", "data"}, {"data\\", "data/"}, {"alias", "alias"}};
  ScriptKeys("V{RETURN}Y ");
  for (const auto& same : sames) ScriptKeys(std::string("D") + same.typed + "{RETURN}{RETURN} ");
  // The file form of the same directory, then the file form into out.
  ScriptKeys("Fa.dat{RETURN}DDATA\\{RETURN}{RETURN} ");
  ScriptKeys("Dout{RETURN}{RETURN}Y Pdata/../{RETURN}{RETURN} {ESCAPE}");
  EXPECT_EQ(UIDataFileStripTool(), 1);
  EXPECT_TRUE(Says("Values: SDir: data DDir: out (Press command, 'M' for menu, or ESCAPE to exit)")) << Shown();
  EXPECT_TRUE(Says("Source: data Destination: out Proceed? YES Done (2 processed)")) << Shown();
  EXPECT_EQ(ReadTextFile("out/a.dat"), "A\n");
  for (const auto& same : sames)
    EXPECT_TRUE(Says(std::string("Destination: ") + same.shown +
                     " ERROR (UIDataFileStripTool): Source and destination may not be the same"))
        << same.typed << "\n" << Shown();
  EXPECT_TRUE(Says("Source: data/a.dat Destination: data/ ERROR (UIDataFileStripTool): Source and destination may "
                   "not be the same"))
      << Shown();
  // The file form meets the a.dat stripped before: refused, and the earlier one stays.
  EXPECT_TRUE(Says("Source: data/a.dat Destination: out Proceed? YES ERROR (StripTextFile): Could not open file: "
                   "out/a.dat Failed"))
      << Shown();
  EXPECT_TRUE(Says("ERROR (UIDataFileStripTool): Source does not exist: data/../data/a.dat")) << Shown();
  EXPECT_EQ(ReadTextFile("data/a.dat"), "# a\nA\n");
}

// A source or destination that cannot be found is named, one left empty as [NONE].
TEST_F(StripToolTest, TheDialogueNamesWhatItCannotFind) {
  fs::create_directory("out");
  const struct {
    const char* config;
    const char* keys;
    const char* says;
  } cases[] = {
      {"SDIR: nowhere\nDDIR: out\n", "{RETURN}", "Source does not exist: nowhere Values"},
      {"SDIR: nowhere\nDDIR: out\n", "Fa.dat{RETURN}{RETURN}", "Source does not exist: nowhere/a.dat Values"},
      {"DDIR: out\n", "{RETURN}", "Source does not exist: [NONE] Values"},
      {"DDIR: out\n", "Fa.dat{RETURN}{RETURN}", "Source does not exist: [NONE]/a.dat Values"},
      {"SDIR: out\nDDIR: Nowhere\\\n", "{RETURN}", "Destination does not exist: Nowhere/ Values"},
      {"SDIR: out\n", "{RETURN}", "Destination does not exist: [NONE] Values"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.config) + c.keys);
    display->Clear();
    WriteTextFile("DFStrip.cfg", c.config);
    ScriptKeys(std::string(c.keys) + " {ESCAPE}");
    EXPECT_EQ(UIDataFileStripTool(), 1);
    EXPECT_TRUE(Says(std::string("ERROR (UIDataFileStripTool): ") + c.says)) << Shown();
  }
}

}  // namespace
