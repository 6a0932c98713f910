#include "platform/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A game directory with mixed-case names, as the working directory.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    oldDir_ = fs::current_path();
    char pattern[] = "/tmp/kelvo-paths-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
    fs::create_directories("Data1/Maps");
    std::ofstream("Data1/Maps/Town.MAP") << "x";
    std::ofstream("Data1/objdefs.dat") << "x";
  }
  void TearDown() override {
    fs::current_path(oldDir_);
    fs::remove_all(dir_);
  }
  fs::path oldDir_;
  fs::path dir_;
};

TEST_F(PathsTest, ResolvesSeparatorsAndCase) {
  struct Case {
    const char* written;
    const char* resolved;
  };
  const Case cases[] = {
      {"Data1/Maps/Town.MAP", "Data1/Maps/Town.MAP"},
      {"Data1\\Maps\\Town.MAP", "Data1/Maps/Town.MAP"},
      {"DATA1\\maps\\town.map", "Data1/Maps/Town.MAP"},
      {"data1/OBJDEFS.DAT", "Data1/objdefs.dat"},
      {"data1\\maps\\", "Data1/Maps/"},
      {"DATA1/new.dat", "Data1/new.dat"},           // created in the existing directory
      {"Nowhere\\Else.dat", "Nowhere/Else.dat"},
      {"", ""},
  };
  for (const Case& c : cases) {
    bool exists = true;
    EXPECT_EQ(plat::ResolvePath(c.written, &exists), c.resolved) << c.written;
    EXPECT_EQ(exists, c.resolved[0] != '\0' && fs::exists(c.resolved)) << c.written;
  }
  EXPECT_EQ(plat::ResolvePath(nullptr), "");
  const std::string absolute = dir_.string() + "/DATA1/MAPS/town.map";
  EXPECT_EQ(plat::ResolvePath(absolute.c_str()), dir_.string() + "/Data1/Maps/Town.MAP");
}

// Names that are not there: inside a file, behind a link to nothing, in a directory found by
// its case, or with an inner component missing.
TEST_F(PathsTest, TellsWhetherTheNameFoundIsThere) {
  fs::create_symlink("nothing", "Data1/Gone.lnk");
  struct Case {
    const char* written;
    const char* resolved;
    bool exists;
  };
  const Case cases[] = {
      {"Data1/objdefs.dat/x", "Data1/objdefs.dat/x", false},
      {"Data1/gone.LNK", "Data1/Gone.lnk", false},
      {"Data1/Gone.lnk", "Data1/Gone.lnk", false},
      {"data1/maps/Road.map", "Data1/Maps/Road.map", false},
      {"data1/Nowhere/town.map", "Data1/Nowhere/town.map", false},
      {"data1//maps//TOWN.map", "Data1//Maps//Town.MAP", true},
      {"Data1//Maps//town.map", "Data1//Maps//Town.MAP", true},
  };
  for (const Case& c : cases) {
    bool exists = !c.exists;
    EXPECT_EQ(plat::ResolvePath(c.written, &exists), c.resolved) << c.written;
    EXPECT_EQ(exists, c.exists) << c.written;
  }
}

TEST_F(PathsTest, PrefersDirectoryForInnerComponentsAndSortedFirstMatch) {
  std::ofstream("SAVES") << "a file, not the directory";
  fs::create_directories("Saves");
  std::ofstream("Saves/game.dat") << "x";
  EXPECT_EQ(plat::ResolvePath("saves/GAME.DAT"), "Saves/game.dat");
  std::ofstream("Saves/Game.dat") << "x";
  EXPECT_EQ(plat::ResolvePath("saves/GAME.DAT"), "Saves/Game.dat");
}

// One read of a directory answers each name as ResolvePath would, names added included.
TEST_F(PathsTest, DirNamesMatchEachNameAsResolvePathDoes) {
  std::ofstream("Data1/Maps/town.map") << "x";
  plat::CDirNames names(plat::ResolvePath("data1/maps"));
  bool existed = false;
  for (const char* name : {"Town.MAP", "TOWN.map", "town.map", "other.dat"}) {
    const std::string resolved = plat::ResolvePath((std::string("Data1/Maps/") + name).c_str());
    EXPECT_EQ(names.PathOf(name, &existed), resolved) << name;
    EXPECT_EQ(existed, fs::exists(resolved)) << name;
  }
  // A name made through it is known to the next look-up in another case.
  EXPECT_EQ(names.PathOf("OTHER.DAT", &existed), "Data1/Maps/other.dat");
  EXPECT_TRUE(existed);
}

