// The keyword-rule tables of the loaders and readers: one row per keyword, a handler that
// reads the keyword's values from its line into the reader's state. A reader is its table
// plus one loop; no if-chains over keywords.
#pragma once
#include <cstddef>
#include <cstring>

#include "framework/line_cursor.h"

// The result a dispatch gives for a keyword no row names: loaders skip such keywords.
constexpr int kKeywordUnknown = -1;

template <typename State>
struct KeywordRule {
  const char* word;
  // 1 to read on; 0 ends the read (the handler has printed why); other values are the
  // reader's own.
  int (*apply)(State& state, CLineCursor& values);
};

// The row of word (whole word, with case), or nullptr. Rule needs only a `word` member, so
// a reader may add columns of its own.
template <typename Rule>
const Rule* FindKeywordRule(const char* word, const Rule* rules, std::size_t count) {
  if (!word) return nullptr;
  // The first letter rules most rows out before the whole compare.
  for (std::size_t i = 0; i < count; ++i) {
    if (rules[i].word[0] == word[0] && std::strcmp(rules[i].word, word) == 0) return &rules[i];
  }
  return nullptr;
}

template <typename Rule, std::size_t N>
const Rule* FindKeywordRule(const char* word, const Rule (&rules)[N]) {
  return FindKeywordRule(word, rules, N);
}

// Runs the row of word on values; kKeywordUnknown when no row names it.
template <typename State, std::size_t N>
int DispatchKeyword(const KeywordRule<State> (&rules)[N], const char* word, State& state, CLineCursor& values) {
  const KeywordRule<State>* rule = FindKeywordRule(word, rules);
  return rule ? rule->apply(state, values) : kKeywordUnknown;
}
