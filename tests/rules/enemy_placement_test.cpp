/*
 * Checks which cells PlaceEnemyRows, PlaceEnemyPattern and CreateZMCreature give to new creatures,
 * in what order, and how many they report as placed. Most checks read the list back in slot order
 * as (x, y, definition) and compare it with a literal sequence, so a changed fill order fails just
 * as a wrong cell does. Where a test places several groups, the filled list is freed and replaced
 * in between.
 */
#include "rules/enemy_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/creature.h"
#include "data/def_list_routines.h"
#include "framework/debug_output.h"
#include "framework/vp_list.h"
#include "rules/rules_fixture.h"

namespace {

using Placed = std::vector<std::tuple<int, int, int>>;  // x, y, definition

class EnemyPlacementTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    creatures = new CCreatureList;
    creatures->Init(64);
  }
  void TearDown() override {
    FreeCreatureList(creatures);
    RulesTest::TearDown();
  }
  // Walks the slots from 1, skipping empty ones, and checks that each creature's id is its slot
  // number. For a list that started empty this is also the order of placement.
  Placed Creatures() const {
    Placed out;
    for (int pos = 1; pos <= creatures->GetCount(); ++pos)
      if (const CGCreature* c = creatures->At(pos)) {
        EXPECT_EQ(c->id, pos);
        out.emplace_back(c->x, c->y, c->defId);
      }
    return out;
  }
  // Places creatures of definition 6, checks the reported count and returns what landed. The
  // default of -1 expects the whole total; a group that overruns the map needs the smaller number.
  Placed Rows(int width, int height, int total, int side, const CZMPlaceOptions* options = nullptr,
              int expectedPlaced = -1) {
    int placed = -1;
    EXPECT_EQ(PlaceEnemyRows(creatures, width, height, total, 6, nullptr, side, options, &placed), 1);
    EXPECT_EQ(placed, expectedPlaced < 0 ? total : expectedPlaced);
    Placed out = Creatures();
    FreeCreatureList(creatures);
    // A new list lets the next call start from slot 1 and leaves TearDown a live list to free.
    creatures = new CCreatureList;
    creatures->Init(64);
    return out;
  }
  CCreatureList* creatures = nullptr;
};

Placed Row(const std::vector<int>& xs, int y) {
  Placed out;
  for (int x : xs) out.emplace_back(x, y, 6);
  return out;
}

TEST_F(EnemyPlacementTest, RowsOnATwelveWideMap) {
  // A row holds the width less 2, here 10, and fills from the middle outwards: 6, then 5 and 7,
  // then 4 and 8, ending at 1.
  const std::vector<int> firstRow = {6, 5, 7, 4, 8, 3, 9, 2, 10, 1};
  EXPECT_EQ(Rows(12, 8, 10, 0), Row(firstRow, 1));
  Placed eleven = Row(firstRow, 2);  // the first row goes one further in
  eleven.emplace_back(6, 1, 6);
  EXPECT_EQ(Rows(12, 8, 11, 0), eleven);
  // ZMCBACK: the rows grow towards the edge instead.
  CZMPlaceOptions back;
  back.back = 1;
  Placed backed = Row(firstRow, 1);
  backed.emplace_back(6, 0, 6);
  EXPECT_EQ(Rows(12, 8, 11, 0, &back), backed);
  EXPECT_EQ(Rows(12, 8, 3, 0, &back), Row({6, 5, 7}, 1));  // one row stays on the inner row
  // Side 2 runs the other way along the bottom.
  Placed bottom = Row({6, 7, 5, 8, 4, 9, 3, 10, 2, 11}, 5);
  bottom.emplace_back(6, 6, 6);
  // Compared with side 0, x becomes 12 - x and y becomes 7 - y: the second creature moves from (5,
  // 2) to (7, 5), the eleventh from (6, 1) to (6, 6).
  EXPECT_EQ(Rows(12, 8, 11, 2), bottom);
}

TEST_F(EnemyPlacementTest, SideRowsRunAlongTheHeightAndStayOnTheMap) {
  // 20 x 12, side 1: rows of 10 in column 17, then column 18.
  Placed expected;
  for (int y : {6, 5, 7, 4, 8, 3, 9, 2, 10, 1}) expected.emplace_back(17, y, 6);
  expected.emplace_back(18, 6, 6);
  expected.emplace_back(18, 5, 6);
  EXPECT_EQ(Rows(20, 12, 12, 1), expected);
  const Placed left = Rows(20, 12, 12, 3);
  ASSERT_EQ(left.size(), 12u);
  EXPECT_EQ(left[0], std::make_tuple(2, 6, 6));
  EXPECT_EQ(left[1], std::make_tuple(2, 7, 6));
  EXPECT_EQ(left[11], std::make_tuple(1, 7, 6));
  // A group deeper than the map: positions off it place nothing, and the count says so.
  const Placed deep = Rows(6, 4, 30, 1, nullptr, 10);  // five rows of two fit
  for (const auto& [x, y, def] : deep) {
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6);
    EXPECT_GE(y, 0);
    EXPECT_LT(y, 4);
  }
}

