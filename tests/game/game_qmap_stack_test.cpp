// The stack-order file of the current save: written for every cell with more than one
// object, applied when a map is set up, refused whole when it does not match the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/demo_game_fixture.h"

namespace {

class GameQMapStackTest : public DemoGameTest {
 protected:
  // Gold, the boat and the rat on (10, 10), in list order: rat on top.
  static std::string Stacked() {
    return DemoMapFile(
        "ILIST: 4\nI: 1 1 10 10\nI: 2 1 3 3\nEND\nVLIST: 2\nV: 1 1 10 10\nEND\nCLIST: 4\nC: 1 1 10 10\nC: 2 3 3 3\nEND\n");
  }
  std::vector<std::pair<int, int>> StackAt(int x, int y) const {
    std::vector<std::pair<int, int>> stack;
    for (const CQMapEntry* e = game->world.qmap->GetHead(x, y, 0); e; e = game->world.qmap->GetEntry(e->next, 0, 0))
      stack.emplace_back(e->kind, e->index);
    return stack;
  }
  using Stack = std::vector<std::pair<int, int>>;
};

TEST_F(GameQMapStackTest, TheSavedOrderIsWrittenAndAppliedWhenTheMapIsSetUp) {
  std::filesystem::create_directories("save/Default1");
  ASSERT_NE(StartDemo(Stacked()), nullptr) << AllText();
  ASSERT_EQ(game->SaveQMapStackOrder(), 1);
  EXPECT_EQ(ReadTextFile("save/Default1/qmstack1.dat"),
            "STACK: 10 10\nE: 1 1 0\nE: 2 1 0\nE: 4 1 0\n"
            "STACK: 3 3\nE: 1 2 0\nE: 4 2 0\n");

  // The gold on top of its cell, the guard under the other gold: applied at the next set-up.
  WriteTextFile("save/Default1/qmstack1.dat",
                "STACK: 10 10\nE: 4 1 1\nE: 1 1 0\nE: 2 1 0\nSTACK: 3 3\nE: 4 2 0\nE: 1 2 0\n");
  ASSERT_EQ(game->LoadMap(1), 1) << AllText();
  EXPECT_EQ(StackAt(10, 10), (Stack{{4, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(game->world.qmap->GetHead(10, 10, 0)->trigger, 1);
  EXPECT_EQ(OverlayAt(10, 10), 80);
  EXPECT_EQ(OverlayAt(3, 3), 80);
  EXPECT_EQ(AllText().find("WARNING"), std::string::npos) << AllText();

  // Nothing stacked: no file.
  game->RemoveMapObject(kQMapItem, 2, 1);
  game->RemoveMapObject(kQMapItem, 1, 1);
  game->RemoveMapObject(kQMapVehicle, 1, 1);
  ASSERT_EQ(game->SaveQMapStackOrder(), 1);
  EXPECT_FALSE(std::filesystem::exists("save/Default1/qmstack1.dat"));
}

TEST_F(GameQMapStackTest, AFileThatNoLongerMatchesChangesNothing) {
  const char* stale[] = {
      "STACK: 3 3\nE: 4 2 0\nE: 1 2 0\nSTACK: 10 10\nE: 4 1 0\nE: 1 1 0\n",  // the boat is missing
      "STACK: 3 3\nE: 4 2 0\nE: 1 2 0\nSTACK: 10 10\nE: 4 1 0\nE: 1 1 0\nE: 2 1 0\nE: 1 3 0\n",  // no creature 3
      "E: 4 1 0\nSTACK: 10 10\n",   // an entry without a stack
      "STACK: 3\nE: 4 2 0\n",       // a stack without its y
      "STACK: 20 20\nE: 4 1 0\n",   // an empty cell
  };
  for (const char* file : stale) {
    WriteTextFile("save/Default1/qmstack1.dat", file);
    ASSERT_NE(StartDemo(Stacked()), nullptr) << AllText();
    EXPECT_TRUE(ShowsLine("ERROR (LoadQMapStackOrder): Load of stack order save file failed")) << file;
    EXPECT_TRUE(ShowsLine("WARNING: Could not load stack order")) << file;
    EXPECT_EQ(StackAt(10, 10), (Stack{{1, 1}, {2, 1}, {4, 1}})) << file;
    EXPECT_EQ(StackAt(3, 3), (Stack{{1, 2}, {4, 2}})) << file;
    EXPECT_EQ(OverlayAt(3, 3), 42) << file;
    ui->FreeGame();
    display->Clear();
  }
}

}  // namespace
