// The game object's object lists on the demo's overworld: which copy each list is read
// from, what applying binds and places, and objects made on the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "data/container.h"
#include "data/creature.h"
#include "data/item.h"
#include "data/keyword_codes.h"
#include "data/location.h"
#include "data/map_data.h"
#include "data/object_list_loader.h"
#include "data/vehicle.h"
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/qmap.h"
#include "support/demo_game_fixture.h"

namespace {

// Each test starts the demo on object records written as text, then compares up to three views of
// the result: the world's lists by slot, the look-ups by position and the tile the overlay shows.
// The views are checked apart because an object can sit in its list without being on the map. The
// first test instead calls LoadObjectList directly into lists of its own, after the demo has
// started, and changes the files between calls.
class GameObjectListsTest : public DemoGameTest {};

// Carries the list's kind next to the pointer, because FreeObjectList needs both and a plain
// delete could not pass the kind.
struct ListFree {
  char kind;
  void operator()(CVPList* list) const { FreeObjectList(list, kind); }
};

TEST_F(GameObjectListsTest, ListsComeFromTheGroupBufferTheSaveTheDataSetOrNowhere) {
  ASSERT_NE(StartDemo(), nullptr) << AllText();
  // Each copy holds its creature in a different slot, so the slot found tells which file was read:
  // 3 for the group buffer, 2 for the save, 1 for the data set.
  WriteTextFile("save/Buffer3/map1.dat", "CLIST: 4\nC: 3 1 1 1\nEND\n");
  WriteTextFile("save/Default1/map1.dat", "CLIST: 4\nC: 2 1 1 1\nEND\nLLIST: 4\nL: 3 1 1 1\nEND\n");
  game->world.groupBuffer = 3;
  game->world.mapData->fileBuffer = 1;
  game->world.mapData->group = 3;
  // Hands the list to an owner that frees it with the same kind. Used as a temporary, it lives
  // until the end of the whole statement, long enough for first() to read through get().
  auto loaded = [&](char kind) {
    CVPList* list = nullptr;
    EXPECT_EQ(game->LoadObjectList(&list, kind), 1) << kind;
    return std::unique_ptr<CVPList, ListFree>(list, ListFree{kind});
  };
  // Slots count from 1 while items counts from 0; an empty list gives 0, which no slot can have.
  auto first = [](const CVPList* list) {
    for (int pos = 1; pos <= list->capacity; ++pos)
      if (list->items[pos - 1]) return pos;
    return 0;
  };
  EXPECT_EQ(first(loaded('C').get()), 3);
  game->world.mapData->group = 4;  // another group's buffer is not this map's
  EXPECT_EQ(first(loaded('C').get()), 2);
  // The save's location sits in slot 3, so reading the save here would give 3.
  EXPECT_EQ(first(loaded('L').get()), 1) << "locations are read from the data set only";
  // Removing the copies one after another uncovers the next source. With the last gone, the load
  // still returns 1 and gives an empty list.
  std::filesystem::remove("save/Default1/map1.dat");
  EXPECT_EQ(first(loaded('C').get()), 1);
  std::filesystem::remove("DATA1/map1.dat");
  auto none = loaded('C');
  EXPECT_EQ(none->CountUsed(), 0);
  EXPECT_EQ(none->capacity, 256);
}

TEST_F(GameObjectListsTest, ApplyingBindsPlacesAndReportsEachObject) {
  // A record starts with slot, definition and position: "L: 2 99 21 29" is location 2 of
  // definition 99 at (21, 29). Definition 99 and the NPC 9 of creature 4 do not exist, and the
  // checks below show that the other records are applied regardless.
  const std::string map1 = DemoMapFile(
      "LLIST: 4\nL: 1 1 20 29; \"<NULL>\" 2 15 20\nL: 2 99 21 29\nEND\n"
      "VLIST: 4\nV: 1 1 12 30 0\nEND\n"
      "ILIST: 4\nI: 1 8 22 29; 1 0\nI: 2 1 23 29; 5 0\nISTATEOFF\nEND\n"
      "CLIST: 8\nC: 1 1 24 34; 0 0 0\nC: 2 3 17 31; 0 3 0\nC: 3 1 5 5; 0 0 10\nC: 4 1 6 6; 0 9 0\nEND\n");
  ASSERT_NE(StartDemo(map1), nullptr) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (ApplyLocationList): Could not get definition 99")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (ApplyNPCDef): Could not get definition 9")) << AllText();

  EXPECT_EQ(game->GetLocationAt(20, 29, 0), game->world.locations->At(1));
  EXPECT_EQ(OverlayAt(20, 29), 10);
  EXPECT_EQ(OverlayAt(21, 29), 0) << "a location without definition is not placed";

  CGVehicle* boat = game->GetVehicleAt(12, 30, 0);
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->hp, 20);
  EXPECT_NE(boat->cargo, nullptr) << "a hold is made for a vehicle whose definition has one";

  CGItem* chest = game->GetItemAt(22, 29, 0);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->contentsType, kItemIContainer);
  EXPECT_EQ(game->GetItemAt(23, 29, 0), nullptr) << "an item switched off stays off the map";
  EXPECT_NE(game->world.items->At(2)->def, nullptr) << "it is bound all the same";

  CGCreature* rat = game->GetCreatureAt(24, 34, 0);
  ASSERT_NE(rat, nullptr);
  // The rat's record has 0 where the guard's names NPC 3, so its mode comes from the creature
  // definition.
  EXPECT_EQ(rat->aiMode, 3);
  EXPECT_EQ(rat->attackTargets, 0x02) << "a hostile creature without targets attacks the party";
  EXPECT_EQ(rat->homeX, 24);
  EXPECT_EQ(OverlayAt(24, 34), 40);
  CGCreature* guard = game->GetCreatureAt(17, 31, 0);
  ASSERT_NE(guard, nullptr);
  EXPECT_NE(guard->npcDef, nullptr);
  EXPECT_EQ(guard->aiMode, 2) << "the NPC's AI state comes before the creature definition's";
  EXPECT_EQ(guard->attackTargets, 0);
  EXPECT_STREQ(guard->GetName(), "Gate Guard");
  const CGCreature* escaped = game->world.creatures->At(3);
  ASSERT_NE(escaped, nullptr);
  // Creature 3 stays in its list but is switched off, so its cell has no entry.
  EXPECT_EQ(escaped->state, 1);
  EXPECT_EQ(game->world.qmap->IsEmpty(5, 5), 1);
}

