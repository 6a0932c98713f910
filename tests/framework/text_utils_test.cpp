/*
 * Checks the string helpers on fixed inputs, with most weight on where each one stops: at a
 * terminator, at a size limit or at the last dot. Several tests fill the output with # first, so
 * that a byte written too far shows up. Copies from AllocString and UpdateAllocString belong to
 * the caller and are released with delete[], while LowerCaseTemp answers in the shared scratch
 * buffer. The last test needs the console fixture because it compares printed errors.
 */
#include "framework/text_utils.h"

#include <gtest/gtest.h>

#include "support/console_fixture.h"

#include <cstring>
#include <string>

#include "framework/shared_buffers.h"

namespace {

TEST(TextUtilsTest, AllocStringCopies) {
  EXPECT_EQ(AllocString(nullptr), nullptr);
  const char text[] = "Sword";
  char* copy = AllocString(text);
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, text);
  EXPECT_STREQ(copy, "Sword");
  delete[] copy;
}

// An equal length reuses the array, so other pointers to it stay valid; any other length may move
// the text. The new text may also lie inside the old one: text + 7 skips "longer " and must be
// copied before the old array is released.
TEST(TextUtilsTest, UpdateAllocStringKeepsPointerForSameLength) {
  char* text = AllocString("save1");
  char* before = text;
  ASSERT_EQ(UpdateAllocString(&text, "game2"), 1);
  EXPECT_EQ(text, before);
  EXPECT_STREQ(text, "game2");
  ASSERT_EQ(UpdateAllocString(&text, text), 1);
  EXPECT_STREQ(text, "game2");
  ASSERT_EQ(UpdateAllocString(&text, "longer name"), 1);
  EXPECT_STREQ(text, "longer name");
  ASSERT_EQ(UpdateAllocString(&text, text + 7), 1);  // a part of the old text
  EXPECT_STREQ(text, "name");
  delete[] text;

  char* empty = nullptr;
  ASSERT_EQ(UpdateAllocString(&empty, "x"), 1);
  EXPECT_STREQ(empty, "x");
  delete[] empty;
}

// Characters 32 to 126 pass unchanged and the others tried here become 0, including 0xE9, which is
// negative where char is signed.
TEST(TextUtilsTest, FilterPrintableChar) {
  EXPECT_EQ(FilterPrintableChar(13), 0);
  EXPECT_EQ(FilterPrintableChar(65), 65);
  EXPECT_EQ(FilterPrintableChar(32), 32);
  EXPECT_EQ(FilterPrintableChar(126), 126);
  EXPECT_EQ(FilterPrintableChar(127), 0);
  EXPECT_EQ(FilterPrintableChar(static_cast<char>(0xE9)), 0);
}

TEST(TextUtilsTest, LowerCaseTempCutsAt512Characters) {
  EXPECT_STREQ(LowerCaseTemp("MiXeD Case.DAT"), "mixed case.dat");
  // The result is the scratch buffer itself, so it has to be used or copied before anything else
  // writes there.
  EXPECT_EQ(LowerCaseTemp("x"), GetScratchBuffer());
  const std::string longText(600, 'Q');
  EXPECT_EQ(std::strlen(LowerCaseTemp(longText.c_str())), 512u);
  EXPECT_STREQ(LowerCaseTemp(nullptr), "");
}

// For "AB" three bytes are written and the rest is not padded. When n is reached first, as with
// "ABCDEF" and 3, no terminator is written and the caller must add one.
TEST(TextUtilsTest, LowerCaseCopyStopsAfterTerminatorOrAtN) {
  char out[8];
  std::memset(out, '#', sizeof out);
  LowerCaseCopy("AB", out, 8);
  EXPECT_STREQ(out, "ab");
  EXPECT_EQ(out[3], '#');
  std::memset(out, '#', sizeof out);
  LowerCaseCopy("ABCDEF", out, 3);
  EXPECT_EQ(std::string(out, 4), "abc#");
}

