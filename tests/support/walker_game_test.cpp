/*
 * Starts a demo game with a bare walker as the current character, on a plain grass map written
 * into the test's data set. The data files are patched in SetUp, after the base fixture's own
 * set-up, and StartWalker gives nullptr as soon as a step fails.
 */
#include "support/walker_game_test.h"

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/cell_array.h"
#include "game/game.h"

void WalkerGameTest::SetUp() {
  DemoGameTest::SetUp();
  // The walker's class takes the thicket; the tiles the tests need beside the demo's.
  WriteTextFile("DATA1/Terrain.dat", "LIST: 2\nTG: 1000 5 3 101\nTG: 1001 6 3\n");
  // Read back and extended rather than rewritten, so the rows already there stay usable.
  std::string tiles = ReadTextFile("DATA1/TILESET.dat");
  tiles.replace(tiles.find("T: 1 1 ;"), 0, "T: 50 7 ; UNBLOCKED 101 0 \"Thicket\"\nT: 51 9 ; UNBLOCKED UNBLOCKED 0 \"Bridge\"\n");
  WriteTextFile("DATA1/TILESET.dat", tiles);
  WriteMapCells("walk", 20, 30, [](int, int) { return kGrass; });
}

CGame* WalkerGameTest::StartWalker(const std::string& map1) {
  if (!map1.empty()) WriteTextFile("DATA1/map1.dat", map1);
  if (!ui->InitGame()) return nullptr;
  game = ui->GetGame();
  pc = new CGPC;
  if (!pc->Init()) return nullptr;
  game->turn.currentPC = pc;
  // The class whose TG row in SetUp lists terrain 101, the thicket's.
  pc->creature->def->terrain = 1000;
  game->turn.partyTile = 22;
  if (!ui->StartGame()) return nullptr;
  return game;
}

void WriteMapCells(const std::string& name, int width, int height,
                   const std::function<std::uint16_t(int, int)>& tile) {
  CBArray cells;
  cells.Create(width, height, 2);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // A named variable because SetCell takes an address; its 2 bytes match the cell size given
      // to Create.
      const std::uint16_t id = tile(x, y);
      cells.SetCell(&id, x, y);
    }
  cells.Save(("DATA1/" + name + ".map").c_str());
}

void WriteTestMapSet(const std::string& map1Lines) {
  // The caller's lines apply to map 1, as they come before the next M row.
  WriteTextFile("DATA1/MAPSET.dat", "M: 1 walk ; 5 5 2\n" + map1Lines +
                                        "\nM: 2 harrowmere ; 15 20 0\nB: ALL ; FILL 1 ; EXIT 1 0 1 2\n"
                                        "BMESSAGE: You leave Harrowmere.\n"
                                        "M: 3 walk ; 2 2 0\nB: ALL ; FILL 1\n");
}
