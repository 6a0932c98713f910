// The word table of a command's own steps: rows of {word, values, list, name, handler} that a
// handler walks itself (with ScriptOptionWalk's Until, negation or value lists, which the
// {word, values, handler} rows of script/script_option_rules.h do not take). Each word's
// value is its row's index.
//
//   struct Test { const char* word; std::uint8_t follows; std::uint8_t list; const char* as; Fn apply; };
//   constexpr Test kTests[] = {{"NONE", 0, 0, nullptr, TestNone}, ...};
//   constexpr ScriptStepWords kTestWords{kTests};
//   constexpr ScriptWordTable kTestTable = WordTable(kTestWords.entries, "Invalid option: %s").Negatable();
#pragma once
#include <cstddef>
#include <cstdint>

#include "script/script_command_table.h"

template <class Step, std::size_t N>
struct ScriptStepWords {
  ScriptWordEntry entries[N]{};
  consteval explicit ScriptStepWords(const Step (&steps)[N]) {
    for (std::size_t i = 0; i < N; ++i)
      entries[i] = {steps[i].word, static_cast<std::int32_t>(i), steps[i].follows, steps[i].list, steps[i].as};
  }
};
