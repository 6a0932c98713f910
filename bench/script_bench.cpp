// Script lines per second: a loop of engine lines (NOOP, CheckState, Random, SetSafety, GOTO
// back) through CGame::RunScript without redraw, beside the same loop in Lua, one statement
// for each script line.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <cstdint>
#include <vector>

#include "framework/random.h"
#include "framework/vpi_list.h"
#include "game/game.h"
#include "data/script_file.h"
#include "data/script_line.h"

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

CScript* LoopScript() {
  const LineSpec lines[] = {
      {10, 1, {}},               // NOOP
      {20, 17, {"ERROR", "10"}},  // CheckState: the previous line was fine, no jump
      {30, 15, {"1", "0"}},       // Random: a roll of 1 ends the script
      {40, 18, {"1000"}},         // SetSafety
      {50, 3, {"10"}},            // GOTO
  };
  auto* script = new CScript;
  script->Init(kLinesPerPass, 0);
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

void BM_ScriptLines(benchmark::State& state) {
  CGame game;
  CScript* script = LoopScript();
  std::vector<int> rolls(kPasses, 100);
  rolls.back() = 1;
  for (auto _ : state) {
    // Handing out the rolls costs well under 1 % of a run.
    SetRandomScript(rolls);
    benchmark::DoNotOptimize(game.RunScript(script));
  }
  state.SetItemsProcessed(state.iterations() * kLinesPerRun);
  DeleteScript(script);
  ResetRandom();
}
BENCHMARK(BM_ScriptLines)->Unit(benchmark::kMillisecond);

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
