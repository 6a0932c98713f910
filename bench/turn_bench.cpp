// One world turn (the first turn of the map over, the map display off, message level 1,
// seeded) with 100, 1,000 and 10,000 creatures taking their AI turns on a map of about ten
// cells a creature, for each kind of crowd the AI must not slow down with: wanderers,
// HOSTILEs that do not notice the party, chasers of a party walled in, fleers, the party's
// allies finding nobody within FINDENEMYDIST 6, and a RANGEDRETREAT map with half of them
// wounded. Beside it a plain loop over the same creature list reading each record's state and
// position. The goal: about 2 microseconds a creature, the same at every size (compare
// items_per_second of the sizes and with the baseline).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench_game.h"
#include "data/creature.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/random.h"

namespace {

constexpr std::uint16_t kGrass = 1;  // LAND
constexpr std::uint16_t kWall = 2;
constexpr int kLand = 5;
constexpr int kCellsPerCreature = 10;

enum Crowd { kWanderers, kUnnoticing, kChasers, kFleers, kLonelyAllies, kRangedRetreat };

int SideFor(int count) { return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count) * kCellsPerCreature))); }

// A game on a square overhead map of grass and count creatures of one definition spread over
// it, the party in the top left corner (walled in where the crowd asks for it).
struct World : BenchGame {
  World(int count, Crowd crowd) : BenchGame(SideFor(count)), side(SideFor(count)) {
    SeedRandomWith(1997);
    game.SetMessageLevel(1);
    game.displays.displayOn = 0;
    game.settings.aiRetreatType = 1;  // fleers stay fleers: no rage, no edge to escape over
    tiles.Init(4, 0, 0);
    for (std::uint16_t id : {kGrass, kWall}) {
      auto* tile = new CTile;
      tile->InitFrames(1);
      tile->SetFrame(0, id);
      tile->view = id == kWall ? kViewBlocked : kViewUnblocked;
      tile->terrain = static_cast<std::uint16_t>(id == kWall ? 1 : kLand);
      tiles.Append(id, tile);
    }
    game.displays.ohTileSet = &tiles;
    for (int i = 0; i < side * side; ++i) game.world.Cells()[i] = kGrass;
    game.world.mapData.reset(new CGMapData);
    game.CreateQMap();
    game.CreateOverlay();

    pc = new CGPC;  // the game frees it
    pc->Init();
    pc->creature->def->range = crowd == kRangedRetreat ? 5 : 1;
    pc->creature->hp = 10;
    game.turn.SetSoloPC(pc);
    game.world.partyX = game.world.partyY = 1;
    if (crowd == kChasers) {
      for (int y = 0; y <= 2; ++y)
        for (int x = 0; x <= 2; ++x)
          if (x != 1 || y != 1) game.world.Cells()[y * side + x] = kWall;
    }
    if (crowd == kRangedRetreat) {
      game.world.Cells()[side + 1] = kWall;  // no creature can enter the party's cell
      game.world.mapData->rangedRetreat = 1;
    }
    if (crowd == kLonelyAllies) {
      game.turn.closestEnemyTargeting = 1;
      game.turn.findEnemyDistInForce = 6;
    }

    rat->terrain = kLand;
    auto* creatures = new CCreatureList;
    creatures->Init(count);
    game.world.creatures.reset(creatures);
    for (int i = 1; i <= count; ++i) {
      auto* c = new CGCreature;
      // Every tenth cell, away from the party's corner.
      const int cell = side * 4 + (i - 1) * (side * side - side * 4) / count;
      c->x = static_cast<std::int16_t>(cell % side);
      c->y = static_cast<std::int16_t>(cell / side);
      c->Init(static_cast<std::uint16_t>(i), rat);
      c->homeX = c->x;
      c->homeY = c->y;
      switch (crowd) {
        case kWanderers: c->aiMode = kAIWander; break;
        case kUnnoticing:
          c->aiMode = kAIHostile;
          c->aiDist = 3;
          break;
        case kChasers: c->aiMode = kAIAttack; break;
        case kFleers: c->aiMode = kAIRetreat; break;
        case kLonelyAllies:
          c->aiMode = kAIAttack;
          c->attackTargets = kAttackTargetPCEnemies;
          break;
        case kRangedRetreat:
          c->aiMode = kAIStatic;
          if (i % 2) c->hp = static_cast<std::int16_t>(rat->hp / 2 + 1);  // wounded, not yet fleeing
          break;
      }
      creatures->SetAt(i, c);
      game.PushCreatureToMap(c);
    }
    game.world.firstTurn = 0;
    game.turn.running = 1;
  }
  ~World() { game.displays.ohTileSet = nullptr; }
  CTileSet tiles;
  CGPC* pc = nullptr;
  int side;
};

void BM_WorldTurn(benchmark::State& state, Crowd crowd) {
  const int count = static_cast<int>(state.range(0));
  auto world = std::make_unique<World>(count, crowd);
  for (auto _ : state) {
    if (!world->game.EndPlayerTurnNoStart()) state.SkipWithError("turn failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
  ResetRandom();
}
BENCHMARK_CAPTURE(BM_WorldTurn, Wanderers, kWanderers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldTurn, UnnoticingHostiles, kUnnoticing)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldTurn, ChasersOfAWalledParty, kChasers)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldTurn, Fleers, kFleers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldTurn, AlliesFindingNobody, kLonelyAllies)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_WorldTurn, RangedRetreatHalfWounded, kRangedRetreat)
    ->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Baseline: the creature list walked, each record's state and position read.
void BM_WorldTurnBaseline(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto world = std::make_unique<World>(count, kWanderers);
  const CCreatureList* list = world->game.world.creatures.get();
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
