#include "data/tile_words.h"

#include "framework/keyword_table.h"

namespace {

constexpr KeywordCode kViewWords[] = {{"UNBLOCKED", 1}, {"BLOCKED", 2}, {"CLEAR", 3}};

constexpr KeywordCode kTerrainWords[] = {{"BLOCKED", 1}, {"UNBLOCKED", 2}, {"ALL", 3},
                                         {"EMPTY", 4},   {"LAND", 5},      {"WATER", 6}};

}  // namespace

int ParseViewWord(const char* word) { return ParseWordCode(word, kViewWords); }

int ParseTerrainWord(const char* word) { return ParseWordCode(word, kTerrainWords); }
