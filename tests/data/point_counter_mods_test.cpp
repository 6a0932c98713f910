// Point-counter modifiers: spending per roll up to the use maximum, targets served, adding
// by group, removal by limit and sign, room under a cap, and the listings.
#include "data/point_counter_mods.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/console_fixture.h"

namespace {

class PointCounterModsTest : public ConsoleTest {
 protected:
  // Walks to the last node and adds behind it, so the list order is the order of the calls. On an
  // empty list last is null, and the new node becomes the head.
  CPointCounterMod* Add(std::uint8_t type, std::uint16_t group, int points, std::uint8_t useMax) {
    CPointCounterMod* last = list.head;
    while (last && last->next) last = last->next;
    CPointCounterMod* node = list.AddAfter(last);
    node->type = type;
    node->group = group;
    node->points = static_cast<std::int16_t>(points);
    node->useMax = useMax;
    return node;
  }
  std::vector<int> Points() const {
    std::vector<int> points;
    for (const CPointCounterMod* n = list.head; n; n = n->next) points.push_back(n->points);
    return points;
  }
  CPointCounterModList list;
};

TEST_F(PointCounterModsTest, ConsumeGivesUpToTheUseMaximumUntilUsedUp) {
  // 7 points at no more than 3 a roll are paid out as 3, 3 and 1. The node is removed as soon as
  // it reaches 0.
  Add(kModAB, 1, 7, 3);
  EXPECT_EQ(list.Consume(kModAB), 3);
  EXPECT_EQ(list.Consume(kModAB), 3);
  EXPECT_EQ(list.Consume(kModAB), 1);
  EXPECT_EQ(list.head, nullptr);

  // A penalty is used up towards zero in the same steps.
  Add(kModWill, 2, -6, 3);
  EXPECT_EQ(list.Consume(kModWill), -3);
  EXPECT_EQ(list.Consume(kModWill), -3);
  EXPECT_EQ(list.head, nullptr);
}

TEST_F(PointCounterModsTest, AllServesEveryTargetButArmour) {
  Add(kModAll, 1, 4, 2);
  Add(kModFort, 2, 0, 1);  // already used up
  Add(kModAC, 3, 2, 1);
  EXPECT_EQ(list.Consume(kModAC), 1);  // the AC node only; the empty node goes
  EXPECT_EQ(Points(), (std::vector<int>{4, 1}));
  // The ALL node pays both rolls, 4 to 2 and then 2 to 0, and disappears. The armour node keeps
  // its remaining point.
  EXPECT_EQ(list.Consume(kModRef), 2);
  EXPECT_EQ(list.Consume(kModAB), 2);
  EXPECT_EQ(Points(), (std::vector<int>{1}));
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(PointCounterModsTest, SetGroupKeepsTheStrongerModifier) {
  // The result tells what happened: 1 for a new group, 2 for a replaced entry, 3 when the old one
  // stays. The use maximum counts before the points, so -9 with a maximum of 2 loses to -6 with 3.
  // A replacement may also change the type.
  EXPECT_EQ(list.SetGroup(kModAll, 5, -6, 3), 1);
  EXPECT_EQ(list.SetGroup(kModAll, 5, -4, 3), 3);  // same use maximum, smaller points
  EXPECT_EQ(list.SetGroup(kModAll, 5, -9, 2), 3);  // smaller use maximum
  EXPECT_EQ(list.SetGroup(kModWill, 5, -9, 3), 2);
  EXPECT_EQ(list.head->type, kModWill);
  EXPECT_EQ(list.head->points, -9);
  EXPECT_EQ(list.SetGroup(kModAB, 6, 2, 1), 1);
  EXPECT_EQ(Points(), (std::vector<int>{-9, 2}));
}

TEST_F(PointCounterModsTest, RemovalAndRoom) {
  Add(kModAB, 1, 5, 1);
  Add(kModAB, 2, -2, 1);
  Add(kModAB, 3, -8, 1);
  Add(kModAB, 4, 2, 1);
  // The sign of the limit picks penalties or bonuses, and its size is the most a node may have: -2
  // fits within -3, -8 does not. A result of 2 means nothing fitted.
  EXPECT_EQ(list.RemoveOne(-3), 1);  // the first penalty of at most 3
  EXPECT_EQ(Points(), (std::vector<int>{5, -8, 2}));
  EXPECT_EQ(list.RemoveOne(-3), 2);
  EXPECT_EQ(list.RemoveOne(3), 1);
  EXPECT_EQ(Points(), (std::vector<int>{5, -8}));
  EXPECT_EQ(list.RemoveOne(0), 2);
  // Points count by size whatever their sign, so 5 and -8 use up 13. Under a cap of 20 that leaves
  // 7, and the result is the smaller of this and the points asked for.
  EXPECT_EQ(list.GetRoom(2, 20, 0), 2);
  EXPECT_EQ(list.GetRoom(10, 20, 0), 7);
  EXPECT_EQ(list.GetRoom(10, 13, 0), 0);
  EXPECT_EQ(list.GetRoom(10, 13, 3), 8);  // the group's own points left out
  EXPECT_EQ(list.RemoveSign(-1), 1);
  EXPECT_EQ(list.RemoveSign(-1), 2);
  EXPECT_EQ(list.RemoveSign(1), 1);
  EXPECT_EQ(list.head, nullptr);
}

TEST_F(PointCounterModsTest, ListingsAndHolder) {
  Add(kModFort, 7, -3, 2);
  // Type 9 has no name, so both listings show it as UNDEF.
  Add(9, 0, 1, 1);
  DebugPointCounterMods(&list);
  DisplayPointCounterMods(&list);
  DisplayPointCounterMods(nullptr);
  CPointCounterModList* made = nullptr;
  EXPECT_EQ(CheckCreatePointCMList(&made), 1);
  ASSERT_NE(made, nullptr);
  // A second call must leave an existing list alone, or its modifiers would be lost.
  CPointCounterModList* kept = made;
  EXPECT_EQ(CheckCreatePointCMList(&made), 1);
  EXPECT_EQ(made, kept);
  delete made;
  EXPECT_EQ(CheckCreatePointCMList(nullptr), 0);
  EXPECT_EQ(AllText(),
            "0: MT: FORT  GR: 7  PTS: -3  UM: 2\n"
            "1: MT: UNDEF  GR: 0  PTS: 1  UM: 1\n"
            "Point modifiers:\n"
            " Type: FORT  Points: -3  Use Max: 2\n"
            " Type: UNDEF  Points: 1  Use Max: 1\n"
            "ERROR (CheckCreatePointCMList): Missing param(s)\n");
}

}  // namespace
