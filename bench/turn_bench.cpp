// One world turn (the first turn of the map over, nothing to redraw) with 100, 1,000 and
// 10,000 creatures on a 128 x 128 map, each passing through the creature AI's turn, beside a
// plain loop over the same creature list reading each record's state and position. The time
// per creature must not grow with the list: compare items_per_second of the sizes.
#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "data/creature.h"

namespace {

constexpr int kMapSide = 128;

// A game on a 128 x 128 overhead map with count creatures of one hostile definition.
struct World : BenchGame {
  explicit World(int count) : BenchGame(kMapSide) {
    auto* creatures = new CCreatureList;
    creatures->Init(count);
    for (int i = 1; i <= count; ++i) {
      auto* c = new CGCreature;
      c->Init(static_cast<std::uint16_t>(i), rat);
      c->x = static_cast<std::int16_t>(i % kMapSide);
      c->y = static_cast<std::int16_t>((i / kMapSide) % kMapSide);
      creatures->SetAt(i, c);
    }
    game.world.creatures.reset(creatures);
    game.world.firstTurn = 0;
    game.turn.running = 1;
  }
};

void BM_WorldTurn(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world(count);
  for (auto _ : state) {
    if (!world.game.EndPlayerTurnNoStart()) state.SkipWithError("turn failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldTurn)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Baseline: the creature list walked, each record's state and position read.
void BM_WorldTurnBaseline(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world(count);
  const CCreatureList* list = world.game.world.creatures.get();
  for (auto _ : state) {
    long sum = 0;
    for (int i = 1; i <= list->GetCount(); ++i) {
      const CGCreature* c = list->At(i);
      if (!c || c->state == 1) continue;
      sum += c->x + c->y;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_WorldTurnBaseline)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
