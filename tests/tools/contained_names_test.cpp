// Names typed in the tools and consoles, or written in a script, stay inside the game directory
// (or the data set) however they are spelled: through a directory link that leads out, a link
// at the file, a dangling link, "..", an absolute name or backslashes. Each caller is refused
// with its own line, and nothing outside is read or written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "data/pc_file.h"
#include "framework/cell_array.h"
#include "platform/bitmap_file.h"
#include "tools/cheat_fixture.h"
#include "tools/dev_tools.h"

namespace fs = std::filesystem;

namespace {

// Every entry below dir as the test sees it: a file's bytes, a link's target, or a directory.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
    const std::string name = fs::relative(e.path(), dir).string();
    if (e.is_symlink())
      entries[name] = "-> " + fs::read_symlink(e.path()).string();
    else if (e.is_regular_file())
      entries[name] = ReadTextFile(e.path().string());
    else
      entries[name] = "dir";
  }
  return entries;
}

class ContainedNamesTest : public CheatGameTest {
 protected:
  void SetUp() override {
    CheatGameTest::SetUp();
    // Beside the game directory, so that ".." reaches it as a link does.
    outside_ = fs::path(GameDir()).parent_path() / (fs::path(GameDir()).filename().string() + "-outside");
    fs::create_directory(outside_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(outside_, ignored);
    CheatGameTest::TearDown();
  }
  fs::path outside_;
};

struct Caller {
  const char* name;
  const char* base;  // where its names start: the game directory ("") or the data set
  const char* leaf;  // the file or directory it is given, as it lies outside
  // Lays out what the caller would find inside and outside if nothing stopped it.
  std::function<void(const fs::path& outside)> prepare;
  // Runs the caller on the typed name, with the keys that end it after a refusal.
  std::function<void(const std::string& typed)> run;
  const char* refusal;
};

// A spelling of leaf that leads to the outside directory, with the links it needs made in base.
struct Form {
  const char* name;
  std::function<std::string(const fs::path& base, const std::string& up, const fs::path& outside,
                            const std::string& leaf)>
      make;
};

std::string Cut(const std::string& typed, const char* extension) {
  const std::size_t n = std::strlen(extension);
  return typed.size() > n && typed.compare(typed.size() - n, n, extension) == 0 ? typed.substr(0, typed.size() - n)
                                                                                : typed;
}

TEST_F(ContainedNamesTest, EveryTypedOrScriptedNameStaysInside) {
  ASSERT_NE(StartCheats(), nullptr) << AllText();
  JoinParty("Ash", 10, 10);
  const Caller callers[] = {
      {"the bitmap converter", "", "o.bmp",
       [](const fs::path& out) { fs::copy_file(FixturePath("bitmaps/crest.bmp"), out / "o.bmp"); },
       [](const std::string& typed) {
         // The name, the key the refusal waits for, and an empty name to leave.
         ScriptKeys(Cut(typed, ".bmp") + "{RETURN}{RETURN}{RETURN}");
         EXPECT_EQ(UIBitmapConversion(), 1);
       },
       "ERROR: Could not convert"},
      {"the image viewer", "", "o.til",
       [](const fs::path& out) {
         plat::BitmapPixels bitmap;
         CBArray image;
         ASSERT_EQ(plat::LoadBitmapFile(FixturePath("bitmaps/crest.bmp").c_str(), &bitmap), 1);
         ASSERT_EQ(image.Create(bitmap.width, bitmap.height, 4) && image.SetData(bitmap.pixels.data()), 1);
         ASSERT_EQ(image.Save((out / "o.til").c_str()), 1);
       },
       [](const std::string& typed) {
         ScriptKeys(typed + "{RETURN}{RETURN}");
         EXPECT_EQ(UIImageViewer(), 1);
       },
       "ERROR: Could not load"},
      {"the strip tool's source", "", "src",
       [](const fs::path& out) {
         WriteTextFile((out / "src/a.dat").string(), "# outside\nA\n");
         fs::create_directory("dst");
       },
       [](const std::string& typed) {
         ScriptKeys("S" + typed + "{RETURN}Ddst{RETURN}{RETURN} {ESCAPE}");
         EXPECT_EQ(UIDataFileStripTool(), 1);
       },
       "ERROR (UIDataFileStripTool): Source does not exist"},
      {"the strip tool's destination", "", "dst",
       [](const fs::path& out) {
         WriteTextFile("src/a.dat", "# inside\nA\n");
         fs::create_directory(out / "dst");
       },
       [](const std::string& typed) {
         ScriptKeys("Ssrc{RETURN}D" + typed + "{RETURN}{RETURN} {ESCAPE}");
         EXPECT_EQ(UIDataFileStripTool(), 1);
       },
       "ERROR (UIDataFileStripTool): Destination does not exist"},
      {"the combined-file tool's source", "", "tree",
       [](const fs::path& out) { WriteTextFile((out / "tree/a").string(), "outside"); },
       [](const std::string& typed) {
         ScriptKeys("S" + typed + "{RETURN}Dmade.cf{RETURN}C {ESCAPE}");
         EXPECT_EQ(UICombinedFileTool(), 1);
       },
       "ERROR (CFCombineDirFiles): Directory does not exist"},
      {"the combined-file tool's destination", "", "made.cf",
       [](const fs::path&) { WriteTextFile("tree/a", "inside"); },
       [](const std::string& typed) {
         ScriptKeys("Stree{RETURN}D" + typed + "{RETURN}C {ESCAPE}");
         EXPECT_EQ(UICombinedFileTool(), 1);
       },
       "ERROR (CFCombineDirFiles): Could not open file"},
      {"the cheat menu's script file", "", "s.dat",
       [](const fs::path& out) {
         WriteTextFile((out / "s.dat").string(), "SCRIPT: 1\n10 Message \"Outside\"\nEND\n");
       },
       [this](const std::string& typed) { Cheat("RSF" + typed + "{RETURN}"); },
       "ERROR (RunScript): Could not load script"},
      {"the cheat menu's party member", "", "bryn.pc",
       [this](const fs::path& out) { ASSERT_EQ(SavePC(Wren(), (out / "bryn.pc").c_str()), 1); },
       [this](const std::string& typed) { Cheat("PAA" + typed + "{RETURN}"); },
       "Failed to load"},
      {"the help export", "", "h.txt", [](const fs::path&) {},
       [this](const std::string& typed) {
         ScriptKeys(typed + "{RETURN}");
         EXPECT_EQ(game->SaveHelpToFile(), 1);
       },
       "ERROR (Help): Could not open"},
      {"a script's Script -FN", "DATA1", "s.dat",
       [](const fs::path& out) {
         WriteTextFile((out / "s.dat").string(), "SCRIPT: 1\n10 Message \"Outside\"\nEND\n");
       },
       [this](const std::string& typed) {
         WriteTextFile("DATA1/script-caller.dat", "SCRIPT: 1\n10 Script " + typed + " -FN\nEND\n");
         game->RunScriptByName("script-caller.dat", 0);
       },
       "SCRIPT ERROR (Script): Failed to run script"},
      {"a script's INCLUDE", "DATA1", "part.dat",
       [](const fs::path& out) {
         WriteTextFile((out / "part.dat").string(), "5 Message \"Outside\"\n");
       },
       [this](const std::string& typed) {
         WriteTextFile("DATA1/script-caller.dat", "SCRIPT: 2\nINCLUDE: " + typed + "\n10 NOOP\nEND\n");
         game->RunScriptByName("script-caller.dat", 0);
       },
       "ERROR (SCRIPT LOADER): Could not open include file"},
  };
  const Form forms[] = {
      {"a directory link out",
       [](const fs::path& base, const std::string& up, const fs::path&, const std::string& leaf) {
         fs::create_directory_symlink(up, base / "lk");
         return "lk/" + leaf;
       }},
      {"a directory link out, with a backslash",
       [](const fs::path& base, const std::string& up, const fs::path&, const std::string& leaf) {
         fs::create_directory_symlink(up, base / "lk");
         return "lk\\" + leaf;
       }},
      {"a link at the file",
       [](const fs::path& base, const std::string& up, const fs::path&, const std::string& leaf) {
         fs::create_symlink(up + "/" + leaf, base / leaf);
         return leaf;
       }},
      {"a dangling link",
       [](const fs::path& base, const std::string& up, const fs::path&, const std::string& leaf) {
         fs::create_symlink(up + "/gone", base / leaf);
         return leaf;
       }},
      {"a climb out",
       [](const fs::path&, const std::string& up, const fs::path&, const std::string& leaf) {
         return up + "/" + leaf;
       }},
      {"an absolute name",
       [](const fs::path&, const std::string&, const fs::path& outside, const std::string& leaf) {
         return (outside / leaf).string();
       }},
  };
  // The script callers write the script that names the file; what else is inside stays.
  const auto inside = [] {
    auto entries = Snapshot(".");
    entries.erase("DATA1/script-caller.dat");
    return entries;
  };
  for (const Caller& caller : callers) {
    const fs::path base = caller.base[0] ? fs::path(caller.base) : fs::path(".");
    fs::remove_all(outside_);
    fs::create_directory(outside_);
    fs::remove_all(base / caller.leaf);
    caller.prepare(outside_);
    // The outside directory as a link in base names it.
    const std::string up = (caller.base[0] ? "../../" : "../") + outside_.filename().string();
    for (const Form& form : forms) {
      SCOPED_TRACE(std::string(caller.name) + ", " + form.name);
      const std::string typed = form.make(base, up, outside_, caller.leaf);
      const auto outsideBefore = Snapshot(outside_);
      const auto insideBefore = inside();
      display->Clear();
      caller.run(typed);
      EXPECT_NE(AllText().find(caller.refusal), std::string::npos) << typed << "\n" << AllText();
      EXPECT_EQ(AllText().find("Outside"), std::string::npos) << AllText();
      EXPECT_EQ(Snapshot(outside_), outsideBefore);
      EXPECT_EQ(inside(), insideBefore);
      std::error_code ignored;
      fs::remove(base / "lk", ignored);
      if (fs::is_symlink(base / caller.leaf)) fs::remove(base / caller.leaf);
    }
  }
}

}  // namespace
