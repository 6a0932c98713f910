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
#include <type_traits>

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
  std::uint8_t list = 0;  // more values follow, up to the next argument that begins with "-"
};

namespace script_option_rules {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
  using Owner = C;
  using Type = T;
};
template <auto Member>
using OwnerOf = typename MemberOf<decltype(Member)>::Owner;
template <auto Member>
using TypeOf = typename MemberOf<decltype(Member)>::Type;

// What a member of the state holds or points to.
template <class T>
T& Held(T& object) {
  return object;
}
template <class T>
T& Held(T* object) {
  return *object;
}

template <auto Field, bool To>
int SetFlag(OwnerOf<Field>& s, const ScriptArgView&, const ScriptOptionWalk&) {
  s.*Field = To;
  return kOptionGoOn;
}
template <auto Object, auto Field>
int SetFlagIn(OwnerOf<Object>& s, const ScriptArgView&, const ScriptOptionWalk&) {
  Held(s.*Object).*Field = true;
  return kOptionGoOn;
}
template <auto Field, auto Bits>
int SetBits(OwnerOf<Field>& s, const ScriptArgView&, const ScriptOptionWalk&) {
  s.*Field = static_cast<TypeOf<Field>>(s.*Field | Bits);
  return kOptionGoOn;
}
template <auto Object, auto Field, auto Bits>
int SetBitsIn(OwnerOf<Object>& s, const ScriptArgView&, const ScriptOptionWalk&) {
  auto& bits = Held(s.*Object).*Field;
  bits = static_cast<TypeOf<Field>>(bits | Bits);
  return kOptionGoOn;
}
template <auto Field>
int StoreValue(OwnerOf<Field>& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  s.*Field = args.NumberAs<TypeOf<Field>>(option.At());
  return kOptionGoOn;
}
template <auto Object, auto Field>
int StoreValueIn(OwnerOf<Object>& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  Held(s.*Object).*Field = args.NumberAs<TypeOf<Field>>(option.At());
  return kOptionGoOn;
}
template <auto Field>
int StoreText(OwnerOf<Field>& s, const ScriptArgView& args, const ScriptOptionWalk& option) {
  s.*Field = args.Text(option.At());
  return kOptionGoOn;
}

// One value of the member's number kind.
template <auto Field>
constexpr ScriptValues kValueOf = [] {
  ScriptValues values(1);
  values.kinds = static_cast<std::uint64_t>(ScriptKindOf<TypeOf<Field>>());
  return values;
}();

}  // namespace script_option_rules

// The rules of the options that only set a flag or store their value into a member of the
// state (or of what a member holds or points to): a row each, the member's type giving the
// number's width, which the walk refuses first.
//   OptionFlag<&StepOptions::simple>("-SIMPLE")                          simple = true
//   OptionFlag<&TilePlacing::refresh, false>("-NOREDRAW")                refresh = false
//   OptionValue<&ViewSteps::power>("-POWER")                             power = the byte
//   OptionText<&ViewSteps::tag>("-ITAG")                                 tag = the text
//   OptionValueIn<&CreatureChange::c, &CGCreature::groupId>("-GROUP")    c->groupId = the byte
//   OptionBitsIn<&NPCDefEdit::def, &CGNPCDef::npcFlags, kNPCNoCombat>("-NOCOMBAT")
template <auto Field, bool To = true>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Field>> OptionFlag(const char* word) {
  return {word, 0, script_option_rules::SetFlag<Field, To>};
}
template <auto Object, auto Field>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Object>> OptionFlagIn(const char* word) {
  return {word, 0, script_option_rules::SetFlagIn<Object, Field>};
}
template <auto Field, auto Bits>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Field>> OptionBits(const char* word) {
  return {word, 0, script_option_rules::SetBits<Field, Bits>};
}
template <auto Object, auto Field, auto Bits>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Object>> OptionBitsIn(const char* word) {
  return {word, 0, script_option_rules::SetBitsIn<Object, Field, Bits>};
}
template <auto Field>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Field>> OptionValue(const char* word) {
  return {word, script_option_rules::kValueOf<Field>, script_option_rules::StoreValue<Field>};
}
template <auto Object, auto Field>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Object>> OptionValueIn(const char* word) {
  return {word, script_option_rules::kValueOf<Field>, script_option_rules::StoreValueIn<Object, Field>};
}
template <auto Field>
consteval ScriptOptionRule<script_option_rules::OwnerOf<Field>> OptionText(const char* word) {
  return {word, 1, script_option_rules::StoreText<Field>};
}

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
      entries[i] = {Rules[i].word, static_cast<std::int32_t>(i), Rules[i].values, Rules[i].list, Rules[i].as};
  }
};
template <const auto& Rules>
inline constexpr Words<Rules> kWords{};
template <const auto& Rules>
inline constexpr ScriptWordTable kOptionsOnly = WordTable(kWords<Rules>.entries, "Invalid option: %s");
template <const auto& Rules>
inline constexpr ScriptWordTable kOptionsAndOthers = WordTable(kWords<Rules>.entries, nullptr);

}  // namespace script_option_rules

// The words of a table of rules, for a row whose tail they are: .Options(ScriptOptionWords<kRules>).
template <const auto& Rules>
inline constexpr const ScriptWordTable* ScriptOptionWords = &script_option_rules::kOptionsOnly<Rules>;

// Walks the arguments from `from`: kOptionFailed, kOptionGoOn (all read) or kOptionEnd. A label
// names the part of the command the options belong to in their lines ("(MakeMapObj Creature -ID)").
template <const auto& Rules, class State>
int WalkScriptOptions(State& state, const ScriptArgView& args, int from,
                      std::type_identity_t<ScriptOtherArg<State>> other = nullptr, const char* label = nullptr) {
  ScriptOptionWalk walk = args.Options(from, other ? &script_option_rules::kOptionsAndOthers<Rules>
                                                   : &script_option_rules::kOptionsOnly<Rules>)
                              .Label(label);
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
