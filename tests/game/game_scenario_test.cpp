// The demo scenario loads whole into the game object, in its fixed order, and unloads again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/cspell.h"
#include "data/terrain_info.h"
#include "framework/debug_output.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "support/console_test.h"

namespace {

class GameScenarioTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                          std::filesystem::copy_options::recursive);
  }
};

TEST_F(GameScenarioTest, DemoLoadsSilentlyAndUnloadsEverything) {
  CGame game;
  ASSERT_EQ(game.LoadScenarioData(), 1);
  const CScenarioTables& t = game.scenario;
  ASSERT_NE(t.creatureDefs, nullptr);
  EXPECT_NE(t.creatureDefs->Get(1), nullptr);
  EXPECT_NE(t.npcDefs, nullptr);
  EXPECT_NE(t.locationDefs, nullptr);
  EXPECT_NE(t.vehicleDefs, nullptr);
  EXPECT_NE(t.itemDefs, nullptr);
  EXPECT_NE(t.terrainGroups, nullptr);
  EXPECT_NE(t.terrainInfo, nullptr);
  EXPECT_EQ(t.stores, nullptr);  // no stores or treasure in this build
  EXPECT_EQ(t.treasure, nullptr);
  EXPECT_EQ(t.treasureEx, nullptr);
  EXPECT_NE(t.effects, nullptr);
  EXPECT_NE(t.resistances, nullptr);
  EXPECT_NE(t.classes, nullptr);
  EXPECT_NE(t.races, nullptr);
  EXPECT_NE(t.genders, nullptr);
  EXPECT_NE(t.cspells, nullptr);
  ASSERT_NE(t.soundSet, nullptr);
  EXPECT_STREQ(t.saveVersion, "HM-1.0");
  EXPECT_EQ(game.settings.winMode, kWinFlag);
  EXPECT_EQ(game.settings.winValue, 12);
  EXPECT_STREQ(game.settings.strReady, "Ready a weapon");
  EXPECT_EQ(game.settings.zoomEnemies[1], 4);
  EXPECT_EQ(AllText(), "");

  EXPECT_EQ(game.UnloadScenarioData(), 1);
  EXPECT_EQ(t.creatureDefs, nullptr);
  EXPECT_EQ(t.terrainInfo, nullptr);
  EXPECT_EQ(t.classes, nullptr);
  EXPECT_EQ(t.soundSet, nullptr);
  EXPECT_EQ(t.saveVersion, nullptr);
  EXPECT_EQ(game.settings.strReady, nullptr);
  // A reset loads it all again into the same object; the destructor frees it.
  ASSERT_EQ(game.LoadScenarioData(), 1);
  EXPECT_NE(t.effects, nullptr);
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameScenarioTest, TablesLoadInTheirOrder) {
  ToggleDebugOutput();
  {
    CGame game;
    game.LoadScenarioData();
  }
  const std::string text = AllText();
  const char* order[] = {
      "Loading C definitions",     "Loading N definitions",         "Loading L definitions",
      "Loading V definitions",     "Loading I definitions",         "Loading terrain definitions",
      "(LoadStoreListFile)",       "(LoadTreasureDefsFile)",        "(LoadTreasureExDefsFile)",
      "Loading effects table",     "Loading resistances list",      "Loading class/(null) definitions",
      "Loading class/RACES",       "Loading class/GENDER",          "Loading sound definitions",
  };
  std::size_t at = 0;
  for (const char* line : order) {
    const std::size_t found = text.find(line, at);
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
  EXPECT_EQ(game.scenario.effects, nullptr);
  EXPECT_EQ(game.scenario.saveVersion, nullptr);
  EXPECT_EQ(game.settings.startMap, 1);
  EXPECT_NE(game.scenario.classes, nullptr);
}

}  // namespace
