// The trigger files over the real quality map, and the game's ownership of what they load.
#include "game/qmap_trigger_cells.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/trigger_list_loader.h"
#include "data/trigger_save.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/console_fixture.h"

namespace {

class QMapTriggerCellsTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    WriteTextFile("DATA1/triglist2.dat",
                  "LIST: 2\nZLIST: 1\nT: 1 0 0\nSCRIPT: 1\n10 NOOP\nEND\nP: 1 1 3 2\nZONE: ALL\n"
                  "T: 2 0 0\nREMOVE\nP: 4 3\n");
    std::filesystem::create_directories("save/Default1");
  }
};

TEST_F(QMapTriggerCellsTest, TriggersRoundTripThroughTheQualityMap) {
  CQMap qmap;
  ASSERT_EQ(qmap.Init(6, 4, 16), 1);
  CTriggerCells cells = QMapTriggerCells(&qmap);
  CGTriggerZoneList* zones = nullptr;
  CGTriggerListOwner triggers(LoadTriggerListFile(1, 2, &cells, &zones));
  CGTriggerZoneListOwner zoneOwner(zones);
  ASSERT_TRUE(triggers) << AllText();
  EXPECT_EQ(qmap.GetTrigger(3, 2), 1);
  EXPECT_EQ(qmap.GetTrigger(4, 3), 2);
  ASSERT_NE(zones->At(1), nullptr);
  EXPECT_EQ(zones->At(1)->x2, 5);
  EXPECT_EQ(zones->At(1)->y2, 3);

  // Trigger 2 fired and its cell was cleared; a fresh map takes the saved state.
  triggers->Get(2)->flags |= kTriggerDone;
  ASSERT_EQ(qmap.SetTriggerRect(0, 4, 3, -1, -1), 1);
  ASSERT_EQ(SaveTriggerList(1, 2, triggers.get(), &cells), 1);
  CQMap fresh;
  ASSERT_EQ(fresh.Init(6, 4, 16), 1);
  CTriggerCells freshCells = QMapTriggerCells(&fresh);
  triggers.reset(LoadTriggerListFile(1, 2, &freshCells, nullptr));
  ASSERT_TRUE(triggers);
  EXPECT_EQ(fresh.GetTrigger(4, 3), 2);
  ASSERT_EQ(LoadSavedTriggerList(1, 2, triggers.get(), &freshCells), 1) << AllText();
  EXPECT_EQ(fresh.GetTrigger(4, 3), 0);
  EXPECT_EQ(fresh.GetTrigger(1, 1), 1);
  EXPECT_EQ(triggers->Get(2)->flags, kTriggerRemove | kTriggerDone);

  // No quality map: the view has no owner, and P: lines are refused.
  CTriggerCells none = QMapTriggerCells(nullptr);
  EXPECT_EQ(none.owner, nullptr);
  triggers.reset(LoadTriggerListFile(1, 2, &none, nullptr));
  ASSERT_TRUE(triggers);
  EXPECT_TRUE(ShowsText("ERROR (Trigger loader): Invalid quality map preventing setting position")) << AllText();
}

TEST_F(QMapTriggerCellsTest, TheGameFreesItsTriggersAndZones) {
  // The leak check fails when the game leaves a trigger, its script or a zone behind.
  CQMap qmap;
  ASSERT_EQ(qmap.Init(6, 4, 16), 1);
  CTriggerCells cells = QMapTriggerCells(&qmap);
  CGame game;
  CGTriggerZoneList* zones = nullptr;
  game.world.triggers.reset(LoadTriggerListFile(1, 2, &cells, &zones));
  game.world.triggerZones.reset(zones);
  ASSERT_TRUE(game.world.triggers);
  ASSERT_NE(game.world.triggers->Get(1)->script, nullptr);
  ASSERT_NE(zones, nullptr);
  ASSERT_NE(zones->At(1), nullptr);
}

}  // namespace
