// Lines of sight on the demo's overworld (64 x 64, every edge wrapping), from the party's
// start: from the party's cell to every cell of a 15 x 11 view, and between the same map
// positions, beside a plain pass reading the view value of the cells those lines read.
// Goal: each check within 3 times its plain pass; allocs_per_line must stay 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "data/map.h"
#include "data/map_border.h"
#include "display/map_display.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "display/tile_set_loader.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "game/game.h"
#include "game/sight_line.h"
#include "platform/backend.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counting only: memory still comes from malloc and goes back to free (GCC cannot see that
// the replaced pair matches).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr int kViewW = 15, kViewH = 11;
constexpr int kPartyX = 20, kPartyY = 30;

std::string DemoDir() { return std::string(KELVO_BENCH_SOURCE_DIR) + "/scenarios/DATA1"; }

struct Line {
  int x1, y1, x2, y2;
  std::vector<int> cells;  // what the check reads: screen cell or map cell indices, in order
};

// The overworld in a bare game, shown in a 15 x 11 view centred on the party's start.
struct Overworld {
  CTileSet* tiles = nullptr;
  CBArraySet* frames = nullptr;
  CMDisplay display;
  CGame game;
  std::vector<Line> screenLines, mapLines;
  bool ready = false;

  Overworld() {
    plat::StartBackend(plat::BackendKind::kHeadless);
    const std::string dir = DemoDir();
    auto* map = new CMap;
    map->cells = new CBArray;
    if (!LoadCreateFSAndTS(&tiles, &frames, dir.c_str(), "") || !map->cells->Load((dir + "/overworld.map").c_str())) {
      delete map;
      return;
    }
    auto* wrap = new CMapBorder;
    wrap->edgeType = kEdgeWrap;
    map->SetAllBorders(wrap);
    map->startX = kPartyX;
    map->startY = kPartyY;
    game.world.map.reset(map);
    game.displays.displayType = kDisplayOverhead;
    game.displays.ohTileSet = tiles;
    game.displays.overhead = &display;
    ready = display.SetScreen(0, 0, kViewW, kViewH, 1) && display.SetSets(tiles, frames) && display.SetMap(map) &&
            display.CreateSTMap() && display.CreateSFMap();
    int pc = 0, pr = 0;
    display.GetViewCenter(&pc, &pr);
    for (int row = 0; row < kViewH; ++row)
      for (int col = 0; col < kViewW; ++col) {
        screenLines.push_back(Trace(pc, pr, col, row, false));
        mapLines.push_back(Trace(kPartyX, kPartyY, kPartyX + col - pc, kPartyY + row - pr, true));
      }
  }
  ~Overworld() {
    delete tiles;
    delete frames;
  }
  // The cells between the ends, up to the first that blocks, as the checks step them.
  Line Trace(int x1, int y1, int x2, int y2, bool onMap) {
    Line line{x1, y1, x2, y2, {}};
    CSightLine steps;
    if (onMap)
      steps.SetMapGrid(game.world.map.get(), game.world.Width(), game.world.Height());
    else
      steps.SetGrid(kViewW, kViewH, false, false, false, false);
    const int n = steps.Start(x1, y1, x2, y2);
    for (int i = 1; i < n; ++i) {
      steps.Step();
      int x = 0, y = 0;
      if (!steps.Cell(&x, &y)) break;
      line.cells.push_back(onMap ? y * game.world.Width() + x : y * kViewW + x);
      if (ViewAt(line.cells.back(), onMap) == kViewBlocked) break;
    }
    return line;
  }
  int ViewAt(int cell, bool onMap) {
    if (onMap) return game.GetTileViewType(game.world.Cells()[cell]);
    const CTile* tile = display.GetCellTile(cell % kViewW, cell / kViewW);
    return tile ? tile->view : 0;
  }
};

Overworld& World() {
  static Overworld world;
  return world;
}

void CountPerLine(benchmark::State& state, long before, std::size_t lines) {
  const double calls = static_cast<double>(state.iterations()) * static_cast<double>(lines);
  state.counters["allocs_per_line"] = static_cast<double>(allocations.load() - before) / calls;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines));
}

// Every line through one of the checks: CGame::CheckScreenLOS or CGame::CheckLOS.
void RunLines(benchmark::State& state, const std::vector<Line>& lines, int (CGame::*check)(int*, int, int, int, int)) {
  Overworld& world = World();
  if (!world.ready) return state.SkipWithError("the demo's overworld did not load");
  const long before = allocations.load();
  for (auto _ : state)
    for (const Line& line : lines) {
      int result = 0;
      (world.game.*check)(&result, line.x1, line.y1, line.x2, line.y2);
      benchmark::DoNotOptimize(result);
    }
  CountPerLine(state, before, lines.size());
}

void BM_CheckScreenLOS(benchmark::State& state) { RunLines(state, World().screenLines, &CGame::CheckScreenLOS); }
BENCHMARK(BM_CheckScreenLOS);

void BM_CheckLOS(benchmark::State& state) { RunLines(state, World().mapLines, &CGame::CheckLOS); }
BENCHMARK(BM_CheckLOS);

// The plain pass: the view values of the cells each line reads, taken from a list. Arg 0 the
// view's cells (beside BM_CheckScreenLOS), 1 the map's (beside BM_CheckLOS).
void BM_ReadViewValues(benchmark::State& state) {
  Overworld& world = World();
  if (!world.ready) return state.SkipWithError("the demo's overworld did not load");
  const bool onMap = state.range(0) == 1;
  const std::vector<Line>& lines = onMap ? world.mapLines : world.screenLines;
  const long before = allocations.load();
  for (auto _ : state)
    for (const Line& line : lines) {
      int blocked = 0;
      for (int cell : line.cells) blocked |= world.ViewAt(cell, onMap) == kViewBlocked;
      benchmark::DoNotOptimize(blocked);
    }
  state.SetLabel(onMap ? "map cells" : "view cells");
  CountPerLine(state, before, lines.size());
}
BENCHMARK(BM_ReadViewValues)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
