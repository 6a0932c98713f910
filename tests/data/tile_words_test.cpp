/*
 * Checks the functions that turn words of tile files into codes. The view and terrain parsers
 * return the code itself, with 0 for an unknown word, and also accept a number. The direction and
 * mode parsers return 1 or 0 for success and write their result through a pointer.
 */
#include "data/tile_words.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(TileWordsTest, WordsAndNumbers) {
  struct Case {
    int (*parse)(const char*);
    const char* word;
    int code;
  };
  // The same word can have different codes: BLOCKED is 2 as a view word but 1 as a terrain word.
  const Case cases[] = {
      {ParseViewWord, "UNBLOCKED", 1}, {ParseViewWord, "BLOCKED", 2}, {ParseViewWord, "CLEAR", 3},
      {ParseViewWord, "4", 4},         {ParseViewWord, "clear", 0},   {ParseTerrainWord, "BLOCKED", 1},
      {ParseTerrainWord, "UNBLOCKED", 2}, {ParseTerrainWord, "ALL", 3}, {ParseTerrainWord, "EMPTY", 4},
      {ParseTerrainWord, "LAND", 5},   {ParseTerrainWord, "WATER", 6}, {ParseTerrainWord, "1000", 1000},
      {ParseTerrainWord, "Water", 0},  {ParseTerrainWord, "LANDS", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.parse(c.word), c.code) << c.word;
}

// Direction and condition-default words are no codes: a number or another case is refused and
// leaves the value alone.
TEST(TileWordsTest, DirectionAndConditionDefaultWords) {
  std::uint8_t bits = 0;
  // Directions are combined in one value, one bit each: four directions give 15, and the second E
  // changes nothing.
  for (const char* word : {"N", "E", "S", "W", "E"}) EXPECT_EQ(ParseDirWord(word, &bits), 1) << word;
  EXPECT_EQ(bits, 15);
  bits = 2;
  for (const char* word : {"n", "NE", "1", ""}) EXPECT_EQ(ParseDirWord(word, &bits), 0) << word;
  EXPECT_EQ(bits, 2);

  std::uint8_t mode = 7;
  EXPECT_EQ(ParseCDEFMode("POS", &mode), 1);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(ParseCDEFMode("EMPTY", &mode), 1);
  EXPECT_EQ(mode, 0);
  mode = 7;
  for (const char* word : {"pos", "1", "ALL"}) EXPECT_EQ(ParseCDEFMode(word, &mode), 0) << word;
  EXPECT_EQ(mode, 7);
}

}  // namespace
