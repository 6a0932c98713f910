// UNLOCK: the cellar door opened by its named key (kept), a door for any key (one spent), the
// refusals "NO KEY!", "NO KEY WILL FIT!" (also a tile's locked-door effect) and "NOTHING TO
// UNLOCK THERE!", and the square ahead in the first-person view.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "commands/item_commands_fixture.h"
#include "data/creature.h"
#include "data/keyword_codes.h"
#include "game/game_displays.h"

namespace {

class GameUnlockCommandsTest : public ItemCommandsTest {
 protected:
  std::string Unlock(const std::string& keys) {
    return Run(keys, [this] { return game->Unlock(); });
  }
  int EastX() const { return PartyX() + 1; }
  bool DoorEast() { return game->GetItemAt(EastX(), PartyY(), 0) != nullptr; }
};

TEST_F(GameUnlockCommandsTest, TheCellarDoorOpensToItsKeyAlone) {
  Lay(kCellarDoor, EastX(), PartyY());
  Give(kHourglass, 1);  // something held that is no key
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nNO KEY WILL FIT!\nCMD:");
  EXPECT_EQ(Unlock("{ESCAPE}"), "UNLOCK DIRECTION-NOTHING!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_TRUE(DoorEast());
  Give(kKey, 1);
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nUnlocked with Cellar Key\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_FALSE(DoorEast());
  EXPECT_EQ(HeldUnits(kKey), 1) << "a named key is kept";
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nNOTHING TO UNLOCK THERE!\nCMD:");
  EXPECT_EQ(Turns(), 1);
}

// A door of no particular key takes any key and uses it up; the door's own key number comes
// before its definition's.
TEST_F(GameUnlockCommandsTest, ADoorForAnyKeySpendsOne) {
  Def(kCellarDoor)->refId = 0;
  Lay(kCellarDoor, EastX(), PartyY());
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nNO KEY!\nCMD:");
  Give(kKey, 2);
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_FALSE(DoorEast());
  EXPECT_EQ(HeldUnits(kKey), 1);

  CGItem* own = Lay(kCellarDoor, EastX(), PartyY());
  own->refId2 = kHourglass;
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nNO KEY WILL FIT!\nCMD:") << "its own key";
  Give(kHourglass, 1);
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nUnlocked with Hourglass\nCMD:");
  EXPECT_EQ(HeldUnits(kHourglass), 1);
  EXPECT_EQ(HeldUnits(kKey), 1);
  EXPECT_EQ(Turns(), 2);
}

TEST_F(GameUnlockCommandsTest, WithoutADoorOnTopNothingOpens) {
  Give(kKey, 1);
  // The tile of a locked door (the demo's tile 26 of group 5) has no lock to open.
  SetCell(EastX(), PartyY(), kBridge);
  SetTileGroup(kBridge, 5);
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nNO KEY WILL FIT!\nCMD:");
  // A door under another item is not reached.
  Lay(kCellarDoor, EastX(), PartyY());
  Lay(kTorch, EastX(), PartyY());
  EXPECT_EQ(Unlock("{RIGHT}"), "UNLOCK DIRECTION-EAST\nNOTHING TO UNLOCK THERE!\nCMD:");
  EXPECT_EQ(Turns(), 0);
  EXPECT_EQ(HeldUnits(kKey), 1);
  EXPECT_TRUE(DoorEast());
}

TEST_F(GameUnlockCommandsTest, TheFirstPersonViewUnlocksTheSquareAhead) {
  Give(kKey, 1);
  Lay(kCellarDoor, EastX(), PartyY());
  game->displays.displayType = kDisplayFirstPerson;
  game->world.facing = 1;  // east
  display->Clear();
  // Without a first-person display here the turn's redraw fails after the door is gone.
  game->UnlockAhead();
  game->displays.displayType = kDisplayOverhead;
  EXPECT_EQ(AllText().rfind("UNLOCK\nUnlocked with Cellar Key\n", 0), 0u) << AllText();
  EXPECT_FALSE(DoorEast());
  EXPECT_EQ(HeldUnits(kKey), 1);
}

// The demo's cellar door in Harrowmere: it bars the house until the cellar key takes it
// away, and then the house's own door lets the party in.
class CellarDoorTest : public WalkerGameTest {};

TEST_F(CellarDoorTest, TheCellarKeyOpensTheHouse) {
  ASSERT_NE(StartWalker(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(2, 11, 15, 1), 1) << AllText();
  // The rat and the spider of the house keep still.
  for (const auto& at : {std::pair{12, 15}, std::pair{7, 15}})
    if (CGCreature* c = game->GetCreatureAt(at.first, at.second, 0)) c->aiMode = kAIInactive;
  CGInventory* inventory = Wren()->inventory;
  inventory->items.Init(game->scenario.itemDefs->GetCount());
  inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
  ASSERT_NE(game->GetItemAt(10, 15, 0), nullptr);
  display->Clear();
  Play("{LEFT}");
  EXPECT_EQ(game->world.partyX, 11) << "the door bars the way";
  display->Clear();
  Play("U{LEFT}");
  EXPECT_EQ(AllText(), "UNLOCK DIRECTION-WEST\nNO KEY WILL FIT!\nCMD:");
  ASSERT_EQ(game->GiveInvItem(kKey, 1), 1);
  display->Clear();
  Play("U{LEFT}");
  EXPECT_EQ(AllText().rfind("UNLOCK DIRECTION-WEST\nUnlocked with Cellar Key\n", 0), 0u) << AllText();
  EXPECT_EQ(game->GetItemAt(10, 15, 0), nullptr);
  Play("{LEFT}");
  EXPECT_EQ(game->world.partyX, 10) << "in the doorway";
}

}  // namespace
