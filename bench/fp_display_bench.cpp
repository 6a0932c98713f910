// The first-person view and the flashes of the map effects, on the demo: the full redraw of the
// cellar's first view (256 x 128 shown at scale 2) beside memcpy of the 512 x 256 x 4 bytes it
// writes into the window, the first-person flash beside that redraw, and the overhead view's
// flash beside its redraw on the demo's start view. The waits of the effects run on the
// virtual clock. Goals: the redraw within 3x the copy, the first-person flash within 2.5x the
// redraw, the overhead flash within 3x its redraw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bench_demo_game.h"
#include "data/map.h"
#include "data/map_set_loader.h"
#include "display/vframe_set.h"
#include "display/vm_display.h"
#include "display/vtile_set.h"
#include "framework/shell.h"

namespace {

constexpr int kViewW = 256, kViewH = 128, kScale = 2;
constexpr std::size_t kFirstPersonBytes = std::size_t{kViewW} * kScale * kViewH * kScale * 4;
constexpr std::uint16_t kStairsUp = 30;  // the stairs the party arrives on
constexpr std::uint16_t kHitSound = 5;

struct FPSetsFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
  void operator()(CVTileSet* set) const { FreeVTileSet(set); }
};

// The demo's cellar, level one, as the game shows it on arrival: the first-person sets, the
// display read from VConfig.dat, the map at its start with the stairs under the party.
struct CellarView {
  std::unique_ptr<CVTileSet, FPSetsFree> tiles;
  std::unique_ptr<CVFrameSet, FPSetsFree> frames;
  CMap* map = nullptr;
  CVMDisplay display;

  CellarView() {
    CVTileSet* t = nullptr;
    CVFrameSet* f = nullptr;
    LoadCreateFPSets(&t, &f, 1);
    tiles.reset(t);
    frames.reset(f);
    LoadCVMDisplayConfig(&display, 1);
    display.Init(144, 80, kScale);
    display.SetSets(tiles.get(), frames.get());
    LoadMapByID(&map, 1, 3);
    if (map && display.SetMap(map) && display.CreateOL()) display.SetOLTile(map->startX, map->startY, kStairsUp);
  }
  ~CellarView() { delete map; }
};

void StartWindow() {
  plat::ShutdownBackend();
  ResetShellState();
  plat::StartBackend(plat::BackendKind::kHeadless);
  ACreateMainWindow(0, 0, 800, 650);
}

void BM_FirstPersonRedraw(benchmark::State& state) {
  CopyDemoInto("kelvo-fp-bench");
  StartWindow();
  {
    CellarView view;
    if (!view.map || !view.display.FullRedraw()) state.SkipWithError("the cellar's view was not drawn");
    for (auto _ : state) benchmark::DoNotOptimize(view.display.FullRedraw());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFirstPersonBytes));
  plat::ShutdownBackend();
}
BENCHMARK(BM_FirstPersonRedraw)->Unit(benchmark::kMicrosecond);

// The engine's own share of the redraw: the view rendered into its image, without the blit.
void BM_FirstPersonRenderOnly(benchmark::State& state) {
  CopyDemoInto("kelvo-fp-bench");
  StartWindow();
  {
    CellarView view;
    view.display.CreateSTMap();
    for (auto _ : state) benchmark::DoNotOptimize(view.display.Render());
  }
  plat::ShutdownBackend();
}
BENCHMARK(BM_FirstPersonRenderOnly)->Unit(benchmark::kMicrosecond);

void BM_MemcpyFirstPersonBytes(benchmark::State& state) {
  std::vector<std::uint8_t> src(kFirstPersonBytes, 7), dst(kFirstPersonBytes);
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), kFirstPersonBytes);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(kFirstPersonBytes));
}
BENCHMARK(BM_MemcpyFirstPersonBytes)->Unit(benchmark::kMicrosecond);

// The game on the demo, drawn into a window; on the cellar when firstPerson is given.
struct DrawnDemo {
  DemoGame demo;
  CellarView* cellar;

  explicit DrawnDemo(CellarView* firstPerson) : cellar(firstPerson) {
    ACreateMainWindow(0, 0, 800, 650);
    CGame* game = demo.game.get();
    demo.display.SetScreen(0, 0, 25, 13, 1);
    // The effects wait their delay, on the virtual clock; no sound plays.
    game->sound.soundOn = 0;
    if (cellar) {
      game->displays.firstPerson = &cellar->display;
      game->displays.fpTileSet = cellar->tiles.get();
      game->GotoMap(3);
    }
  }
  ~DrawnDemo() { demo.game->displays.firstPerson = nullptr; }
};

void BM_FPViewFlash(benchmark::State& state) {
  CopyDemoInto("kelvo-fp-flash-bench");
  {
    CellarView cellar;
    DrawnDemo drawn(&cellar);
    CGame* game = drawn.demo.game.get();
    if (game->displays.displayType != kDisplayFirstPerson || !game->ShowFPViewFX(1, kHitSound))
      state.SkipWithError("the cellar's view did not flash");
    for (auto _ : state) benchmark::DoNotOptimize(game->ShowFPViewFX(1, kHitSound));
  }
  plat::ShutdownBackend();
}
BENCHMARK(BM_FPViewFlash)->Unit(benchmark::kMicrosecond);

void BM_ViewRedraw(benchmark::State& state) {
  CopyDemoInto("kelvo-view-redraw-bench");
  {
    DrawnDemo drawn(nullptr);
    CGame* game = drawn.demo.game.get();
    if (!game->RedrawAll()) state.SkipWithError("the start view was not drawn");
    for (auto _ : state) benchmark::DoNotOptimize(game->RedrawAll());
  }
  plat::ShutdownBackend();
}
BENCHMARK(BM_ViewRedraw)->Unit(benchmark::kMicrosecond);

void BM_ViewFlash(benchmark::State& state) {
  CopyDemoInto("kelvo-view-flash-bench");
  {
    DrawnDemo drawn(nullptr);
    CGame* game = drawn.demo.game.get();
    if (!game->ShowViewFX(1, kHitSound)) state.SkipWithError("the start view did not flash");
    for (auto _ : state) benchmark::DoNotOptimize(game->ShowViewFX(1, kHitSound));
  }
  plat::ShutdownBackend();
}
BENCHMARK(BM_ViewFlash)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
