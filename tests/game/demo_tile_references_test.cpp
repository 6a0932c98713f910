// Every tile the demo scenario names is in its tile set: a missing one is drawn as the set's
// default tile (grass), so a creature of it fights unseen. The test names each missing tile
// and where it is named.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/class_def.h"
#include "data/creature_def.h"
#include "data/item_def.h"
#include "data/location_def.h"
#include "data/map.h"
#include "data/map_set_loader.h"
#include "data/vehicle_def.h"
#include "display/tile_set.h"
#include "framework/cell_array.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/egroup_loader.h"
#include "rules/enc_table.h"
#include "rules/enc_table_loader.h"
#include "rules/zm_defs.h"
#include "support/demo_game_fixture.h"

namespace {

// Findings collect in `missing` instead of failing where they are found, so one run names every
// bad tile. All checks end in Check, either straight from a definition or cell, or through
// CheckCreatureDef when the data names a creature by its number. SetUp must have run first,
// because the lists come from the initialized game and the tile set from `ui`.
class DemoTileReferencesTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ASSERT_EQ(ui->InitGame(), 1) << AllText();
    game = ui->GetGame();
    tiles = ui->ohTileSet.get();
    ASSERT_NE(tiles, nullptr);
  }

  // Notes a tile that the tile set lacks (0 is no tile).
  void Check(std::uint16_t tile, const std::string& where) {
    int index = 0;
    // Tile 0 is passed over without a lookup, so callers may hand in optional tiles unguarded.
    // FindIndex needs somewhere to put the index, but only its answer matters here.
    if (tile && !tiles->FindIndex(tile, &index)) missing.push_back("tile " + std::to_string(tile) + ": " + where);
  }
  // The list is the untyped base, so the caller must name the Def that the list really holds; Def
  // needs a `tile` and a `name`. Ids run from 1 up to and including the count. A null list or an
  // empty position adds nothing.
  template <typename Def>
  void CheckDefs(const CVPList* list, const char* kind) {
    for (int id = 1; list && id <= list->GetCount(); ++id)
      if (const Def* def = ListItemAt<Def>(list, id))
        Check(def->tile, std::string(kind) + " " + std::to_string(id) + " \"" + (def->name ? def->name : "") +
                             "\" (objdefs.dat)");
  }
  // The definition an encounter or group entry names, by its tile.
  void CheckCreatureDef(std::uint16_t id, const std::string& where) {
    const CGCreatureDef* def = ListItemAt<CGCreatureDef>(game->scenario.creatureDefs.get(), id);
    // A number without a definition has no tile to look up, so it is noted as a finding of its own
    // and fails the test just as a missing tile does.
    if (!def) {
      missing.push_back("creature definition " + std::to_string(id) + ": " + where);
      return;
    }
    Check(def->tile, "creature definition " + std::to_string(id) + " \"" + (def->name ? def->name : "") +
                         "\", named in " + where);
  }

  // The numbers N of the data set's files PREFIX<N>.dat.
  static std::vector<int> FileNumbers(const std::string& prefix) {
    std::vector<int> numbers;
    const std::regex name(prefix + "([0-9]+)\\.dat");
    for (const auto& entry : std::filesystem::directory_iterator("DATA1")) {
      std::smatch match;
      const std::string file = entry.path().filename().string();
      // The whole file name must match: with the prefix "enctab", "enctab12.dat" gives 12, while
      // "enctab12.dat.bak" or "enctab.dat" gives nothing. The directory's order is unspecified,
      // which changes only the order of the findings.
      if (std::regex_match(file, match, name)) numbers.push_back(std::stoi(match[1]));
    }
    return numbers;
  }

  // Borrowed from `ui`, which keeps ownership.
  CTileSet* tiles = nullptr;
  std::vector<std::string> missing;
};

std::string Listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "  " + line + "\n";
  return text;
}

