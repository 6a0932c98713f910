// The demo scenario loads whole into the game object, in its fixed order, and unloads again.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "data/cspell.h"
#include "data/terrain_info.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "framework/sound_set.h"
#include "game/game.h"
#include "support/console_fixture.h"

namespace {

// Copies the demo scenario's data folder, damages chosen files in the copy, and checks what a
// CGame makes of it. Each test builds its own game, calls LoadScenarioData, then looks at two
// places: the table pointers in game.scenario and the text on the console display. A damaged or
// missing table file shows up as a null pointer or a printed line, while the load itself still
// returns 1. Files must therefore be changed before the load, and the display cleared between
// loads whose messages are to be told apart.
class GameScenarioTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // The target is relative to the working directory and matches the DATA1/ prefix in the
    // loader's messages, so tests can delete and overwrite files without touching the source tree.
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
  }
  // Long lines wrap on the 80-column display: compare without the blanks and line breaks.
  bool ShowsMessage(const std::string& message) const {
    auto squeeze = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    return squeeze(AllText()).find(squeeze(message)) != std::string::npos;
  }
};

TEST_F(GameScenarioTest, DemoLoadsSilentlyAndUnloadsEverything) {
  CGame game;
  ASSERT_EQ(game.LoadScenarioData(), 1);
  // A reference, not a copy: it stays bound to the game's tables, so the null checks after the
  // unload and the checks after the second load read the current state.
  const CScenarioTables& t = game.scenario;
  // An ASSERT, because the next line dereferences the table.
  ASSERT_NE(t.creatureDefs, nullptr);
  EXPECT_NE(t.creatureDefs->Get(1), nullptr);
  EXPECT_NE(t.npcDefs, nullptr);
  EXPECT_NE(t.locationDefs, nullptr);
  EXPECT_NE(t.vehicleDefs, nullptr);
  EXPECT_NE(t.itemDefs, nullptr);
  EXPECT_NE(t.terrainGroups, nullptr);
  EXPECT_NE(t.terrainInfo, nullptr);
  EXPECT_NE(t.stores, nullptr);
  EXPECT_EQ(t.treasure, nullptr);  // the demo's tables are all (Ex) tables
  ASSERT_NE(t.treasureEx, nullptr);
  EXPECT_EQ(t.treasureEx->CountUsed(), 5);
  EXPECT_NE(t.effects, nullptr);
  EXPECT_NE(t.resistances, nullptr);
  EXPECT_NE(t.classes, nullptr);
  EXPECT_NE(t.races, nullptr);
  EXPECT_NE(t.genders, nullptr);
  EXPECT_NE(t.cspells, nullptr);
  ASSERT_NE(t.soundSet, nullptr);
  EXPECT_STREQ(t.saveVersion.get(), "HM-1.0");
  EXPECT_EQ(game.settings.winMode, kWinFlag);
  EXPECT_EQ(game.settings.winValue, 12);
  EXPECT_STREQ(game.settings.strReady.get(), "1: Short Sword  2: Wooden Shield  3: Arrows  4: Short Bow");
  EXPECT_EQ(game.settings.zoomEnemies[1], 4);
  // With debug output left off, a good load prints nothing, so any text here is a complaint from
  // one of the loaders.
  EXPECT_EQ(AllText(), "");

  EXPECT_EQ(game.UnloadScenarioData(), 1);
  EXPECT_EQ(t.creatureDefs, nullptr);
  EXPECT_EQ(t.terrainInfo, nullptr);
  EXPECT_EQ(t.classes, nullptr);
  EXPECT_EQ(t.soundSet, nullptr);
  EXPECT_EQ(t.saveVersion, nullptr);
  // The ready text lives in the settings, not among the scenario tables, yet the unload has to
  // free it too.
  EXPECT_EQ(game.settings.strReady.get(), nullptr);
  // A reset loads it all again into the same object; the destructor frees it.
  ASSERT_EQ(game.LoadScenarioData(), 1);
  EXPECT_NE(t.effects, nullptr);
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameScenarioTest, TablesLoadInTheirOrder) {
  std::filesystem::remove("DATA1/stores.dat");  // a missing file says so where it is read
  // Turns on the "Loading ..." lines that this test reads; the silent load above shows they are
  // off by default.
  ToggleDebugOutput();
  {
    CGame game;
    game.LoadScenarioData();
  }
  const std::string text = AllText();
  // Fragments in the order they must appear. The doubled backslash is one backslash in the printed
  // path. The plain treasure table is tried before the (Ex) one, although the demo fills only the
  // latter.
  const char* order[] = {
      "Loading C definitions",     "Loading N definitions",         "Loading L definitions",
      "Loading V definitions",     "Loading I definitions",         "Loading terrain definitions",
      "DATA1\\stores.dat",         "DATA1\\treasure.dat",         "Loading treasure (Ex)",
      "Loading effects table",     "Loading resistances list",      "Loading class/(null) definitions",
      "Loading class/RACES",       "Loading class/GENDER",          "Loading sound definitions",
  };
  std::size_t at = 0;
  for (const char* line : order) {
    // The search starts at the previous match, so a line printed too early is not found: if the N
    // definitions came only before the C definitions, the second search would return npos.
    const std::size_t found = text.find(line, at);
    // Stops at the first line out of place; going on from npos would make the later searches fail
    // as well and hide which one was at fault.
    ASSERT_NE(found, std::string::npos) << line << "\n" << text;
    at = found;
  }
}

