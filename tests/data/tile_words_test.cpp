#include "data/tile_words.h"

#include <gtest/gtest.h>

namespace {

TEST(TileWordsTest, WordsAndNumbers) {
  struct Case {
    int (*parse)(const char*);
    const char* word;
    int code;
  };
  const Case cases[] = {
      {ParseViewWord, "UNBLOCKED", 1}, {ParseViewWord, "BLOCKED", 2}, {ParseViewWord, "CLEAR", 3},
      {ParseViewWord, "4", 4},         {ParseViewWord, "clear", 0},   {ParseTerrainWord, "BLOCKED", 1},
      {ParseTerrainWord, "UNBLOCKED", 2}, {ParseTerrainWord, "ALL", 3}, {ParseTerrainWord, "EMPTY", 4},
      {ParseTerrainWord, "LAND", 5},   {ParseTerrainWord, "WATER", 6}, {ParseTerrainWord, "1000", 1000},
      {ParseTerrainWord, "Water", 0},  {ParseTerrainWord, "LANDS", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.parse(c.word), c.code) << c.word;
}

}  // namespace
