// Word-to-code tables of the data files: a word matches whole and with case, and a word not
// in its table gives the number written (signed decimal, 0 for a word that is no number).
#pragma once
#include <cstddef>

struct KeywordCode {
  const char* word;
  int code;
};

int ParseWordCodeIn(const char* word, const KeywordCode* table, std::size_t n);
// The first word of the table with that code, or nullptr.
const char* CodeWordIn(int code, const KeywordCode* table, std::size_t n);

template <std::size_t N>
int ParseWordCode(const char* word, const KeywordCode (&table)[N]) {
  return ParseWordCodeIn(word, table, N);
}
template <std::size_t N>
const char* CodeWord(int code, const KeywordCode (&table)[N]) {
  return CodeWordIn(code, table, N);
}