// Links are followed before the test, so none inside the directory leads out of it; a
// directory that is itself a link still holds what lies in its target.
TEST_F(PathsTest, ContainedRealPathFollowsLinksBeforeItTests) {
  fs::create_directories("Outside");
  std::ofstream("Outside/lib.so") << "x";
  fs::create_symlink(dir_ / "Outside/lib.so", "Data1/out.so");
  fs::create_symlink("Maps/Town.MAP", "Data1/in.map");
  fs::create_directory_symlink(dir_ / "Data1", "Linked");
  const std::string real = fs::canonical("Data1/Maps/Town.MAP").string();
  struct Case {
    const char* dir;
    const char* path;
    int contained;
  };
  const Case cases[] = {
      {"Data1", "Data1/Maps/Town.MAP", 1}, {"data1", "DATA1\\maps\\town.map", 1}, {"Data1", "Data1/in.map", 1},
      {"Linked", "Linked/Maps/Town.MAP", 1}, {"Data1", "Data1/out.so", 0},         {"Data1", "Data1", 0},
      {"Data1", "Data1/none.so", 0},       {"Data", "Data1/objdefs.dat", 0},       {"None", "Data1/objdefs.dat", 0},
  };
  for (const Case& c : cases) {
    std::string out = "untouched";
    EXPECT_EQ(plat::ContainedRealPath(c.dir, c.path, &out), c.contained) << c.dir << " " << c.path;
    EXPECT_EQ(out, c.contained ? real : "untouched") << c.path;
  }
  std::string out;
  EXPECT_EQ(plat::RealPath("Data1/out.so", &out), 1);
  EXPECT_EQ(out, fs::canonical("Outside/lib.so").string());
  EXPECT_EQ(plat::RealPath(nullptr, &out), 0);
}

TEST(ContainedNameTest, RefusesNamesThatLeaveTheBase) {
  struct Case {
    const char* name;
    int contained;
  };
  const Case cases[] = {
      {"maps\\town.map", 1}, {"a/b/c.dat", 1}, {"..hidden", 1},    {"x..", 1},        {"./a", 1},
      {"", 0},               {"/etc/passwd", 0}, {"\\x", 0},       {"C:\\data", 0},   {"c:x", 0},
      {"..", 0},             {"../x", 0},        {"a\\..\\..\\b", 0}, {"a/..", 0},    {"a/../b", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::IsContainedName(c.name), c.contained) << c.name;
  EXPECT_EQ(plat::IsContainedName(nullptr), 0);
}

TEST(ContainedNameTest, JoinRefusesAndLeavesOutUntouched) {
  std::string out = "untouched";
  EXPECT_EQ(plat::JoinContainedPath("save", "..\\main.cfg", &out), 0);
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(plat::JoinContainedPath("save", "/tmp/x", &out), 0);
  EXPECT_EQ(out, "untouched");
  EXPECT_EQ(plat::JoinContainedPath("save", "game1\\save.dat", &out), 1);
  EXPECT_EQ(out, "save/game1\\save.dat");
  EXPECT_EQ(plat::JoinContainedPath("save/", "a.dat", &out), 1);
  EXPECT_EQ(out, "save/a.dat");
  EXPECT_EQ(plat::JoinContainedPath("", "a.dat", &out), 1);
  EXPECT_EQ(out, "a.dat");
}

// Links inside the base may point anywhere inside it, never out of it.
TEST_F(PathsTest, JoinRefusesALinkThatLeadsOutOfTheBase) {
  fs::create_directories("outside");
  std::ofstream("outside/secret.dat") << "x";
  fs::create_symlink("../outside/secret.dat", "Data1/secret.dat");
  fs::create_symlink("../outside", "Data1/away");
  fs::create_symlink("Maps/Town.MAP", "Data1/town.map");
  fs::create_symlink("../outside/none.dat", "Data1/dangling.dat");
  // Taken as written it is a plain file; every open takes its "\\" for a separator.
  std::ofstream("Data1/away\\secret.dat") << "x";
  struct Case {
    const char* name;
    int joined;
  };
  const Case cases[] = {
      {"secret.dat", 0}, {"away/secret.dat", 0}, {"away/new.dat", 0}, {"town.map", 1},
      {"Maps/Town.MAP", 1}, {"maps\\town.map", 1}, {"new.dat", 1}, {"dangling.dat", 0},
      {"SECRET.DAT", 0},  {"AWAY\\new.dat", 0}, {"away", 0}, {"./away/secret.dat", 0},
      {"Maps//Town.MAP", 1}, {"Maps", 1}, {"away\\secret.dat", 0},
  };
  // The base as written and by another case: names there as written take the short way.
  for (const char* base : {"DATA1", "Data1", "Data1/"})
    for (const Case& c : cases) {
      std::string out;
      EXPECT_EQ(plat::JoinContainedPath(base, c.name, &out), c.joined) << base << " " << c.name;
    }
  // No base is the working directory, whose links are looked at all the same.
  fs::current_path("Data1");
  for (const char* base : {"", static_cast<const char*>(nullptr)})
    for (const Case& c : cases) {
      std::string out = "untouched";
      EXPECT_EQ(plat::JoinContainedPath(base, c.name, &out), c.joined) << "no base: " << c.name;
      EXPECT_EQ(out, c.joined ? c.name : "untouched") << c.name;
    }
}

}  // namespace
