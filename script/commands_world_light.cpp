// World-state commands of light, darkness and wind.
#include <cstdint>

#include "data/map_data.h"
#include "framework/debug_output.h"
#include "game/game.h"
#include "script/commands_world.h"
#include "script/script_option_rules.h"
#include "script/script_state.h"

namespace {

// Light and darkness handlers compare the map's own darkness with the party's light points, and
// change the displayed darkness only where the two together call for it. The two check commands
// gather their options in a Sight while the walk runs, then jump to the tag in argument 0 or let
// the script carry on. CheckDarkness asks about the map's darkness, CheckVis about what is
// displayed, so a lit party on a dark map can get different answers. Both wind commands do nothing
// while the wind setting is off.
std::uint8_t MapDarkness(const CGame& game) { return game.world.mapData ? game.world.mapData->darkness : 0; }

void ShowDark(CGame& game, int dark) {
  game.SetDark(dark);
  game.RequestRedraw();
}

// --- CheckDarkness, CheckVis ----------------------------------------------------------------

struct Sight {
  // The tests only ever clear passed, so they combine as AND; with no test given it stays true.
  CGame& game;
  bool passed = true;
  bool inverted = false;
  bool inDirections = false;  // reading the values behind -DIR
};

int SightNot(Sight& s, const ScriptArgView&, const ScriptOptionWalk&) {
  // Sets rather than toggles, so a second -NOT does not cancel the first.
  s.inverted = true;
  s.inDirections = false;
  return kOptionGoOn;
}
int SightLit(Sight& s, const ScriptArgView&, const ScriptOptionWalk&) {
  if (s.game.displays.dark) s.passed = false;
  s.inDirections = false;
  return kOptionGoOn;
}
int SightDark(Sight& s, const ScriptArgView&, const ScriptOptionWalk&) {
  if (!s.game.displays.dark) s.passed = false;
  s.inDirections = false;
  return kOptionGoOn;
}
int SightPos(Sight& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (s.game.world.partyX != args.S32(option.At()) || s.game.world.partyY != args.S32(option.At() + 1))
    s.passed = false;
  s.inDirections = false;
  return kOptionGoOn;
}

// By the first letter, or a number.
constexpr ScriptWordEntry kFacingWords[] = {{"N", 0}, {"E", 1}, {"S", 2}, {"W", 3}};
constexpr ScriptWordTable kFacings = WordTable(kFacingWords, nullptr, true).ByInitial();

// Has comes first so that Text is not asked for a missing argument. A leading minus ends the list,
// so a number such as -1 does not count as a value.
bool IsValue(const ScriptArgView& args, int i) { return args.Has(i) && args.Text(i)[0] != '-'; }

// The directions up to the next option: one of them must be the facing.
int SightDirections(Sight& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  if (!IsValue(args, option.At())) return option.Underrun();
  bool facing = false;
  for (int i = option.At(); IsValue(args, i); ++i) {
    std::int32_t direction = 0;
    kFacings.ValueOf(args.Text(i), &direction);
    if (direction == s.game.world.facing) facing = true;
  }
  if (!facing) s.passed = false;
  // The -DIR rule declares no values of its own, so in "-DIR N E" the walk still meets N and E
  // after this handler has read them; the flag lets SightValue accept them.
  s.inDirections = true;
  return kOptionGoOn;
}
int SightDirectionPos(Sight& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  const CGameMapState& world = s.game.world;
  const int x = args.S32(option.At()), y = args.S32(option.At() + 1);
  // Stays -1 when the position is the party's own cell, which then passes with any facing.
  int direction = -1;
  // Rows are compared before columns, so a diagonal counts as north or south: from party 5,5 the
  // position 9,4 gives 0, north.
  if (y < world.partyY)
    direction = 0;
  else if (y > world.partyY)
    direction = 2;
  else if (x > world.partyX)
    direction = 1;
  else if (x < world.partyX)
    direction = 3;
  if (direction >= 0 && direction != world.facing) s.passed = false;
  s.inDirections = false;
  return kOptionGoOn;
}
// The values -DIR has read; anything else is no option of the command.
int SightValue(Sight& s, const ScriptArgView& args, int at, int*) {
  if (s.inDirections && args.Text(at)[0] != '-') return kOptionGoOn;
  return args.Fail("Invalid option: %s", args.Text(at));
}

constexpr ScriptValues kSightPos = Values(kArgS32, kArgS32);
constexpr ScriptOptionRule<Sight> kSightTests[] = {
    {"-NOT", 0, SightNot},           {"-NODARK", 0, SightLit},          {"-DARK", 0, SightDark},
    {"-POS", kSightPos, SightPos},   {"-DIR", 0, SightDirections},      {"-DIRPOS", kSightPos, SightDirectionPos},
};

constexpr ScriptOptionRule<Sight> kDarknessTests[] = {{"-NOT", 0, SightNot}};

}  // namespace

