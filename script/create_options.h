// The options the create commands share (CreateFrame, CreateTile, CreateSound, the definition
// and the vector commands): where -COPY and -LOAD stand, and the flags -REPLACE, -NOREV and
// -NOREPUPDATE, as option rows of the walk for any command state with a `create` member.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "script/script_option_rules.h"

// -COPY names the ID of what the new one copies.
inline constexpr ScriptValues kCopyValues = Values(kArgU16);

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
  ScriptValues values;
  int (*first)(State& state, const ScriptArgView& args, const ScriptOptionWalk& option);
  int (*second)(State& state, const ScriptArgView& args, const ScriptOptionWalk& option);
};

// A rule of the second pass alone: the first steps over its values (refusing a number that
// does not fit, as every walk does).
//   SecondPass(OptionValueIn<&CreatureDefEdit::def, &CGCreatureDef::tile>("-TILE"))
template <class State>
consteval TwoPassOption<State> SecondPass(const ScriptOptionRule<State>& rule) {
  return {rule.word, rule.values, SkipOption<State>, rule.apply};
}

// The rows of one pass of a table, as an object of its own (a walk's rows are a template
// argument, which may not name a part of an object):
//   constexpr TwoPassOption<TileCreation> kTileOptions[] = {{"-COPY", 1, TakeCopyOption<TileCreation>, ...}, ...};
//   constexpr auto kTileFirst = PassRules<true>(kTileOptions);
//   WalkScriptOptions<kTileFirst>(state, args, 1);
template <bool First, class State, std::size_t N>
consteval std::array<ScriptOptionRule<State>, N> PassRules(const TwoPassOption<State> (&options)[N]) {
  std::array<ScriptOptionRule<State>, N> rules{};
  for (std::size_t i = 0; i < N; ++i)
    rules[i] = {options[i].word, options[i].values, First ? options[i].first : options[i].second};
  return rules;
}
