/*
 * Checks that a scan lists files and directories separately, in name order, from a directory
 * opened first. NextFile and NextDir hand out one name per call and nullptr at the end, so the
 * tests loop until then and call Open again to start over.
 */
#include "framework/dir_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace fs = std::filesystem;

namespace {

class DirScanTest : public HeadlessTest {};

TEST_F(DirScanTest, FilesAndDirsInNameOrder) {
  for (const char* name : {"c", "a", "B", "b"}) WriteTextFile(std::string("d/") + name, "");
  fs::create_directories("d/zsub");
  fs::create_directories("d/asub");
  fs::create_directory_symlink(fs::absolute("d/asub"), "d/link");
  CDirScan scan;
  ASSERT_EQ(scan.Open("d"), 1);
  std::vector<std::string> files;
  while (const char* name = scan.NextFile()) files.push_back(name);
  // Byte order puts B (0x42) before a (0x61), and a link to a directory counts as a file.
  EXPECT_EQ(files, (std::vector<std::string>{"B", "a", "b", "c", "link"}));
  ASSERT_EQ(scan.Open("d"), 1);  // opened again
  std::vector<std::string> dirs;
  while (const char* name = scan.NextDir()) dirs.push_back(name);
  EXPECT_EQ(dirs, (std::vector<std::string>{"asub", "zsub"}));
}

TEST_F(DirScanTest, EmptyAndMissingDirectories) {
  fs::create_directory("empty");
  CDirScan scan;
  EXPECT_EQ(scan.Open("empty"), 1);
  EXPECT_EQ(scan.NextFile(), nullptr);
  EXPECT_EQ(scan.NextDir(), nullptr);
  EXPECT_EQ(scan.Open("missing"), 0);
  EXPECT_EQ(scan.NextFile(), nullptr);
}

}  // namespace
