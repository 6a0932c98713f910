// The map-set loader on small MAPSET.dat files, the saved copy of a map's cells, and the
// demo data set's maps.
#include "data/map_set_loader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/map.h"
#include "data/map_saver.h"
#include "framework/cell_array.h"
#include "support/console_fixture.h"

namespace {

namespace fs = std::filesystem;

// A cell file of w x h tiles, all fill, with the given cells set.
void WriteCells(const std::string& path, int w, int h, std::uint16_t fill,
                const std::vector<std::vector<int>>& set = {}) {
  // A bare name such as outside.map has no parent directory to create.
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path());
  CBArray cells;
  // Two bytes per cell hold one 16-bit tile ID. A failed ASSERT leaves only this helper, not the
  // test that called it.
  ASSERT_TRUE(cells.Create(w, h, 2));
  cells.FillPattern(&fill, 2);
  for (const std::vector<int>& cell : set) {
    // Each entry of set is x, y and tile ID, in that order.
    const std::uint16_t id = static_cast<std::uint16_t>(cell[2]);
    cells.SetCell(&id, cell[0], cell[1]);
  }
  ASSERT_TRUE(cells.Save(path.c_str()));
}

std::uint16_t CellAt(const CMap* map, int x, int y) {
  // No test stores 0xFFFF, so a read that leaves id untouched shows up as a wrong value.
  std::uint16_t id = 0xFFFF;
  map->cells->GetCell(&id, x, y);
  return id;
}

using MapPtr = std::unique_ptr<CMap>;

// Runs either loader on data set 1 and takes ownership of the map. Null stands for a failed load,
// so tests that need the return code or the out pointer call the loader directly.
MapPtr Load(int (*loader)(CMap**, int, std::uint16_t), std::uint16_t id) {
  CMap* map = nullptr;
  if (!loader(&map, 1, id)) return nullptr;
  return MapPtr(map);
}

// Adds a message check that does not depend on where the display wrapped its lines.
class MapSetLoaderTest : public ConsoleTest {
 protected:
  // Long lines wrap on the 80-column display: compare without the blanks and line breaks.
  bool ShowsMessage(const std::string& message) const {
    // Both texts lose their blanks, so a message also matches when its spacing differs; only the
    // other characters and their order count.
    auto squeeze = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    return squeeze(AllText()).find(squeeze(message)) != std::string::npos;
  }
};

