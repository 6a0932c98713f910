// The demo's game the benchmarks of map changes run on: a copy of the demo in a scratch
// directory (the current directory from then on), the game on its overworld with a walking
// character, a headless backend; nothing is drawn.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "display/map_display.h"
#include "display/tile_set.h"
#include "display/tile_set_loader.h"
#include "framework/cell_buffer_set.h"
#include "framework/shell.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/backend.h"

// DATA1 of the demo copied into the scratch directory, which becomes the current directory.
inline void CopyDemoInto(const char* scratch) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / scratch;
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(KELVO_BENCH_SOURCE_DIR) / "scenarios/DATA1", dir / "DATA1", fs::copy_options::recursive);
  fs::current_path(dir);
}

// The baseline of a map change: the files it reads and writes, copied once each into copy/.
template <std::size_t N>
void CopyFilesOnce(const char* const (&files)[N]) {
  namespace fs = std::filesystem;
  for (const char* file : files) {
    const fs::path from(file);
    fs::copy_file(from, fs::path("copy") / (from.parent_path().filename().string() + from.filename().string()),
                  fs::copy_options::overwrite_existing);
  }
}

// The first line of the file equal to line (with its line break) taken out.
inline void DropLine(const char* file, const std::string& line) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  std::string s = text.str();
  const auto at = s.find(line);
  if (at != std::string::npos) s.erase(at, line.size());
  std::ofstream(file) << s;
}

// The game on the demo in the current directory.
struct DemoGame {
  CTileSet* tiles = nullptr;
  CBArraySet* frames = nullptr;
  CMDisplay display;
  CGameUIControl control;
  std::unique_ptr<CGame> game = std::make_unique<CGame>();

  DemoGame() {
    plat::ShutdownBackend();
    ResetShellState();
    plat::StartBackend(plat::BackendKind::kHeadless);
    LoadCreateFSAndTSByDataID(&tiles, &frames, 1, nullptr);
    display.SetScreen(0, 0, 11, 11, 1);
    display.SetSets(tiles, frames);
    game->Init(&control, &display, 1);
    game->displays.ohTileSet = tiles;
    auto* pc = new CGPC;
    pc->Init();
    pc->creature->def->terrain = 1000;
    game->turn.SetSoloPC(pc);
    game->LoadMap(1);
  }
  ~DemoGame() {
    game.reset();
    delete tiles;
    delete frames;
    plat::ShutdownBackend();
  }
};
