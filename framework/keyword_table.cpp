/*
 * Maps words to codes and back by linear search, the earlier row winning among duplicates; a word
 * matching no row goes to the number reader.
 */
#include "framework/keyword_table.h"

#include <cstring>

#include "framework/number_reader.h"

int ParseWordCodeIn(const char* word, const KeywordCode* table, std::size_t n) {
  if (!word) return 0;
  for (std::size_t i = 0; i < n; ++i)
    if (std::strcmp(word, table[i].word) == 0) return table[i].code;
  return LeadingNumber(word).S32();
}

const char* CodeWordIn(int code, const KeywordCode* table, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (table[i].code == code) return table[i].word;
  return nullptr;
}
