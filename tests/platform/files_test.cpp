#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/faults.h"
#include "platform/system.h"
#include "platform/text_stream.h"

#include "support/headless_fixture.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public HeadlessTest {};

TEST_F(FilesTest, AttributesDescribeTheEntryItself) {
  WriteTextFile("dir/file", "x");
  fs::create_symlink(fs::absolute("dir/file"), "dir/link");
  fs::create_directory_symlink(fs::absolute("dir"), "dirlink");
  struct Case {
    const char* path;
    std::uint32_t attribute;
  } cases[] = {{"dir", plat::kFileAttrDirectory},
               {"dir\\file", plat::kFileAttrNormal},
               {"dir/link", plat::kFileAttrSymlink},
               {"dirlink", plat::kFileAttrSymlink}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::uint32_t attributes = 0;
    ASSERT_EQ(plat::GetFileAttributes(c.path, &attributes), 1);
    EXPECT_EQ(attributes & (plat::kFileAttrDirectory | plat::kFileAttrNormal | plat::kFileAttrSymlink),
              c.attribute);
  }
  EXPECT_EQ(plat::IsDirectory("dirlink"), 0);
  EXPECT_EQ(plat::GetFileAttributes("none", nullptr), 0);
}

TEST_F(FilesTest, CopyDoesNotWriteThroughALink) {
  WriteTextFile("src", "new");
  WriteTextFile("target", "old");
  fs::create_symlink(fs::absolute("target"), "dst");
  EXPECT_EQ(plat::CopyFile("src", "dst"), 0);
  EXPECT_EQ(ReadTextFile("target"), "old");
  EXPECT_EQ(plat::CopyFile("src", "copy"), 1);
  EXPECT_EQ(ReadTextFile("copy"), "new");
}

TEST_F(FilesTest, CopyOntoItselfFailsAndKeepsTheFile) {
  WriteTextFile("dir/Save.dat", "kept");
  fs::create_hard_link("dir/Save.dat", "hard");
  // The same file by another case, by another separator and by a second link.
  for (const char* dst : {"dir/Save.dat", "DIR\\save.DAT", "hard"}) {
    SCOPED_TRACE(dst);
    EXPECT_EQ(plat::CopyFile("dir/Save.dat", dst), 0);
    EXPECT_NE(plat::GetLastError(), 0);
    EXPECT_EQ(ReadTextFile("dir/Save.dat"), "kept");
  }
  WriteTextFile("longer", "overwritten by a shorter text");
  EXPECT_EQ(plat::CopyFile("dir/Save.dat", "longer"), 1);
  EXPECT_EQ(ReadTextFile("longer"), "kept");
}

// A fifo at either end of a copy is refused at once: neither open waits for a peer.
TEST_F(FilesTest, CopyRefusesAFifoAtEitherEnd) {
  WriteTextFile("plain.txt", "text");
  ASSERT_EQ(mkfifo("afifo", 0644), 0);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(plat::CopyFile("afifo", "copy.txt"), 0);
  EXPECT_FALSE(fs::exists("copy.txt"));
  EXPECT_EQ(plat::CopyFile("plain.txt", "afifo"), 0);
  EXPECT_EQ(plat::GetLastError(), plat::kErrorNotRegularFile);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_TRUE(fs::is_fifo("afifo"));
}

// Only regular files open: whatever else stands at the path is refused at once (a fifo
// without a peer would otherwise wait for ever), and a file too big to read is refused.
TEST_F(FilesTest, OpenRegularFileRefusesWhatIsNoRegularFileAndHugeReads) {
  WriteTextFile("plain.txt", "text");
  fs::create_directory("adir");
  ASSERT_EQ(mkfifo("afifo", 0644), 0);
  WriteTextFile("huge.dat", "");
  fs::resize_file("huge.dat", static_cast<std::uintmax_t>(plat::kMaxReadFileSize) + 1);  // sparse
  WriteTextFile("limit.dat", "");
  fs::resize_file("limit.dat", static_cast<std::uintmax_t>(plat::kMaxReadFileSize));
  struct Case {
    const char* path;
    const char* mode;
    int error;  // 0: opens
  } cases[] = {
      {"plain.txt", "r", 0},      {"plain.txt", "rb", 0},     {"plain.txt", "a", 0},
      {"plain.txt", "r+b", 0},    {"new.txt", "wb", 0},       {"limit.dat", "rb", 0},
      {"huge.dat", "ab", 0},      {"huge.dat", "rb", EFBIG},  {"huge.dat", "r+", EFBIG},  {"huge.dat", "r", EFBIG},
      {"missing", "r", ENOENT},   {"adir", "r", plat::kErrorNotRegularFile},
      {"adir", "w", plat::kErrorNotRegularFile},             {"afifo", "r", plat::kErrorNotRegularFile},
      {"afifo", "wb", plat::kErrorNotRegularFile},           {"/dev/null", "r", plat::kErrorNotRegularFile},
      {"/dev/zero", "wb", plat::kErrorNotRegularFile},       {"plain.txt", "q", EINVAL},
      {"made.txt", "wbx", 0},     {"plain.txt", "wbx", EEXIST},  {"adir", "wbx", plat::kErrorNotRegularFile},
      {"afifo", "wbx", plat::kErrorNotRegularFile},
  };
  const auto start = std::chrono::steady_clock::now();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + c.mode);
    plat::SetLastError(0);
    std::FILE* file = plat::OpenRegularFile(c.path, c.mode);
    EXPECT_EQ(file != nullptr, c.error == 0);
    if (file) std::fclose(file);
    if (c.error != 0) {
      EXPECT_EQ(plat::GetLastError(), c.error);
    }
    // A text stream reads by the same checked open (a file at the limit is not read whole here).
    if (std::string(c.mode) != "r" || std::string(c.path) == "limit.dat") continue;
    plat::SetLastError(0);
    file = plat::OpenTextStream(c.path);
    EXPECT_EQ(file != nullptr, c.error == 0) << "as a text stream";
    if (file) std::fclose(file);
    EXPECT_EQ(plat::GetLastError(), c.error) << "as a text stream";
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(ReadTextFile("plain.txt"), "text");
  EXPECT_TRUE(fs::is_fifo("afifo"));
  char text[64];
  ASSERT_EQ(plat::FormatErrorText(plat::kErrorNotRegularFile, text, sizeof text), 1);
  EXPECT_STREQ(text, "Not a regular file");
}

