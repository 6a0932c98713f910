// The options the create commands share (CreateFrame, CreateTile, CreateSound, the definition
// and the vector commands): where -COPY and -LOAD stand, and the flags -REPLACE, -NOREV and
// -NOREPUPDATE, as option rows of the walk for any command state with a `create` member.
#pragma once
#include <cstddef>
#include <cstdint>

#include "script/script_option_rules.h"

struct CreateOptions {
  int copy = -1;  // the argument of -COPY, -1 none
  int load = -1;  // the argument of -LOAD
  bool replace = false;
  bool norev = false;
  bool noRepUpdate = false;
};

template <class State>
int TakeCopyOption(State& s, const ScriptArgView&, const ScriptOptionWalk& o) {
  s.create.copy = o.At();
  return kOptionGoOn;
}
template <class State>
int TakeLoadOption(State& s, const ScriptArgView&, const ScriptOptionWalk& o) {
  s.create.load = o.At();
  return kOptionGoOn;
}
template <class State>
int TakeReplaceOption(State& s, const ScriptArgView&, const ScriptOptionWalk&) {
  s.create.replace = true;
  return kOptionGoOn;
}
template <class State>
int TakeNoRevOption(State& s, const ScriptArgView&, const ScriptOptionWalk&) {
  s.create.norev = true;
  return kOptionGoOn;
}
template <class State>
int TakeNoRepUpdateOption(State& s, const ScriptArgView&, const ScriptOptionWalk&) {
  s.create.noRepUpdate = true;
  return kOptionGoOn;
}
// An option of the other pass: its values are stepped over.
template <class State>
int SkipOption(State&, const ScriptArgView&, const ScriptOptionWalk&) {
  return kOptionGoOn;
}

// An option of a command that reads its line twice: the first pass takes what the object is
// made from (and refuses a word that is no option before anything changes), the second sets
// the values on the object made. One row per word, as the walk's rows of either pass.
template <class State>
struct TwoPassOption {
  const char* word;
  std::uint8_t values;
  int (*first)(State& state, const ScriptArgView& args, const ScriptOptionWalk& option);
  int (*second)(State& state, const ScriptArgView& args, const ScriptOptionWalk& option);
};

// The two passes' rows of a table:
//   constexpr TwoPassOption<TileCreation> kTileOptions[] = {{"-COPY", 1, TakeCopyOption<TileCreation>, ...}, ...};
//   constexpr TwoPassRules kTilePasses{kTileOptions};
//   WalkScriptOptions<kTilePasses.first>(state, args, 1);
template <class State, std::size_t N>
struct TwoPassRules {
  ScriptOptionRule<State> first[N]{};
  ScriptOptionRule<State> second[N]{};
  consteval TwoPassRules(const TwoPassOption<State> (&options)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
      first[i] = {options[i].word, options[i].values, options[i].first};
      second[i] = {options[i].word, options[i].values, options[i].second};
    }
  }
};
