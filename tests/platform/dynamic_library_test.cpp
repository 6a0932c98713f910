// Library names as scenarios write them, what a name opens, and a load that fails.
#include "platform/dynamic_library.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(DynamicLibraryTest, AWindowsNameFindsTheLibraryOfThatName) {
  const fs::path old = fs::current_path();
  char pattern[] = "/tmp/kelvo-dl-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  fs::current_path(pattern);
  fs::create_directories("Data1/Plugins");
  std::ofstream("Data1/Plugins/demo.so") << "no library";
  struct Case {
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"DATA1\\plugins\\Demo.DLL", "Data1/Plugins/demo.so"},
      {"data1/plugins/demo.dll", "Data1/Plugins/demo.so"},
      {"Data1/Plugins/demo.so", "Data1/Plugins/demo.so"},
      {"Data1/Plugins/new.Dll", "Data1/Plugins/new.so"},
      {"x.dll.txt", "x.dll.txt"},
      {".dll", ".so"},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::LibraryFilePath(c.name), c.path) << c.name;

  plat::CLibraryFile file;
  ASSERT_EQ(file.Open("data1", "DATA1\\plugins\\Demo.DLL"), 1);
  EXPECT_EQ(plat::LoadLibrary(file), nullptr);  // no library inside
  EXPECT_FALSE(plat::LastLibraryError().empty());
  // A bare name is a file of the directory, never a system library.
  EXPECT_EQ(file.Open("Data1", "libc.so.6"), 0);
  EXPECT_EQ(plat::LoadLibrary(file), nullptr);
  EXPECT_EQ(file.Open("Data1", nullptr), 0);
  EXPECT_EQ(plat::FindExport(nullptr, "x"), nullptr);
  fs::current_path(old);
  fs::remove_all(pattern);
}

// What a name opens: the file its links lead to, when that lies inside the directory; what is
// there but no regular file is only looked at.
TEST(DynamicLibraryTest, AFileOpensByItsRealPathInsideTheDirectoryOnly) {
  const fs::path old = fs::current_path();
  char pattern[] = "/tmp/kelvo-dl-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  fs::current_path(pattern);
  const std::string real = fs::canonical(".").string();
  fs::create_directories("Data1/Plugins");
  fs::create_directories("outside");
  std::ofstream("Data1/Plugins/demo.so") << "x";
  std::ofstream("outside/demo.so") << "x";
  fs::create_symlink("Plugins/demo.so", "Data1/inner.so");
  fs::create_symlink("../outside/demo.so", "Data1/out.so");
  fs::create_directory_symlink("../outside", "Data1/away");
  ASSERT_EQ(::mkfifo("Data1/fifo.so", 0600), 0);
  struct Case {
    const char* name;
    int opened;
    bool regular;
    const char* path;  // below the directory's real path
  };
  const Case cases[] = {
      {"Data1/Plugins/demo.so", 1, true, "/Data1/Plugins/demo.so"},
      {"data1\\inner.DLL", 1, true, "/Data1/Plugins/demo.so"},
      {"Data1/fifo.so", 1, false, "/Data1/fifo.so"},
      {"Data1/Plugins", 1, false, "/Data1/Plugins"},
      {"Data1/out.so", 0, false, nullptr},
      {"Data1/away/demo.so", 0, false, nullptr},
      {"Data1/none.so", 0, false, nullptr},
      {"Data1", 0, false, nullptr},
  };
  for (const Case& c : cases) {
    plat::CLibraryFile file;
    EXPECT_EQ(file.Open("Data1", c.name), c.opened) << c.name;
    EXPECT_EQ(file.IsRegular(), c.regular) << c.name;
    if (c.path) {
      EXPECT_EQ(file.Path(), real + c.path) << c.name;
    }
  }
  // Two spellings of one file are one file.
  plat::CLibraryFile a, b;
  ASSERT_EQ(a.Open("Data1", "Data1/Plugins/demo.so"), 1);
  ASSERT_EQ(b.Open("Data1", "Data1/inner.so"), 1);
  EXPECT_EQ(a.Identity(), b.Identity());
  fs::current_path(old);
  fs::remove_all(pattern);
}

}  // namespace
