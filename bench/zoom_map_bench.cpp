// Building a zoom map from the world tiles around a fight (a passage with doors on two sides,
// from a table of nine entries) beside allocating a cell array of the same size and filling it
// with the floor tile, for a usual zoom map of 20 x 12 and a large one of 64 x 64. The build
// adds a fixed cost (the map object, five look-ups, the sides) to the same per-cell work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "data/map.h"
#include "framework/cell_array.h"
#include "rules/dyn_map_builder.h"
#include "rules/dyn_map_defs.h"

namespace {

constexpr std::uint16_t kFloor = 22;

std::unique_ptr<CDynMapDefs> MakeTable(int width, int height) {
  auto table = std::make_unique<CDynMapDefs>();
  table->width = static_cast<std::uint16_t>(width);
  table->height = static_cast<std::uint16_t>(height);
  table->floor = kFloor;
  table->wall = 19;
  const std::uint16_t rows[][5] = {  // world tile, drawn, type, parameter, floor
      {1, 1, 5, 0, 1}, {2, 2, 5, 0, 2}, {6, 6, 1, 0, 1}, {9, 9, 5, 0, 9}, {16, 19, 4, 2, 0},
      {19, 19, 1, 0, 19}, {22, 22, 5, 0, 0}, {18, 18, 2, 0, 0}, {17, 18, 3, 0, 0}};
  for (const auto& r : rows) {
    CDynMapEntry entry;
    entry.worldTile = r[0];
    entry.drawnTile = r[1];
    entry.drawType = static_cast<std::uint8_t>(r[2]);
    entry.param = r[3];
    entry.floor = r[4];
    table->entries.push_back(entry);
  }
  table->room = static_cast<int>(table->entries.size());
  return table;
}

void BM_BuildZoomMap(benchmark::State& state) {
  auto table = MakeTable(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  CMap world;
  world.CreateArray()->Create(3, 3, 2);
  const std::uint16_t cells[] = {19, 19, 19, 18, 17, 18, 19, 19, 19};  // doors west and east
  world.cells->SetData(cells);
  CDynMapBuilder builder;
  if (!builder.Init(nullptr, table.get(), 1, &world)) state.SkipWithError("Init failed");
  for (auto _ : state) {
    if (!builder.Build(1, 1, 0)) state.SkipWithError("Build failed");
    benchmark::DoNotOptimize(builder.GetMap());
  }
}
BENCHMARK(BM_BuildZoomMap)->Args({20, 12})->Args({64, 64});

void BM_FillZoomMapCells(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  for (auto _ : state) {
    CBArray cells;
    cells.Create(width, height, 2);
    std::uint8_t* data = nullptr;
    cells.GetDataOut(&data);
    std::fill_n(reinterpret_cast<std::uint16_t*>(data), width * height, kFloor);
    benchmark::DoNotOptimize(data);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillZoomMapCells)->Args({20, 12})->Args({64, 64});

}  // namespace

BENCHMARK_MAIN();