TEST_F(DemoTileReferencesTest, EveryNamedTileIsInTheTileSet) {
  CheckDefs<CGCreatureDef>(game->scenario.creatureDefs.get(), "creature");
  CheckDefs<CGLocationDef>(game->scenario.locationDefs.get(), "location");
  CheckDefs<CGVehicleDef>(game->scenario.vehicleDefs.get(), "vehicle");
  CheckDefs<CGItemDef>(game->scenario.itemDefs.get(), "item");
  // Classes and races share one definition type, so one loop serves both. Their slots count from
  // 0, unlike the ids in CheckDefs.
  for (auto* list : {game->scenario.classes.get(), game->scenario.races.get()})
    for (int slot = 0; list && slot < list->GetCount(); ++slot)
      if (const CGClassDef* def = list->GetAt(slot))
        Check(def->tile, std::string("class \"") + (def->name ? def->name : "") + "\" (classes.dat)");

  // The maps of MAPSET.dat: every cell and the fill beyond every edge. First-person maps hold
  // vector tiles, which are not this set's.
  std::ifstream mapSet("DATA1/MAPSET.dat");
  std::string line;
  int maps = 0;
  while (std::getline(mapSet, line)) {
    int id = 0;
    // Only lines that open with "M:" and a number name a map: "M: 3" loads map 3, and other lines
    // are skipped.
    if (std::sscanf(line.c_str(), "M: %d", &id) != 1) continue;
    CMap* loaded = nullptr;
    ASSERT_EQ(LoadMapByID(&loaded, 1, static_cast<std::uint16_t>(id)), 1) << "map " << id;
    // Owned at once, so that the `continue` below and a failing assertion both release the map.
    std::unique_ptr<CMap> map(loaded);
    // Counted before the first-person maps are skipped, so the count covers every map loaded.
    ++maps;
    if (map->displayMode == kMapDisplayFirstPerson) continue;
    int width = 0, height = 0, cellSize = 0;
    ASSERT_EQ(map->cells->GetSize(&width, &height, &cellSize), 1);
    std::set<std::uint16_t> cells;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        std::uint16_t tile = 0;
        map->cells->GetCell(&tile, x, y);
        // `second` is true only the first time a tile turns up on this map. A missing tile used in
        // 200 cells is therefore reported once, at its first cell going row by row from the top.
        if (cells.insert(tile).second)
          Check(tile, "map " + std::to_string(id) + " at (" + std::to_string(x) + "," + std::to_string(y) + ")");
      }
    // Edges of another type are passed over, whatever their `fillTile` holds.
    for (const CMapBorder* border : map->borders)
      if (border && border->edgeType == kEdgeFill) Check(border->fillTile, "the fill of map " + std::to_string(id));
  }
  // If MAPSET.dat could not be opened, the loop would run zero times and find nothing missing;
  // this minimum keeps that from passing.
  EXPECT_GE(maps, 5);

  // Encounter tables name creature definitions; enemy groups stand for the creatures whose
  // EGROUP names them.
  for (int number : FileNumbers("enctab")) {
    CGEncTable* loaded = nullptr;
    ASSERT_EQ(LoadRandomEncTableFile(&loaded, 1, number), 1) << "enctab" << number;
    std::unique_ptr<CGEncTable> table(loaded);
    for (int i = 0; i < table->GetEntryCount(); ++i)
      if (const CGEncEntry* entry = table->GetEntry(i); entry && entry->kind == kEncCreature)
        CheckCreatureDef(entry->id, "enctab" + std::to_string(number) + ".dat");
  }
  // A set, because several creatures may name the same group and each needs loading only once per
  // file.
  std::set<int> groups;
  for (int id = 1; id <= game->scenario.creatureDefs->GetCount(); ++id)
    if (const CGCreatureDef* def = ListItemAt<CGCreatureDef>(game->scenario.creatureDefs.get(), id); def && def->egroup)
      groups.insert(def->egroup);
  // Each group is tried in each file. A null result is no failure here: the loop just goes on to
  // the next group.
  for (int number : FileNumbers("egroup"))
    for (int group : groups)
      if (std::unique_ptr<CEGroup> loaded = LoadEGroup(1, number, group, 0))
        for (const CEGroupEntry& entry : loaded->entries)
          CheckCreatureDef(entry.defId,
                           "group " + std::to_string(group) + " of egroup" + std::to_string(number) + ".dat");

  for (int number : FileNumbers("zoommapdef")) {
    // The list is released through FreeZMDefs rather than `delete`, also when an assertion leaves
    // the test early.
    const std::unique_ptr<CZMDefList, void (*)(CZMDefList*)> table(LoadZoomMapDefs(1, number), FreeZMDefs);
    ASSERT_NE(table, nullptr) << "zoommapdef" << number;
    const std::string where = "zoommapdef" + std::to_string(number) + ".dat";
    for (int pos = 1; pos <= table->GetCount(); ++pos)
      if (const CZMDef* def = table->At(pos)) {
        Check(def->partyTile, where);
        Check(def->enemyTile, where);
        Check(def->targetTile, where);
        // Zero is tested here because CheckCreatureDef, unlike Check, does not treat it as "none".
        if (def->enemyDef) CheckCreatureDef(def->enemyDef, where);
      }
  }
  // Asserted once, after all sources are read, so the message lists the findings from all of them
  // together.
  EXPECT_TRUE(missing.empty()) << "tiles named but not in TILESET.dat:\n" << Listed(missing);
}

// The check itself finds a tile the set lacks, and says where it is named.
TEST_F(DemoTileReferencesTest, AMissingTileIsNamedWithWhereItIsNamed) {
  CGCreatureDef* wolf = ListItemAt<CGCreatureDef>(game->scenario.creatureDefs.get(), 6);
  ASSERT_NE(wolf, nullptr);
  // Changes only the definition in memory. The test relies on the set having no tile 77.
  wolf->tile = 77;
  CheckDefs<CGCreatureDef>(game->scenario.creatureDefs.get(), "creature");
  // The whole text is compared, so this also fails if any other creature's tile is missing.
  EXPECT_EQ(Listed(missing), "  tile 77: creature 6 \"Grey Wolf\" (objdefs.dat)\n");
}

}  // namespace