TEST_F(MapSetLoaderTest, EntryWithEveryKeyword) {
  fs::create_directories("DATA1");
  fs::copy_file(FixturePath("maps/MAPSET.dat"), "DATA1/MAPSET.dat");
  // The cell files must exist before the load. The second one has the same size as the first and
  // lies over it as a template: 0 everywhere but in two cells.
  WriteCells("DATA1/keep.map", 5, 7, 1);
  WriteCells("DATA1/keepover.map", 5, 7, 0, {{1, 1, 7}, {3, 2, 8}});
  MapPtr map = Load(LoadCreateMapMS, 5);
  ASSERT_TRUE(map);
  // The entry has to load without a single message, so a keyword that is reported fails here
  // before the fields are looked at.
  EXPECT_EQ(AllText(), "");

  EXPECT_EQ(map->mapId, 5);
  EXPECT_EQ(map->startX, 4);
  EXPECT_EQ(map->startY, 6);
  EXPECT_EQ(map->startFacing, 1);
  EXPECT_EQ(map->displayMode, kMapDisplayFirstPerson);
  EXPECT_EQ(map->mapFlags, 3);
  EXPECT_EQ(map->altStartX, 2);
  EXPECT_EQ(map->altStartY, 3);
  EXPECT_EQ(map->altFacing, 1);
  EXPECT_EQ(map->allBordersShift, 6);
  ASSERT_NE(map->gameDataName, nullptr);
  EXPECT_STREQ(map->gameDataName, "keepdata");

  // The template replaced only its non-zero cells.
  EXPECT_EQ(CellAt(map.get(), 0, 0), 1);
  EXPECT_EQ(CellAt(map.get(), 1, 1), 7);
  EXPECT_EQ(CellAt(map.get(), 3, 2), 8);

  // B: ALL, then later lines took over N, NE, SW and W.
  const CMapBorder* all = map->borders[kEdgeE];
  ASSERT_NE(all, nullptr);
  for (int slot : {kEdgeE, kEdgeSE, kEdgeS, kEdgeNW}) EXPECT_EQ(map->borders[slot], all);
  EXPECT_EQ(all->edgeType, kEdgeWrap);
  EXPECT_EQ(all->action, kBorderActionExit);
  EXPECT_EQ(all->targetMap, 2);
  EXPECT_EQ(all->targetX, -3);
  EXPECT_EQ(all->targetY, 7);
  EXPECT_EQ(all->targetFacing, 2);
  EXPECT_EQ(all->startX, 8);
  EXPECT_EQ(all->startY, 9);
  ASSERT_NE(all->message, nullptr);
  EXPECT_STREQ(all->message, "The mist closes behind you.");
  EXPECT_EQ(all->cellShift, 4);
  EXPECT_EQ(all->flags, kBorderDoTriggers | kBorderCreaturesFirstTurn);

  const CMapBorder* link = map->borders[kEdgeN];
  ASSERT_NE(link, nullptr);
  // N and NE were named in one line and share one record, not two equal ones.
  EXPECT_EQ(map->borders[kEdgeNE], link);
  EXPECT_EQ(link->edgeType, kEdgeFill);
  EXPECT_EQ(link->fillTile, 12);
  EXPECT_EQ(link->action, kBorderActionLink);
  EXPECT_EQ(link->targetMap, 8);
  EXPECT_EQ(link->targetX, 10);
  EXPECT_EQ(link->targetY, 11);
  EXPECT_EQ(link->targetFacing, 3);
  EXPECT_EQ(link->startX, 4);  // the map's start position
  EXPECT_EQ(link->startY, 6);

  const CMapBorder* wrap = map->borders[kEdgeSW];
  ASSERT_NE(wrap, nullptr);
  EXPECT_EQ(wrap->edgeType, kEdgeEcho);
  EXPECT_EQ(wrap->action, kBorderActionLinkWrap);
  EXPECT_EQ(wrap->targetMap, 9);
  EXPECT_EQ(wrap->targetX, -1);
  EXPECT_EQ(wrap->targetY, 2);
  // 255 is the facing when the entry gives none, as for the map's own startFacing.
  EXPECT_EQ(wrap->targetFacing, 255);

  const CMapBorder* door = map->borders[kEdgeW];
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->action, kBorderActionExit);
  EXPECT_EQ(door->startX, 1);
  EXPECT_EQ(door->startY, 2);
  EXPECT_EQ(door->targetX, -1);
  EXPECT_EQ(door->targetY, 0);
  EXPECT_EQ(door->targetFacing, 3);
  // Flags belong to the record: this border has the trigger flag but not the creature flag that
  // the ALL border carries as well.
  EXPECT_EQ(door->flags, kBorderDoTriggers);

  // UDB: U D made one record; UDBG: D then replaced the down slot.
  ASSERT_NE(map->upBorder, nullptr);
  ASSERT_NE(map->downBorder, nullptr);
  // Replacing the down slot leaves the up slot with the first record. The new record starts from
  // defaults, so its startX is -1 and not the 5 given to the old one.
  EXPECT_NE(map->upBorder, map->downBorder);
  EXPECT_EQ(map->upBorder->targetMap, 11);
  EXPECT_EQ(map->upBorder->startX, 5);
  EXPECT_EQ(map->upBorder->startY, 6);
  EXPECT_EQ(map->upBorder->cellBuffering, 1);
  EXPECT_EQ(map->upBorder->exitFlag, 0);
  EXPECT_EQ(map->downBorder->exitFlag, 1);
  EXPECT_EQ(map->downBorder->startX, -1);
}

// Map 6 is read from the same file as the test before, but must show none of map 5's borders,
// start position or data name.
TEST_F(MapSetLoaderTest, EntriesOfOtherMapsAreNotApplied) {
  fs::create_directories("DATA1");
  fs::copy_file(FixturePath("maps/MAPSET.dat"), "DATA1/MAPSET.dat");
  WriteCells("DATA1/6.map", 3, 3, 3);
  MapPtr map = Load(LoadCreateMapMS, 6);
  ASSERT_TRUE(map);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(map->startX, 2);
  EXPECT_EQ(map->startY, 2);
  EXPECT_EQ(map->startFacing, 255);
  EXPECT_EQ(map->displayMode, 2);
  EXPECT_STREQ(map->gameDataName, "notmine");
  for (const CMapBorder* border : map->borders) EXPECT_EQ(border, nullptr);
}