// A file's stamp as a scan of the current directory gives it.
plat::FileStamp StampOf(const std::string& name) {
  plat::FileStamp stamp;
  const int scan = plat::OpenDirScan(".");
  plat::FindData entry;
  while (plat::NextDirEntry(scan, &entry))
    if (entry.name == name) stamp = entry.stamp;
  plat::CloseDirScan(scan);
  return stamp;
}

// A stamp is trusted once its write time lies further back than the file system may round it,
// and only with a birth time, which tells a new file given a freed inode from the old one.
TEST(FileStampTest, AStampIsSettledOnlyPastItsRounding) {
  constexpr std::int64_t kSecond = 1000000000;
  constexpr std::int64_t t = 1700000000 * kSecond;
  const struct {
    std::int64_t writeNs, birthNs, clock;
    int settled;
  } cases[] = {
      {t + 123456789, t, t + 123456790, 1},         // nanosecond times: any later tick
      {t + 123456789, t, t + 123456789, 0},         // the same tick
      {t + 123456789, 0, t + 5 * kSecond, 0},       // no birth time
      {t, t, t + kSecond / 2, 0},                   // whole seconds, this second
      {t, t, t + 2 * kSecond + 1, 1},               // whole seconds, past their rounding
      {t + kSecond / 100, t, t + kSecond / 50, 0},  // hundredths, the next one
      {t + kSecond / 100, t, t + kSecond / 20, 1},
  };
  for (const auto& c : cases) {
    plat::FileStamp stamp;
    stamp.inode = 7;
    stamp.writeNs = c.writeNs;
    stamp.birthNs = c.birthNs;
    EXPECT_EQ(plat::IsSettledStamp(stamp, c.clock), c.settled) << c.writeNs - t << " at " << c.clock - t;
  }
  EXPECT_EQ(plat::IsSettledStamp(plat::FileStamp{}, t), 0);
}

// A file synced is known as synced under each of its names until its bytes change, and is
// forgotten with its last name: a new file that is given its inode is not taken for it.
TEST_F(FilesTest, ASyncedFileIsKnownUntilItChangesOrGoes) {
  WriteTextFile("a", "bytes");
  if (!FileHasBirthTime("a")) GTEST_SKIP() << kNoBirthTimes;
  fs::create_hard_link("a", "b");
  LetTheFileClockStep();
  EXPECT_EQ(plat::IsSyncedFile(StampOf("a")), 0);
  ASSERT_EQ(plat::SyncPaths({"a"}), 1);
  EXPECT_EQ(plat::IsSyncedFile(StampOf("a")), 1);
  EXPECT_EQ(plat::IsSyncedFile(StampOf("b")), 1);
  EXPECT_EQ(plat::IsSyncedFile(plat::FileStamp{}), 0);

  WriteTextFile("a", "BYTES");  // in place, as many bytes
  EXPECT_EQ(plat::IsSyncedFile(StampOf("b")), 0);

  LetTheFileClockStep();
  ASSERT_EQ(plat::SyncPaths({"b"}), 1);
  const plat::FileStamp synced = StampOf("b");
  ASSERT_EQ(plat::RemoveTree("a"), 1);
  EXPECT_EQ(plat::IsSyncedFile(synced), 1) << "b still names it";
  ASSERT_EQ(plat::RemoveTree("b"), 1);
  EXPECT_EQ(plat::IsSyncedFile(synced), 0);
}

