/*
 * Checks how terrain group files are loaded and which values a group holds afterwards. Each test
 * that succeeds stores its list in the fixture's groups, where Values reads it and TearDown frees
 * it. Faulty files must give null together with a message, while a missing file gives null and
 * prints nothing.
 */
#include "data/terrain_defs_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data_buffer.h"
#include "framework/vpi_list.h"
#include "support/console_fixture.h"

namespace {

class TerrainDefsLoaderTest : public ConsoleTest {
 protected:
  void TearDown() override {
    // Also runs after tests in which no list was loaded, when groups is still null.
    FreeTerrainDefs(groups);
    ConsoleTest::TearDown();
  }
  // Gives an empty vector for an ID that is not in the list. The count of a group is in 16-bit
  // values, not in bytes.
  std::vector<int> Values(std::int16_t id) {
    CDataBuffer* group = groups->Get(static_cast<std::int16_t>(id));
    if (!group) return {};
    auto* data = static_cast<std::uint16_t*>(group->data);
    return std::vector<int>(data, data + group->count);
  }
  CTerrainGroupList* groups = nullptr;
};

TEST_F(TerrainDefsLoaderTest, GroupsKeepTheirNonZeroValues) {
  groups = LoadTerrainDefs(FixturePath("terrain_defs/groups.dat").c_str());
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(Values(1000), (std::vector<int>{5, 7, 8}));
  EXPECT_EQ(Values(1001), (std::vector<int>{6}));
}

TEST_F(TerrainDefsLoaderTest, MoreGroupsThanTheListReplaceTheOldest) {
  groups = LoadTerrainDefs(FixturePath("terrain_defs/ring.dat").c_str());
  ASSERT_NE(groups, nullptr);
  // The oldest group made room for a later one, so a full list is no error here, but the IDs
  // loaded first are gone.
  EXPECT_EQ(Values(1000), std::vector<int>{});
  EXPECT_EQ(Values(1002), (std::vector<int>{3}));
}

// A bad line names its file and line; a missing file stays silent.
TEST_F(TerrainDefsLoaderTest, ABadGroupLineGivesNoList) {
  EXPECT_EQ(LoadTerrainDefsDataSet(5), nullptr);
  EXPECT_EQ(AllText(), "");
  const struct {
    const char* fixture;
    int line;
  } cases[] = {{"terrain_defs/empty_group.dat", 3}, {"terrain_defs/no_id.dat", 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(LoadTerrainDefs(FixturePath(c.fixture).c_str()), nullptr) << c.fixture;
    std::string text = AllText();
    // A long fixture path is broken across rows, so the line breaks are removed before the search.
    std::erase(text, '\n');
    EXPECT_NE(text.find("ERROR (LoadTerrainDefs): Could not load " + FixturePath(c.fixture) + ", line " +
                        std::to_string(c.line)),
              std::string::npos)
        << text;
  }
}

TEST_F(TerrainDefsLoaderTest, AnOversizedListIsRefusedWithAnError) {
  // Cut to 16 bits, 70000 would become 4464 and look like a usable size, so the refusal shows that
  // the range is checked on the full number.
  WriteTextFile("DATA2/Terrain.dat", "LIST: 70000\nTG: 1000 5\n");
  EXPECT_EQ(LoadTerrainDefsDataSet(2), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadTerrainDefs): LIST size out of range (0-65535)"));
}

TEST_F(TerrainDefsLoaderTest, ALongGroupIsCutAtItsLimit) {
  std::string line = "LIST: 1\nTG: 1000";
  // The values count up from 1, so the last value kept equals the number of values kept. This
  // needs the limit to be no higher than 300.
  for (int i = 1; i <= 300; ++i) {
    line += ' ';
    line += std::to_string(i);
  }
  line += '\n';
  WriteTextFile("DATA2/Terrain.dat", line);
  groups = LoadTerrainDefsDataSet(2);
  ASSERT_NE(groups, nullptr);
  std::vector<int> values = Values(1000);
  ASSERT_EQ(values.size(), static_cast<std::size_t>(kMaxTerrainGroupValues));
  EXPECT_EQ(values.back(), kMaxTerrainGroupValues);
}

TEST_F(TerrainDefsLoaderTest, DemoGroupsLoad) {
  groups = LoadTerrainDefs(FixturePath("../../scenarios/DATA1/Terrain.dat").c_str());
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(Values(1001), (std::vector<int>{6, 3}));
}

}  // namespace