TEST_F(MapSetLoaderTest, IdOnlyEntryAndMissingEntryUseTheCellFileOfTheId) {
  // The first M: has no ID; it is reported and reading goes on to the entry of map 7, which names
  // no cell file and so uses 7.map.
  WriteTextFile("DATA1/MAPSET.dat", "M:\nM: 7\nB: ALL ; FILL 2 ; EXIT 1 0 0 0\n");
  WriteCells("DATA1/7.map", 3, 3, 4);
  WriteCells("DATA1/8.map", 2, 5, 6);
  MapPtr map = Load(LoadCreateMapMS, 7);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->startX, -1);
  EXPECT_EQ(map->startY, -1);
  EXPECT_EQ(map->startFacing, 255);
  EXPECT_EQ(CellAt(map.get(), 2, 2), 4);
  // One record in all eight slots: the map frees it once.
  for (const CMapBorder* border : map->borders) EXPECT_EQ(border, map->borders[0]);

  EXPECT_TRUE(ShowsMessage("ERROR (LoadCreateMapMS, M): Missing map ID"));

  // Map 8 has no entry at all, yet it loads from 8.map. Cell 1,4 is the last one of its 2 x 5
  // cells.
  MapPtr unlisted = Load(LoadCreateMapMS, 8);
  ASSERT_TRUE(unlisted);
  EXPECT_EQ(CellAt(unlisted.get(), 1, 4), 6);
}

// A faulty line of a map entry and the message it must cause.
struct BadLine {
  const char* lines;  // after "M: 1 ; 0 0 0"
  const char* message;
};

// Names the case by its line in test listings.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.lines; }

class MapSetBadLineTest : public MapSetLoaderTest, public ::testing::WithParamInterface<BadLine> {};

// The FP line after the faulty one sets display mode 2, which proves that reading went on. Cells
// hold 5 and the template 9, so a template applied by mistake would show at 0,0.
TEST_P(MapSetBadLineTest, IsReportedAndTheLoadGoesOn) {
  WriteTextFile("DATA1/MAPSET.dat", std::string("M: 1 ; 0 0 0\n") + GetParam().lines + "\nFP\n");
  WriteCells("DATA1/1.map", 3, 2, 5);
  // The template is 4 cells wide against the map's 3. Its message lists width, height and bytes
  // per cell: 4 2 2 against 3 2 2.
  WriteCells("DATA1/wide.map", 4, 2, 9);
  MapPtr map = Load(LoadCreateMapMS, 1);
  ASSERT_TRUE(map);
  EXPECT_TRUE(ShowsMessage(GetParam().message)) << AllText();
  EXPECT_EQ(map->displayMode, 2);
  EXPECT_EQ(CellAt(map.get(), 0, 0), 5);  // no template touched the cells
}