// The result is the number of characters passed, tabs included, and the cursor moves by the same
// amount.
TEST(TextUtilsTest, SkipSpacesStopsAtMax) {
  const char* text = "   \tword";
  const char* cursor = text;
  EXPECT_EQ(SkipSpaces(&cursor, 2), 2);
  EXPECT_EQ(cursor, text + 2);
  EXPECT_EQ(SkipSpaces(&cursor, 10), 2);
  EXPECT_STREQ(cursor, "word");
  EXPECT_EQ(SkipSpaces(&cursor, 10), 0);
}

// A shift of 2 in 6 bytes moves four of them. To the right, abcd lands behind the untouched ab; to
// the left, cdef moves to the front and the old ef stays at the end.
TEST(TextUtilsTest, ShiftsMoveTheBytesAfterTheCursor) {
  char line[] = "abcdef";
  EXPECT_EQ(ShiftRight(line, 2, 6), 1);
  EXPECT_STREQ(line, "ababcd");
  char line2[] = "abcdef";
  EXPECT_EQ(ShiftLeft(line2, 2, 6), 1);
  EXPECT_STREQ(line2, "cdefef");
  EXPECT_EQ(ShiftRight(line, 0, 6), 0);
  EXPECT_EQ(ShiftLeft(line, 1, 1), 0);
  EXPECT_EQ(ShiftLeft(line, 9, 6), 1);  // nothing left to move
  EXPECT_STREQ(line, "ababcd");
}

// The size counts the terminator, so 3 leaves room for "so". A name that starts with its only dot
// has an empty base, and a null name gives an empty text.
TEST(TextUtilsTest, GetBaseNameCutsAtLastDot) {
  struct Case {
    const char* name;
    int size;
    const char* base;
  };
  const Case cases[] = {
      {"map.backup.dat", 64, "map.backup"}, {"README", 64, "README"}, {"song.wav", 3, "so"},
      {".cfg", 64, ""},                     {nullptr, 64, ""},
  };
  for (const Case& c : cases) {
    char out[64];
    std::memset(out, '#', sizeof out);
    EXPECT_STREQ(GetBaseName(out, c.name, c.size), c.base) << (c.name ? c.name : "(null)");
  }
}

// A trailing dot gives an empty extension and no dot gives null, so callers can tell the two
// apart.
TEST(TextUtilsTest, GetFileExtensionAfterLastDot) {
  EXPECT_STREQ(GetFileExtension("map.backup.dat"), "dat");
  EXPECT_STREQ(GetFileExtension("name."), "");
  EXPECT_EQ(GetFileExtension("README"), nullptr);
  EXPECT_EQ(GetFileExtension(nullptr), nullptr);
}

}  // namespace

namespace {

using TextUtilsPrintTest = ConsoleTest;

TEST_F(TextUtilsPrintTest, UpdateAllocStringNeedsBothParameters) {
  char* text = nullptr;
  EXPECT_EQ(UpdateAllocString(&text, nullptr), 0);
  // The cast picks the char** overload; a bare nullptr would fit the unique_ptr one as well.
  EXPECT_EQ(UpdateAllocString(static_cast<char**>(nullptr), "x"), 0);
  EXPECT_EQ(text, nullptr);
  // An owner keeps its text when the update fails.
  std::unique_ptr<char[]> owned;
  EXPECT_EQ(UpdateAllocString(&owned, "abc"), 1);
  EXPECT_EQ(UpdateAllocString(&owned, nullptr), 0);
  EXPECT_STREQ(owned.get(), "abc");
  EXPECT_EQ(AllText(),
            "ERROR (UpdateAllocString): Missing parameter(s)\n"
            "ERROR (UpdateAllocString): Missing parameter(s)\n"
            "ERROR (UpdateAllocString): Missing parameter(s)\n");
}

}  // namespace
