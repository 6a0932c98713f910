// Library names as scenarios write them, and a load that fails.
#include "platform/dynamic_library.h"

#include <gtest/gtest.h>
#include <stdlib.h>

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

  EXPECT_EQ(plat::LoadLibrary("DATA1\\plugins\\Demo.DLL"), nullptr);
  EXPECT_FALSE(plat::LastLibraryError().empty());
  // A bare name is a file of the working directory, never a system library.
  EXPECT_EQ(plat::LoadLibrary("libc.so.6"), nullptr);
  EXPECT_EQ(plat::LoadLibrary(nullptr), nullptr);
  EXPECT_EQ(plat::FindExport(nullptr, "x"), nullptr);
  fs::current_path(old);
  fs::remove_all(pattern);
}

}  // namespace
