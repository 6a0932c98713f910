// The option words of a command as a table of {word, values, handler} rows, walked left to
// right by the rows' option walk (script/script_arg_view.h): it finds each word's row, checks
// that its values are there (else the option's underrun line) and names the option in the
// lines its handler prints through it; the handler runs on the command's own state. No chain
// of compares over words in any handler.
//
//   struct ViewState { std::uint8_t power = 0; ... };
//   int ViewPower(ViewState& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
//     if (args.U8(option.At()) > 9) return option.Fail("Invalid power %d", args.U8(option.At()));
//     s.power = args.U8(option.At());
//     return kOptionGoOn;
//   }
//   constexpr ScriptOptionRule<ViewState> kViewRules[] = {{"-POWER", Values(kArgU8), ViewPower}, ...};
//   ViewState state;
//   const int walked = WalkScriptOptions<kViewRules>(state, args, 0);  // 0 failed, 1 done, 2 ended
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "script/script_arg_view.h"

// What a handler gives: go on with the next argument, the command is done with 1 (the rest
// is not read), or it failed (the handler printed its line through the view or the walk).
constexpr int kOptionFailed = 0;
constexpr int kOptionGoOn = 1;
constexpr int kOptionEnd = 2;

template <class State>
struct ScriptOptionRule {
  const char* word;
  ScriptValues values;  // the arguments the option takes behind it, a count or Values(kinds...)
  // option: the walk at this option; option.At() is the position of its first value.
  int (*apply)(State& state, const ScriptArgView& args, const ScriptOptionWalk& option);
  // The name its lines give, where it is not the word (two options sharing their lines).
  const char* as = nullptr;
};

// An argument no row names: the handler's own reading of it (a text to print), or with
// nullptr the command's "Invalid option: %s" line. *next is the argument read after it,
// at + 1 unless the handler takes more.
template <class State>
using ScriptOtherArg = int (*)(State& state, const ScriptArgView& args, int at, int* next);

namespace script_option_rules {

// The rules' words as a word table of the rows, each word's value its row's index.
template <const auto& Rules>
struct Words {
  ScriptWordEntry entries[std::size(Rules)]{};
  consteval Words() {
    for (std::size_t i = 0; i < std::size(Rules); ++i)
      entries[i] = {Rules[i].word, static_cast<std::int32_t>(i), Rules[i].values, 0, Rules[i].as};
  }
};
template <const auto& Rules>
inline constexpr Words<Rules> kWords{};
template <const auto& Rules>
inline constexpr ScriptWordTable kOptionsOnly = WordTable(kWords<Rules>.entries, "Invalid option: %s");
template <const auto& Rules>
inline constexpr ScriptWordTable kOptionsAndOthers = WordTable(kWords<Rules>.entries, nullptr);

}  // namespace script_option_rules

// Walks the arguments from `from`: kOptionFailed, kOptionGoOn (all read) or kOptionEnd.
template <const auto& Rules, class State>
int WalkScriptOptions(State& state, const ScriptArgView& args, int from, ScriptOtherArg<State> other = nullptr) {
  ScriptOptionWalk walk = args.Options(from, other ? &script_option_rules::kOptionsAndOthers<Rules>
                                                   : &script_option_rules::kOptionsOnly<Rules>);
  while (walk.Next()) {
    int result;
    if (walk.Value() == kScriptNoWord) {
      int next = walk.At();
      result = other(state, args, walk.Index(), &next);
      if (next > walk.At()) walk.SkipTo(next);
    } else {
      result = Rules[walk.Value()].apply(state, args, walk);
    }
    // A number its handler read and refused ends the walk there.
    if (args.Failed()) return kOptionFailed;
    if (result != kOptionGoOn) return result;
  }
  return walk.Failed() ? kOptionFailed : kOptionGoOn;
}
