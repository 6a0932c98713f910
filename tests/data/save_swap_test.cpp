#include "data/save_swap.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "data/save_file_writer.h"
#include "framework/text_display.h"
#include "platform/faults.h"
#include "platform/files.h"
#include "support/console_fixture.h"

namespace fs = std::filesystem;

namespace {

class SaveSwapTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    MakeSave("save/s", "old");
  }
  static void MakeSave(const std::string& dir, const std::string& text) {
    WriteTextFile(dir + "/pc.dat", text);
    WriteTextFile(dir + "/map1.dat", text + " map");
  }
  static std::string Version(const std::string& dir) {
    if (!fs::is_directory(dir)) return "(none)";
    const std::string map = ReadTextFile(dir + "/map1.dat");
    const std::string pc = ReadTextFile(dir + "/pc.dat");
    return map == pc + " map" ? pc : "(mixed)";
  }
  static bool OnlyTheSave() {
    int entries = 0;
    for (const auto& entry : fs::directory_iterator("save")) {
      (void)entry;
      ++entries;
    }
    return entries == 1 && fs::is_directory("save/s");
  }
};

TEST_F(SaveSwapTest, TheOldVersionWaitsUntilTheNewOneIsTakenUpOrGivenUp) {
  MakeSave("save/s-new", "new");
  ASSERT_EQ(SwapInSave("save/s-new", "save/s", 1, "Test"), 1);
  EXPECT_EQ(Version("save/s"), "new");
  EXPECT_EQ(Version("save/s.tmp"), "old");
  ASSERT_EQ(RestoreSave("save/s", "Test"), 1);
  EXPECT_EQ(Version("save/s"), "old");
  EXPECT_TRUE(OnlyTheSave());

  MakeSave("save/s-new", "new");
  ASSERT_EQ(SwapInSave("save/s-new", "save/s", 1, "Test"), 1);
  ASSERT_EQ(CommitSave("save/s", "Test"), 1);
  EXPECT_EQ(Version("save/s"), "new");
  EXPECT_TRUE(OnlyTheSave());
  EXPECT_EQ(AllText(), "");
}

// Saves kept on another disk through a linked save directory are swapped and synced there.
TEST_F(SaveSwapTest, ASaveDirectoryLinkedElsewhereTakesItsSaves) {
  fs::rename("save", "elsewhere");
  fs::create_directory_symlink("elsewhere", "save");
  MakeSave("save/s-new", "new");
  ASSERT_EQ(SwapInSave("save/s-new", "save/s", 0, "Test"), 1) << AllText();
  EXPECT_EQ(Version("elsewhere/s"), "new");
}

// A second swap before the first was taken up replaces only the version not yet taken up.
TEST_F(SaveSwapTest, ASecondSwapKeepsTheVersionToPutBack) {
  MakeSave("save/s-new", "unpacked");
  ASSERT_EQ(SwapInSave("save/s-new", "save/s", 1, "Test"), 1);
  MakeSave("save/s-conv", "converted");
  ASSERT_EQ(SwapInSave("save/s-conv", "save/s", 1, "Test"), 1);
  EXPECT_EQ(Version("save/s"), "converted");
  EXPECT_EQ(Version("save/s.tmp"), "old");
  ASSERT_EQ(RestoreSave("save/s", "Test"), 1);
  EXPECT_EQ(Version("save/s"), "old");
}

TEST_F(SaveSwapTest, LeftoversOfAnInterruptedSwapAreSortedOut) {
  // The old version put aside, the new one never moved in: it comes back.
  fs::rename("save/s", "save/s.tmp");
  MakeSave("save/s-new", "half");
  MakeSave("save/s-old", "gone");
  ASSERT_EQ(RestoreSave("save/s", "Test"), 1);
  EXPECT_EQ(Version("save/s"), "old");
  EXPECT_TRUE(OnlyTheSave());
  // A combined file is a save as well.
  WriteTextFile("save/f.cf.tmp", "old");
  ASSERT_EQ(RestoreSave("save/f.cf", "Test"), 1);
  EXPECT_EQ(ReadTextFile("save/f.cf"), "old");
  EXPECT_FALSE(fs::exists("save/f.cf.tmp"));
}

TEST_F(SaveSwapTest, AFailedRenameLeavesTheOldVersionInPlace) {
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    MakeSave("save/s-new", "new");
    plat::ArmFault(plat::FaultSite::kFileRename, n);
    EXPECT_EQ(SwapInSave("save/s-new", "save/s", 1, "Test"), 0);
    EXPECT_EQ(Version("save/s"), "old");
    EXPECT_TRUE(OnlyTheSave());
    EXPECT_TRUE(ShowsText("ERROR (Test): Could not rename ")) << AllText();
  }
}

