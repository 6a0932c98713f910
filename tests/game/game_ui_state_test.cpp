// The remembered save name in save/game.dat, and whether the current save exists.
#include <filesystem>
#include <string>

#include "framework/text_utils.h"
#include "game/game_ui.h"
#include "support/console_fixture.h"

namespace {

using GameUIStateTest = ConsoleTest;

// Without a load name the file holds its heading and an empty line; with one, a LOADNAME line
// follows.
TEST_F(GameUIStateTest, SaveNameIsWrittenAndReadBack) {
  std::filesystem::create_directory("save");
  {
    CGameUI ui;
    ASSERT_EQ(ui.SaveGameState(), 1);
    EXPECT_EQ(ReadTextFile("save/game.dat"), "BRAXOLINDE1997 DATA V1\n\n");
    ui.loadName.reset(AllocString("My Hero 2"));
    ASSERT_EQ(ui.SaveGameState(), 1);
    EXPECT_EQ(ReadTextFile("save/game.dat"), "BRAXOLINDE1997 DATA V1\n\nLOADNAME: My Hero 2\n");
  }
  // Reading has to cope with CR LF line ends, an unknown key and extra spaces before the name.
  WriteTextFile("save/game.dat", "BRAXOLINDE1997 DATA V1\r\nOTHER: x\r\nLOADNAME:    Second try\r\n");
  // A new object, so the name can come from nowhere but the file.
  CGameUI ui;
  EXPECT_EQ(ui.LoadGameState(), 1);
  ASSERT_NE(ui.GetLoadName(), nullptr);
  EXPECT_STREQ(ui.GetLoadName(), "Second try");
}

// A missing file is a normal first start for reading, which returns 1 and leaves the name null.
// Writing into a missing directory fails with 0.
TEST_F(GameUIStateTest, MissingFilesAreNoError) {
  CGameUI ui;
  EXPECT_EQ(ui.LoadGameState(), 1);
  EXPECT_EQ(ui.GetLoadName(), nullptr);
  EXPECT_EQ(ui.SaveGameState(), 0) << "no save directory to write into";
  EXPECT_TRUE(ShowsLine("ERROR (SaveGameState): Could not open save\\game.dat")) << AllText();
}

TEST_F(GameUIStateTest, CurrentSaveNeedsItsDirectoryAndPcFile) {
  CGameUI ui;
  ui.dataSet = 2;
  // Data set 2 looks in save/Default2. The directory alone does not count until pc.dat is in it.
  EXPECT_EQ(ui.CurrentSaveExists(), 0);
  std::filesystem::create_directories("save/Default2");
  EXPECT_EQ(ui.CurrentSaveExists(), 0);
  WriteTextFile("save/Default2/pc.dat", "x\n");
  EXPECT_EQ(ui.CurrentSaveExists(), 1);
  ui.dataSet = 1;
  EXPECT_EQ(ui.CurrentSaveExists(), 0);
}

}  // namespace
