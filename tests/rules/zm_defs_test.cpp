/*
 * Checks how zoom map definitions are read from text into a table and how FindZMDef picks one of
 * them. Load writes a test's text to the file that LoadZoomMapDefs(1, 2) reads and returns the
 * table in an owner that frees it. A faulty line is reported and reading goes on, so a table can
 * come back together with an error. The search test scripts the random numbers beforehand and
 * reads their log afterwards to see which entries were drawn for.
 */
#include "rules/zm_defs.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/text_display.h"
#include "rules/rules_fixture.h"

namespace {

// Lets unique_ptr release a table through FreeZMDefs instead of a plain delete; unique_ptr does
// not call it for a null table.
struct ZMDefsFree {
  void operator()(CZMDefList* table) const { FreeZMDefs(table); }
};
using ZMDefsOwner = std::unique_ptr<CZMDefList, ZMDefsFree>;

class ZMDefsTest : public RulesTest {
 protected:
  ZMDefsOwner Load(const char* text) {
    // The 1 and the 2 of the call below select DATA1 and zoommapdef2.dat, so path and call have to
    // change together.
    WriteTextFile("DATA1/zoommapdef2.dat", text);
    return ZMDefsOwner(LoadZoomMapDefs(1, 2));
  }
};

TEST_F(ZMDefsTest, ReadsEveryField) {
  auto table = Load(
      "DEFS: 3\n"
      "E:\nPTERRAIN: LAND\nETERRAIN: 1001\nPTILE: 6\nETILE: 7\nTTILE: 65537\nEDEF: 6\nVTYPE: 258\nETYPE: 2\n"
      "RANDOM: 40\nEBMCOL\nMAP: 10\nDEDEF: 7\nUNKNOWN: 5\n"
      "E:\nETERRAIN: WATER\nMAP: 11\n");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(table->GetCount(), 3);
  const CZMDef* e = table->At(1);
  ASSERT_NE(e, nullptr);
  // Terrain may be a word or a number: LAND is stored as 5 and WATER, further down, as 6, while
  // 1001 is kept as written.
  EXPECT_EQ(e->partyTerrain, 5);
  EXPECT_EQ(e->enemyTerrain, 1001);
  EXPECT_EQ(e->partyTile, 6);
  EXPECT_EQ(e->enemyTile, 7);
  // Values too large for a field are cut without a message: 65537 - 65536 = 1 here, and 258 - 256
  // = 2 for the vehicle class.
  EXPECT_EQ(e->targetTile, 1);  // 16 bits
  EXPECT_EQ(e->enemyDef, 6);
  EXPECT_EQ(e->vehicleClass, 2);  // a byte
  EXPECT_EQ(e->zoomClass, 2);
  EXPECT_EQ(e->chance, 40);
  EXPECT_EQ(e->flags, kZMDefEbmCol);
  EXPECT_EQ(e->map, 10);
  EXPECT_EQ(e->overrideDef, 7);
  ASSERT_NE(table->At(2), nullptr);
  EXPECT_EQ(table->At(2)->enemyTerrain, 6);
  // GetCount gives the room from the DEFS line, so position 3 exists but is empty.
  EXPECT_EQ(table->At(3), nullptr);
}

TEST_F(ZMDefsTest, FaultsAreReportedAndReadOn) {
  struct Case {
    const char* name;
    const char* text;
    int entries;  // -1: no table
    const char* message;
  };
  const Case cases[] = {
      {"entry before DEFS", "E:\nMAP: 3\nDEFS: 1\nE:\nMAP: 4\n", 1, "ERROR (LoadZoomMapDefs): Main object has not been defined"},
      {"keyword before E", "DEFS: 1\nMAP: 3\n", 0, "ERROR (LoadZoomMapDefs): Entry object has not been defined"},
      {"full table", "DEFS: 1\nE:\nMAP: 4\nE:\nMAP: 5\nEBMCOL\n", 1,
       "ERROR (LoadZoomMapDefs): Could not add entry (the table holds 1)"},
      {"second DEFS", "DEFS: 1\nE:\nMAP: 4\nDEFS: 5\n", 1, "ERROR (LoadZoomMapDefs): Main object already defined"},
      {"oversized", "DEFS: 65536\n", -1, "ERROR (LoadZoomMapDefs): Invalid table size 65536 (0-65535)"},
      {"no DEFS", "E:\n", -1, "ERROR (LoadZoomMapDefs): Main object has not been defined"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    display->Clear();
    auto table = Load(c.text);
    EXPECT_TRUE(ShowsLine(c.message)) << AllText();
    // An entry count of 0 still means a table, just an empty one; only -1 stands for null.
    ASSERT_EQ(table != nullptr, c.entries >= 0);
    if (!table) continue;
    EXPECT_EQ(table->CountUsed(), c.entries);
    if (c.entries) {
      // In the full table the refused second entry is followed by MAP: 5 and EBMCOL. Map 4 and
      // flags 0 show that those lines did not spill into the first entry.
      EXPECT_EQ(table->At(1)->map, 4);
      EXPECT_EQ(table->At(1)->flags, 0);
    }
  }
  EXPECT_EQ(LoadZoomMapDefs(1, 9), nullptr);
}

TEST_F(ZMDefsTest, FirstMatchWinsAndChancesAreDrawnOnlyForMatches) {
  auto table = Load(
      "DEFS: 5\n"
      "E:\nPTILE: 6\nRANDOM: 50\nMAP: 10\n"   // forest clearing: party on forest tiles
      "E:\nETILE: 3\nRANDOM: 30\nMAP: 12\n"
      "E:\nEBMCOL\nMAP: 13\n"                // only out of the enemy's element
      "E:\nRANDOM: 40\nMAP: 14\n"
      "E:\nMAP: 11\n");                       // every other fight
  ASSERT_NE(table, nullptr);
  // Varies only the two tiles and the element flag, and returns 0 when nothing matches.
  auto find = [&](std::uint16_t partyTile, std::uint16_t enemyTile, int outOfElement) {
    const CZMDef* e = FindZMDef(table.get(), 5, 5, partyTile, enemyTile, 0, 6, 0, 0, outOfElement);
    return e ? e->map : 0;
  };
  SetRandomScript({31, 41});
  EXPECT_EQ(find(1, 3, 0), 11);  // the first entry is not drawn; 31 > 30, 41 > 40
  std::vector<int> limits;
  for (const RandomDraw& d : GetRandomLog()) limits.push_back(d.result);
  EXPECT_EQ(limits, (std::vector<int>{31, 41}));
  // A draw equal to the chance still succeeds: 50 against RANDOM: 50.
  SetRandomScript({50});
  EXPECT_EQ(find(6, 1, 0), 10);
  // 51 fails the first entry, the second wants enemy tile 3 and takes no number, and 40 against 40
  // succeeds in the fourth.
  SetRandomScript({51, 40});
  EXPECT_EQ(find(6, 1, 0), 14);
  // After the failed 51, the EBMCOL entry matches because the flag is 1, and it has no chance to
  // draw. The single log entry also shows that a new script starts the log afresh.
  SetRandomScript({51});
  EXPECT_EQ(find(6, 1, 1), 13);
  EXPECT_EQ(GetRandomLog().size(), 1u);

  auto onlyMap = Load("DEFS: 1\nE:\nMAP: 11\n");
  SetRandomScript({});
  const CZMDef* any = FindZMDef(onlyMap.get(), 6, 1, 2, 3, 4, 5, 6, 7, 1);
  ASSERT_NE(any, nullptr);
  EXPECT_EQ(any->map, 11);
  // An entry without conditions matches all values, zeros included, and is returned as the same
  // object.
  EXPECT_EQ(FindZMDef(onlyMap.get(), 0, 0, 0, 0, 0, 0, 0, 0, 0), any);
  EXPECT_TRUE(GetRandomLog().empty());
  EXPECT_EQ(FindZMDef(nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0), nullptr);
}

}  // namespace
