/*
 * Checks two byte lists through their text lines. Each test loads a list from a line that begins
 * after its keyword, or fills one in memory, then reads it by position, saves it or displays it.
 * CBList counts positions from 1 and takes "position value" pairs behind its size, while CBListEx
 * takes plain values in order and keeps them from index 0. The loaders hand over a list that the
 * caller owns, so the tests put the raw pointer into a unique_ptr at once.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "data/byte_list.h"
#include "support/console_fixture.h"
#include "support/temp_file.h"

namespace {

class ByteListTest : public ConsoleTest {};

TEST_F(ByteListTest, FlagsLineRoundTrip) {
  FilePtr in = RawFile(" 20; 3 1; 7 255\nNEXT: 1\n");
  CBList* raw = nullptr;
  ASSERT_EQ(LoadCreateBListOpenFile(in.get(), &raw), 1);
  std::unique_ptr<CBList> list(raw);
  // The loader stops before the line break, so whoever reads the file next still sees where the
  // line ended.
  EXPECT_EQ(RestOfFile(in.get()), "\nNEXT: 1\n");  // the line break is left for the loader
  EXPECT_EQ(list->GetCount(), 20);
  std::uint8_t value = 0;
  EXPECT_TRUE(list->Get(3, &value) && value == 1);
  EXPECT_TRUE(list->Get(7, &value) && value == 255);
  // Position 20 is the last one and was not in the text, so it reads as 0 with success. Positions
  // 21 and 0 fail, and only the return value tells the two apart.
  EXPECT_TRUE(list->Get(20, &value) && value == 0);
  EXPECT_EQ(list->Get(21, &value), 0);
  EXPECT_EQ(list->Get(0, &value), 0);

  FilePtr out(std::tmpfile());
  ASSERT_EQ(SaveBListOpenFile(out.get(), list.get(), "FLAGS"), 1);
  EXPECT_EQ(Contents(out.get()), "FLAGS: 20; 3 1; 7 255\n");
  // A null list counts as nothing to save: the call succeeds and writes not even the keyword.
  FilePtr none(std::tmpfile());
  EXPECT_EQ(SaveBListOpenFile(none.get(), nullptr, "FLAGS"), 1);
  EXPECT_EQ(Contents(none.get()), "");
}

TEST_F(ByteListTest, FlagsLineFaults) {
  // With a size of 5, positions 6 and 0 lie on either side of the valid range 1 to 5, and "x" is
  // no pair at all.
  FilePtr in = RawFile(" 5; 6 1; 0 2; x; 2 9\r\n");
  CBList* raw = nullptr;
  ASSERT_EQ(LoadCreateBListOpenFile(in.get(), &raw), 1);
  std::unique_ptr<CBList> list(raw);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateBListOpenFile): Could not load 6"));
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateBListOpenFile): Could not load 0"));
  std::uint8_t value = 0;
  EXPECT_TRUE(list->Get(2, &value) && value == 9);  // bad segments are skipped, not the line
  // A bad size fails the whole load. At the first pass raw still holds the address that list owns,
  // so the null check also shows that the loader clears the result.
  for (const char* text : {" -1\n", " 70000\n", " x\n"}) {
    FilePtr bad = RawFile(text);
    EXPECT_EQ(LoadCreateBListOpenFile(bad.get(), &raw), 0) << text;
    EXPECT_EQ(raw, nullptr);
  }
}

TEST_F(ByteListTest, DwordsSpanFourBytePositions) {
  CBList list;
  ASSERT_EQ(list.Init(8), 1);
  // The low byte goes to the lowest position: -2 is FE FF FF FF over positions 1 to 4, and
  // position 5 stays untouched.
  EXPECT_EQ(list.SetDword(1, -2), 1);
  std::uint8_t byte = 0;
  EXPECT_TRUE(list.Get(1, &byte) && byte == 0xFE);
  EXPECT_TRUE(list.Get(4, &byte) && byte == 0xFF);
  EXPECT_TRUE(list.Get(5, &byte) && byte == 0);
  EXPECT_EQ(list.SetDword(5, 0x01020304), 1);
  EXPECT_TRUE(list.Get(5, &byte) && byte == 0x04);
  std::int32_t value = 0;
  EXPECT_TRUE(list.GetDword(1, &value) && value == -2);
  EXPECT_TRUE(list.GetDword(5, &value) && value == 0x01020304);
  // A dword needs its start and the three positions after it. In a list of 8 the last start is 5,
  // and 6 would reach position 9.
  for (int pos : {6, 7, 8, 0, -3}) {
    EXPECT_EQ(list.SetDword(pos, 1), 0) << pos;
    EXPECT_EQ(list.GetDword(pos, &value), 0) << pos;
  }
}

TEST_F(ByteListTest, DisplayShowsNonZeroEntries) {
  CBList list;
  ASSERT_EQ(list.Init(4), 1);
  list.Set(2, 5);
  list.Set(4, 128);
  DisplayBList(&list, 0);
  // The second argument adds the bits, highest first, so 5 shows as 0 0 0 0 0 1 0 1.
  DisplayBList(&list, 1);
  DisplayBList(nullptr, 1);
  const std::string expected = "2: 5\n4: 128\n\n2: 5 (0 0 0 0 0 1 0 1)\n4: 128 (1 0 0 0 0 0 0 0)\n\nNone!";
  EXPECT_TRUE(ShowsText(expected)) << AllText();
}

TEST_F(ByteListTest, ByteSetSizeAndValues) {
  struct Case {
    const char* text;
    int result;
    const char* message;
  };
  // Unlike a bad segment in a flags line, one value too many fails this load as a whole.
  const Case cases[] = {
      {" 3 1 2 3\n", 1, nullptr},
      {" 3 1 2 3 4\n", 0, "ERROR (LoadCreateBListExOpenFile): List exceeds declared size"},
      {" 0\n", 0, "ERROR (LoadCreateBListExOpenFile): Size out of range (0)"},
      {" 256 1\n", 0, "ERROR (LoadCreateBListExOpenFile): Size out of range (256)"},
  };
  for (const Case& c : cases) {
    FilePtr in = RawFile(c.text);
    CBListEx* raw = nullptr;
    EXPECT_EQ(LoadCreateBListExOpenFile(in.get(), &raw), c.result) << c.text;
    std::unique_ptr<CBListEx> list(raw);
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message)) << c.text;
      EXPECT_EQ(raw, nullptr);
    }
  }
  FilePtr in = RawFile(" 4 12 9\n");
  CBListEx* raw = nullptr;
  ASSERT_EQ(LoadCreateBListExOpenFile(in.get(), &raw), 1);
  std::unique_ptr<CBListEx> list(raw);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(list->data[0], 12);
  EXPECT_EQ(list->data[1], 9);
  EXPECT_EQ(list->Contains(9), 1);
  EXPECT_EQ(list->Contains(0), 1);  // the values not given are 0
  EXPECT_EQ(list->Contains(7), 0);
  EXPECT_EQ(LoadCreateBListExOpenFile(nullptr, &raw), 0);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateBListExOpenFile): Missing param(s)"));
}

}  // namespace
