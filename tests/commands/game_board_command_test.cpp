// BOARD on the overworld's road: a boardable creature and a vehicle with the items their
// definitions ask for, the craft left behind stored in the inventory or the new hold, the
// refusals (each with nothing changed and no time), a tile's BOARD message, a split party,
// and a boarding that fails after the old craft was stored.
#include <gtest/gtest.h>

#include <string>

#include "commands/world_commands_fixture.h"
#include "data/container.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/map_data.h"

namespace {

// Tests stage the party's own square, run the command and compare the text it printed with the
// state it left: the craft ridden, the square's stack, the units held and the turns passed.
class GameBoardCommandTest : public WorldCommandsTest {
 protected:
  // The keys answer the command's prompts in order; the empty default suits a boarding that asks
  // nothing. The returned text ends with the CMD: prompt, so the comparisons cover the ending too.
  std::string Board(const std::string& keys = "") {
    return Run(keys, [this] { return game->Board(); });
  }
  int X() const { return PartyX(); }
  int Y() const { return PartyY(); }
};

TEST_F(GameBoardCommandTest, ABoardableCreatureBecomesItsVehicleOnlyWithItsItem) {
  CGCreatureDef* rat = CreatureDef(kRatDef);
  rat->boardFlags = kBoardable;
  // For a creature, board[0] names the vehicle it turns into and board[1] the item that must be
  // held.
  rat->board[0] = kBoatDef;
  rat->board[1] = kFuel;  // the "saddle"
  Def(kFuel)->useCharges = 1;
  CGCreature* creature = Place(kRatDef, X(), Y());

  EXPECT_EQ(Board(), "BOARD WHAT?\nCMD:");
  EXPECT_EQ(CreatureAt(X(), Y()), creature) << "refused with nothing changed";
  EXPECT_EQ(Wren()->vehicle, nullptr);
  EXPECT_EQ(Turns(), 0);

  // Two units are given so that the count can tell one spent from all spent: 2 before, 1 after.
  Give(kFuel, 2);
  EXPECT_EQ(Board(), "BOARD Giant Rat\nCMD:");
  ASSERT_NE(Wren()->vehicle, nullptr);
  EXPECT_EQ(Wren()->vehicle->def, VehicleDef(kBoatDef));
  EXPECT_EQ(CreatureAt(X(), Y()), nullptr);
  EXPECT_EQ(HeldUnits(kFuel), 1) << "one unit used up";
  EXPECT_EQ(Turns(), 1);

  // A creature that is not boardable, or names no vehicle.
  LeaveAndDrop();
  // Each pair breaks one condition and keeps the other: first the flag is cleared while the boat
  // is named, then the flag is set while the vehicle is 0. Both must be refused.
  for (auto [flags, vehicle] : {std::pair{0, kBoatDef}, std::pair{int{kBoardable}, std::uint16_t{0}}}) {
    rat->boardFlags = static_cast<std::uint8_t>(flags);
    rat->board[0] = vehicle;
    Place(kRatDef, X(), Y());
    EXPECT_EQ(Board(), "BOARD WHAT?\nCMD:");
    EXPECT_EQ(Wren()->vehicle, nullptr);
  }
}

TEST_F(GameBoardCommandTest, AVehicleNeedsTheItemItsDefinitionNamesAndUsesAChargeOfIt) {
  VehicleDef(kBoatDef)->items[0] = kFuel;
  Def(kFuel)->useCharges = 1;
  CGVehicle* boat = game->CreateApplyVehicle(kBoatDef, X(), Y());
  ASSERT_NE(boat, nullptr);
  // Unlike a creature without its item, a vehicle is named before the refusal.
  EXPECT_EQ(Board(), "BOARD Boat\nWHAT?\nCMD:");
  EXPECT_EQ(VehicleAt(X(), Y()), boat);
  EXPECT_EQ(Turns(), 0);

  Give(kFuel, 1);
  // Read before boarding, so that the lookup below does not depend on what boarding does to the
  // boat's id.
  const int slot = boat->id;
  EXPECT_EQ(Board(), "BOARD Boat\nCMD:");
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(VehicleAt(X(), Y()), nullptr) << "off the square's stack";
  EXPECT_EQ(game->world.vehicles->At(slot), nullptr) << "out of the vehicle list";
  EXPECT_EQ(HeldUnits(kFuel), 0);
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameBoardCommandTest, AnOwnedVehicleProvokesItsGroupAndCostsReputation) {
  CGVehicle* boat = game->CreateApplyVehicle(kBoatDef, X(), Y());
  // The boat's defender and the creature's groupId must be the same number, here 3, for the
  // creature to count as the owner.
  boat->defender = 3;
  CGCreature* owner = Place(kRatDef, X() + 5, Y());
  owner->aiMode = kAIStatic;
  owner->groupId = 3;
  ++game->turn.creatureCensus;  // the group changed under the group index
  const int reputation = game->world.mapData->reputation;
  Board();
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(boat->defender, 0) << "no longer theirs";
  EXPECT_EQ(game->world.mapData->reputation, reputation - 1);
  EXPECT_FALSE(game->IsNonHostile(owner));
}

TEST_F(GameBoardCommandTest, FromACraftWithoutAPortableFormOrWithNothingToBoardThinkAgain) {
  Aboard(kSkyshipDef);  // no item carries a skyship
  game->CreateApplyVehicle(kBoatDef, X(), Y());
  EXPECT_EQ(Board(), "BOARD Boat\nTHINK AGAIN Wren\nCMD:");
  EXPECT_EQ(Wren()->vehicle->def, VehicleDef(kSkyshipDef));
  // With the boat gone the square is empty, so the second half shows the other cause: the craft
  // ridden can be folded, but there is nothing to change to and no name is printed.
  game->RemoveMapObject(kQMapVehicle, VehicleAt(X(), Y())->id, 1);
  LeaveAndDrop();
  Aboard(kBoatDef);
  EXPECT_EQ(Board(), "BOARD\nTHINK AGAIN Wren\nCMD:");
  EXPECT_EQ(Turns(), 0);
}

TEST_F(GameBoardCommandTest, TheCraftLeftGoesToTheInventoryOrTheNewHold) {
  const std::string menu = "BOARD Boat\nStore craft:\nI: Inventory\nC: Cargo\nWhere? ";
  // The key pressed at the menu, the text that follows the menu, and whether the character ends up
  // in the new boat.
  struct Case {
    const char* key;
    const char* answer;
    bool boarded;
  } cases[] = {
      {"I", "INVENTORY\nCMD:", true},
      {"C", "CARGO\nCMD:", true},
      {"X", "NONE\nAborted!\nCMD:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    CGVehicle* old = Aboard(kBoatDef);
    CGVehicle* next = game->CreateApplyVehicle(kBoatDef, X(), Y());
    // Counted afresh each round, so folding boats left from an earlier round cannot upset the
    // comparison.
    const int carried = HeldUnits(kFoldingBoat);
    EXPECT_EQ(Board(c.key), menu + c.answer);
    if (!c.boarded) {
      EXPECT_EQ(Wren()->vehicle, old);
      EXPECT_EQ(VehicleAt(X(), Y()), next);
      EXPECT_EQ(HeldUnits(kFoldingBoat), carried);
      game->RemoveMapObject(kQMapVehicle, next->id, 1);
    } else {
      ASSERT_EQ(Wren()->vehicle, next);
      EXPECT_EQ(VehicleAt(X(), Y()), nullptr);
      // The item is looked for where the key sent it: in the pack for I, in the hold of the boat
      // just boarded for C.
      const CGItem* stored = c.key[0] == 'I' ? Held(kFoldingBoat) : next->cargo->FindByID(kFoldingBoat, nullptr);
      ASSERT_NE(stored, nullptr);
      // Pointer equality matters here: the item must carry the very craft that was left, not a new
      // one of the same kind.
      EXPECT_EQ(stored->CarriedVehicle(), old) << "the old boat rides along";
      EXPECT_EQ(stored->quantity, 1);
    }
    // What the character rode goes, with its hold.
    LeaveAndDrop();
  }
  EXPECT_EQ(Turns(), 2);
}

TEST_F(GameBoardCommandTest, AHoldMustExistAndHaveRoomForTheCraft) {
  const std::string menu = "BOARD Boat\nStore craft:\nI: Inventory\nC: Cargo\nWhere? CARGO\n";
  for (auto [capacity, refusal] : {std::pair{0, "No cargo capacity"}, std::pair{10000, "There is not enough room"}}) {
    SCOPED_TRACE(refusal);
    CGVehicle* old = Aboard(kBoatDef);
    CGVehicle* next = game->CreateApplyVehicle(kBoatDef, X(), Y());
    // Set after the boat is created, and it still counts, so the capacity is read from the
    // definition when boarding. In the second round the boat is made while the capacity is 0, yet
    // the answer is about room: 20000 does not fit in 10000.
    VehicleDef(kBoatDef)->cargoCapacity = capacity;  // the folding boat weighs 20000
    EXPECT_EQ(Board("C"), menu + refusal + "\nCMD:");
    EXPECT_EQ(Wren()->vehicle, old);
    EXPECT_EQ(VehicleAt(X(), Y()), next);
    // Taken off the square so that the next round finds only its own boat there.
    game->RemoveMapObject(kQMapVehicle, next->id, 1);
  }
  EXPECT_EQ(Turns(), 0);
}

TEST_F(GameBoardCommandTest, AnEmptySquareAnswersWithItsTilesBoardMessage) {
  SetCell(X(), Y(), 13);  // the dock
  SetTileGroup(13, 8);    // effect 8: BOARD
  EXPECT_EQ(Board(), "BOARD\nYou step down into the boat.\nCMD:");
  EXPECT_EQ(Turns(), 1);
  SetTileGroup(13, 4);  // a COUNTER effect says nothing to BOARD
  EXPECT_EQ(Board(), "BOARD WHAT?\nCMD:");
  // A creature whose own tile carries the message does not board.
  SetCell(X(), Y(), kGrass);
  SetTileGroup(40, 8);
  // Both flags and a valid vehicle are set, so only kBoardTile can be what stops the boarding: it
  // wins over kBoardable.
  CreatureDef(kRatDef)->boardFlags = kBoardTile | kBoardable;
  CreatureDef(kRatDef)->board[0] = kBoatDef;
  Place(kRatDef, X(), Y());
  EXPECT_EQ(Board(), "BOARD\nYou step down into the boat.\nCMD:");
  EXPECT_EQ(Wren()->vehicle, nullptr);
  // The two tile messages took a turn each; the BOARD WHAT? between them took none.
  EXPECT_EQ(Turns(), 2);
}

TEST_F(GameBoardCommandTest, ASplitPartyMustGatherFirst) {
  game->CreateApplyVehicle(kBoatDef, X(), Y());
  CGPC* ash = JoinParty("Ash", 10, 10);
  game->turn.splitTurn = 1;
  ash->creature->x = static_cast<std::int16_t>(X() + 5);  // beyond the party's 4 slots
  ash->creature->y = static_cast<std::int16_t>(Y());
  EXPECT_EQ(Board(), "BOARD\nYou must gather your party before you can board\nCMD:");
  EXPECT_EQ(game->turn.splitTurn, 1);
  // One square away is within reach, so the same command now gathers the party itself, sets
  // splitTurn back to 0 and boards. The refused try before it left splitTurn at 1.
  ash->creature->x = static_cast<std::int16_t>(X() + 1);
  EXPECT_EQ(Board(), "BOARD Boat\nCMD:");
  EXPECT_EQ(game->turn.splitTurn, 0) << "gathered";
  EXPECT_NE(Wren()->vehicle, nullptr);
}

TEST_F(GameBoardCommandTest, ABoardingThatFailsAfterTheCraftWasStoredKeepsTheOldCraft) {
  VehicleDef(kSkyshipDef)->itemDef = kFoldingBoat;  // any craft folds into the item here
  for (const char* key : {"I", "C"}) {
    SCOPED_TRACE(key);
    CGVehicle* old = Aboard(kSkyshipDef);
    CGVehicle* next = game->CreateApplyVehicle(kBoatDef, X(), Y());
    VehicleDef(kBoatDef)->sounds[1] = 99;  // a boarding sound the set lacks: the boarding fails
    // Cleared so that the search for the error line sees only this attempt's text.
    display->Clear();
    ScriptKeys(key);
    // Called directly instead of through the helper because the result is checked as well: 0
    // reports the failure.
    EXPECT_EQ(game->Board(), 0);
    // Put back at once, because the definition is shared and the next round creates its boat from
    // it.
    VehicleDef(kBoatDef)->sounds[1] = 0;
    EXPECT_NE(AllText().find("ERROR (Board): Board failed"), std::string::npos) << AllText();
    EXPECT_EQ(Wren()->vehicle, old) << "aboard the skyship again";
    EXPECT_EQ(VehicleAt(X(), Y()), next);
    // The storing must be undone whichever key was used, so the pack and the new hold are both
    // searched. An item left behind would carry the same craft the character is riding.
    EXPECT_EQ(HeldUnits(kFoldingBoat), 0);
    EXPECT_EQ(Held(kFoldingBoat) ? Held(kFoldingBoat)->CarriedVehicle() : nullptr, nullptr);
    EXPECT_EQ(next->cargo ? next->cargo->FindByID(kFoldingBoat, nullptr) : nullptr, nullptr);
    game->RemoveMapObject(kQMapVehicle, next->id, 1);
    LeaveAndDrop();
  }
  EXPECT_EQ(Turns(), 0);
}

}  // namespace
