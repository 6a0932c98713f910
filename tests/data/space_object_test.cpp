/*
 * Loads lists of space objects and looks entries up by position in the list, by coordinates and by
 * ID. The first test reads a fixture table and expects its order to be kept and the console to
 * stay empty. The second writes faulty files, which must give no list at all. A loaded list
 * belongs to the test and is released with FreeSpaceData.
 */
#include "data/space_object.h"

#include <gtest/gtest.h>

#include "framework/vp_list.h"
#include "support/console_fixture.h"

namespace {

class SpaceObjectTest : public ConsoleTest {};

TEST_F(SpaceObjectTest, LoadsInFileOrderAndFinds) {
  CSpaceObjectList* list = LoadSpaceData(FixturePath("tables/space_odd.dat").c_str());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->CountUsed(), 4);
  const auto* home = list->Get(1);
  EXPECT_STREQ(home->name, "Home");
  EXPECT_EQ(home->kind, kSpaceOrbit);
  EXPECT_EQ(home->mapId, 5);
  const auto* sun = list->Get(2);
  EXPECT_EQ(sun->x, -4);
  EXPECT_EQ(sun->z, 12);
  EXPECT_EQ(sun->kind, kSpaceDestroy);
  EXPECT_EQ(sun->mapId, 0);  // no map after the name
  const auto* bare = list->Get(4);
  // An entry without a name has a null name, not an empty one, so users of the list must check it.
  EXPECT_EQ(bare->name, nullptr);

  EXPECT_EQ(FindSpaceObjectAt(list, 1, 2, 3), home);  // the first of two at one place
  EXPECT_EQ(FindSpaceObjectAt(list, 7, 8, 9), nullptr);
  EXPECT_STREQ(FindSpaceObjectByID(list, 9)->name, "Twin");
  // ID 0 is found like another ID and does not mean "none".
  EXPECT_EQ(FindSpaceObjectByID(list, 0), sun);
  EXPECT_EQ(FindSpaceObjectByID(list, 6), nullptr);
  EXPECT_EQ(AllText(), "");
  FreeSpaceData(list);
}

TEST_F(SpaceObjectTest, FullListOrNoListGivesNone) {
  // The second entry has no room in a list of one, and the first is not returned alone.
  WriteTextFile("DATA1/space.dat", "LIST: 1\nE: 0 0 0 1 \"A\" 1\nE: 1 1 1 1 \"B\" 2\n");
  EXPECT_EQ(LoadSpaceDataFile(1), nullptr);
  WriteTextFile("DATA1/space.dat", "E: 0 0 0 1 \"A\" 1\n");
  EXPECT_EQ(LoadSpaceDataFile(1), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadSpaceData): Could not get list"));
  EXPECT_EQ(LoadSpaceDataFile(2), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadSpaceData): DATA2/space.dat is missing")) << "a launch names what it lacks";
}

}  // namespace
