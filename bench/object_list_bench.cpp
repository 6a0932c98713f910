// Loading and applying a map's creature list of 1,000 and 10,000 creatures on a 100 x 100
// map (read from the map file, bound to the definition, put on the overlay and the quality
// map), beside reading the same file line by line. The time per object must not grow with
// the list: compare items_per_second of the two sizes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench_game.h"
#include "framework/file_handle.h"
#include "framework/vp_list.h"

namespace {

constexpr int kMapSide = 100;

// A data set "DATA1" in a scratch directory whose map1.dat places count creatures.
std::string WriteMapFile(int count) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kelvo-object-list-bench";
  std::filesystem::create_directories(dir / "DATA1");
  std::filesystem::current_path(dir);
  FileHandle f(std::fopen("DATA1/map1.dat", "w"));
  std::fprintf(f.get(), "BRAXOLINDE1997 DATA V1\n\nCLIST: %d\n", count);
  for (int i = 0; i < count; ++i)
    std::fprintf(f.get(), "C: %d 1 %d %d; 0 0 HOSTILE\nAIDIST: 3\n", i + 1, i % kMapSide, (i / kMapSide) % kMapSide);
  std::fprintf(f.get(), "END\n");
  return "DATA1/map1.dat";
}

// A game on a 100 x 100 overhead map with one creature definition and the map's overlay.
struct World : BenchGame {
  World() : BenchGame(kMapSide) { game.CreateOverlay(); }
};

void BM_LoadApplyCreatureList(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  WriteMapFile(count);
  World world;
  for (auto _ : state) {
    world.game.CreateQMap();
    if (!world.game.LoadCreatureList() || !world.game.ApplyCreatureList()) state.SkipWithError("load failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadApplyCreatureList)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Baseline: the same file read line by line.
void BM_ReadMapFileLines(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string path = WriteMapFile(count);
  char line[512];
  for (auto _ : state) {
    FileHandle f(std::fopen(path.c_str(), "r"));
    int lines = 0;
    while (std::fgets(line, sizeof line, f.get())) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ReadMapFileLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
