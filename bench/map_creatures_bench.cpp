// SetMapCreatures BEHAVIOR-STATIC over a 256 x 256 map with 500 creatures, beside a pass that
// only reads each cell's top entry: the command must cost at most twice the bare pass.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "data/creature.h"
#include "data/script_line.h"
#include "game/qmap.h"

namespace {

constexpr int kSide = 256;
constexpr int kCreatures = 500;
constexpr std::uint16_t kSetMapCreatures = 53;

struct CrowdedMap : BenchGame {
  CrowdedMap() : BenchGame(kSide) {
    game.CreateOverlay();
    game.CreateQMap();
    auto* list = new CCreatureList;
    list->Init(kCreatures);
    game.world.creatures.reset(list);
    for (int i = 0; i < kCreatures; ++i) game.CreateApplyCreature(1, (i * 37) % kSide, (i * 101) % kSide, 0);
  }
};

void BM_SetMapCreaturesMap(benchmark::State& state) {
  CrowdedMap world;
  CScriptLine line;
  line.SetCommandID(kSetMapCreatures);
  line.InitArgs(1);
  line.SetArgCopy(0, "BEHAVIOR-STATIC");
  for (auto _ : state)
    if (!world.game.ExecScriptCommand(world.game.engine, &line)) state.SkipWithError("command failed");
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_SetMapCreaturesMap)->Unit(benchmark::kMicrosecond);

// Baseline: each cell's top entry read, as the command's visit must.
void BM_QMapTopBaseline(benchmark::State& state) {
  CrowdedMap world;
  const CQMap* qmap = world.game.world.qmap.get();
  for (auto _ : state) {
    int found = 0;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        if (const CQMapEntry* top = qmap->GetHead(x, y, 0); top && top->kind == kQMapCreature) ++found;
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_QMapTopBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
