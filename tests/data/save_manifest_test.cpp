#include "data/save_manifest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "data/save_file_writer.h"
#include "data/save_swap.h"
#include "framework/combined_file.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace fs = std::filesystem;

namespace {

class SaveManifestTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    WriteTextFile("save/s/pc.dat", "BRAXOLINDE1997 DATA V1\n\nNAME: Tamsin\n");
    WriteTextFile("save/s/map1.dat", "BRAXOLINDE1997 DATA V1\n\nI: 2 6 21 30; 1 0\n");
    WriteTextFile("save/s/map2.dat", "BRAXOLINDE1997 DATA V1\n\nI: 3 6 22 31; 1 0\n");
    WriteTextFile("save/s/plugin-notes.txt", "a plug-in's own file");
    ASSERT_EQ(WriteSaveManifest("save/s", "Test"), 1);
  }
};

// A load refuses a save that does not match its manifest, names the file and changes nothing;
// packed into a combined file, the save is checked as it unpacks, with the same words.
TEST_F(SaveManifestTest, ADamagedSaveIsRefusedWithTheFileNamed) {
  const std::string map1 = ReadTextFile("save/s/map1.dat"), map2 = ReadTextFile("save/s/map2.dat");
  struct Case {
    const char* label;
    std::function<void()> damage;
    const char* why;  // nullptr: whole
    const char* packedWhy = nullptr;  // where it differs: a combined file holds no links
  } cases[] = {
      {"whole", [] {}, nullptr},
      {"a plug-in's file changed", [] { WriteTextFile("save/s/plugin-notes.txt", "more notes"); }, nullptr},
      {"truncated", [&] { WriteTextFile("save/s/map1.dat", map1.substr(0, 20)); }, "map1.dat is 20 bytes, not 42"},
      {"emptied", [] { WriteTextFile("save/s/pc.dat", ""); }, "pc.dat is 0 bytes, not 37"},
      {"swapped with another map",
       [&] {
         WriteTextFile("save/s/map1.dat", map2);
         WriteTextFile("save/s/map2.dat", map1);
       },
       "map1.dat does not match its checksum"},
      {"missing", [] { fs::remove("save/s/map2.dat"); }, "map2.dat is missing"},
      {"a game file from elsewhere", [] { WriteTextFile("save/s/map3.dat", "stray"); }, "map3.dat is not part of the save"},
      {"a link in a file's place",
       [] {
         fs::remove("save/s/pc.dat");
         fs::create_symlink("/etc/hostname", "save/s/pc.dat");
       },
       "pc.dat cannot be read", "pc.dat is missing"},
      {"the manifest cut", [] { WriteTextFile("save/s/manifest.dat", "BRAXOLINDE1997 DATA V1\n\nFILES: 3\n"); },
       "manifest.dat is cut short"},
      {"the manifest garbled", [] { WriteTextFile("save/s/manifest.dat", "FILES: 1\nF: x y pc.dat\n"); },
       "manifest.dat line 2: bad file entry"},
      {"a manifest naming a path", [] { WriteTextFile("save/s/manifest.dat", "FILES: 1\nF: 3 00000000 ../pc.dat\n"); },
       "manifest.dat line 2: bad file entry"},
  };
  fs::copy("save/s", "whole", fs::copy_options::recursive);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fs::remove_all("save/s");
    fs::copy("whole", "save/s", fs::copy_options::recursive);
    c.damage();
    display->Clear();
    std::string why;
    const SaveCheck check = CheckSaveManifest("save/s", &why);
    EXPECT_EQ(check, c.why ? SaveCheck::kDamaged : SaveCheck::kWhole);
    fs::remove("save/s.cf");
    ASSERT_EQ(CFCombineDirFiles("save/s", "save/s.cf"), 1);
    const int staged = StageSaveFile("save/s.cf", 1, "Test");
    if (!c.why) {
      EXPECT_EQ(staged, 1) << AllText();
      fs::remove_all("save/Default1");
      continue;
    }
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(VerifySave("save/s", "save/s"), 0);
    EXPECT_TRUE(ShowsText(std::string("Save save/s is damaged: ") + c.why)) << AllText();
    EXPECT_EQ(staged, 0);
    EXPECT_TRUE(ShowsText(std::string("Save save/s.cf is damaged: ") + (c.packedWhy ? c.packedWhy : c.why)))
        << AllText();
    EXPECT_FALSE(fs::exists("save/Default1"));
  }
  // A save older than manifests loads as it is.
  fs::remove("save/s/manifest.dat");
  EXPECT_EQ(CheckSaveManifest("save/s", nullptr), SaveCheck::kNoManifest);
  EXPECT_EQ(VerifySave("save/s", "save/s"), 1);
}