TEST_F(GameObjectListsTest, MadeObjectsJoinTheirListsAndTheMap) {
  // The sizes set up three cases: both creature slots and the only item slot are taken, while the
  // vehicles have slots 1 and 3 free around slot 2.
  const std::string map1 = DemoMapFile(
      "CLIST: 2\nC: 1 1 1 1\nC: 2 1 2 2\nEND\n"
      "ILIST: 1\nI: 1 1 1 1\nEND\n"
      "VLIST: 3\nV: 2 1 12 30\nEND\n");
  ASSERT_NE(StartDemo(map1), nullptr) << AllText();

  // A full creature list grows by 10.
  CGCreature* made = game->CreateApplyCreature(1, 3, 3, 2);
  ASSERT_NE(made, nullptr) << AllText();
  EXPECT_EQ(game->world.creatures->capacity, 12);
  // Slots 1 and 2 are taken, so the first slot gained by growing is used.
  EXPECT_EQ(made->id, 3);
  EXPECT_EQ(made->homeX, 3);
  EXPECT_STREQ(made->GetTrueName(), "Maren the Sage");
  EXPECT_EQ(game->GetCreatureAt(3, 3, 0), made);
  EXPECT_EQ(OverlayAt(3, 3), 40);

  // A full item list refuses.
  display->Clear();
  EXPECT_EQ(game->CreateApplyItem(1, 7, 7), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (CreateApplyItem): Could not add item to list")) << AllText();
  EXPECT_EQ(game->world.qmap->IsEmpty(7, 7), 1);

  // Vehicles take the first free slot; a failure leaves neither slot nor entry.
  CGVehicle* skiff = game->CreateApplyVehicle(1, 11, 30);
  ASSERT_NE(skiff, nullptr);
  EXPECT_EQ(skiff->id, 1);
  EXPECT_NE(skiff->cargo, nullptr);
  display->Clear();
  EXPECT_EQ(game->CreateApplyVehicle(77, 11, 31), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (SetUpVehicle): Could not get definition 77")) << AllText();
  EXPECT_TRUE(ShowsLine("ERROR (CreateApplyVehicle): Could not create vehicle object"));
  // Column 64 is just past the last column, 63, so this call fails at the map and not at the
  // definition.
  EXPECT_EQ(game->CreateApplyVehicle(1, 64, 0), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (CreateApplyVehicle): Could not push vehicle to map"));
  // Slot 3 is the only one free after the skiff, so it is the one a failed call would have left
  // filled.
  EXPECT_EQ(game->world.vehicles->At(3), nullptr);
  CGLocation* sign = game->CreateApplyLocation(4, 30, 30);
  ASSERT_NE(sign, nullptr);
  EXPECT_EQ(OverlayAt(30, 30), 21);

  // A creature whose tile shows nothing (CLEAR) is hidden and leaves the map's tile visible.
  ui->ohTileSet->Get(42)->view = kViewClear;
  // Definition 3 is drawn with tile 42, so the tile's view has to change before the creature is
  // made.
  CGCreature* unseen = game->CreateApplyCreature(3, 4, 4, 0);
  ASSERT_NE(unseen, nullptr);
  EXPECT_TRUE(unseen->stateFlags & kCreatureHidden);
  EXPECT_EQ(OverlayAt(4, 4), 0);
  // Hidden concerns only what is shown: the creature is still found at its position.
  EXPECT_EQ(game->GetCreatureAt(4, 4, 0), unseen);
}

}  // namespace