TEST_F(EnemyPlacementTest, WidenedRowsReachPastTheEdges) {
  CZMPlaceOptions wide;
  wide.rowWidening = 2;  // rows of 14 on a 12-wide map
  // After 11 and 0 the alternation would go on to 12 and -1, both off the map, so 12 of the 14 are
  // placed and the call still returns 1.
  const Placed placed = Rows(12, 8, 14, 0, &wide, 12);
  EXPECT_EQ(placed, Row({6, 5, 7, 4, 8, 3, 9, 2, 10, 1, 11, 0}, 1));
}

TEST_F(EnemyPlacementTest, SpecsGiveTheKinds) {
  CEncSpecList* specs = CreateEncSpecList(4);
  const int kinds[][2] = {{6, 2}, {0, 0}, {7, 1}};
  for (const auto& k : kinds) {
    auto* spec = new CEncSpec;
    spec->defId = static_cast<std::uint16_t>(k[0]);
    spec->amount = static_cast<std::int16_t>(k[1]);
    specs->AddFree(nullptr, spec);
  }
  ToggleDebugOutput();
  int placed = 0;
  // With specs given, the definition 9 passed here is not used, even for the 2 of 5 creatures the
  // specs leave over. The entry with amount 0 adds neither a creature nor a debug line and does
  // not end the list.
  EXPECT_EQ(PlaceEnemyRows(creatures, 12, 8, 5, 9, specs, 0, nullptr, &placed), 1);
  EXPECT_EQ(placed, 3);  // the specs ran out
  EXPECT_EQ(Creatures(), (Placed{{6, 1, 6}, {5, 1, 6}, {7, 1, 7}}));
  EXPECT_EQ(AllText(), "DBG: Creating 2 of type 6\nDBG: Creating 1 of type 7\n");
  FreeEncSpecList(specs);
}

TEST_F(EnemyPlacementTest, PatternsTurnWithTheSide) {
  // On this 20 x 12 map (x, y) becomes (19 - y, x) on side 1, (19 - x, 11 - y) on side 2 and (y,
  // 11 - x) on side 3, so (2, 2) lands on (17, 2), (17, 9) and (2, 9).
  const CZMOffset pattern[] = {{0, 0}, {1, 0}, {0, 1}, {-1, 0}, {2, 2}};
  const Placed expected[] = {
      {{0, 0, 6}, {1, 0, 6}, {0, 1, 6}, {2, 2, 6}},
      {{19, 0, 6}, {19, 1, 6}, {18, 0, 6}, {17, 2, 6}},
      {{19, 11, 6}, {18, 11, 6}, {19, 10, 6}, {17, 9, 6}},
      {{0, 11, 6}, {0, 10, 6}, {1, 11, 6}, {2, 9, 6}},
  };
  for (int side = 0; side < 4; ++side) {
    SCOPED_TRACE(side);
    int placed = 0;
    EXPECT_EQ(PlaceEnemyPattern(creatures, 20, 12, pattern, 5, 9, 6, nullptr, side, &placed), 1);
    EXPECT_EQ(placed, 4);  // (-1, 0) lies off the map on every side
    EXPECT_EQ(Creatures(), expected[side]);
    FreeCreatureList(creatures);
    creatures = new CCreatureList;
    creatures->Init(64);
  }
  EXPECT_EQ(PlaceEnemyPattern(creatures, 20, 12, pattern, 5, 2, 6, nullptr, 0), 1);
  EXPECT_EQ(Creatures().size(), 2u);
  EXPECT_EQ(PlaceEnemyPattern(creatures, 20, 12, pattern, 5, 2, 6, nullptr, 4), 0);
}

TEST_F(EnemyPlacementTest, RefusalsAndAFullList) {
  EXPECT_EQ(PlaceEnemyRows(creatures, 3, 8, 2, 6, nullptr, 0, nullptr), 0);
  EXPECT_EQ(PlaceEnemyRows(creatures, 8, 3, 2, 6, nullptr, 0, nullptr), 0);
  EXPECT_EQ(PlaceEnemyRows(creatures, 8, 8, 0, 6, nullptr, 0, nullptr), 0);
  EXPECT_EQ(PlaceEnemyRows(creatures, 8, 8, 2, 6, nullptr, 4, nullptr), 0);
  EXPECT_TRUE(Creatures().empty());
  // A creature already in slot 2: the new ones take 1, then 3.
  auto* held = new CGCreature;
  held->id = 2;
  creatures->SetAt(2, held);
  CVPList small;
  small.Init(2);
  int placed = 0;
  // The third creature finds no slot and the call gives 0, yet the two before it stay in the list
  // and are counted: a result of 0 does not mean nothing was placed.
  EXPECT_EQ(PlaceEnemyRows(&small, 8, 8, 3, 6, nullptr, 0, nullptr, &placed), 0);
  EXPECT_EQ(placed, 2);
  EXPECT_TRUE(ShowsLine("ERROR (CreateZMCreature): Could not add creature to list"));
  for (int pos = 1; pos <= 2; ++pos) delete static_cast<CGCreature*>(small.items[pos - 1]);
  EXPECT_EQ(CreateZMCreature(creatures, 7, 3, 4), 1);
  EXPECT_EQ(CreateZMCreature(creatures, 7, 5, 4), 1);
  // The items array counts from 0 while ids count from 1, so index 2 is slot 3.
  const auto* third = static_cast<const CGCreature*>(creatures->items[2]);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->id, 3);
  EXPECT_EQ(third->x, 5);
  EXPECT_EQ(third->def, nullptr);  // bound when the list is applied
}

}  // namespace
