// The combined-file tool: each key on a small tree, and each refusal of a target that is there
// already or of a name outside the game directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "framework/text_display.h"
#include "platform/faults.h"
#include "support/console_fixture.h"
#include "tools/dev_tools.h"

namespace fs = std::filesystem;

namespace {

class CombinedFileToolTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    WriteTextFile("tree/a", "abc");
    WriteTextFile("tree/b", "");
    WriteTextFile("root/s1/x.dat", "one");
    WriteTextFile("root/s2/y.dat", "two");
  }
  // The tool run on keys (Escape added); what it printed, lines joined by blanks.
  std::string Run(const std::string& keys) {
    display->Clear();
    ScriptKeys(keys + "{ESCAPE}");
    EXPECT_EQ(UICombinedFileTool(), 1);
    return Flat(AllText());
  }
};

TEST_F(CombinedFileToolTest, CombinesUncombinesAndComparesADirectory) {
  const std::string shown = Run("Stree{RETURN}CY Dcopy{RETURN}UY 2tree{RETURN}copy{RETURN} 1tree/a{RETURN}tree/b{RETURN} Z ");
  EXPECT_NE(shown.find("Create combined file Source: tree Destination: tree.cf Proceed? YES Done"), std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Uncombine file Source: tree.cf Destination: copy Proceed? YES Done"), std::string::npos);
  EXPECT_NE(shown.find("Dir 1? tree Dir 2? copy Dirs are the same"), std::string::npos);
  EXPECT_NE(shown.find("File 1? tree/a File 2? tree/b Files differ"), std::string::npos);
  EXPECT_NE(shown.find("Values: Source: tree Dest: copy"), std::string::npos);
  EXPECT_EQ(ReadTextFile("copy/a"), "abc");
  EXPECT_EQ(ReadTextFile("tree.cf"), std::string("BRAXOLINDE1997 CF1\0a\0\3\0\0\0abcb\0\0\0\0\0", 34));
}

TEST_F(CombinedFileToolTest, EveryTargetAlreadyThereIsRefusedBeforeAByteIsWritten) {
  Run("Stree{RETURN}CY ");
  const std::string archive = ReadTextFile("tree.cf");
  WriteTextFile("copy/b", "mine");
  // Its first member would unpack; the second repeats the first's name.
  WriteTextFile("twice.cf", std::string("BRAXOLINDE1997 CF1\0x\0\1\0\0\0aX\0\1\0\0\0b", 33));
  const struct {
    const char* keys;
    const char* says;
  } cases[] = {
      {"C ", "Please set a source"},
      {"Stree{RETURN}C ", "ERROR (CFCombineDirFiles): Could not open file: tree.cf"},
      {"Stree{RETURN}Dtree{RETURN}C ", "ERROR: Source and destination must differ"},
      {"S../tree{RETURN}C ", "ERROR (CFCombineDirFiles): Directory does not exist: ../tree"},
      {"Stree{RETURN}D/tmp/x.cf{RETURN}C ", "ERROR (CFCombineDirFiles): Could not open file: /tmp/x.cf"},
      {"Stree.cf{RETURN}U ", "Please set a source without the extension"},
      {"Stree{RETURN}Dcopy{RETURN}U ", "ERROR (CFUncombineDirFiles): Could not open file: copy/b"},
      {"Stree{RETURN}D..{RETURN}U ", "ERROR (CFUncombineDirFiles): Could not create destination directory: .."},
      {"Stwice{RETURN}Dcopy{RETURN}U ", "ERROR (CFUncombineDirFiles): Internal file name repeated: copy/X in twice.cf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string only = Run(c.keys);
    EXPECT_NE(only.find(c.says), std::string::npos) << only;
    EXPECT_EQ(only.find("Proceed?"), std::string::npos) << only;
  }
  EXPECT_EQ(ReadTextFile("tree.cf"), archive);
  EXPECT_EQ(ReadTextFile("copy/b"), "mine");
  EXPECT_FALSE(fs::exists("copy/a"));
  EXPECT_FALSE(fs::exists("copy/x"));
}

TEST_F(CombinedFileToolTest, AFailedPackLeavesNoArchiveBehind) {
  // The archive's writes fail (a full disk): what came of it would read as an archive of fewer
  // members, and would stand in the way of the next try.
  plat::ArmFault(plat::FaultSite::kFileWrite, 1);
  EXPECT_NE(Run("Stree{RETURN}CY ").find("Proceed? YES ERROR (CFCombineDirFiles)"), std::string::npos);
  EXPECT_FALSE(fs::exists("tree.cf"));
  // Every subdirectory: the second archive fails, and the first, whole, goes with it.
  plat::ArmFault(plat::FaultSite::kFileWrite, 2);
  EXPECT_NE(Run("Sroot{RETURN}AY ").find("ERROR (CFCombineAllSubDirs): Failed to combine"), std::string::npos);
  EXPECT_FALSE(fs::exists("root/s1.cf"));
  EXPECT_FALSE(fs::exists("root/s2.cf"));
  EXPECT_NE(Run("Stree{RETURN}CY ").find("Proceed? YES Done"), std::string::npos);
}

TEST_F(CombinedFileToolTest, EverySubdirectoryIsCombinedVerifiedAndUncombined) {
  fs::create_directory("out");  // the subdirectories are made, not the root they go under
  std::string shown = Run("Sroot{RETURN}AY VY Dout{RETURN}XY ");
  EXPECT_NE(shown.find("Create combined file for each subdirectory Source: root Destination: root Proceed? YES Done"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("Verify combined file for each subdirectory Source: root Destination: root Proceed? YES "
                       "Files are the same"),
            std::string::npos);
  EXPECT_NE(shown.find("Uncombined all files Source: root Destination: out Proceed? YES Done"), std::string::npos);
  EXPECT_EQ(ReadTextFile("out/s1/x.dat"), "one");
  EXPECT_EQ(ReadTextFile("out/s2/y.dat"), "two");
  EXPECT_FALSE(fs::exists("root/_TMP_s1"));

  // Each again: the archives, a scratch directory of the verify and the members are there.
  fs::create_directory("root/_TMP_s2");
  shown = Run("Sroot{RETURN}A V Dout{RETURN}X ");
  EXPECT_NE(shown.find("ERROR (CFCombineDirFiles): Could not open file: root/s1.cf"), std::string::npos) << shown;
  EXPECT_NE(shown.find("ERROR (CFUncombineDirFiles): Could not create destination directory: root/_TMP_s2"),
            std::string::npos);
  EXPECT_NE(shown.find("ERROR (CFUncombineDirFiles): Could not open file: out/s1/x.dat"), std::string::npos);
  EXPECT_EQ(shown.find("Proceed?"), std::string::npos);
  // Without a source the save root is meant.
  EXPECT_NE(Run("AY ").find("ERROR (CFCombineAllSubDirs): Directory does not exist: Save"), std::string::npos);
}

// A kill after any file step of a pack or an unpack leaves each file it writes whole or not
// there, and the next run is not stopped by what the cut one left: it goes through, or finds the
// whole file in its way.
TEST_F(CombinedFileToolTest, AKillAfterAnyFileStepLeavesEachFileWholeOrAbsent) {
  WriteTextFile("tree/c", std::string(9000, 'c'));  // more than two copy blocks
  Run("Stree{RETURN}CY ");
  fs::rename("tree.cf", "whole.cf");
  struct Operation {
    const char* keys;
    std::map<std::string, std::string> files;  // each whole as a run without a kill leaves it
    const char* dir;                            // where it writes: nothing else may be left there
  } operations[] = {
      {"Stree{RETURN}CY ", {{"tree.cf", ReadTextFile("whole.cf")}}, "."},
      {"Stree{RETURN}Dcopy{RETURN}UY ",
       {{"copy/a", "abc"}, {"copy/b", ""}, {"copy/c", std::string(9000, 'c')}},
       "copy"},
  };
  const auto start = [](const Operation& operation) {
    plat::ResetFaults();
    fs::remove_all("copy");
    fs::remove("tree.cf");
    if (operation.files.count("copy/a")) fs::copy_file("whole.cf", "tree.cf");
  };
  const auto leftIn = [](const char* dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), ".").string());
    return names;
  };
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.keys);
    start(operation);
    const std::set<std::string> before = fs::exists(operation.dir) ? leftIn(operation.dir) : std::set<std::string>{};
    EXPECT_NE(Run(operation.keys).find("Proceed? YES Done"), std::string::npos);
    const int steps = plat::FaultPasses(plat::FaultSite::kFileStep);
    ASSERT_GT(steps, 1);
    for (int n = 0; n < steps; ++n) {
      SCOPED_TRACE("killed after step " + std::to_string(n));
      start(operation);
      EXPECT_EXIT(
          {
            plat::ArmFault(plat::FaultSite::kFileStep, n + 1, plat::FaultAction::kStop);
            Run(operation.keys);
            std::_Exit(0);
          },
          ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
      bool inTheWay = false;
      for (const auto& [file, whole] : operation.files) {
        if (!fs::exists(file)) continue;
        EXPECT_EQ(ReadTextFile(file), whole) << file;
        inTheWay = true;
      }
      const std::string again = Run(operation.keys);
      EXPECT_NE(again.find(inTheWay ? "Could not open file" : "Proceed? YES Done"), std::string::npos) << again;
      if (inTheWay) continue;
      for (const auto& [file, whole] : operation.files) EXPECT_EQ(ReadTextFile(file), whole) << file;
      std::set<std::string> expected = before;
      for (const auto& [file, whole] : operation.files) expected.insert(file);
      EXPECT_EQ(leftIn(operation.dir), expected);
    }
  }
}

}  // namespace
