// Script lines per second: a loop of engine lines (NOOP, CheckState, Random, SetSafety, GOTO
// back) through CGame::RunScript without redraw, a loop of engine commands whose arguments
// the declared rows check (numbers, words, tags, option words) and a loop of game commands
// on a character's flags and the context, all beside the same first loop in Lua, one
// statement for each script line. The game loop counts what its runs allocate, and runs the
// first loop beside it in turns: its counter vs_beside is a game line's cost over a line of
// the first loop, measured on the same machine at the same moment. Beside them,
// the turn-script lines that test positions and tiles without jumping, and ReplaceTile over a
// whole map beside a plain loop over the same cells.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "data/byte_list.h"
#include "data/map.h"
#include "data/pc.h"

#include "framework/cell_array.h"
#include "framework/random.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "data/script_file.h"
#include "data/script_line.h"

// Every allocation of the program, counted for the game loop's check. The replacements pair
// with each other; the compiler cannot see that through malloc and free.
std::atomic<std::int64_t> allocations{0};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
#pragma GCC diagnostic pop

namespace {

// Loop passes a run makes; the last ends on the Random line's jump to tag 0.
constexpr int kPasses = 200000;
constexpr int kLinesPerPass = 5;
constexpr std::int64_t kLinesPerRun = std::int64_t{kLinesPerPass} * (kPasses - 1) + 3;

struct LineSpec {
  std::int16_t lineId;
  std::uint16_t command;
  std::vector<const char*> args;
};

template <std::size_t N>
CScript* MakeScript(const LineSpec (&lines)[N]) {
  auto* script = new CScript;
  script->Init(static_cast<int>(N), 0);
  int slot = 0;
  for (const LineSpec& spec : lines) {
    auto* line = new CScriptLine;
    line->SetCommandID(spec.command);
    line->InitArgs(static_cast<int>(spec.args.size()));
    for (std::size_t i = 0; i < spec.args.size(); ++i) line->SetArgCopy(static_cast<int>(i), spec.args[i]);
    script->SetAt(slot++, spec.lineId, line);
  }
  return script;
}

CScript* LoopScript() {
  const LineSpec lines[] = {
      {10, 1, {}},               // NOOP
      {20, 17, {"ERROR", "10"}},  // CheckState: the previous line was fine, no jump
      {30, 15, {"1", "0"}},       // Random: a roll of 1 ends the script
      {40, 18, {"1000"}},         // SetSafety
      {50, 3, {"10"}},            // GOTO
  };
  return MakeScript(lines);
}

// Nine lines a pass (the keyword jump skips Message), each with arguments of its own kinds;
// the keyword list is made once, the last pass ends on the Random line.
constexpr int kCommandLinesPerPass = 9;
constexpr std::int64_t kCommandLinesPerRun = 1 + std::int64_t{kCommandLinesPerPass} * (kPasses - 1) + 7;

CScript* CommandLoopScript() {
  const LineSpec lines[] = {
      {5, 19, {"4"}},                          // InitKWList: a number in a range
      {10, 8, {"near", "40", "far", "50"}},    // AddKeyWords: word and tag pairs (retags)
      {20, 9, {"far"}},                        // DoKeyWord: jumps to 50
      {40, 6, {"never"}},                      // Message
      {50, 4, {"1"}},                          // WaitTurns 1: no pause
      {60, 7, {"quiet text"}},                 // DBG: debug output is off
      {70, 14, {"-DONE"}},                     // Pause: an option word, no wait
      {80, 17, {"!NORM", "40"}},               // CheckState: no jump
      {90, 15, {"1", "0"}},                    // Random: a roll of 1 ends the script
      {100, 18, {"1000"}},                     // SetSafety
      {110, 3, {"10"}},                        // GOTO
  };
  return MakeScript(lines);
}

// Eight lines a pass, five of them game commands: the script flag, a flag test that does not
// jump, the flag calculator, ScriptVal's number and the redraw flag.
constexpr int kGameLinesPerPass = 8;
constexpr std::int64_t kGameLinesPerRun = std::int64_t{kGameLinesPerPass} * (kPasses - 1) + 6;

CScript* GameLoopScript() {
  const LineSpec lines[] = {
      {10, 72, {"3"}},                   // SetSFlag
      {20, 73, {"5", "1", "10"}},        // CheckFlag: flag 5 is 0, no jump
      {30, 78, {"SFLAG", "-SET", "+1"}},  // Flag
      {40, 98, {"-SETN", "1"}},          // ScriptVal
      {50, 157, {"0"}},                  // NeedRedraw
      {60, 15, {"1", "0"}},              // Random: a roll of 1 ends the script
      {70, 18, {"1000"}},                // SetSafety
      {80, 3, {"10"}},                   // GOTO
  };
  return MakeScript(lines);
}

// The time of one run of script on game, its rolls handed out outside the time.
double TimedRun(CGame& game, CScript* script, const std::vector<int>& rolls) {
  SetRandomScript(rolls);
  const auto start = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(game.RunScript(script));
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// beside: a loop run next to each run, outside the time, whose cost a line the counter
// "vs_beside" compares the benchmark's own to. On a shared machine the speed of the machine
// changes from one second to the next; two loops timed side by side see the same machine, so
// their ratio holds from run to run where the ratio of two benchmarks run seconds apart does not.
void RunLoop(benchmark::State& state, CGame& game, CScript* script, std::int64_t linesPerRun,
             CScript* beside = nullptr, std::int64_t besideLines = 0) {
  std::vector<int> rolls(kPasses, 100);
  rolls.back() = 1;
  std::int64_t allocated = 0;
  double own = 0.0, other = 0.0;
  CGame besideGame;
  for (auto _ : state) {
    // Handing out the rolls is the benchmark's own set-up, outside the time: its copy into the
    // generator allocates anew each run, which costs more or less as the heap stands.
    state.PauseTiming();
    if (beside) other += TimedRun(besideGame, beside, rolls);
    SetRandomScript(rolls);
    state.ResumeTiming();
    const std::int64_t before = allocations.load(std::memory_order_relaxed);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(game.RunScript(script));
    own += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocated += allocations.load(std::memory_order_relaxed) - before;
  }
  state.SetItemsProcessed(state.iterations() * linesPerRun);
  state.counters["allocs_per_line"] =
      benchmark::Counter(static_cast<double>(allocated) / static_cast<double>(state.iterations() * linesPerRun));
  if (beside && other > 0.0)
    state.counters["vs_beside"] = (own / static_cast<double>(linesPerRun)) / (other / static_cast<double>(besideLines));
  DeleteScript(script);
  DeleteScript(beside);
  ResetRandom();
}

void RunLoop(benchmark::State& state, CScript* script, std::int64_t linesPerRun) {
  CGame game;
  RunLoop(state, game, script, linesPerRun);
}

void BM_ScriptLines(benchmark::State& state) { RunLoop(state, LoopScript(), kLinesPerRun); }
BENCHMARK(BM_ScriptLines)->Unit(benchmark::kMillisecond);

void BM_EngineCommandLines(benchmark::State& state) { RunLoop(state, CommandLoopScript(), kCommandLinesPerRun); }
BENCHMARK(BM_EngineCommandLines)->Unit(benchmark::kMillisecond);

// The game commands need a character with flags; no map.
void BM_GameCommandLines(benchmark::State& state) {
  CGame game;
  auto* pc = new CGPC;
  game.turn.SetSoloPC(pc);
  pc->Init();
  pc->flags = new CBList;
  pc->flags->Init(64);
  // Its line beside one of BM_ScriptLines, timed in turns.
  RunLoop(state, game, GameLoopScript(), kGameLinesPerRun, LoopScript(), kLinesPerRun);
}
BENCHMARK(BM_GameCommandLines)->Unit(benchmark::kMillisecond);

// Eight lines a pass, five of them position and tile tests on a map that none of them jumps
// from: a position on another map, a compound test that fails, a probe and a tile test of the
// party's cell, a value test.
constexpr int kPositionLinesPerPass = 8;
constexpr std::int64_t kPositionLinesPerRun = std::int64_t{kPositionLinesPerPass} * (kPasses - 1) + 6;

CScript* PositionLoopScript() {
  const LineSpec lines[] = {
      {10, 30, {"2", "-1", "-1", "10"}},                              // CheckPos
      {20, 31, {"-MAP", "2", "-POS", "0-5", "3", "-TAG", "10"}},      // CCheckPos
      {30, 37, {"PC", "-CHECKTILE", "7", "-TAG", "10"}},              // Pos
      {40, 36, {"7", "PC", "10"}},                                    // CheckTile
      {50, 145, {"LEVEL", ">=", "5", "10"}},                          // Check
      {60, 15, {"1", "0"}},                                           // Random: a roll of 1 ends the script
      {70, 18, {"1000"}},                                             // SetSafety
      {80, 3, {"10"}},                                                // GOTO
  };
  return MakeScript(lines);
}

constexpr int kMapSide = 256;

// A game with a character and a map of side cells, tile 3 on every other cell.
void GiveMap(CGame& game, int side) {
  auto* pc = new CGPC;
  game.turn.SetSoloPC(pc);
  pc->Init();
  auto* map = new CMap;
  map->mapId = 1;
  map->CreateArray()->Create(side, side, 2);
  std::uint16_t* cells = map->Tiles();
  for (int i = 0; i < side * side; ++i) cells[i] = i % 2 ? 3 : 1;
  game.world.map.reset(map);
}

void BM_PositionTestLines(benchmark::State& state) {
  CGame game;
  GiveMap(game, 16);
  RunLoop(state, game, PositionLoopScript(), kPositionLinesPerRun);
}
BENCHMARK(BM_PositionTestLines)->Unit(benchmark::kMillisecond);

// Tile 3 becomes 4 and back over the whole map.
void BM_ReplaceTileMap(benchmark::State& state) {
  CGame game;
  GiveMap(game, kMapSide);
  const LineSpec lines[] = {{10, 35, {"3", "4"}}, {20, 35, {"4", "3"}}};
  CScript* script = MakeScript(lines);
  for (auto _ : state) benchmark::DoNotOptimize(game.RunScript(script));
  state.SetItemsProcessed(state.iterations() * 2 * kMapSide * kMapSide);
  DeleteScript(script);
}
BENCHMARK(BM_ReplaceTileMap)->Unit(benchmark::kMicrosecond);

void ReplaceByHand(std::uint16_t* cells, int count, std::uint16_t from, std::uint16_t to) {
  for (int i = 0; i < count; ++i)
    if (cells[i] == from) cells[i] = to;
}

void BM_ReplaceTileBaseline(benchmark::State& state) {
  CGame game;
  GiveMap(game, kMapSide);
  std::uint16_t* cells = game.world.Cells();
  for (auto _ : state) {
    ReplaceByHand(cells, kMapSide * kMapSide, 3, 4);
    ReplaceByHand(cells, kMapSide * kMapSide, 4, 3);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 2 * kMapSide * kMapSide);
}
BENCHMARK(BM_ReplaceTileBaseline)->Unit(benchmark::kMicrosecond);

// The baseline: the loop in Lua 5.4; the for statement stands for the GOTO back.
constexpr const char* kLuaLoop = R"(
local n = ...
local state, steps, limit = 0, 0, 100
local random = math.random
for i = 1, n do
  state = 0
  if state == 1 then goto continue end
  if random(100) <= 0 then break end
  steps, limit = 0, 1000
  ::continue::
end
return steps
)";

void BM_LuaLines(benchmark::State& state) {
  lua_State* lua = luaL_newstate();
  luaL_openlibs(lua);
  if (luaL_loadstring(lua, kLuaLoop) != LUA_OK) {
    state.SkipWithError(lua_tostring(lua, -1));
    lua_close(lua);
    return;
  }
  const int chunk = luaL_ref(lua, LUA_REGISTRYINDEX);
  for (auto _ : state) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, chunk);
    lua_pushinteger(lua, kPasses);
    if (lua_pcall(lua, 1, 1, 0) != LUA_OK) {
      state.SkipWithError(lua_tostring(lua, -1));
      break;
    }
    benchmark::DoNotOptimize(lua_tointeger(lua, -1));
    lua_pop(lua, 1);
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t{kLinesPerPass} * kPasses);
  lua_close(lua);
}
BENCHMARK(BM_LuaLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
