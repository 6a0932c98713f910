// The two treasure files: treasure.dat read line by line, treasureex.dat through the parser of
// the embedded tables; every fault discards every table of its file.
#include "rules/treasure_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/treasure_ex.h"
#include "data/treasure_ex_loader.h"
#include "framework/text_display.h"
#include "rules/treasure_table.h"
#include "rules_fixture.h"
#include "support/temp_file.h"

namespace {

// Adds nothing to RulesTest; the class gives the cases a suite name of their own, and they judge
// the loaders by the returned lists and by the text left on the display.
class TreasureLoaderTest : public RulesTest {};

// The loader hands the list back through its pointer argument and returns 1 for success, so both
// are asserted before the list is used.
TEST_F(TreasureLoaderTest, OrdinaryTablesLoad) {
  CTreasureList* list = nullptr;
  ASSERT_EQ(LoadTreasureDefs(&list, KELVO_FIXTURES_DIR "/treasure/treasure.dat"), 1) << AllText();
  ASSERT_NE(list, nullptr);
  // Capacity is the room of the list and CountUsed the slots that are filled: tables 1 and 3 are
  // present, so 2 of 4 are used.
  EXPECT_EQ(list->capacity, 4);
  EXPECT_EQ(list->CountUsed(), 2);
  const CGTreasureTable* first = list->At(1);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->GetEntryCount(), 2);
  // Entries are counted from 0 while tables are counted from 1, so the first entry of the first
  // table is At(1)->GetEntry(0).
  const CGTreasureEntry* coins = first->GetEntry(0);
  EXPECT_EQ(coins->chance, 100);
  EXPECT_EQ(coins->item, 1);
  EXPECT_EQ(coins->diceCount, 5);
  EXPECT_EQ(coins->diceSides, 5);
  EXPECT_EQ(list->At(3)->GetEntry(0)->item, 3);
  // Freed before the text is checked, so a message printed while freeing would fail the test as
  // well.
  FreeTreasureDefs(list);
  EXPECT_EQ(AllText(), "");
}

TEST_F(TreasureLoaderTest, EveryOrdinaryFaultDiscardsTheTables) {
  // Each row holds a name, the file text, whether it loads and the expected message. The sizes
  // 65536 and 70000 do not fit 16 bits. In "no list at all" the entry has no values either, yet
  // the undefined table is what gets reported.
  const LoadCase cases[] = {
      {"table first", "TABLE: 1 1\n", false, "ERROR (LoadTreasureDefs): List not defined"},
      {"list without size", "LIST: x\n", false, "ERROR (LoadTreasureDefs): Invalid syntax in LIST command"},
      {"list too large", "LIST: 65536\n", false, "ERROR (LoadTreasureDefs): Could not init list"},
      {"two lists", "LIST: 2\nLIST: 2\n", false, "ERROR (LoadTreasureDefs): List already defined"},
      {"table without size", "LIST: 2\nTABLE: 1\n", false, "ERROR (LoadTreasureDefs): Invalid syntax in TABLE command"},
      {"table too large", "LIST: 2\nTABLE: 1 70000\n", false, "ERROR (LoadTreasureDefs): Could not init table"},
      {"table past the list", "LIST: 2\nTABLE: 3 1\n", false, "ERROR (LoadTreasureDefs): Could not add table to list"},
      {"table 0", "LIST: 2\nTABLE: 0 1\n", false, "ERROR (LoadTreasureDefs): Could not add table to list"},
      {"table twice", "LIST: 2\nTABLE: 1 1\nTABLE: 1 1\n", false,
       "ERROR (LoadTreasureDefs): Could not add table to list"},
      {"entry first", "LIST: 2\nE: 1 0 1 1 1 0\n", false, "ERROR (LoadTreasureDefs): Table not defined"},
      {"short entry", "LIST: 2\nTABLE: 1 1\nE: 1 0 1 1 1\n", false, "ERROR (LoadTreasureDefs): Could not read entry"},
      {"full table", "LIST: 2\nTABLE: 1 1\nE: 1 0 1 1 1 0\nE: 1 0 1 1 1 0\n", false,
       "ERROR (LoadTreasureDefs): Could not add entry to table"},
      {"no list at all", "E:\n", false, "ERROR (LoadTreasureDefs): Table not defined"},
      {"empty", "# nothing\n", false, nullptr},
  };
  for (const LoadCase& c : cases) {
    // Several rows expect the same message, so text left over from the row before could pass for
    // the present one.
    display->Clear();
    WriteTextFile("treasure.dat", c.text);
    // The pointer starts out non-null, so finding nullptr afterwards proves that the loader
    // cleared it. The loader must not free what it was pointed at, since this list lives on the
    // stack.
    CTreasureList stale;
    CTreasureList* list = &stale;
    EXPECT_EQ(LoadTreasureDefs(&list, "treasure.dat"), c.loads ? 1 : 0) << c.name;
    EXPECT_EQ(list, nullptr) << c.name;
    // The row without a message is the file holding just a comment: it yields no list either, but
    // silently.
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message)) << c.name << "\n" << AllText();
      EXPECT_TRUE(ShowsText("Could not load treasure.dat, line")) << c.name << "\n" << AllText();
    } else {
      EXPECT_EQ(AllText(), "") << c.name;
    }
  }
  // A missing file is no error.
  CTreasureList* list = nullptr;
  display->Clear();
  // The result 0 is the same for a missing file, a file without a list and a faulty one; only the
  // display tells a fault from the other two.
  EXPECT_EQ(LoadTreasureDefs(&list, "missing.dat"), 0);
  EXPECT_EQ(AllText(), "");
}