// A removal and a replacing rename leave no name of what they freed and no descriptor open,
// also for more files than a directory walk holds at once.
TEST_F(FilesTest, WhatARemovalFreesIsGoneAtOnceAndClosedSoonAfter) {
  const auto openFiles = [] {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) count += entry.exists() ? 1 : 0;
    return count;
  };
  const int before = openFiles();
  const std::string bytes(5000, 'x');  // more than fits in an inode: blocks to free
  for (int i = 0; i < 300; ++i) WriteTextFile("tree/f" + std::to_string(i), bytes);
  WriteTextFile("tree/sub/f", bytes);
  WriteTextFile("old", bytes);
  WriteTextFile("new", "2");
  ASSERT_EQ(plat::RemoveTree("tree"), 1);
  EXPECT_FALSE(fs::exists("tree"));
  ASSERT_EQ(plat::ReplaceFile("new", "old"), 1);
  EXPECT_EQ(ReadTextFile("old"), "2");
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (openFiles() > before && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_LE(openFiles(), before);
}

TEST_F(FilesTest, ReplaceFileRenamesOverTheOldOne) {
  WriteTextFile("new", "2");
  WriteTextFile("old", "1");
  EXPECT_EQ(plat::RenameNoReplace("new", "old"), 0);
  EXPECT_EQ(plat::ReplaceFile("new", "old"), 1);
  EXPECT_EQ(ReadTextFile("old"), "2");
  EXPECT_FALSE(fs::exists("new"));
}

// The seam fails exactly the nth operation of its kind, once.
TEST_F(FilesTest, InjectedFaultsFailTheNthOperationOfTheirKind) {
  WriteTextFile("a", "text");
  plat::ArmFault(plat::FaultSite::kFileCopy, 2);
  EXPECT_EQ(plat::CopyFile("a", "b"), 1);
  EXPECT_EQ(plat::FaultFired(plat::FaultSite::kFileCopy), 0);
  EXPECT_EQ(plat::CopyFile("a", "c"), 0);
  EXPECT_EQ(plat::FaultFired(plat::FaultSite::kFileCopy), 1);
  EXPECT_EQ(plat::CopyFile("a", "c"), 1);

  plat::ArmFault(plat::FaultSite::kFileRename, 1);
  EXPECT_EQ(plat::ReplaceFile("b", "a"), 0);
  EXPECT_EQ(ReadTextFile("a"), "text");
  EXPECT_EQ(plat::RenameNoReplace("b", "d"), 1);

  // A file whose writes fail is created, takes nothing and reports it at the flush.
  plat::ArmFault(plat::FaultSite::kFileWrite, 1);
  std::FILE* full = plat::OpenRegularFile("e", "wb");
  ASSERT_NE(full, nullptr);
  std::fputs("lost", full);
  EXPECT_NE(std::fflush(full), 0);
  EXPECT_NE(std::ferror(full), 0);
  std::fclose(full);
  EXPECT_EQ(ReadTextFile("e"), "");
  std::FILE* read = plat::OpenRegularFile("a", "r");
  ASSERT_NE(read, nullptr) << "reads are not writes";
  std::fclose(read);
}

TEST_F(FilesTest, AStopAfterARenameEndsTheProcessWithTheRenameDone) {
  WriteTextFile("a", "text");
  EXPECT_EXIT(
      {
        plat::ArmFault(plat::FaultSite::kRenameDone, 1, plat::FaultAction::kStop);
        plat::RenameNoReplace("a", "b");
      },
      ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
  EXPECT_TRUE(fs::exists("b"));
}

// Every operation that changes the disk is one file-system step: the nth of them fails, or
// the process stops before it and the disk stays as the step before left it.
TEST_F(FilesTest, EveryChangeOfTheDiskIsOneFileSystemStep) {
  const auto steps = [] {
    int ok = plat::MakeDirectory("d");
    if (std::FILE* f = plat::OpenRegularFile("d/a", "wb")) {
      ok &= std::fputs("text", f) >= 0;
      ok &= std::fclose(f) == 0;
    } else {
      ok = 0;
    }
    ok &= plat::CopyFile("d/a", "d/b");
    ok &= plat::RenameNoReplace("d/b", "d/c");
    ok &= plat::ReplaceFile("d/c", "d/a");
    ok &= plat::DeleteFile("d/a");
    ok &= plat::RemoveDirectory("d");
    return ok;
  };
  ASSERT_EQ(steps(), 1);
  EXPECT_EQ(plat::FaultPasses(plat::FaultSite::kFileStep), 7);
  EXPECT_EQ(plat::FaultPasses(plat::FaultSite::kFileRename), 2);
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    std::error_code ec;
    fs::remove_all("d", ec);
    plat::ResetFaults();
    plat::ArmFault(plat::FaultSite::kFileStep, n);
    EXPECT_EQ(steps(), 0);
    EXPECT_EQ(plat::FaultFired(plat::FaultSite::kFileStep), 1);
  }
  fs::remove_all("d");
  plat::ResetFaults();
  EXPECT_EXIT(
      {
        plat::ArmFault(plat::FaultSite::kFileStep, 4, plat::FaultAction::kStop);
        steps();
      },
      ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
  EXPECT_EQ(ReadTextFile("d/a"), "text");
  EXPECT_EQ(ReadTextFile("d/b"), "text");
  EXPECT_FALSE(fs::exists("d/c"));
}

}  // namespace
