// The data-file strip tool: what a stripped line keeps, the directory form, and the dialogue's
// refusals (one directory spelled two ways, a destination already there, names outside).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "framework/text_display.h"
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

TEST_F(StripToolTest, TheDialogueStripsADirectoryAndRefusesTheSameOneSpelledOtherwise) {
  WriteTextFile("data/a.dat", "# a\nA\n");
  WriteTextFile("data/b.dat", "B\n");
  fs::create_directory("out");
  fs::create_directory_symlink(fs::absolute("data"), "alias");
  WriteTextFile("DFStrip.cfg", "SDIR:   data\nDDIR: out\n");
  ScriptKeys("V{RETURN}Y ");
  for (const char* same : {"data", "DATA", "data\\", "alias"}) ScriptKeys(std::string("D") + same + "{RETURN}{RETURN} ");
  // The file form of the same directory, then the file form into out.
  ScriptKeys("Fa.dat{RETURN}DDATA\\{RETURN}{RETURN} ");
  ScriptKeys("Dout{RETURN}{RETURN}Y Pdata/../{RETURN}{RETURN} {ESCAPE}");
  EXPECT_EQ(UIDataFileStripTool(), 1);
  EXPECT_TRUE(Says("Values: SDir: data DDir: out (Press command, 'M' for menu, or ESCAPE to exit)")) << Shown();
  EXPECT_TRUE(Says("Source: data Destination: out Proceed? YES Done (2 processed)")) << Shown();
  EXPECT_EQ(ReadTextFile("out/a.dat"), "A\n");
  for (const char* same : {"data", "DATA", "data\\", "alias"})
    EXPECT_TRUE(Says(std::string("Destination: ") + same +
                     " ERROR (UIDataFileStripTool): Source and destination may not be the same"))
        << same << "\n" << Shown();
  EXPECT_TRUE(Says("Source: data\\a.dat Destination: DATA\\ ERROR (UIDataFileStripTool): Source and destination may "
                   "not be the same"))
      << Shown();
  // The file form meets the a.dat stripped before: refused, and the earlier one stays.
  EXPECT_TRUE(Says("Source: data\\a.dat Destination: out Proceed? YES ERROR (StripTextFile): Could not open file: "
                   "out/a.dat Failed"))
      << Shown();
  EXPECT_TRUE(Says("ERROR (UIDataFileStripTool): Source does not exist: data/../data\\a.dat")) << Shown();
  EXPECT_EQ(ReadTextFile("data/a.dat"), "# a\nA\n");
}

}  // namespace