// A file written again in place (as a tool might) is summed anew, also within the step of the
// file clock in which its old bytes were summed: the manifest names the bytes there now.
TEST_F(SaveManifestTest, AManifestSumsAFileWrittenAgainInPlace) {
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    WriteTextFile("save/s/map1.dat", std::string(42, i % 2 ? 'a' : 'b'));
    ASSERT_EQ(WriteSaveManifest("save/s", "Test"), 1);
    std::string why;
    EXPECT_EQ(CheckSaveManifest("save/s", &why), SaveCheck::kWhole) << why;
  }
}

TEST_F(SaveManifestTest, OnlyTheGamesOwnNamesAreSaveFiles) {
  for (const char* name : {"pc.dat", "PC3.DAT", "pcid12.dat", "map1.dat", "12.map", "trigsave2.dat", "qmstack4.dat",
                           "egsave1.dat", "save.dat", "party.dat", "version.dat"})
    EXPECT_EQ(IsSaveGameFile(name), 1) << name;
  for (const char* name : {"manifest.dat", "map.dat", "mapx.dat", "pc.dat.tmp", ".map", "notes.txt", "map1.dat~", ""})
    EXPECT_EQ(IsSaveGameFile(name), 0) << name;
}

// A link planted at any temporary name is removed, never written through; what it pointed to
// stays as it was.
TEST_F(SaveManifestTest, PlantedLinksAtTemporaryNamesAreNeverFollowed) {
  WriteTextFile("outside.txt", "not the game's");
  const std::string target = fs::absolute("outside.txt").string();
  for (const char* temporary : {"save/s/pc.dat.tmp", "save/s/manifest.dat.tmp", "save/s/pc.dat.tmp"}) {
    SCOPED_TRACE(temporary);
    fs::remove(temporary);
    fs::create_symlink(target, temporary);
    CSaveFileWriter writer;
    const std::string file = std::string(temporary).substr(0, std::strlen(temporary) - 4);
    ASSERT_EQ(writer.Open(file.c_str()), 1);
    std::fputs("written", writer.File());
    ASSERT_EQ(writer.Commit(), 1);
    EXPECT_EQ(ReadTextFile(file), "written");
    EXPECT_FALSE(fs::is_symlink(file));
    EXPECT_EQ(ReadTextFile("outside.txt"), "not the game's");
  }
  // Writers that write by path get a file of their own as well.
  fs::create_symlink(target, "save/s/1.map.tmp");
  CSaveFileWriter writer;
  ASSERT_EQ(writer.Begin("save/s/1.map"), 1);
  EXPECT_FALSE(fs::is_symlink(writer.TemporaryPath()));
  writer.Discard();
  // A whole build beside the save: a planted "-new" link is a leftover, removed itself.
  fs::create_directory_symlink(fs::absolute("save/s"), "save/t-new");
  CSaveBuild build;
  ASSERT_EQ(build.Begin("save/t", 0, "Test"), 1);
  EXPECT_FALSE(fs::is_symlink("save/t-new"));
  EXPECT_TRUE(fs::exists("save/s/pc.dat")) << "the link's target is untouched";
  EXPECT_EQ(ReadTextFile("outside.txt"), "not the game's");
}

}  // namespace