TEST_F(TreasureLoaderTest, ExTablesLoadAndWriteBackTheSame) {
  const std::string tables =
      "TABLE: 7 3 SELECT\nE: 1 1 0 0 5\nE: 1 2 0 0 1\nS: 2 9 1 4 0\n"
      "TABLE: 9 2\nA: 3 1\nE: 30 6 2 4 1\n";
  // Table 12 stands behind END and is well formed, so the count of 2 below would become 3 if
  // reading went on.
  WriteTextFile("treasureex.dat", "BRAXOLINDE1997 DATA V1\n" + tables + "END\nTABLE: 12 1\nA: 1 1\n");
  CTreasureExList* list = LoadTreasureExDefs("treasureex.dat");
  ASSERT_NE(list, nullptr) << AllText();
  EXPECT_EQ(list->CountUsed(), 2);  // nothing after END is read
  const CGTreasureTableEx* select = list->At(7);
  ASSERT_NE(select, nullptr);
  EXPECT_EQ(select->type, kTreasureExSelect);
  // The weights of the three lines add up: 1 + 1 + 2 = 4.
  EXPECT_EQ(select->totalChance, 4);
  // In a SELECT table the stored chance is a running total: the third line has weight 2 but holds
  // 1 + 1 + 2 = 4. The writer must turn it back into 2, which the comparison below checks.
  EXPECT_EQ(select->GetEntry(2)->chance, 4);
  // A TABLE line without a type word gives this type.
  EXPECT_EQ(list->At(9)->type, kTreasureExInd);
  // Written with the label "TABLE" and read again, each gives the same lines.
  FilePtr file(std::tmpfile());
  // The writer leaves out the ID and closes each table with END, so "TABLE: 7 3 SELECT" comes back
  // as "TABLE: 3 SELECT".
  ASSERT_EQ(SaveTreasureExTable(file.get(), select, nullptr), 1);
  ASSERT_EQ(SaveTreasureExTable(file.get(), list->At(9), nullptr), 1);
  EXPECT_EQ(Contents(file.get()),
            "TABLE: 3 SELECT\nE: 1 1 0 0 5\nE: 1 2 0 0 1\nS: 2 9 1 4 0\nEND\n"
            "TABLE: 2\nA: 3 1\nE: 30 6 2 4 1\nEND\n");
  // select points into the list, so freeing has to wait until its last use.
  FreeTreasureExDefs(list);
  EXPECT_EQ(AllText(), "");
}

