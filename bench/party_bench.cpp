// The danger test with 200 hostile creatures in range of the party, none of which can see it
// (a ring of wall three squares out), so that every creature is tried: IsDangerNearby beside
// the 200 sight-line checks it makes, alone. Goal: BM_IsDangerNearby within 1.5 times
// BM_CheckLOSAlone.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "bench_game.h"
#include "data/creature.h"
#include "display/tile.h"
#include "display/tile_set.h"

namespace {

constexpr int kMapSide = 32;
constexpr int kParty = 16;
constexpr int kCreatures = 200;
constexpr std::uint16_t kOpen = 1, kWall = 2;

struct Ambush : BenchGame {
  CTileSet tiles;

  Ambush() : BenchGame(kMapSide) {
    tiles.Init(4, 0, 0);
    for (std::uint16_t id : {kOpen, kWall}) {
      auto* tile = new CTile;
      tile->InitFrames(1);
      tile->SetFrame(0, id);
      tile->view = id == kWall ? kViewBlocked : kViewUnblocked;
      tiles.Append(id, tile);
    }
    game.displays.ohTileSet = &tiles;
    for (int y = 0; y < kMapSide; ++y)
      for (int x = 0; x < kMapSide; ++x) {
        const int ring = std::max(std::abs(x - kParty), std::abs(y - kParty));
        game.world.Cells()[y * kMapSide + x] = ring == 3 ? kWall : kOpen;
      }
    game.world.partyX = game.world.partyY = kParty;
    auto* creatures = new CCreatureList;
    creatures->Init(kCreatures);
    int placed = 0;
    for (int y = kParty - 10; y <= kParty + 10 && placed < kCreatures; ++y)
      for (int x = kParty - 10; x <= kParty + 10 && placed < kCreatures; ++x) {
        if (std::max(std::abs(x - kParty), std::abs(y - kParty)) < 4) continue;
        auto* c = new CGCreature;
        c->Init(static_cast<std::uint16_t>(++placed), rat);
        c->x = static_cast<std::int16_t>(x);
        c->y = static_cast<std::int16_t>(y);
        c->attackTargets = 0x02;  // the party
        creatures->SetAt(placed, c);
      }
    game.world.creatures.reset(creatures);
  }
  ~Ambush() { game.displays.ohTileSet = nullptr; }
};

Ambush& World() {
  static Ambush world;
  return world;
}

void BM_IsDangerNearby(benchmark::State& state) {
  Ambush& world = World();
  if (world.game.IsDangerNearby(0) != 0) return state.SkipWithError("a creature sees the party");
  for (auto _ : state) benchmark::DoNotOptimize(world.game.IsDangerNearby(0));
  state.SetItemsProcessed(state.iterations() * kCreatures);
}
BENCHMARK(BM_IsDangerNearby);

// Baseline: the same creatures' sight lines to the party, nothing else.
void BM_CheckLOSAlone(benchmark::State& state) {
  Ambush& world = World();
  std::vector<std::pair<int, int>> from;
  const CCreatureList* list = world.game.world.creatures.get();
  for (int i = 1; i <= list->GetCount(); ++i) from.emplace_back(list->At(i)->x, list->At(i)->y);
  for (auto _ : state)
    for (const auto& [x, y] : from) {
      int sight = 0;
      world.game.CheckLOS(&sight, x, y, kParty, kParty);
      benchmark::DoNotOptimize(sight);
    }
  state.SetItemsProcessed(state.iterations() * kCreatures);
}
BENCHMARK(BM_CheckLOSAlone);

}  // namespace

BENCHMARK_MAIN();
