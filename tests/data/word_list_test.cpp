/*
 * Checks the lists of 16-bit words: how CWArray grows and takes over a block, and how word lists
 * are read from and written to text files. The file tests work on temporary streams and look at
 * both the values and the reported errors. Surplus values are reported and dropped, yet the load
 * still succeeds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/word_list.h"
#include "support/console_fixture.h"
#include "support/temp_file.h"

namespace {

class WordListTest : public ConsoleTest {};

TEST_F(WordListTest, GrowableArrayGrowsBySteps) {
  CWArray array;
  ASSERT_EQ(array.Add(5), 1);
  EXPECT_EQ(array.GetCapacity(), 8);
  std::vector<std::uint16_t> many(20);
  for (int i = 0; i < 20; ++i) many[i] = static_cast<std::uint16_t>(100 + i);
  // Growth is by 8 or by the number of values asked for, whichever is more: 8 after the first Add,
  // then 8 + 20 = 28.
  ASSERT_EQ(array.AddMany(many.data(), 20), 1);
  EXPECT_EQ(array.GetCapacity(), 28);
  EXPECT_EQ(array.GetCount(), 21);
  EXPECT_EQ(array.Contains(119), 1);
  EXPECT_EQ(array.Contains(120), 0);
  // Reserve asks for room beyond the count, not for a total: 21 + 7 = 28 fits, while 21 + 8 = 29
  // does not and brings 28 + 8 = 36.
  EXPECT_EQ(array.Reserve(7), 1);  // room enough: unchanged
  EXPECT_EQ(array.GetCapacity(), 28);
  EXPECT_EQ(array.Reserve(8), 1);
  EXPECT_EQ(array.GetCapacity(), 36);
  // The last place of the grown block lies far past the count and must read as zero.
  EXPECT_EQ(array.GetItems()[35], 0);
  // 40000 would fit an unsigned 16-bit number but is past 32767, the signed limit.
  EXPECT_EQ(array.Reserve(40000), 0);  // the capacity is 16-bit
  EXPECT_EQ(array.GetCapacity(), 36);

  // The array takes this block over, so the test does not free it. It is full at 2 of 2, and one
  // Add takes it to 10.
  auto* block = static_cast<std::uint16_t*>(std::malloc(2 * sizeof(std::uint16_t)));
  block[0] = 7;
  block[1] = 8;
  CWArray adopted;
  ASSERT_EQ(adopted.Init(block, 2, 2), 1);
  ASSERT_EQ(adopted.Add(9), 1);
  EXPECT_EQ(adopted.GetCapacity(), 10);
  EXPECT_EQ(adopted.Contains(7) + adopted.Contains(9), 2);
}

TEST_F(WordListTest, WordArrayStopsAtItsMaximum) {
  FilePtr in = RawFile(" 1 2 3 4\n");
  std::uint16_t* values = nullptr;
  int count = 0;
  ASSERT_EQ(LoadCreateWORDArrayOpenFile(in.get(), 3, &values, &count), 1);
  EXPECT_EQ(std::vector<std::uint16_t>(values, values + count), (std::vector<std::uint16_t>{1, 2, 3}));
  std::free(values);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateWORDArrayOpenFile): Array exceeds max size (3)"));
  EXPECT_EQ(LoadCreateWORDArrayOpenFile(in.get(), 0, &values, &count), 0);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateWORDArrayOpenFile): Max size out of range (0)"));

  // 65535 is kept as it is, and 70000 keeps its low 16 bits, 70000 - 65536 = 4464.
  FilePtr list = RawFile(" 10 65535 70000\n");
  std::unique_ptr<CWList> words(LoadCreateWORDListOpenFile(list.get(), 8));
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(std::vector<std::uint16_t>(words->GetItems(), words->GetItems() + words->GetCount()),
            (std::vector<std::uint16_t>{10, 65535, 70000 & 0xFFFF}));
}

TEST_F(WordListTest, SizedWordListRoundTrip) {
  FilePtr out(std::tmpfile());
  CWList order;
  ASSERT_EQ(order.Init(3), 1);
  order.items[0] = 4;
  order.items[2] = 65535;
  ASSERT_EQ(WriteSizedWordArraySW(out.get(), &order, "INVORDER: "), 1);
  EXPECT_EQ(Contents(out.get()), "INVORDER: 4 0 65535 \n");

  std::rewind(out.get());
  char keyword[16] = {};
  // The reader starts after the keyword, so the caller consumes it first.
  ASSERT_EQ(std::fscanf(out.get(), "%15s", keyword), 1);
  // A size of 5 for three stored values leaves the last two at 0.
  std::unique_ptr<CWList> read(LoadCreateWListSWOpenFile(out.get(), 5));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(std::vector<std::uint16_t>(read->GetItems(), read->GetItems() + read->GetCount()),
            (std::vector<std::uint16_t>{4, 0, 65535, 0, 0}));

  CWList empty;
  FilePtr nothing(std::tmpfile());
  // An empty list succeeds without writing even the keyword; a null list is an error.
  EXPECT_EQ(WriteSizedWordArraySW(nothing.get(), &empty, "INVORDER: "), 1);
  EXPECT_EQ(Contents(nothing.get()), "");
  EXPECT_EQ(WriteSizedWordArraySW(nothing.get(), nullptr, "INVORDER: "), 0);
  EXPECT_TRUE(ShowsLine("ERROR (WriteSizedWordArraySW): Missing or invalid parameter(s)"));

  FilePtr surplus = RawFile(" 1 2 3\n");  // the values beyond the size are reported and dropped
  std::unique_ptr<CWList> cut(LoadCreateWListSWOpenFile(surplus.get(), 2));
  ASSERT_NE(cut, nullptr);
  EXPECT_EQ(cut->GetCount(), 2);
  EXPECT_TRUE(ShowsLine("ERROR (ReadSizedWordArraySW): Allocation size 2 too small"));
}

}  // namespace
