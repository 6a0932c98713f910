#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/system.h"

#include "support/headless_test.h"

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

}  // namespace
