/*
 * Checks the table that gives a value for a terrain group and a capability. The first test loads a
 * fixture with wildcard entries and asks for pairs whose answers depend on which entry matches
 * first. The second writes a faulty file per case and expects no table, mostly with a message
 * saying why.
 */
#include "data/terrain_info.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/console_fixture.h"

namespace {

class TerrainInfoTest : public ConsoleTest {
 protected:
  // A message longer than a row is wrapped at a blank.
  bool ShowsMessage(const std::string& message) const {
    std::string text = AllText();
    // The line break took the place of a blank, so turning it back into one restores the message.
    for (char& c : text)
      if (c == '\n') c = ' ';
    return text.find(message) != std::string::npos;
  }
};

TEST_F(TerrainInfoTest, GroupValueWildcards) {
  std::unique_ptr<CGTerrainInfo> info(LoadTerrainGroupInfoFile(FixturePath("tables/terrain_info_odd.dat").c_str()));
  ASSERT_NE(info, nullptr);
  ASSERT_EQ(info->groupCount, 3);
  struct Case {
    int group;
    int capability;
    int value;
  };
  // The answer 0 stands both for numbers below the ranges and for a pair that nothing matches, so
  // a caller cannot tell these apart by the value.
  const Case cases[] = {
      {999, 100, 0},    // below the group range
      {1000, 99, 0},    // below the capability range
      {1000, 100, 4},
      {1000, 200, 255},  // the unset entry answers before the one listed after it
      {1000, 150, 255},
      {1001, 300, 6},    // group 0 matches any group
      {1001, 301, 2},    // then the group's own wildcard entry
      {1002, 300, 6},
      {1002, 301, 0},    // nothing matches
      {1001, 100, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(info->GetTerrainGroupValue(c.group, c.capability), c.value) << c.group << " " << c.capability;
  EXPECT_EQ(AllText(), "");
}

TEST_F(TerrainInfoTest, FaultsGiveNoTable) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // The numbers after LIST: and T: are the room for groups and for entries. T: 1000 0 is accepted
  // as a group without entries, so "too many groups" fails at the second T: and not at the first.
  const Case cases[] = {
      {"entry before group", "LIST: 1\nE: 100 1\n",
       "ERROR (LoadTerrainGroupInfo): Capability object has not been defined"},
      {"too many entries", "LIST: 1\nT: 1000 1\nE: 100 1\nE: 101 1\n",
       "ERROR (LoadTerrainGroupInfo): Could not add terrain group entry (array overrun)"},
      {"too many groups", "LIST: 1\nT: 1000 0\nT: 1001 0\n",
       "ERROR (LoadTerrainGroupInfo): Could not add terrain group capability (array overrun)"},
      {"line without values", "LIST: 1\nT:\n", nullptr},
      {"no list", "T: 1000 1\n", nullptr},
      {"oversized group count", "LIST: 5000\n", "ERROR (LoadTerrainGroupInfo): Invalid group count 5000"},
      {"oversized entry count", "LIST: 1\nT: 1000 2000\n", "ERROR (LoadTerrainGroupInfo): Invalid entry count 2000"},
      {"negative entry count", "LIST: 1\nT: 1000 -3\n", "ERROR (LoadTerrainGroupInfo): Invalid entry count -3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The display is not cleared between cases. That works because the expected messages differ,
    // so one left from an earlier case cannot satisfy a later check.
    WriteTextFile("DATA2/TerrainInfo.dat", c.text);
    EXPECT_EQ(LoadTerrainGroupInfo(2), nullptr);
    // Cases with a null message check just that there is no table and say nothing about the
    // display.
    if (c.message) {
      EXPECT_TRUE(ShowsMessage(c.message));
    }
  }
  EXPECT_EQ(LoadTerrainGroupInfo(3), nullptr);  // no file
}

}  // namespace
