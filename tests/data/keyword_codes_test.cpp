/*
 * Checks the keyword tables in both directions: from a word in a data file to its code, and from a
 * code back to its word. Both tests are driven by tables of function pointers, so a new keyword or
 * parser needs only another row.
 */
#include "data/keyword_codes.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One call of one parser with the code it must give. Codes belong to their parser: SCRIPT is 3 as
// an item reference but 13 as a power.
struct ParseCase {
  int (*parse)(const char*);
  const char* word;
  int code;
};

// A word that is no keyword is read as a number, and text without leading digits gives 0. So
// "12abc" gives 12, while "trigger" and the cut-off "CONTAINE" give 0, the same code as the real
// keyword NONE.
TEST(KeywordCodesTest, ParsersMatchWholeWordsWithCaseElseTakeTheNumber) {
  const ParseCase cases[] = {
      {ParseObjKind, "TRIGGER", 5},        {ParseObjKind, "trigger", 0},
      {ParseAIMode, "MERCHANT", 12},       {ParseAIMode, "NONE", 0},
      {ParseAIMode, "TEST", 0},            {ParseAIMode, "13", 13},
      {ParseItemType, "ICONTAINER", 16},   {ParseItemType, "CONTAINE", 0},
      {ParseItemType, "7", 7},             {ParseItemRefType, "SCRIPT", 3},
      {ParseLocEntryType, "ENTERBORDER", 5}, {ParseLocKind, "UPDOWN", 5},
      {ParseLocKind, "SIGN", 6},           {ParsePosType, "MAP", 4},
      {ParsePowerKind, "TRANSFERHP", 10},  {ParsePowerKind, "SCRIPT", 13},
      {ParseEffectKind, "MULTI", 9},       {ParseModTarget, "WILL", 6},
      {ParseResKind, "PPOOL", 3},          {ParseSpellEffect, "REMOVE_MAPOBJ", 6},
      {ParseSaveType, "REF", 2},           {ParseOfferKind, "ATTRIB", 5},
      {ParseAttackType, "ZOOM", 3},        {ParseStatusField, "TORCHES", 6},
      {ParseSecurity, "UNSAFE", 102},      {ParseSecurity, "55", 55},
      {ParseColor, "DGREY", 9},            {ParseColor, "Red", 0},
      {ParseColor, "-4", -4},              {ParseColor, "12abc", 12},
      {ParseColor, "", 0},                 {ParseColor, nullptr, 0},
  };
  for (const ParseCase& c : cases)
    EXPECT_EQ(c.parse(c.word), c.code) << (c.word ? c.word : "(null)");
}

// Codes first to last are tried, both ends included.
struct NameCase {
  const char* (*name)(int);
  int (*parse)(const char*);
  int first;
  int last;
  int beyond;  // a code without a word
};

TEST(KeywordCodesTest, NamesRoundTripThroughTheirParsers) {
  const NameCase cases[] = {
      {AIModeName, ParseAIMode, 0, 12, 14},
      {ItemRefTypeName, ParseItemRefType, 0, 3, 4},
      {LocEntryTypeName, ParseLocEntryType, 1, 5, 0},
      {ModTargetName, ParseModTarget, 0, 6, 7},
      {ResKindName, ParseResKind, 0, 3, -1},
  };
  for (const NameCase& c : cases) {
    for (int code = c.first; code <= c.last; ++code) {
      const char* word = c.name(code);
      if (!word) continue;  // AI modes 9 and 10 have no word
      EXPECT_EQ(c.parse(word), code) << word;
    }
    // The code beyond is not always last + 1: for AI modes it is 14, since 13 still has a name,
    // and for location entries it is 0, just below the range.
    EXPECT_EQ(c.name(c.beyond), nullptr);
  }
  EXPECT_EQ(AIModeName(9), nullptr);
  EXPECT_STREQ(AIModeName(13), "TEST");  // a name the parser does not take
}

}  // namespace
