// A fight's way onto a predefined zoom map and back, nothing drawn: a bandit beside the party
// on the demo's overworld, the field chosen for it, its group placed, and a forced retreat
// that leaves the group chasing (so every entry after the first places the kept group),
// beside copying the files such a round trip reads and writes. Goal: within twice the copy.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_demo_game.h"
#include "data/creature_def.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint16_t kBandit = 7;

struct ZoomDemo {
  DemoGame demo;
  CGCreature* bandit = nullptr;

  ZoomDemo() {
    CGame* game = demo.game.get();
    bandit = game->CreateApplyCreature(kBandit, game->world.partyX - 1, game->world.partyY, 0);
  }
  // The entry a fight with the bandit starts, without its redraw (no window is drawn).
  bool RoundTrip() {
    CGame* game = demo.game.get();
    if (!bandit) return false;
    game->zoom.encounterCreature = bandit->id;
    const CZMScriptSpec noRedraw;
    return game->DoStaticZoomMap(bandit->x, bandit->y, kBandit, bandit->def->type[0], kZMEntryPartyAttack, 0,
                                 &noRedraw) &&
           game->RetreatZoomMap(1) && game->world.creatures->At(bandit->id) == bandit;
  }
};

// The save that leaving a saveable map makes is the saves' benchmark's, not the round trip's.
void CopyDemo() {
  CopyDemoInto("kelvo-zoom-entry-bench");
  DropLine("DATA1/map1.dat", "SAVE: 1\n");
}

void BM_ZoomMapRoundTrip(benchmark::State& state) {
  CopyDemo();
  ZoomDemo zoom;
  if (!zoom.RoundTrip()) state.SkipWithError("round trip failed");
  for (auto _ : state)
    if (!zoom.RoundTrip()) state.SkipWithError("round trip failed");
}
BENCHMARK(BM_ZoomMapRoundTrip)->Unit(benchmark::kMicrosecond);

// Baseline: a copy of each file a round trip reads (map set, selection table, the field's
// cells and game data) and of the overworld's buffer file it writes.
void BM_CopyZoomRoundTripFiles(benchmark::State& state) {
  CopyDemo();
  {
    ZoomDemo zoom;
    zoom.RoundTrip();
  }
  const char* files[] = {"DATA1/MAPSET.dat", "DATA1/zoommapdef0.dat", "DATA1/field.map", "DATA1/map11.dat",
                         "save/Buffer1/map1.dat"};
  fs::create_directories("copy");
  for (auto _ : state) CopyFilesOnce(files);
}
BENCHMARK(BM_CopyZoomRoundTripFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