// Lines such as BSTART and UDBMAP fail because no border line comes before them in the entry. The
// path ../DATA1/wide leads to an existing file and is refused all the same. Cases are numbered,
// since test names may not hold the blanks and colons of the lines.
INSTANTIATE_TEST_SUITE_P(
    Lines, MapSetBadLineTest,
    ::testing::Values(
        BadLine{"BSTART: 1 2", "ERROR (LoadCreateMapMS, BSTART): Can't set border entry; border not defined"},
        BadLine{"BMESSAGE: hi", "ERROR (LoadCreateMapMS, BMESSAGE): Can't set border entry; border not defined"},
        BadLine{"BCSHIFT: 2", "ERROR (LoadCreateMapMS, BCSHIFT): Can't set border entry; border not defined"},
        BadLine{"DOTRIGGERS", "ERROR (LoadCreateMapMS, DOTRIGGERS): Can't set border entry; border not defined"},
        BadLine{"CRFIRSTTURN", "ERROR (LoadCreateMapMS, CRFIRSTTURN): Can't set border entry; border not defined"},
        BadLine{"UDBMAP: 3", "ERROR (LoadCreateMapMS, UDBMAP): Can't set UD border entry; border not defined"},
        BadLine{"UDBSTART: 1 1", "ERROR (LoadCreateMapMS, UDBSTART): Can't set UD border entry; border not defined"},
        BadLine{"UDBEXIT", "ERROR (LoadCreateMapMS, UDBEXIT): Can't set UD border entry; border not defined"},
        BadLine{"UDCBUFFERING",
                "ERROR (LoadCreateMapMS, UDCBUFFERING): Can't set UD border entry; border not defined"},
        BadLine{"B: N UP ; WRAP ; WRAP", "ERROR (LoadCreateMapMS, B): Invalid border UP"},
        BadLine{"DRB: X 1 1", "ERROR (LoadCreateMapMS, DRB): Invalid border X"},
        BadLine{"UDB: UX", "ERROR (LoadCreateMapMS, UDB): Invalid UD border UX"},
        BadLine{"BCSHIFT:", "ERROR (LoadCreateMapMS, BCSHIFT): Missing parameter"},
        BadLine{"BCSHIFT: ALL", "ERROR (LoadCreateMapMS, BCSHIFT ALL): Missing parameter"},
        BadLine{"TEMPLATE:", "ERROR (LoadCreateMapMS, TEMPLATE): Missing file param"},
        BadLine{"TEMPLATE: none", "ERROR (LoadCreateMapMS, TEMPLATE): Could not load none"},
        BadLine{"TEMPLATE: ../DATA1/wide", "ERROR (LoadCreateMapMS, TEMPLATE): Could not load ../DATA1/wide"},
        BadLine{"TEMPLATE: wide",
                "ERROR (LoadCreateMapMS, TEMPLATE): Template dims 4 2 2 do not match 3 2 2"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::to_string(info.index); });

// A border line naming no valid slot still makes the last border: the lines after it do not
// reach back to the border before.
TEST_F(MapSetLoaderTest, BorderOnNoSlotTakesTheLinesAfterIt) {
  // BMESSAGE and BSTART follow the invalid UP and go to its record, so the north border stays
  // without a message. UD names both slots in one word; UDBG: U 4 then replaces only the up slot,
  // which leaves UDBSTART: 3 3 visible in the down slot.
  WriteTextFile("DATA1/MAPSET.dat",
                "M: 1\nB: N ; WRAP ; WRAP\nB: UP ; FILL 3 ; WRAP\nBMESSAGE: lost\nBSTART: 7 7\n"
                "UDB: UD\nUDBSTART: 3 3\nUDB: X\nUDBMAP: 9\nUDBG: U 4\n"
                "M: 2\nUDB: U D\n");
  WriteCells("DATA1/1.map", 2, 2, 1);
  WriteCells("DATA1/2.map", 2, 2, 1);
  MapPtr map = Load(LoadCreateMapMS, 1);
  ASSERT_TRUE(map);
  const CMapBorder* north = map->borders[kEdgeN];
  ASSERT_NE(north, nullptr);
  EXPECT_EQ(north->message, nullptr);
  EXPECT_EQ(north->startX, -1);
  ASSERT_NE(map->upBorder, nullptr);
  ASSERT_NE(map->downBorder, nullptr);
  EXPECT_EQ(map->upBorder->targetMap, 4);
  EXPECT_EQ(map->downBorder->targetMap, 0);  // UDBMAP went to the record of "UDB: X"
  EXPECT_EQ(map->downBorder->startX, 3);

  // One record in both slots: the map frees it once.
  MapPtr both = Load(LoadCreateMapMS, 2);
  ASSERT_TRUE(both);
  // Comparing the two pointers alone would also pass if both were null.
  EXPECT_NE(both->upBorder, nullptr);
  EXPECT_EQ(both->upBorder, both->downBorder);
}

TEST_F(MapSetLoaderTest, AltStartWithoutFacingKeepsFacingAndShift) {
  // Only the two coordinates are given; facing and shift keep their defaults, 255 and 0.
  WriteTextFile("DATA1/MAPSET.dat", "M: 1\nALTSTART: 3 4\n");
  WriteCells("DATA1/1.map", 2, 2, 1);
  MapPtr map = Load(LoadCreateMapMS, 1);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->altStartX, 3);
  EXPECT_EQ(map->altStartY, 4);
  EXPECT_EQ(map->altFacing, 255);
  EXPECT_EQ(map->allBordersShift, 0);
}

