/*
 * Turns the words of tile lines into codes through constant tables. View and terrain words also
 * accept a written number, while direction and mode words must be in their table.
 */
#include "data/tile_words.h"

#include "framework/keyword_rules.h"
#include "framework/keyword_table.h"

namespace {

constexpr KeywordCode kViewWords[] = {{"UNBLOCKED", 1}, {"BLOCKED", 2}, {"CLEAR", 3}};

constexpr KeywordCode kTerrainWords[] = {{"BLOCKED", 1}, {"UNBLOCKED", 2}, {"ALL", 3},
                                         {"EMPTY", 4},   {"LAND", 5},      {"WATER", 6}};

// One bit per direction, so that several fit in one byte: N and W give 1 | 8 = 9.
constexpr KeywordCode kDirWords[] = {{"N", 1}, {"E", 2}, {"S", 4}, {"W", 8}};

constexpr KeywordCode kCDEFModes[] = {{"EMPTY", 0}, {"POS", 1}};

}  // namespace

int ParseViewWord(const char* word) { return ParseWordCode(word, kViewWords); }

int ParseTerrainWord(const char* word) { return ParseWordCode(word, kTerrainWords); }

// Adds to what bits already holds, so the caller clears it before the first word.
int ParseDirWord(const char* word, std::uint8_t* bits) {
  const KeywordCode* found = FindKeywordRule(word, kDirWords);
  if (!found || !bits) return 0;
  *bits = static_cast<std::uint8_t>(*bits | found->code);
  return 1;
}

int ParseCDEFMode(const char* word, std::uint8_t* mode) {
  const KeywordCode* found = FindKeywordRule(word, kCDEFModes);
  if (!found || !mode) return 0;
  *mode = static_cast<std::uint8_t>(found->code);
  return 1;
}
