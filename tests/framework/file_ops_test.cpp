/*
 * Checks copying, deleting, renaming and comparing files and directory trees, and storing 32-bit
 * integers, on real files. The tree tests build their input with WriteTextFile, run an operation,
 * and then look at both the result code and what is left on disk. Failures are read from the last
 * error text or from the console, depending on the operation.
 */
#include "framework/file_ops.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "framework/shared_buffers.h"
#include "support/console_fixture.h"

namespace fs = std::filesystem;

namespace {

class FileOpsTest : public ConsoleTest {};

// src: a.txt, sub/b.txt, a link to a file outside and a link to a directory outside.
void MakeTreeWithLinks() {
  WriteTextFile("outside/secret.txt", "secret");
  WriteTextFile("src/a.txt", "a");
  WriteTextFile("src/sub/b.txt", "b");
  // Both links get absolute targets, since a relative one would be resolved from src and not from
  // the working directory.
  fs::create_symlink(fs::absolute("outside/secret.txt"), "src/file_link");
  fs::create_directory_symlink(fs::absolute("outside"), "src/dir_link");
}

TEST_F(FileOpsTest, CopyDirLeavesLinksOut) {
  MakeTreeWithLinks();
  ASSERT_EQ(ACopyDir("src", "dst"), 1);
  EXPECT_EQ(ReadTextFile("dst/a.txt"), "a");
  EXPECT_EQ(ReadTextFile("dst/sub/b.txt"), "b");
  // symlink_status looks at the link itself; fs::exists on the path alone would follow it and also
  // be false for a link whose target is gone.
  EXPECT_FALSE(fs::exists(fs::symlink_status("dst/file_link")));
  EXPECT_FALSE(fs::exists(fs::symlink_status("dst/dir_link")));
}

TEST_F(FileOpsTest, DeleteDirRemovesLinksButNotWhatTheyName) {
  MakeTreeWithLinks();
  ASSERT_EQ(ADeleteDir("src"), 1);
  EXPECT_FALSE(fs::exists(fs::symlink_status("src")));
  EXPECT_EQ(ReadTextFile("outside/secret.txt"), "secret");

  // A link given as the directory itself is not entered.
  fs::create_directory_symlink(fs::absolute("outside"), "link");
  EXPECT_EQ(ADeleteDir("link"), 0);
  EXPECT_STREQ(GetLastErrorText(), "ERROR (ADeleteDir): _rmdir system function failed");
  EXPECT_EQ(ReadTextFile("outside/secret.txt"), "secret");
}

TEST_F(FileOpsTest, DeleteOfMissingDirectoryFailsOnTheRemoval) {
  EXPECT_EQ(ADeleteDir("missing"), 0);
  EXPECT_STREQ(GetLastErrorText(), "ERROR (ADeleteDir): _rmdir system function failed");
}

TEST_F(FileOpsTest, CopyDirGoesOnPastAFailedFile) {
  WriteTextFile("src/a.txt", "a");
  WriteTextFile("src/b.txt", "b");
  fs::create_directories("dst/a.txt");  // a directory where the file should go
  // The copy of a.txt fails and makes the result 0, but b.txt must still arrive.
  EXPECT_EQ(ACopyDir("src", "dst"), 0);
  EXPECT_STREQ(GetLastErrorText(), "ERROR (ACopyDir): CopyFile system function failed: Is a directory (src/a.txt)");
  EXPECT_EQ(ReadTextFile("dst/b.txt"), "b");
}

TEST_F(FileOpsTest, RenameNeverReplaces) {
  WriteTextFile("a", "1");
  WriteTextFile("b", "2");
  // A plain POSIX rename would silently replace b, so the contents of both files are checked after
  // the refusal.
  EXPECT_EQ(ARenameFile("a", "b"), 0);
  EXPECT_EQ(ReadTextFile("a"), "1");
  EXPECT_EQ(ReadTextFile("b"), "2");
  EXPECT_EQ(ARenameFile("a", "c"), 1);
  EXPECT_EQ(ReadTextFile("c"), "1");
  EXPECT_FALSE(fs::exists("a"));
}

TEST_F(FileOpsTest, CopyMissingFilesKeepsExistingOnes) {
  WriteTextFile("new/a", "new a");
  WriteTextFile("new/b", "new b");
  WriteTextFile("old/a", "old a");
  ASSERT_EQ(CopyMissingFiles("new", "old"), 1);
  EXPECT_EQ(ReadTextFile("old/a"), "old a");
  EXPECT_EQ(ReadTextFile("old/b"), "new b");
  EXPECT_EQ(CopyMissingFiles("new", "none"), 0);
}

TEST_F(FileOpsTest, CompareFilesAndDirs) {
  std::string big(5000, 'x');
  std::string bigChanged = big;
  bigChanged[4500] = 'y';  // in the third block
  WriteTextFile("a/same", big);
  WriteTextFile("b/same", big);
  WriteTextFile("c/same", bigChanged);
  // The results are 1 for equal, 2 for different and 0 for an error.
  EXPECT_EQ(CcmpareFiles("a/same", "b/same"), 1);
  EXPECT_EQ(CcmpareFiles("a/same", "c/same"), 2);
  EXPECT_EQ(CcmpareFiles("a/same", "none"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CcmpareFiles): Could not get size of file: none"));
  // A file whose read fails (this one at its first byte) matches nothing, an empty file included.
  WriteTextFile("empty", "");
  // The kernel reports size 0 for this file, the same as the empty one, so comparing sizes finds
  // no difference and the failing read has to decide.
  EXPECT_EQ(CcmpareFiles("/proc/self/mem", "empty"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CcmpareFiles): Could not read file: /proc/self/mem"));

  EXPECT_EQ(CompareDirs("a", "b"), 1);
  EXPECT_EQ(CompareDirs("a", "c"), 2);
  WriteTextFile("b/extra", "");
  // An extra file counts as a difference whichever directory holds it, so the comparison is run
  // both ways.
  EXPECT_EQ(CompareDirs("a", "b"), 2);
  EXPECT_EQ(CompareDirs("b", "a"), 2);
  EXPECT_EQ(CompareDirs("none", "a"), 0);
  EXPECT_TRUE(ShowsText("ERROR (CompareDirs): Directory does not exist: none"));
}

TEST_F(FileOpsTest, Int32IsLittleEndian) {
  std::FILE* f = std::fopen("n.bin", "wb+");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(WriteInt32(f, -2), 1);
  EXPECT_EQ(WriteInt32(f, 0x01020304), 1);
  // C requires a reposition between writing and reading on one update stream.
  std::rewind(f);
  std::int32_t a = 0, b = 0, c = 0;
  EXPECT_EQ(ReadInt32(f, &a), 1);
  EXPECT_EQ(ReadInt32(f, &b), 1);
  // The file holds 8 bytes, so the third read meets its end.
  EXPECT_EQ(ReadInt32(f, &c), 0);
  std::fclose(f);
  EXPECT_EQ(a, -2);
  EXPECT_EQ(b, 0x01020304);
  // -2 is 0xFFFFFFFE, stored from its lowest byte as fe ff ff ff.
  EXPECT_EQ(ReadTextFile("n.bin"), std::string("\xfe\xff\xff\xff\x04\x03\x02\x01", 8));
  EXPECT_EQ(WriteInt32(nullptr, 1), 0);
  EXPECT_EQ(ReadInt32(nullptr, &a), 0);
}

}  // namespace
