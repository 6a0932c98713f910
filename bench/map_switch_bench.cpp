// A switch from the demo's overworld into Harrowmere and back (LeaveMap, LoadMap with its
// set-up, no redraw): from the map files, and from the memory buffer, beside copying the files
// such a switch reads and writes. Goals: from files within 5 times the copy; from the memory
// buffer under a tenth of the time from files.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_demo_game.h"

namespace fs = std::filesystem;

namespace {

enum class Buffering { kFiles, kMemory };

// The two maps keep their group; kFiles keeps only its buffer files, kMemory only the memory
// buffer.
void CopyDemo(Buffering buffering) {
  CopyDemoInto("kelvo-map-switch-bench");
  // The save that leaving a saveable map makes is the saves' benchmark's, not the switch's.
  const char* dropped = buffering == Buffering::kFiles ? "MBUFFER: 1\n" : "FBUFFER: 1\n";
  for (const char* name : {"DATA1/map1.dat", "DATA1/map2.dat"}) {
    DropLine(name, dropped);
    DropLine(name, "SAVE: 1\n");
  }
}

bool SwitchThereAndBack(DemoGame& demo) {
  CGame* game = demo.game.get();
  return game->LeaveMap(0) && game->LoadMap(2) && game->LeaveMap(0) && game->LoadMap(1);
}

void RunSwitches(benchmark::State& state, Buffering buffering) {
  CopyDemo(buffering);
  DemoGame demo;
  if (!SwitchThereAndBack(demo)) state.SkipWithError("switch failed");
  for (auto _ : state)
    if (!SwitchThereAndBack(demo)) state.SkipWithError("switch failed");
}

void BM_MapSwitchFromFiles(benchmark::State& state) { RunSwitches(state, Buffering::kFiles); }
BENCHMARK(BM_MapSwitchFromFiles)->Unit(benchmark::kMicrosecond);

void BM_MapSwitchFromBuffer(benchmark::State& state) { RunSwitches(state, Buffering::kMemory); }
BENCHMARK(BM_MapSwitchFromBuffer)->Unit(benchmark::kMicrosecond);

// Baseline: a copy of each file a switch from files reads (map set, cells, map files, the
// overworld's turn script) and of the buffer files it writes.
void BM_CopyMapSwitchFiles(benchmark::State& state) {
  {
    CopyDemo(Buffering::kFiles);
    DemoGame demo;
    SwitchThereAndBack(demo);
  }
  const char* files[] = {"DATA1/MAPSET.dat",      "DATA1/overworld.map",   "DATA1/harrowmere.map",
                         "DATA1/map1.dat",        "DATA1/map2.dat",        "DATA1/script3.dat",
                         "save/Buffer1/map1.dat", "save/Buffer1/map2.dat"};
  fs::create_directories("copy");
  for (auto _ : state) CopyFilesOnce(files);
}
BENCHMARK(BM_CopyMapSwitchFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