TEST_F(GameScenarioTest, MissingFilesLeaveTheirTablesEmpty) {
  std::filesystem::remove("DATA1/effects.dat");
  std::filesystem::remove("DATA1/scenario1.dat");
  std::filesystem::remove("DATA1/version.dat");
  CGame game;
  ASSERT_EQ(game.LoadScenarioData(), 1);
  EXPECT_EQ(game.scenario.effects.get(), nullptr);
  EXPECT_EQ(game.scenario.saveVersion.get(), nullptr);
  // The start map that holds when there is no scenario1.dat to set one.
  EXPECT_EQ(game.settings.startMap, 1);
  // Classes are read after effects, so this shows that a missing table does not end the load.
  EXPECT_NE(game.scenario.classes.get(), nullptr);
}

// A file that is there but does not load names itself and, where a line is at fault, the
// line; the table is left empty as when the file is missing, which is no error (objdefs.dat
// alone warns of it).
TEST_F(GameScenarioTest, EachCorruptTableFileNamesItselfAndItsLine) {
  // The expected line number counts comment lines too: in classes.dat the fault is the third line,
  // after LIST: and a # line. The messages are a vector because TerrainInfo.dat and cspells.dat
  // each bring two, the cause and then the file.
  const struct {
    const char* file;
    std::string text;
    std::vector<const char*> messages;
  } cases[] = {
      {"effects.dat", "LIST: 2\nMESSAGE: \"early\"\n",
       {"ERROR (LoadEffectTable): Could not load DATA1/effects.dat, line 2"}},
      {"classes.dat", "LIST: 2\n# no class yet\nATTRIB: 1 2 3 4 5 6\n",
       {"ERROR (LoadCreateClassList): Could not load DATA1/classes.dat, line 3"}},
      {"Terrain.dat", "LIST: 2\nTG:\n", {"ERROR (LoadTerrainDefs): Could not load DATA1/Terrain.dat, line 2"}},
      {"TerrainInfo.dat", "T: 1000 1\n",
       {"ERROR (LoadTerrainGroupInfo): No LIST: group count",
        "ERROR (LoadTerrainGroupInfo): Could not load DATA1/TerrainInfo.dat"}},
      {"SSET.dat", "SS: 4\nS: 1\nS: 99\n",
       {"ERROR (LoadCreateSoundSet): Could not load sound file DATA1/99.wav: no such file"}},
      {"version.dat", "SAVE:\n", {"ERROR (ReadVersionFile): DATA1/version.dat, line 1: SAVE: without a version"}},
      {"scenario1.dat", "# rules\nSTARTMAP: 2" + std::string(1100, '0') + "\n",
       {"ERROR (ReadConfigFile): DATA1/scenario1.dat, line 2: Line too long, cut"}},
      {"objdefs.dat", "CLIST: 2\nEPOWER: 3\n", {"ERROR (LoadCreateDefs): Could not load DATA1/objdefs.dat, line 2"}},
      {"cspells.dat", "SPELL: 1 \"Fire\"\n",
       {"ERROR (LoadCSpellList): Could not get list", "ERROR (LoadCSpellList): Could not load DATA1/cspells.dat"}},
      {"resistance.dat", "LIST: 2\nRG: 1 1\nE: 1 10\nE: 2 20\n",
       {"ERROR (LoadResistanceList): Could not load DATA1/resistance.dat, line 4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = std::string("DATA1/") + c.file;
    // First load of the case, with the file gone: it sets the baseline that absence prints no
    // ERROR, so the messages checked later come from the bad content.
    std::filesystem::remove(path);
    {
      CGame game;
      ASSERT_EQ(game.LoadScenarioData(), 1);
    }
    EXPECT_FALSE(ShowsText("ERROR")) << "a missing file is no error\n" << AllText();
    WriteTextFile(path, c.text);
    {
      CGame game;
      ASSERT_EQ(game.LoadScenarioData(), 1);
    }
    for (const char* message : c.messages) EXPECT_TRUE(ShowsMessage(message)) << message << "\n" << AllText();
    // Without this the next case's check for no ERROR would see this case's messages.
    display->Clear();
    // Puts the demo's file back so that the next case has just one fault in its data.
    std::filesystem::copy_file(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1/" + c.file, path,
                               std::filesystem::copy_options::overwrite_existing);
  }
}

// A fifo, a directory or a huge sparse file in a data file's place is refused at once with a
// line naming it; nothing waits on the fifo and nothing reads the gigabytes.
TEST_F(GameScenarioTest, FifoDirectoryAndOversizeFilesAreRefusedWithoutBlocking) {
  // The old files have to go first, since mkfifo fails on a path that already exists.
  for (const char* file : {"effects.dat", "SSET.dat", "1.wav"}) std::filesystem::remove(std::string("DATA1/") + file);
  // Opening a fifo for reading normally waits for a writer, and none ever comes here, so a loader
  // that simply opened the file would hang.
  ASSERT_EQ(mkfifo("DATA1/effects.dat", 0644), 0);
  ASSERT_EQ(mkfifo("DATA1/1.wav", 0644), 0);
  std::filesystem::remove("DATA1/classes.dat");
  std::filesystem::create_directory("DATA1/classes.dat");
  // 64 << 20 is 67108864 bytes, so the file ends up one byte over the 64 MB limit. Growing it this
  // way writes no data.
  std::filesystem::resize_file("DATA1/objdefs.dat", (std::uintmax_t{64} << 20) + 1);
  // An ordinary sound list whose one sound, 1, leads the loader to 1.wav, the second fifo.
  WriteTextFile("DATA1/SSET.dat", "SS: 2\nS: 1\n");
  const auto start = std::chrono::steady_clock::now();
  {
    CGame game;
    ASSERT_EQ(game.LoadScenarioData(), 1);
    EXPECT_EQ(game.scenario.effects.get(), nullptr);
    EXPECT_EQ(game.scenario.classes.get(), nullptr);
    EXPECT_EQ(game.scenario.creatureDefs.get(), nullptr);
    EXPECT_EQ(GetSoundByID(game.scenario.soundSet.get(), 1), nullptr);
  }
  // A load stuck on a fifo would never get this far; the limit catches one that does finish but
  // spends its time reading.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  for (const char* message : {"ERROR (LoadEffectTable): Could not read DATA1/effects.dat: Not a regular file",
                              "ERROR (LoadCreateClassList): Could not read DATA1/classes.dat: Not a regular file",
                              "ERROR (LoadCreateDefs): Could not read DATA1/objdefs.dat: Larger than 64 MB",
                              "ERROR (LoadCreateSoundSet): Could not load sound file DATA1/1.wav: Not a regular file"})
    EXPECT_TRUE(ShowsMessage(message)) << message << "\n" << AllText();
}

}  // namespace