TEST_F(TreasureLoaderTest, EveryExFaultDiscardsTheTables) {
  // The limits differ by field: a size ends at 32767, an ID at 65535, and the weights of a SELECT
  // table may not add up past 16 signed bits, as 20000 + 20000 = 40000 does. A table without a
  // size fails at the same step as one of size 0.
  const LoadCase cases[] = {
      {"entry first", "E: 1 1 0 0 1\n", false, "ERROR (LoadTreasureExDefs): Table not defined"},
      {"table 0", "TABLE: 0 2\n", false, "ERROR (LoadTreasureExDefs): Invalid syntax for table"},
      {"no values", "TABLE:\n", false, "ERROR (LoadTreasureExDefs): Invalid syntax for table"},
      {"no size", "TABLE: 3\n", false, "ERROR (LoadTreasureExDefs): Could not init table"},
      {"size 0", "TABLE: 3 0\n", false, "ERROR (LoadTreasureExDefs): Could not init table"},
      {"size past 16 bits", "TABLE: 3 32768\n", false, "ERROR (LoadTreasureExDefs): Could not init table"},
      {"bad type", "TABLE: 3 2 MIXED\n", false, "ERROR (LoadTreasureExDefs): Invalid table type: MIXED"},
      {"ID past 16 bits", "TABLE: 65536 2\n", false, "ERROR (LoadTreasureExDefs): Could not add table to list"},
      {"ID twice", "TABLE: 3 1\nTABLE: 3 1\n", false, "ERROR (LoadTreasureExDefs): Could not add table to list"},
      {"short entry", "TABLE: 3 1\nS: 1 2 3\n", false, "ERROR (LoadTreasureExDefs): Invalid syntax for entry"},
      {"full table", "TABLE: 3 1\nA: 1 1\nA: 1 1\n", false, "ERROR (Add): Too many entries (increase table size)"},
      {"SELECT weight 0", "TABLE: 3 2 SELECT\nE: 0 1 0 0 1\n", false, "ERROR (Add): Invalid chance for SELECT"},
      {"SELECT total past 16 bits", "TABLE: 3 2 SELECT\nE: 20000 1 0 0 1\nE: 20000 1 0 0 1\n", false,
       "ERROR (Add): Invalid chance for SELECT"},
  };
  for (const LoadCase& c : cases) {
    display->Clear();
    // A good table follows every faulty text, so a null result shows that it is thrown away too.
    WriteTextFile("treasureex.dat", std::string(c.text) + "TABLE: 1 1\nA: 1 1\nEND\n");
    EXPECT_EQ(LoadTreasureExDefs("treasureex.dat"), nullptr) << c.name;
    EXPECT_TRUE(ShowsLine(c.message)) << c.name << "\n" << AllText();
    // The closing line comes in addition to the one that names the fault.
    EXPECT_TRUE(ShowsLine("ERROR (LoadTreasureExDefs): Failed")) << c.name;
  }
  display->Clear();
  EXPECT_EQ(LoadTreasureExDefs("missing.dat"), nullptr);
  WriteTextFile("treasureex.dat", "# no tables\nEND\n");
  EXPECT_EQ(LoadTreasureExDefs("treasureex.dat"), nullptr);
  // The display was cleared before both calls, so this one check covers the missing file and the
  // file without tables.
  EXPECT_EQ(AllText(), "");
}

// The demo's tables load without a word.
TEST_F(TreasureLoaderTest, TheDemoTablesLoad) {
  CTreasureExList* list = LoadTreasureExDefs(KELVO_SOURCE_DIR "/scenarios/DATA1/treasureex.dat");
  ASSERT_NE(list, nullptr) << AllText();
  EXPECT_EQ(list->CountUsed(), 5);
  EXPECT_EQ(list->At(1)->type, kTreasureExInd);
  EXPECT_EQ(list->At(2)->type, kTreasureExSelect);
  // GetEntry(1) is the second entry of table 3, one that refers to another table.
  EXPECT_EQ(list->At(3)->GetEntry(1)->kind, kTreasureExSubTable);
  FreeTreasureExDefs(list);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
