// The option words of a command as a table of {word, values, handler} rows, walked left to
// right over a line's arguments: the row of each word is found with FindKeywordRule, its
// values are checked to be there (else the option's underrun line), and its handler runs on
// the command's own state. No chain of compares over words in any handler.
//
//   struct ViewState { std::uint8_t power = 0; ... };
//   int ViewPower(ViewState& s, const ScriptArgView& args, int at) { s.power = args.U8(at); return 1; }
//   constexpr ScriptOptionRule<ViewState> kViewRules[] = {{"-POWER", 1, ViewPower}, ...};
//   ViewState state;
//   const int walked = WalkScriptOptions(kViewRules, state, args, 0);  // 0 failed, 1 done, 2 ended
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/keyword_rules.h"
#include "script/script_arg_view.h"

// What a handler gives: go on with the next argument, the command is done with 1 (the rest
// is not read), or it failed (the handler printed its line through the view).
constexpr int kOptionFailed = 0;
constexpr int kOptionGoOn = 1;
constexpr int kOptionEnd = 2;

template <class State>
struct ScriptOptionRule {
  const char* word;
  std::uint8_t values;  // the arguments the option takes behind it
  // at: the position of its first value.
  int (*apply)(State& state, const ScriptArgView& args, int at);
  // The name the underrun line gives, where it is not the word (two options sharing a line).
  const char* underrunAs = nullptr;
};

// An argument no row names: the handler's own reading of it (a text to print), or with
// nullptr the command's "Invalid option: %s" line. *next is the argument read after it,
// at + 1 unless the handler takes more.
template <class State>
using ScriptOtherArg = int (*)(State& state, const ScriptArgView& args, int at, int* next);

// Walks the arguments from `from`: kOptionFailed, kOptionGoOn (all read) or kOptionEnd.
template <class State, std::size_t N>
int WalkScriptOptions(const ScriptOptionRule<State> (&rules)[N], State& state, const ScriptArgView& args, int from,
                      ScriptOtherArg<State> other = nullptr) {
  for (int i = from < 0 ? 0 : from; i < args.Count();) {
    const ScriptOptionRule<State>* rule = FindKeywordRule(args.Arg(i), rules);
    int result;
    if (!rule) {
      int next = i + 1;
      result = other ? other(state, args, i, &next) : args.Fail("Invalid option: %s", args.Text(i));
      i = next > i ? next : i + 1;
    } else {
      if (i + rule->values >= args.Count()) return args.Underrun(rule->underrunAs ? rule->underrunAs : rule->word);
      result = rule->apply(state, args, i + 1);
      i += 1 + rule->values;
    }
    if (result != kOptionGoOn) return result;
  }
  return kOptionGoOn;
}
