// A switch from the demo's overworld into Harrowmere and back (LeaveMap, LoadMap with its
// set-up, no redraw): from the map files, and from the memory buffer, beside copying the files
// such a switch reads and writes. Goals: from files within 5 times the copy; from the memory
// buffer under a tenth of the time from files.
#include <benchmark/benchmark.h>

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

namespace fs = std::filesystem;

namespace {

enum class Buffering { kFiles, kMemory };

// A copy of the demo in a scratch directory, the current directory from then on. The two maps
// keep their group; kFiles keeps only its buffer files, kMemory only the memory buffer.
void CopyDemo(Buffering buffering) {
  const fs::path dir = fs::temp_directory_path() / "kelvo-map-switch-bench";
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::copy(fs::path(KELVO_BENCH_SOURCE_DIR) / "scenarios/DATA1", dir / "DATA1", fs::copy_options::recursive);
  fs::current_path(dir);
  // The save that leaving a saveable map makes is the saves' benchmark's, not the switch's.
  const char* dropped[] = {buffering == Buffering::kFiles ? "MBUFFER: 1\n" : "FBUFFER: 1\n", "SAVE: 1\n"};
  for (const char* name : {"DATA1/map1.dat", "DATA1/map2.dat"}) {
    std::stringstream text;
    text << std::ifstream(name).rdbuf();
    std::string s = text.str();
    for (const std::string line : dropped) s.erase(s.find(line), line.size());
    std::ofstream(name) << s;
  }
}

// The demo's game on its overworld with a walking character; nothing is drawn.
struct DemoGame {
  CTileSet* tiles = nullptr;
  CBArraySet* frames = nullptr;
  CMDisplay display;
  CGameUIControl control;
  std::unique_ptr<CGame> game = std::make_unique<CGame>();

  explicit DemoGame(Buffering buffering) {
    CopyDemo(buffering);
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
    game->turn.currentPC = pc;
    game->LoadMap(1);
  }
  ~DemoGame() {
    game.reset();
    delete tiles;
    delete frames;
    plat::ShutdownBackend();
  }
  bool SwitchThereAndBack() {
    return game->LeaveMap(0) && game->LoadMap(2) && game->LeaveMap(0) && game->LoadMap(1);
  }
};

void RunSwitches(benchmark::State& state, Buffering buffering) {
  DemoGame demo(buffering);
  if (!demo.SwitchThereAndBack()) state.SkipWithError("switch failed");
  for (auto _ : state)
    if (!demo.SwitchThereAndBack()) state.SkipWithError("switch failed");
}

void BM_MapSwitchFromFiles(benchmark::State& state) { RunSwitches(state, Buffering::kFiles); }
BENCHMARK(BM_MapSwitchFromFiles)->Unit(benchmark::kMicrosecond);

void BM_MapSwitchFromBuffer(benchmark::State& state) { RunSwitches(state, Buffering::kMemory); }
BENCHMARK(BM_MapSwitchFromBuffer)->Unit(benchmark::kMicrosecond);

// Baseline: a copy of each file a switch from files reads (map set, cells, map files, the
// overworld's turn script) and of the buffer files it writes.
void BM_CopyMapSwitchFiles(benchmark::State& state) {
  {
    DemoGame demo(Buffering::kFiles);
    demo.SwitchThereAndBack();
  }
  const char* files[] = {"DATA1/MAPSET.dat",      "DATA1/overworld.map",   "DATA1/harrowmere.map",
                         "DATA1/map1.dat",        "DATA1/map2.dat",        "DATA1/script3.dat",
                         "save/Buffer1/map1.dat", "save/Buffer1/map2.dat"};
  fs::create_directories("copy");
  for (auto _ : state) {
    for (const char* file : files) {
      const fs::path from(file);
      fs::copy_file(from, fs::path("copy") / (from.parent_path().filename().string() + from.filename().string()),
                    fs::copy_options::overwrite_existing);
    }
  }
}
BENCHMARK(BM_CopyMapSwitchFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