TEST_F(MapSetLoaderTest, CellFileThatCannotBeLoadedFailsTheLoad) {
  // Three ways to fail: map 1 names a file that does not exist, map 2 one outside the data set,
  // and map 3 one with cells of the wrong size.
  WriteTextFile("DATA1/MAPSET.dat", "M: 1 gone\nM: 2 ../outside\nM: 3 bytes\n");
  // This file does exist where DATA1/../outside.map leads, so map 2 fails because of its path.
  WriteCells("outside.map", 2, 2, 1);
  fs::create_directories("DATA1");
  CBArray bytes;  // one-byte cells are no tile IDs
  bytes.Create(2, 2, 1);
  bytes.Fill(1);
  bytes.Save("DATA1/bytes.map");
  CMap* map = nullptr;
  EXPECT_EQ(LoadCreateMapMS(&map, 1, 1), 0);
  EXPECT_EQ(LoadCreateMapMS(&map, 1, 2), 0);
  EXPECT_EQ(LoadCreateMapMS(&map, 1, 3), 0);
  // The out pointer is left null by the three failures, so a caller has nothing to free.
  EXPECT_EQ(map, nullptr);
  // The reason given by the cell array is passed on in brackets after the path.
  EXPECT_TRUE(ShowsMessage("ERROR (LoadCreateMapMS, M): Could not load DATA1/gone.map (CBArray::Load: Failed to "
                           "open file \"DATA1/gone.map\": No such file or directory)"))
      << AllText();
  EXPECT_TRUE(ShowsMessage("ERROR (LoadCreateMapMS, M): Could not load DATA1/../outside.map"));
  EXPECT_TRUE(ShowsMessage("ERROR (LoadCreateMapMS, M): Could not load DATA1/bytes.map (cells of 1 bytes, not 2)"));
}

TEST_F(MapSetLoaderTest, WithoutMapSetTheCellFileAloneGivesTheMap) {
  WriteCells("DATA1/4.map", 2, 3, 9);
  // There is no MAPSET.dat here, and LoadMapByID accepts that silently: the map gets its cells and
  // ID, and the start position stays at -1.
  MapPtr map = Load(LoadMapByID, 4);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->mapId, 4);
  EXPECT_EQ(CellAt(map.get(), 1, 2), 9);
  EXPECT_EQ(map->startX, -1);
  EXPECT_EQ(AllText(), "");

  CMap* none = nullptr;
  // With neither an entry nor a cell file there is nothing to build a map from, so the load fails
  // and the pointer stays null.
  EXPECT_EQ(LoadMapByID(&none, 1, 5), 0);
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(ShowsMessage("ERROR: Could not load DATA1/5.map"));
}

// The start position must lie on the cells; negative values stand for the corner.
TEST_F(MapSetLoaderTest, StartPositionOutsideTheMapIsRefusedWithMapAndPosition) {
  // On 3 x 2 cells x runs from 0 to 2 and y from 0 to 1. Start 2 1 is the last valid cell, 3 0 is
  // one too far right and 0 2 one too far down; -1 -5 is accepted. Map 1 uses 1.map, the others
  // share one.map.
  WriteTextFile("DATA1/MAPSET.dat",
                "M: 1 ; 2 1\nM: 2 one ; 3 0\nM: 3 one ; 0 2\nM: 4 one ; -1 -5\nM: 5 one ; 200 300\n");
  WriteCells("DATA1/1.map", 3, 2, 1);
  WriteCells("DATA1/one.map", 3, 2, 1);
  EXPECT_TRUE(Load(LoadCreateMapMS, 1));
  EXPECT_TRUE(Load(LoadCreateMapMS, 4));
  // This check must come before the failing loads, as their messages stay on the display.
  EXPECT_EQ(AllText(), "");
  for (std::uint16_t id : {2, 3, 5}) EXPECT_FALSE(Load(LoadCreateMapMS, id)) << id;
  EXPECT_TRUE(ShowsMessage("ERROR (LoadCreateMapMS): Start position 3 0 is outside map 2 (3 x 2) in DATA1/MAPSET.dat"))
      << AllText();
  EXPECT_TRUE(ShowsMessage("Start position 0 2 is outside map 3 (3 x 2)"));
  EXPECT_TRUE(ShowsMessage("Start position 200 300 is outside map 5 (3 x 2)"));
}

