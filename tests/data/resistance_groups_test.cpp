/*
 * Checks the table of resistance groups, from reading its file to deciding a single resist. LIST
 * sets how many groups there are, RG opens a group of a fixed size, and the E and IMMUNE lines
 * after it fill that group. Lookups go by group and type, and the entry found is passed on to
 * CheckResist, which takes null as no resistance. A fault in the file gives no list at all, not a
 * shortened one.
 */
#include "data/resistance_groups.h"

#include <gtest/gtest.h>

#include "framework/random.h"
#include "framework/vp_list.h"
#include "support/console_fixture.h"

namespace {

class ResistanceGroupsTest : public ConsoleTest {
 protected:
  // The list is a plain pointer that the test has to free. It is still null in the test that only
  // loads faulty files, so the free runs on null too.
  void TearDown() override {
    FreeResistanceList(list);
    ResetRandom();
    ConsoleTest::TearDown();
  }
  CResistanceList* list = nullptr;
};

TEST_F(ResistanceGroupsTest, GroupsEntriesAndImmunities) {
  list = LoadResistanceList(FixturePath("tables/resistance_odd.dat").c_str());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(FindResistEntry(list, 2, 5)->chance, 30);
  CGResistEntry* four = FindResistEntry(list, 2, 4);
  CGResistEntry* seven = FindResistEntry(list, 2, 7);
  ASSERT_NE(four, nullptr);
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(four->chance, 100);
  EXPECT_EQ(seven->chance, 100);
  EXPECT_EQ(FindResistEntry(list, 4, 9)->chance, 100);
  EXPECT_EQ(FindResistEntry(list, 2, 9), nullptr);
  // Group and type numbers start at 1. Zero, a group without entries and a number that is too high
  // all give null.
  EXPECT_EQ(FindResistEntry(list, 0, 5), nullptr);
  EXPECT_EQ(FindResistEntry(list, 2, 0), nullptr);
  EXPECT_EQ(FindResistEntry(list, 3, 5), nullptr);
  EXPECT_EQ(FindResistEntry(list, 9, 5), nullptr);

  // A chance of 100 always resists, without a roll; below it a roll decides.
  SetRandomScript({});
  EXPECT_EQ(CheckResist(four), 1);
  EXPECT_EQ(CheckResist(seven), 1);
  EXPECT_TRUE(GetRandomLog().empty());
  SetRandomScript({30, 31});
  EXPECT_EQ(CheckResist(FindResistEntry(list, 2, 5)), 1);
  EXPECT_EQ(CheckResist(FindResistEntry(list, 2, 5)), 0);
  EXPECT_EQ(GetRandomScriptErrors(), "");
  EXPECT_EQ(CheckResist(nullptr), 0);

  EXPECT_EQ(DisplayResistGroup(list, 2), 1);
  EXPECT_EQ(DisplayResistGroup(list, 0), 0);
  EXPECT_EQ(DisplayResistGroup(list, 3), 0);
  EXPECT_EQ(AllText(), "5: 30, 4: 100, 7: 100\n");
}

TEST_F(ResistanceGroupsTest, FaultsFailTheWholeFile) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;  // before "Failed"
  };
  // A null message means only the closing "Failed" line is expected. Immunities take up places
  // like other entries, so "IMMUNE: 4 7" overfills a group of size 1.
  const Case cases[] = {
      {"group overfull", "LIST: 2\nRG: 1 2\nE: 1 10\nE: 2 10\nE: 3 10\n",
       "ERROR (LoadResistanceList): Size 2 exceeded for group 1"},
      {"immunities overfill", "LIST: 2\nRG: 1 1\nIMMUNE: 4 7\n",
       "ERROR (LoadResistanceList): Size 1 exceeded for group 1"},
      {"group outside the list", "LIST: 2\nRG: 3 1\n", "ERROR (LoadResistanceList): Could not add group 3 to list"},
      {"group twice", "LIST: 2\nRG: 1 1\nRG: 1 1\n", "ERROR (LoadResistanceList): Could not add group 1 to list"},
      {"oversized group", "LIST: 2\nRG: 1 5000\n", "ERROR (LoadResistanceList): Invalid size 5000 for group 1"},
      {"group 0", "LIST: 2\nRG: 0 1\n", nullptr},
      {"size 0", "LIST: 2\nRG: 1 0\n", nullptr},
      {"entry before group", "LIST: 2\nE: 1 10\n", nullptr},
      {"type 0", "LIST: 2\nRG: 1 1\nE: 0 10\n", nullptr},
      {"chance over 100", "LIST: 2\nRG: 1 1\nE: 1 101\n", nullptr},
      {"entry without chance", "LIST: 2\nRG: 1 1\nE: 1\n", nullptr},
      {"immunity not a number", "LIST: 2\nRG: 1 2\nIMMUNE: 4 fire\n", nullptr},
      {"immunity 0", "LIST: 2\nRG: 1 2\nIMMUNE: 0\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTextFile("DATA1/resistance.dat", c.text);
    EXPECT_EQ(LoadResistanceListFile(1), nullptr);
    if (c.message) {
      EXPECT_TRUE(ShowsText(std::string(c.message) + "\nERROR (LoadResistanceList): Failed"));
    } else {
      EXPECT_TRUE(ShowsLine("ERROR (LoadResistanceList): Failed"));
    }
  }
  // Without a LIST line there is nothing to add the group to, and this case ends with a different
  // message.
  WriteTextFile("DATA1/resistance.dat", "RG: 1 1\n");
  EXPECT_EQ(LoadResistanceListFile(1), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadResistanceList): Could not get list"));
}

}  // namespace
