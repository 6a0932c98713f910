/*
 * Checks how numbers and words are taken from text. The parse functions give a number with its
 * exact value, its wrapped forms and the count of characters used; CLineCursor walks a text with
 * such reads; and DispatchKeyword picks a handler that reads its values from a cursor. A failed
 * number, float or quoted read consumes nothing, so another kind of read can follow. The cursor
 * keeps its position between calls, so the order of calls in its tests matters.
 */
#include "framework/number_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>

#include "framework/keyword_rules.h"
#include "framework/line_cursor.h"

namespace {

// One text and what each reading of it gives: used counts the characters taken, huge says that the
// number does not fit 64 signed bits, and value is compared only when huge is false.
struct NumberCase {
  const char* text;
  std::size_t used;
  std::uint16_t u16;
  std::int16_t s16;
  std::uint8_t u8;
  bool huge;
  std::int64_t value;
};

TEST(NumberReaderTest, WrapsToFieldWidthsAndKeepsTheExactValue) {
  // 65537 is 0x10001, so its low 16 and low 8 bits both give 1, while 65535 reads as 65535, -1 and
  // 255 through U16, S16 and U8.
  const NumberCase cases[] = {
      {"0", 1, 0, 0, 0, false, 0},
      {"65535", 5, 65535, -1, 255, false, 65535},
      {"65537 x", 5, 1, 1, 1, false, 65537},
      {"-1", 2, 65535, -1, 255, false, -1},
      {"+12m", 3, 12, 12, 12, false, 12},
      {"9223372036854775807", 19, 65535, -1, 255, false, INT64_MAX},
      {"-9223372036854775808", 20, 0, 0, 0, false, INT64_MIN},
      {"9223372036854775808", 19, 0, 0, 0, true, 0},
      // 2^64 + 5 wraps to 5 in every width; the exact value is out of range.
      {"18446744073709551621", 20, 5, 5, 5, true, 0},
  };
  for (const NumberCase& c : cases) {
    // 99 matches no case, so a count that was never written shows up.
    std::size_t used = 99;
    const FileNumber n = ParseFileNumber(c.text, &used);
    EXPECT_EQ(used, c.used) << c.text;
    EXPECT_EQ(n.U16(), c.u16) << c.text;
    EXPECT_EQ(n.S16(), c.s16) << c.text;
    EXPECT_EQ(n.U8(), c.u8) << c.text;
    EXPECT_EQ(n.huge, c.huge) << c.text;
    if (!c.huge) {
      EXPECT_EQ(n.value, c.value) << c.text;
    }
  }
}

TEST(NumberReaderTest, NoNumberAndRanges) {
  std::size_t used = 9;
  // A lone sign, a sign before a letter and a leading blank give no number here; LeadingNumber is
  // the one that skips blanks.
  for (const char* text : {"", "-", "+x", " 5", "x5"}) {
    ParseFileNumber(text, &used);
    EXPECT_EQ(used, 0u) << '"' << text << '"';
  }
  FileNumber n;
  EXPECT_FALSE(ParseWholeNumber("12m", &n));
  ASSERT_TRUE(ParseWholeNumber("-40", &n));
  EXPECT_TRUE(n.InRange(-40, 0));
  EXPECT_FALSE(n.InRange(0, 65535));
  ASSERT_TRUE(ParseWholeNumber("99999999999999999999", &n));
  // A huge number fails even the range that reaches INT64_MAX.
  EXPECT_FALSE(n.InRange(0, INT64_MAX));
  EXPECT_EQ(n.Clamped(), INT_MAX);
  ASSERT_TRUE(ParseWholeNumber("-99999999999999999999", &n));
  EXPECT_EQ(n.Clamped(), INT_MIN);
  // 2^64 + 2^63: the wrapped bits look negative, the number is not.
  ASSERT_TRUE(ParseWholeNumber("27670116110564327424", &n));
  EXPECT_EQ(n.Clamped(), INT_MAX);
  EXPECT_EQ(n.Saturated(), INT64_MAX);
  ASSERT_TRUE(ParseWholeNumber("-0", &n));
  EXPECT_FALSE(n.negative);
  ASSERT_TRUE(ParseWholeNumber("4294967296", &n));
  EXPECT_EQ(n.Clamped(), INT_MAX);
  // 4294967296 is 2^32: its low 32 bits are 0, while Clamped stops at INT_MAX.
  EXPECT_EQ(n.S32(), 0);
}

// The loaders that read "%hu" and "%d" fields keep their values: an unsigned field wraps
// within 64 bits and is all ones past them, a signed one saturates at the 64-bit range.
TEST(NumberReaderTest, FieldsReadAsTheCReadsOfTheirKindDid) {
  for (const char* text : {"5", "-5", "65536", "-65537", "4294967297", "9223372036854775808",
                           "-9223372036854775809", "18446744073709551615", "-18446744073709551615",
                           "18446744073709551616", "-18446744073709551616", "18446744073709551621",
                           "123456789012345678901234567890", "+0"}) {
    unsigned short unsignedField = 0;
    int signedField = 0;
    // sscanf itself supplies the expected values, so the test relies on how the C library treats
    // oversized input.
    ASSERT_EQ(std::sscanf(text, "%hu", &unsignedField), 1) << text;
    ASSERT_EQ(std::sscanf(text, "%d", &signedField), 1) << text;
    FileNumber n;
    ASSERT_TRUE(ParseWholeNumber(text, &n)) << text;
    // 2^64 is past the unsigned range, so it saturates to all ones and the low 16 bits are 65535,
    // where plain wrapping would give 0.
    EXPECT_EQ(static_cast<std::uint16_t>(n.UnsignedSaturated()), unsignedField) << text;
    // 2^63 saturates to INT64_MAX, whose low 32 bits read as -1.
    EXPECT_EQ(static_cast<int>(n.Saturated()), signedField) << text;
  }
}

TEST(NumberReaderTest, LeadingNumberSkipsBlanksAsAtoiDoes) {
  struct Case {
    const char* text;
    std::int32_t s32;
    std::size_t used;  // as strtol's end: the blanks count only before a number
  };
  const Case cases[] = {{" \t-12x", -12, 5}, {"\v+7", 7, 3}, {"x5", 0, 0},          {"  -", 0, 0},
                        {"", 0, 0},          {nullptr, 0, 0}, {"4294967297", 1, 10}};
  for (const Case& c : cases) {
    std::size_t used = 99;
    EXPECT_EQ(LeadingNumber(c.text, &used).S32(), c.s32) << (c.text ? c.text : "nullptr");
    EXPECT_EQ(used, c.used) << (c.text ? c.text : "nullptr");
  }
}

TEST(NumberReaderTest, FloatsAsTheCReadsTakeThem) {
  struct Case {
    const char* text;
    float value;
    std::size_t used;
  };
  const Case cases[] = {{" 1.5x", 1.5f, 4}, {"-2e1", -20.0f, 4}, {"x1", 0.0f, 0}, {"", 0.0f, 0}};
  for (const Case& c : cases) {
    std::size_t used = 99;
    EXPECT_FLOAT_EQ(ParseFileFloat(c.text, &used), c.value) << c.text;
    EXPECT_EQ(used, c.used) << c.text;
  }
}

TEST(LineCursorTest, ReadsOneLineLeftToRight) {
  CLineCursor line("  12 -3 WORD;next \"a quoted text\" 1.5 rest of it ");
  FileNumber n;
  ASSERT_TRUE(line.Number(&n));
  EXPECT_EQ(n.value, 12);
  ASSERT_TRUE(line.Number(&n));
  EXPECT_EQ(n.value, -3);
  EXPECT_FALSE(line.Number(&n));  // a word: nothing consumed
  // Word stops before the given character and leaves it there, so Take has to step over it.
  EXPECT_EQ(line.Word(';'), "WORD");
  EXPECT_TRUE(line.AtChar(';'));
  EXPECT_TRUE(line.Take(';'));
  EXPECT_FALSE(line.Take(';'));
  EXPECT_EQ(line.Word(), "next");
  std::string text;
  ASSERT_TRUE(line.Quoted(&text));
  EXPECT_EQ(text, "a quoted text");
  float f = 0;
  ASSERT_TRUE(line.Float(&f));
  EXPECT_FLOAT_EQ(f, 1.5f);
  EXPECT_EQ(line.Rest(), "rest of it ");
  EXPECT_TRUE(line.AtEnd());
  EXPECT_EQ(line.Word(), "");
  EXPECT_FALSE(line.Number(&n));
}

TEST(LineCursorTest, ReadsOfASectionStayOnTheirLineOrPassIt) {
  CLineCursor text("A 1 \n 2 word\nnext; rest\n  \"two\nlines\" \"open");
  EXPECT_EQ(text.WordOnLine(), "A");
  FileNumber n;
  ASSERT_TRUE(text.NumberOnLine(&n));
  EXPECT_EQ(n.value, 1);
  EXPECT_FALSE(text.NumberOnLine(&n)) << "the 2 stands on the next line";
  EXPECT_EQ(text.WordOnLine(), "");
  EXPECT_TRUE(text.LineAtEnd());
  ASSERT_TRUE(text.Number(&n)) << "the reads of any line pass the break";
  EXPECT_EQ(n.value, 2);
  // Skips the unread " word" along with its line break.
  text.NextLine();
  std::string part;
  // The stop character is consumed but not returned, so the second part starts with the blank
  // after it.
  EXPECT_TRUE(text.SegmentOnLine(';', &part));
  EXPECT_EQ(part, "next");
  EXPECT_FALSE(text.SegmentOnLine(';', &part)) << "no stop before the line ends";
  EXPECT_EQ(part, " rest");
  text.NextLine();
  ASSERT_TRUE(text.QuotedAfterSpace(&part));
  EXPECT_EQ(part, "two\nlines");
  ASSERT_TRUE(text.QuotedAfterSpace(&part));
  EXPECT_EQ(part, "open") << "an unclosed text runs to the end";
  EXPECT_TRUE(text.AtEnd());
  text.NextLine();
  EXPECT_TRUE(text.AtEnd());
  CLineCursor bare("\"x\"");
  EXPECT_FALSE(bare.QuotedAfterSpace(&part)) << "no blank right here";
  EXPECT_TRUE(bare.AtChar('"')) << "nothing consumed";
}

TEST(LineCursorTest, UnclosedQuoteAndBadFloatConsumeNothing) {
  CLineCursor line(" \"open  x");
  std::string text;
  EXPECT_FALSE(line.Quoted(&text));
  float f = 7;
  EXPECT_FALSE(line.Float(&f));
  EXPECT_EQ(f, 7);
  // The word begins with the quote itself, which shows that the two failed reads moved past
  // nothing but blanks at most.
  EXPECT_EQ(line.Word(), "\"open");
}

struct Sizes {
  int width = 0;
  int seen = 0;
};

// Returns 0 when no number follows and leaves width alone; DispatchKeyword passes this result on
// to its caller.
int ApplyWidth(Sizes& s, CLineCursor& values) {
  FileNumber n;
  if (!values.Number(&n)) return 0;
  s.width = n.Clamped();
  return 1;
}
// Returning 2 shows that the handler's own number, and not just success or failure, comes back
// from the dispatch.
int ApplySeen(Sizes& s, CLineCursor&) {
  ++s.seen;
  return 2;
}

constexpr KeywordRule<Sizes> kRules[] = {{"WIDTH", ApplyWidth}, {"SEEN", ApplySeen}};

TEST(KeywordRulesTest, DispatchesWholeWordsWithCase) {
  Sizes s;
  CLineCursor values(" 40");
  EXPECT_EQ(DispatchKeyword(kRules, "WIDTH", s, values), 1);
  EXPECT_EQ(s.width, 40);
  CLineCursor none("");
  EXPECT_EQ(DispatchKeyword(kRules, "WIDTH", s, none), 0);
  EXPECT_EQ(DispatchKeyword(kRules, "SEEN", s, none), 2);
  EXPECT_EQ(DispatchKeyword(kRules, "width", s, none), kKeywordUnknown);
  EXPECT_EQ(DispatchKeyword(kRules, "WIDTHS", s, none), kKeywordUnknown);
  EXPECT_EQ(s.seen, 1);
}

}  // namespace