// A changed map is saved and comes back changed, through its entry and without one.
TEST_F(MapSetLoaderTest, SavedCellsAreReadBeforeTheDataSet) {
  // Map 1 takes its cells from town.map by its entry, map 2 from 2.map by its ID alone. Both must
  // later prefer the saved copy.
  WriteTextFile("DATA1/MAPSET.dat", "M: 1 town ; 2 2 0\n");
  WriteCells("DATA1/town.map", 3, 3, 1);
  WriteCells("DATA1/2.map", 3, 3, 1);
  // SaveMap does not create this directory; without it the save fails, as the next test shows.
  fs::create_directories("save/Default1");
  for (std::uint16_t id : {1, 2}) {
    MapPtr map = Load(LoadMapByID, id);
    ASSERT_TRUE(map);
    const std::uint16_t changed = 42;
    map->cells->SetCell(&changed, 1, 1);
    ASSERT_EQ(SaveMap(map.get(), 1), 1);
    // A new map is loaded, so the 42 can only come from the saved file; the data set still holds 1
    // in that cell. The other cell checked shows that the rest was saved as it was.
    MapPtr again = Load(LoadMapByID, id);
    ASSERT_TRUE(again);
    EXPECT_EQ(CellAt(again.get(), 1, 1), 42);
    EXPECT_EQ(CellAt(again.get(), 0, 0), 1);
  }
  std::string path;
  MakeSaveMapCellPath(&path, 1, 2);
  // The path is made with backslashes, while the file is looked for on disk with forward slashes.
  EXPECT_EQ(path, "save\\Default1\\2.map");
  // No temporary file may remain beside the saved one.
  EXPECT_FALSE(fs::exists("save/Default1/2.map.tmp"));
  EXPECT_EQ(AllText(), "");
}

TEST_F(MapSetLoaderTest, SaveMapFailures) {
  // This map has an ID but never gets a cell array, so there is nothing to write.
  CMap empty;
  empty.mapId = 3;
  EXPECT_EQ(SaveMap(&empty, 1), 0);
  EXPECT_TRUE(ShowsMessage("ERROR (SaveMap): Could not get map array for map 3"));

  CMap map;  // no save directory to write into
  map.mapId = 4;
  // The cells are valid here, so only the missing directory can make the save fail.
  map.CreateArray()->Create(2, 2, 2);
  EXPECT_EQ(SaveMap(&map, 1), 0);
  EXPECT_TRUE(ShowsMessage("ERROR (SaveMap): Could not save map save/Default1/4.map"));
}

TEST_F(MapSetLoaderTest, DemoMapsLoadWithoutMessages) {
  // With default options the copy takes the files directly in the folder and does not go down into
  // subfolders.
  fs::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1");
  MapPtr world = Load(LoadMapByID, 1);
  MapPtr town = Load(LoadMapByID, 2);
  // Checked after both loads, so one comparison covers the messages of the two maps.
  EXPECT_EQ(AllText(), "");
  ASSERT_TRUE(world && town);
  int w = 0, h = 0;
  world->cells->GetSize(&w, &h, nullptr);
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 64);
  // None of the world's eight border slots may be empty, and each has to wrap.
  for (const CMapBorder* border : world->borders) {
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->edgeType, kEdgeWrap);
  }
  // Each way out of the town leads to map 1, the world loaded above; the limit of 64 for its
  // target is that map's width and height.
  for (const CMapBorder* border : town->borders) {
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->edgeType, kEdgeFill);
    EXPECT_EQ(border->action, kBorderActionExit);
    EXPECT_EQ(border->targetMap, 1);
    // The way out leads onto a tile inside the overworld.
    EXPECT_LT(border->targetX, 64);
    EXPECT_LT(border->targetY, 64);
  }
}

}  // namespace