// After a crash at any rename, the save is one whole version: the new one once the exchange
// has made it the save, the old one again once it waits to be put back, and the new one for
// good once the old one has gone.
TEST_F(SaveSwapTest, ACrashAfterAnyRenameLeavesOneWholeVersion) {
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    fs::remove_all("save");
    MakeSave("save/s", "old");
    MakeSave("save/s-new", "new");
    EXPECT_EXIT(
        {
          plat::ArmFault(plat::FaultSite::kRenameDone, n, plat::FaultAction::kStop);
          if (SwapInSave("save/s-new", "save/s", 1, "Test")) CommitSave("save/s", "Test");
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
    ASSERT_EQ(RestoreSave("save/s", "Test"), 1);
    EXPECT_EQ(Version("save/s"), n == 2 ? "old" : "new");
    EXPECT_TRUE(OnlyTheSave());
  }
}

// Where the file system cannot exchange, the swap renames in steps: a crash after any of them
// still leaves one whole version, whether the old one was to be kept or not (n 0: no crash).
TEST_F(SaveSwapTest, ACrashInAStepwiseSwapLeavesOneWholeVersion) {
  for (int keepOld : {0, 1}) {
    for (int n = 0; n <= 3; ++n) {
      SCOPED_TRACE(testing::Message() << "keepOld " << keepOld << ", rename " << n);
      fs::remove_all("save");
      MakeSave("save/s", "old");
      MakeSave("save/s-new", "new");
      EXPECT_EXIT(
          {
            plat::ArmFault(plat::FaultSite::kNoExchange, 1);
            plat::ArmFault(plat::FaultSite::kRenameDone, n, plat::FaultAction::kStop);
            if (SwapInSave("save/s-new", "save/s", keepOld, "Test") && keepOld) CommitSave("save/s", "Test");
            std::_Exit(0);
          },
          ::testing::ExitedWithCode(n ? plat::kFaultStopStatus : 0), "");
      ASSERT_EQ(RestoreSave("save/s", "Test"), 1);
      const std::string version = Version("save/s");
      EXPECT_TRUE(n ? version == "old" || version == "new" : version == "new") << version;
      EXPECT_TRUE(OnlyTheSave());
    }
  }
}

TEST_F(SaveSwapTest, StagingACombinedSaveThatDoesNotUnpackChangesNothing) {
  WriteTextFile("save/bad.cf", "not a combined file");
  ASSERT_EQ(StageSaveFile("save/bad.cf", 1, "PromptSetupLoad"), 0);
  EXPECT_TRUE(ShowsText("ERROR (PromptSetupLoad): Failed to uncombine save/bad.cf to save/Default1")) << AllText();
  EXPECT_FALSE(fs::exists("save/Default1-new"));
  EXPECT_FALSE(fs::exists("save/Default1"));
}

// A named directory save shares the current save's files: a later save of the current one
// replaces them by new files and leaves the named save as it was, nested files included.
TEST_F(SaveSwapTest, ANamedSaveKeepsItsVersionWhileTheCurrentOneMovesOn) {
  WriteTextFile("save/s/sub/extra.dat", "nested");
  ASSERT_EQ(MakeNamedSave("save/s", "save/hero", 0), 1);
  EXPECT_EQ(Version("save/hero"), "old");
  EXPECT_EQ(ReadTextFile("save/hero/sub/extra.dat"), "nested");
  CSaveBuild build;
  ASSERT_EQ(build.Begin("save/s", 1, "Test"), 1);
  CSaveFileWriter writer;
  for (const char* name : {"pc.dat", "map1.dat"}) {
    ASSERT_EQ(writer.Open((build.Dir() + "/" + name).c_str()), 1);
    std::fputs(std::string(name) == "pc.dat" ? "new" : "new map", writer.File());
    ASSERT_EQ(writer.Commit(), 1);
  }
  ASSERT_EQ(build.Install(0), 1);
  EXPECT_EQ(Version("save/s"), "new");
  EXPECT_EQ(Version("save/hero"), "old");
  // Saved again under the same name, the new version replaces the old one whole.
  ASSERT_EQ(MakeNamedSave("save/s", "save/hero", 0), 1);
  EXPECT_EQ(Version("save/hero"), "new");
  EXPECT_EQ(AllText(), "");
}

// A plug-in keeps its own files in the current save (its work directory) and may rewrite one
// in place: a named save made from the current save, or loaded into it, keeps its own copy.
TEST_F(SaveSwapTest, APlugInsFileRewrittenInPlaceLeavesTheNamedSaveAsItWas) {
  struct Case {
    const char* from;
    const char* to;  // the save a plug-in plays on after the copy
    bool load;
  } cases[] = {{"save/s", "save/s", false}, {"save/hero", "save/Default1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.load ? "loaded" : "saved");
    fs::remove_all("save");
    MakeSave("save/s", "old");
    WriteTextFile("save/s/plugin.dat", "before");
    ASSERT_EQ(MakeNamedSave("save/s", "save/hero", 0), 1);
    if (c.load) {
      ASSERT_EQ(StageSaveDir("save/hero", 1, "Test"), 1);
      ASSERT_EQ(CommitSave("save/Default1", "Test"), 1);
    }
    WriteTextFile(std::string(c.to) + "/plugin.dat", "after");
    EXPECT_EQ(ReadTextFile("save/hero/plugin.dat"), "before");
  }
}

// Start-up recovery puts a kept version back in its save's place: a link planted under that
// name would make what it points to the save, and a fifo would hang the first read. Either is
// removed with a line naming it, and the save stays as it was.
TEST_F(SaveSwapTest, RecoveryNeverPutsBackALinkOrASpecialFile) {
  WriteTextFile("elsewhere.dat", "not a save");
  MakeSave("elsewhere", "planted");
  struct Case {
    const char* kept;
    std::function<void(const char*)> plant;
  };
  const Case cases[] = {
      {"save/game.dat.tmp", [](const char* at) { fs::create_symlink("../elsewhere.dat", at); }},
      {"save/s.tmp", [](const char* at) { fs::create_directory_symlink("../elsewhere", at); }},
      {"save/gone.dat.tmp", [](const char* at) { fs::create_symlink("../nothing", at); }},
      {"save/fifo.cf.tmp", [](const char* at) { ASSERT_EQ(::mkfifo(at, 0600), 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kept);
    display->Clear();
    c.plant(c.kept);
    EXPECT_EQ(RecoverSaves("Test"), 1);
    EXPECT_EQ(AllText(), std::string("ERROR (Test): Removed ") + c.kept + ": not a save\n");
    EXPECT_TRUE(OnlyTheSave());
    EXPECT_EQ(Version("save/s"), "old");
  }
  EXPECT_EQ(ReadTextFile("elsewhere.dat"), "not a save");
  EXPECT_EQ(Version("elsewhere"), "planted");
}

// Each swap syncs what it needs and nothing more: every file whose bytes this process has not
// synced yet (the first save and the first named save all, then only what is new: the copies of
// a plug-in's files and of subdirectories), and a load only its directories (its files are copies
// of a save that stays on the disk), so a save after a combined load syncs what was unpacked
// once. Each counts the directory that holds the new version, the new version and what is in it.
TEST_F(SaveSwapTest, EachSwapSyncsWhatItNeeds) {
  WriteTextFile("save/s/plugin.dat", "a plug-in's");
  if (!FileHasBirthTime("save/s/plugin.dat")) GTEST_SKIP() << kNoBirthTimes;
  WriteTextFile("save/s/sub/extra.dat", "nested");
  const auto save = [](const char* dir) {
    CSaveBuild build;
    return build.Begin(dir, 1, "Test") && build.Install(0);
  };
  struct Case {
    const char* label;
    std::function<int()> run;
    int synced;
  } cases[] = {
      {"a named save", [] { return MakeNamedSave("save/s", "save/hero", 0); }, 2 + 2 + 1 + 2},
      {"a combined named save", [] { return MakeNamedSave("save/s", "save/hero.cf", 1); }, 2},
      {"a save", [&] { return save("save/s"); }, 2 + 1 + 2},
      {"the next named save", [] { return MakeNamedSave("save/s", "save/hero", 0); }, 2 + 1 + 2},
      {"a load", [] { return StageSaveDir("save/hero", 1, "Test") && CommitCurrentSave(1, "Test"); }, 2 + 1},
      {"a combined load", [] { return StageSaveFile("save/hero.cf", 1, "Test") && CommitCurrentSave(1, "Test"); }, 2},
      {"a save after it", [&] { return save("save/Default1"); }, 2 + 2 + 1},
      {"the next save", [&] { return save("save/Default1"); }, 2 + 1},
      {"a swap",
       [] {
         MakeSave("save/s-new", "new");
         return SwapInSave("save/s-new", "save/s", 0, "Test");
       },
       2 + 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    LetTheFileClockStep();
    plat::ResetFaults();
    EXPECT_EQ(c.run(), 1) << AllText();
    EXPECT_EQ(plat::FaultPasses(plat::FaultSite::kFileSync), c.synced);
  }
  // One that cannot be synced does not become the save.
  for (int n : {1, 3}) {
    SCOPED_TRACE(n);
    MakeSave("save/s-new", "new");
    plat::ArmFault(plat::FaultSite::kFileSync, n);
    EXPECT_EQ(SwapInSave("save/s-new", "save/s", 0, "Test"), 0);
    EXPECT_TRUE(ShowsText("ERROR (Test): Could not sync save/s-new")) << AllText();
    EXPECT_EQ(Version("save/s"), "new");  // the last swap above
    EXPECT_FALSE(fs::exists("save/s-new"));
  }
}

}  // namespace
