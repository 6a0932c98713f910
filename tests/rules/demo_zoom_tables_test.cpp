// The demo scenario's encounter and zoom-map tables load without a message and do what its
// plan says: overworld encounters, two groups, two zoom maps and the cellar's built rooms.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "data/map.h"
#include "data/map_set_loader.h"
#include "framework/cell_array.h"
#include "rules/dyn_map_builder.h"
#include "rules/dyn_map_defs.h"
#include "rules/egroup_loader.h"
#include "rules/enc_table.h"
#include "rules/enc_table_loader.h"
#include "rules/rules_fixture.h"
#include "rules/zm_defs.h"

namespace {

class DemoZoomTablesTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    const std::string demo = std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1";
    ASSERT_EQ(::symlink(demo.c_str(), "DATA1"), 0);
  }
};

TEST_F(DemoZoomTablesTest, EncountersGroupsAndZoomMaps) {
  CGEncTable* encounters = nullptr;
  ASSERT_EQ(LoadRandomEncTableFile(&encounters, 1, 1), 1);
  std::unique_ptr<CGEncTable> owned(encounters);
  EXPECT_EQ(encounters->fill, 1);
  EXPECT_EQ(encounters->agro, 3);
  EXPECT_EQ(encounters->GetEntryCount(), 3);
  EXPECT_EQ(encounters->GetEntry(2)->kind, kEncScript);

  // The wolf pack and the bandits bring one to three; the first howl's young wolf comes alone.
  for (int id : {1, 2, 3}) {
    SCOPED_TRACE(id);
    auto group = LoadEGroup(1, 1, id, 0);
    ASSERT_NE(group, nullptr);
    CEncSpecList* specs = nullptr;
    int total = 0;
    ASSERT_EQ(ProcessEGroup(&specs, &total, group.get(), 0), 1);
    EXPECT_GE(total, 1);
    EXPECT_LE(total, id == 3 ? 1 : 3);
    EXPECT_EQ(specs->At(1)->defId, id == 1 ? 6 : id == 2 ? 7 : 10);
    FreeEncSpecList(specs);
  }

  CZMDefList* zoomMaps = LoadZoomMapDefs(1, 0);
  ASSERT_NE(zoomMaps, nullptr);
  EXPECT_EQ(FindZMDef(zoomMaps, 5, 5, 6, 1, 6, 6, 0, 0, 0)->map, 10);
  EXPECT_EQ(FindZMDef(zoomMaps, 5, 5, 9, 1, 9, 7, 0, 0, 0)->map, 11);
  for (std::uint16_t id : {10, 11}) {
    CMap* map = nullptr;
    ASSERT_EQ(LoadMapByID(&map, 1, id), 1) << id;
    int w = 0, h = 0, size = 0;
    map->cells->GetSize(&w, &h, &size);
    EXPECT_EQ(w, 20);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(map->startX, 10);
    EXPECT_EQ(map->startY, 10);
    delete map;
  }
  FreeZMDefs(zoomMaps);

  // A fight in a corridor running north: walls left and right, open ahead and behind.
  auto rooms = LoadDynamicMapDefs(1, 0);
  ASSERT_NE(rooms, nullptr);
  CMap world;
  world.CreateArray()->Create(3, 3, 2);
  const std::uint16_t cells[] = {19, 22, 19, 19, 22, 19, 19, 18, 19};
  world.cells->SetData(cells);
  CDynMapBuilder builder;
  ASSERT_EQ(builder.Init(nullptr, rooms.get(), 1, &world), 1);
  ASSERT_EQ(builder.Build(1, 1, 0), 1);
  std::uint16_t left = 0, top = 0, bottom = 0;
  builder.GetMap()->cells->GetCell(&left, 0, 3);
  builder.GetMap()->cells->GetCell(&top, 2, 0);
  builder.GetMap()->cells->GetCell(&bottom, 2, 5);
  EXPECT_EQ(left, 19);
  EXPECT_EQ(top, 22);
  EXPECT_EQ(bottom, 18);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
