/*
 * Loads treasure tables from text and saves them again, comparing the saved text with the source.
 * Read plays the part of the caller: it takes the first word, hands the rest of that line over as
 * the header and lets the loader read the entries from the same reader. Faulty tables must give
 * null and a message on the console.
 */
#include "data/treasure_ex_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/treasure_ex.h"
#include "framework/line_cursor.h"
#include "framework/text_display.h"
#include "framework/text_reader.h"
#include "support/console_fixture.h"
#include "support/temp_file.h"

namespace {

class TreasureExLoaderTest : public ConsoleTest {
 protected:
  std::unique_ptr<CGTreasureTableEx> Read(const std::string& table) {
    WriteTextFile("table.dat", table);
    CTextReader reader;
    // NextToken uses up the word that starts the table without checking it, which is why the cases
    // can begin with TRTAB:, X: or T:.
    if (!reader.Open("table.dat") || !reader.NextToken()) return nullptr;
    const char* rest = reader.ReadLine();
    CLineCursor header(rest ? rest : "");
    return std::unique_ptr<CGTreasureTableEx>(LoadTreasureExTable(&reader, header));
  }
  // The label is the word written before the size; with null the table is saved as TABLE:.
  static std::string Write(const CGTreasureTableEx& table, const char* label) {
    FilePtr file(std::tmpfile());
    EXPECT_EQ(SaveTreasureExTable(file.get(), &table, label), 1);
    return Contents(file.get());
  }
};

// A SELECT table keeps running totals in memory and the weights in the file.
TEST_F(TreasureExLoaderTest, SelectWeightsSurviveASave) {
  const std::string text = "TRTAB: 4 SELECT\nE: 1 2 1 6 0\nS: 1 4 0 0 1\nE: 2 9 0 0 0\nEND\n";
  std::unique_ptr<CGTreasureTableEx> table = Read(text);
  ASSERT_NE(table, nullptr) << AllText();
  EXPECT_EQ(table->type, kTreasureExSelect);
  // The weights 1, 1 and 2 become the running totals 1, 2 and 4, so the last filled entry holds
  // the total. Saving has to take the difference to the entry before, 4 - 2 = 2, to get the weight
  // back.
  EXPECT_EQ(table->totalChance, 4);
  EXPECT_EQ(table->GetEntry(2)->chance, 4);
  EXPECT_EQ(table->GetEntry(3)->kind, 0);  // a slot the file did not fill
  EXPECT_EQ(Write(*table, "TRTAB"), text);

  std::unique_ptr<CGTreasureTableEx> ind = Read("X: 2\nA: 5 10\nE: 30 6 2 4 1\nEND\n");
  ASSERT_NE(ind, nullptr);
  EXPECT_EQ(ind->type, kTreasureExInd);
  EXPECT_EQ(Write(*ind, nullptr), "TABLE: 2\nA: 5 10\nE: 30 6 2 4 1\nEND\n");
  EXPECT_EQ(AllText(), "");
}

TEST_F(TreasureExLoaderTest, BadTablesAreRefused) {
  // The two weights of 30000 probe the running total, which would reach 60000.
  const struct {
    const char* table;
    const char* message;
  } cases[] = {
      {"T: 0\nEND\n", "ERROR (LoadTreasureExDefs): Could not init table"},
      {"T: 32768\nEND\n", "ERROR (LoadTreasureExDefs): Could not init table"},
      {"T: 2 RANDOM\nEND\n", "ERROR (LoadTreasureExDefs): Invalid table type: RANDOM"},
      {"T: 1\nA: 1 1\nA: 2 1\nEND\n", "ERROR (Add): Too many entries (increase table size)"},
      {"T: 2 SELECT\nA: 1 1\nEND\n", "ERROR (Add): Invalid chance for SELECT"},
      {"T: 2 SELECT\nE: 30000 1 0 0 0\nE: 30000 1 0 0 0\nEND\n", "ERROR (Add): Invalid chance for SELECT"},
      {"T: 2\nE: 1 2\nEND\n", "ERROR (LoadTreasureExDefs): Invalid syntax for entry"},
      {"T: 2\nTABLE: 3 2\nEND\n", "ERROR (LoadTreasureExTable): TABLE: inside an embedded table"},
  };
  for (const auto& c : cases) {
    // Several cases expect the same message, so one left over from the case before would hide a
    // missing one.
    display->Clear();
    EXPECT_EQ(Read(c.table), nullptr) << c.table;
    EXPECT_TRUE(ShowsLine(c.message)) << c.table << AllText();
  }
  // A table that was not given a size cannot be saved: the result is 0 instead of 1.
  CGTreasureTableEx unset;
  FilePtr file(std::tmpfile());
  EXPECT_EQ(SaveTreasureExTable(file.get(), &unset, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (SaveTreasureExTable): Invalid table; size is 0"));
}

}  // namespace