// A positive light on a map darker than 1 needs a strength a light source does not give.
int SetLightSource(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  const std::int16_t points = args.S16(0);
  const CGameTurnState& turn = game.turn;
  const std::uint8_t darkness = MapDarkness(game);
  // Refusal is not an error: the result state is set to kScriptInc and the script goes on. Zero or
  // negative points get past the darkness test.
  if (points == turn.lightPoints || (points > 0 && darkness > 1)) {
    args.Engine().resultState = kScriptInc;
    return 1;
  }
  // turn refers to the live state, so the old light points are tested before SetLight is called.
  if (points > 0 && darkness == 1 && turn.lightPoints < 1) ShowDark(game, 0);
  game.SetLight(points, 1);
  return 1;
}

int SetDarkness(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  CGMapData* data = game.world.mapData.get();
  if (!data) return 1;
  const bool dark = args.OneOf(0) == 0;  // DARK 0, LIGHT 1
  // Only dark or not dark is compared, so DARK on a map of darkness 2 leaves the 2 in place.
  if (dark == (data->darkness != 0)) return 1;
  data->darkness = dark ? 1 : 0;
  if (!dark)
    ShowDark(game, 0);
  else if (game.turn.lightPoints < 1)
    ShowDark(game, 1);
  return 1;
}

int CheckDarkness(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Sight sight{game};
  if (WalkScriptOptions<kDarknessTests>(sight, args, 1) == kOptionFailed) return 0;
  return (MapDarkness(game) != 0) != sight.inverted ? args.Jump(args.Tag(0)) : 1;
}

int CheckVis(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  Sight sight{game};
  if (WalkScriptOptions<kSightTests>(sight, args, 1, SightValue) == kOptionFailed) return 0;
  // The inversion applies to the combined result, so -NOT means the same wherever it stands among
  // the tests.
  return sight.passed != sight.inverted ? args.Jump(args.Tag(0)) : 1;
}

enum WindWord : std::int32_t { kWindNone = 0, kWindCalm = 5, kWindMap = 6 };
// Directions count from 1 here, since 0 is no wind; the facings above count from 0.
constexpr ScriptWordEntry kWindWordList[] = {{"N", 1},         {"E", 2},         {"S", 3},       {"W", 4},
                                             {"CALM", kWindCalm}, {"NONE", kWindNone}, {"MAP", kWindMap}};
constexpr ScriptWordTable kWindWords = WordTable(kWindWordList, "Invalid dir \"%s\"");

// With the wind off the scenario has none to set: no error.
int SetWind(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!game.settings.wind) {
    DebugText("DBG (SetWind): Skipping command (wind off)");
    return 1;
  }
  std::int32_t wind = 0;
  if (!args.Lookup(0, kWindWords, &wind)) return 0;
  CGMapData* data = game.world.mapData.get();
  const std::uint8_t current = game.turn.currentWind;
  // NONE keeps the blowing wind in the map data so that MAP can bring it back: with wind 3, NONE
  // stores 3 and sets 0, and a later MAP sets 3. A repeated NONE finds current at 0 and leaves the
  // stored value alone.
  if (wind == kWindNone && current && data) data->wind = current;
  game.SetWind(wind == kWindMap ? (data ? data->wind : 0) : static_cast<std::uint8_t>(wind));
  game.DrawStatusPanel();
  return 1;
}

int SetWindCount(CGame& game, CScriptEngine&, const ScriptArgView& args) {
  if (!game.settings.wind) {
    DebugText("DBG (SetWindCount): Skipping command (wind off)");
    return 1;
  }
  game.SetWindCounter(args.U8(0));
  return 1;
}
