// Objects stacked on the demo's overworld: the top entry is the object at a position and
// what the overlay shows; objects leave and rejoin the map; a creature runs over a vehicle.
#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/item.h"
#include "data/vehicle.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/demo_game_fixture.h"

namespace {

class GameQMapObjectsTest : public DemoGameTest {
 protected:
  // Gold, then the rat and the gate guard on (10, 10); the boat on (11, 10).
  CGame* StartStacked() {
    return StartDemo(DemoMapFile(
        "ILIST: 4\nI: 1 1 10 10; 5 0\nEND\nVLIST: 2\nV: 1 1 11 10\nEND\n"
        "CLIST: 4\nC: 1 1 10 10\nC: 2 3 10 10\nEND\n"));
  }
};

TEST_F(GameQMapObjectsTest, TheNewestCreatureIsOnTopAndRemovingOneBelowChangesNothingShown) {
  ASSERT_NE(StartStacked(), nullptr) << AllText();
  CGCreature* rat = game->world.creatures->At(1);
  CGCreature* guard = game->world.creatures->At(2);
  EXPECT_EQ(game->GetCreatureAt(10, 10, 0), guard);
  EXPECT_EQ(game->GetItemAt(10, 10, 0), nullptr) << "the gold lies under the creatures";
  EXPECT_EQ(OverlayAt(10, 10), 42);

  ASSERT_EQ(game->RemoveCreature(rat), 1);
  EXPECT_EQ(game->world.creatures->At(1), nullptr);
  EXPECT_EQ(game->GetCreatureAt(10, 10, 0), guard);
  EXPECT_EQ(OverlayAt(10, 10), 42);
  ASSERT_EQ(game->RemoveCreature(guard), 1);
  EXPECT_EQ(game->GetItemAt(10, 10, 0), game->world.items->At(1));
  EXPECT_EQ(OverlayAt(10, 10), 80);

  // Made on the gold, a creature covers it; its removal shows the gold again.
  CGCreature* made = game->CreateApplyCreature(1, 10, 10, 0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(OverlayAt(10, 10), 40);
  ASSERT_EQ(game->RemoveQMapObjectAt(10, 10, kQMapCreature, made->id), 1);
  EXPECT_EQ(OverlayAt(10, 10), 80);
  EXPECT_EQ(game->RemoveTopObjectAt(10, 10), 1);
  EXPECT_EQ(OverlayAt(10, 10), 0);
  EXPECT_EQ(game->RemoveTopObjectAt(10, 10), 0);
  EXPECT_EQ(AllText().find("ERROR (Apply"), std::string::npos) << AllText();
}

TEST_F(GameQMapObjectsTest, ObjectsLeaveTheMapAndComeBackOnTop) {
  ASSERT_NE(StartStacked(), nullptr) << AllText();
  // Taken off without deleting: kept in its list, switched off, the rat shows.
  ASSERT_EQ(game->RemoveMapObject(kQMapCreature, 2, 0), 1);
  EXPECT_EQ(game->world.creatures->At(2)->state, 1);
  EXPECT_EQ(OverlayAt(10, 10), 40);
  ASSERT_EQ(game->ShowMapObject(kQMapCreature, 2), 1);
  ASSERT_EQ(game->ShowMapObject(kQMapCreature, 2), 1);  // already shown: still one entry
  EXPECT_EQ(game->world.creatures->At(2)->state, 0);
  EXPECT_EQ(OverlayAt(10, 10), 42);
  ASSERT_EQ(game->RemoveMapObject(kQMapCreature, 2, 1), 1);
  EXPECT_EQ(game->world.creatures->At(2), nullptr);
  EXPECT_EQ(game->GetCreatureAt(10, 10, 0), game->world.creatures->At(1));
  ASSERT_EQ(game->RemoveMapObject(kQMapCreature, 1, 1), 1);
  EXPECT_EQ(game->world.qmap->GetHead(10, 10, 0)->kind, kQMapItem) << "exactly one entry was left";
  EXPECT_EQ(game->RemoveMapObject(kQMapCreature, 1, 1), 0);

  // An entry below the top goes without touching the overlay.
  CGCreature* made = game->CreateApplyCreature(3, 10, 10, 0);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(game->RemoveQMapEntryAt(10, 10, game->world.qmap->GetEntry(game->world.qmap->GetHead(10, 10, 0)->next, 0, 0)), 1);
  EXPECT_EQ(OverlayAt(10, 10), 42);
  EXPECT_EQ(game->world.qmap->GetHead(10, 10, 0)->next, 0);
}

TEST_F(GameQMapObjectsTest, ACreatureMovingOntoAVehicleDestroysIt) {
  ASSERT_NE(StartStacked(), nullptr) << AllText();
  display->Clear();
  EXPECT_EQ(game->QMapCollisionMoveEffect(11, 10), 0);
  EXPECT_TRUE(ShowsLine("Boat has been destroyed!")) << AllText();
  EXPECT_EQ(game->world.vehicles->At(1), nullptr);
  EXPECT_EQ(game->world.qmap->IsEmpty(11, 10), 1);
  EXPECT_EQ(OverlayAt(11, 10), 0);
  EXPECT_EQ(game->sound.hitSound, 7);
  EXPECT_EQ(game->QMapCollisionMoveEffect(10, 10), 1);  // a creature
  EXPECT_EQ(game->QMapCollisionMoveEffect(12, 10), 1);  // nothing
  game->world.qmap->GetHead(10, 10, 0)->kind = 9;
  EXPECT_EQ(game->QMapCollisionMoveEffect(10, 10), 1);
  EXPECT_TRUE(ShowsLine("ERROR (QMapCollisionMoveEffect): Invalid object type 9")) << AllText();
  game->world.qmap->GetHead(10, 10, 0)->kind = kQMapCreature;
}

TEST_F(GameQMapObjectsTest, LookUpsOutsideTheMapAndTilesOfEachKind) {
  ASSERT_NE(StartStacked(), nullptr) << AllText();
  // Until borders are followed, no edge leads onto another cell.
  EXPECT_EQ(game->GetQMapObjectAt(-1, 10, 0, 1), nullptr);
  EXPECT_EQ(game->GetQMapObjectAt(64, 10, 0, 0), nullptr);
  std::uint16_t oh = 1, fp = 1;
  EXPECT_EQ(game->GetObjectTiles(kQMapVehicle, 1, &oh, &fp), 1);
  EXPECT_EQ(oh, 14);
  EXPECT_EQ(game->GetObjectTiles(5, 1, &oh, &fp), 0);
  EXPECT_EQ(oh, 0);
  EXPECT_EQ(fp, 0);
  std::uint16_t tile = 0;
  EXPECT_EQ(game->GetObjectTile(&tile, kQMapItem, 1), 1);
  EXPECT_EQ(tile, 80);
  EXPECT_EQ(game->SelectDisplayTile(999, 0), 999) << "a tile the set does not have is no CLEAR tile";
}

}  // namespace
