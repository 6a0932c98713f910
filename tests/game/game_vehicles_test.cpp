// Vehicles: boarding and leaving with the rates, armour and tiles they change; forced
// boarding; the flight loop; the orbit screen with its hyperwarps and the landing scan; the
// escape craft of a destroyed vehicle; the ammunition readied from the cargo hold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "commands/party_list.h"
#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "game/qmap.h"
#include "platform/headless.h"
#include "platform/wave_out.h"
#include "support/walker_game_fixture.h"

namespace {

// The vehicle ids index the vehicle table, the others the item table. SetUp writes the item
// records 13, 15 and 16 itself and names vehicles 2 and 1 as the loads of the pod and the raft, so
// a number changed here must change in that text too.
constexpr std::uint16_t kBoat = 1;     // sails the group 1001, tile 14, a hull of 20, a hold
constexpr std::uint16_t kSkyship = 2;  // ALL, tile 23, speed 0.5, AC 5, fuel item 11, lands on LAND
constexpr std::uint16_t kFuel = 11;
constexpr std::uint16_t kArrows = 12;
constexpr std::uint16_t kPod = 15;    // an item that carries a skyship
constexpr std::uint16_t kRaft = 16;   // an item that carries a boat
constexpr std::uint16_t kBolts = 13;  // AMMO

// Starts each case with Wren on foot at (5, 5) of map 1, an inventory sized for the extended item
// table and an empty display. A case queues its keys and waits first and then calls the game,
// which takes them from the script. The game holds a vehicle while it is boarded or parked on the
// map; after ExitVehicle it belongs to the case again, which deletes it.
class VehiclesTest : public WalkerGameTest {
 protected:
  void SetUp() override {
    WalkerGameTest::SetUp();
    std::string defs = ReadTextFile("DATA1/objdefs.dat");
    // The search for END starts at the bow's record, so the new records go in front of the first
    // END behind item 14. Should the bow be renamed in the table, both searches give npos and
    // insert throws std::out_of_range.
    const std::size_t bow = defs.find("I: 14 \"Short Bow\"");
    defs.insert(defs.find("END\n", bow),
                "I: 13 \"Bolts\" 91 AMMO 20m\n"
                "I: 15 \"Escape Pod\" 23 VEHICLE 1\nVEHICLE: 2\n"
                "I: 16 \"Raft\" 14 VEHICLE 1\nVEHICLE: 1\n");
    WriteTextFile("DATA1/objdefs.dat", defs);
    // Map 1 leads north onto the bottom row of map 3.
    WriteTestMapSet("B: ALL ; FILL 1\nB: N ; FILL 1 ; LINK 3 5 29 255\n");
    // Three water cells in a world of grass: (5, 6) lies on the flight path north through column
    // 5, (0, 3) on the column the landing scan runs down, and (8, 8) is where boats float.
    WriteMapCells("walk", 20, 30, [](int x, int y) {
      return (x == 5 && y == 6) || (x == 0 && y == 3) || (x == 8 && y == 8) ? kDeepWater : kGrass;
    });
    // The tables and maps above must be on disk before this call starts the game with them.
    ASSERT_NE(StartWalker(DemoMapFile("")), nullptr) << AllText();
    CGInventory* inventory = Wren()->inventory;
    // The list is sized from the item table the game has loaded, which includes the records added
    // above; ids up to kRaft need a place in it.
    inventory->items.Init(game->scenario.itemDefs->GetCount());
    inventory->InitList(game->scenario.itemDefs.get(), game->scenario.vehicleDefs.get());
    // Drops the text of the start, since some cases compare the display from its first character.
    display->Clear();
  }
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  CGCreature* Self() const { return Wren()->creature; }
  // Sets the party's position and the creature's together, because the two must agree. It writes
  // just the coordinates: no map call is made, so nothing that goes with a real move takes place.
  void PartyAt(int x, int y) {
    game->world.partyX = x;
    game->world.partyY = y;
    Self()->x = static_cast<std::int16_t>(x);
    Self()->y = static_cast<std::int16_t>(y);
  }
  // A vehicle of that definition made for the case; Wren boards it.
  CGVehicle* Aboard(std::uint16_t def) {
    CGVehicle* vehicle = game->CreateVehicle(def);
    // A fatal ASSERT needs a function returning void, so a refused boarding is recorded here and
    // the case runs on with a vehicle that is not boarded.
    EXPECT_EQ(game->BoardVehicle(vehicle), 1) << AllText();
    return vehicle;
  }
  // Cuts trailing blanks before counting back n characters, so a line end after the last word does
  // not shift the result. A shorter text comes back whole, which makes EndsWith false. An expected
  // end must not close with a blank itself, or it could never match.
  std::string Tail(std::size_t n) const {
    std::string text = Flat(AllText());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.size() > n ? text.substr(text.size() - n) : text;
  }
  bool EndsWith(const std::string& end) const { return Tail(end.size()) == end; }
  // Looks in the flattened text, so a sentence is found even where the display has wrapped it.
  bool ShowsFlat(const std::string& part) const { return Flat(AllText()).find(part) != std::string::npos; }
};

TEST_F(VehiclesTest, AVehicleLendsItsWaysAndSpeedAndLeavingGivesThemBack) {
  struct Case {
    float speed;
    // The values expected aboard. Boarding multiplies the rate by the speed and keeps the
    // counter's share of it: at 2.0 the rate 10 becomes 20, and 8 of 10 becomes 16 of 20. A speed
    // of zero, below zero or NaN leaves both as they were.
    std::int16_t rate, timer;
  } cases[] = {
      {0.5f, 5, 4},  // FOOD 10 at 0.5: a meal every 5 moves; 8 of 10 become 4 of 5
      {2.0f, 20, 16},
      {0.0f, 10, 8},  // no factor
      {-1.0f, 10, 8},
      {std::nanf(""), 10, 8},
  };
  game->settings.food = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    // Sets the rate back to FOOD before the counter gets its 8, so each case scales from the same
    // pair, 8 of 10.
    game->UpdateFoodRate();
    game->turn.foodCounter = 8;
    // Boarding reads the speed from the shared definition, so it has to be changed before Aboard.
    game->scenario.vehicleDefs->At(kSkyship)->speed = c.speed;
    Wren()->attributes[1] = 12;  // AGI
    Wren()->attributes[3] = 8;   // INT
    CGVehicle* skyship = Aboard(kSkyship);
    EXPECT_EQ(Wren()->vehicle, skyship);
    EXPECT_EQ(game->turn.foodRate, c.rate);
    EXPECT_EQ(game->turn.foodCounter, c.timer);
    EXPECT_EQ(Self()->def->tile, 23);
    EXPECT_EQ(Self()->def->terrain, 3) << "ALL";
    EXPECT_EQ(game->turn.partyTile, 23);
    // AC 5, PCATTRIBMOD -10, (AGI 12 + INT 8) / 2.
    EXPECT_EQ(Wren()->vehicleAc, 5 - 10 + 10);
    // Leaving hands the vehicle back without placing it on the map, hence the delete that follows.
    ASSERT_EQ(game->ExitVehicle(), 1);
    delete skyship;
    EXPECT_EQ(Wren()->vehicle, nullptr);
    EXPECT_EQ(game->turn.foodRate, 10);
    EXPECT_EQ(game->turn.foodCounter, 8);
    EXPECT_EQ(Self()->def->tile, 22);
    EXPECT_EQ(Self()->def->terrain, 1000);
    EXPECT_EQ(game->turn.partyTile, 22);
    // -1 stands for no armour from a vehicle, a value distinct from a computed armour of 0.
    EXPECT_EQ(Wren()->vehicleAc, -1);
    EXPECT_EQ(game->sound.stepSound, 2);
  }
  EXPECT_EQ(game->ExitVehicle(), 0) << "nothing to leave";
}

TEST_F(VehiclesTest, BoardingAnotherVehicleLeavesTheFirstWhereThePartyStands) {
  game->settings.food = 10;
  game->UpdateFoodRate();
  game->turn.foodCounter = 9;
  game->scenario.vehicleDefs->At(kBoat)->speed = 0.7f;
  CGVehicle* boat = Aboard(kBoat);
  EXPECT_EQ(game->turn.foodCounter, 6) << "9 of 10 become 6 of 7";
  EXPECT_EQ(Wren()->vehicleAc, -1) << "the boat gives no armour";
  CGVehicle* skyship = game->CreateVehicle(kSkyship);
  // The boat's rate is 7 and the skyship's 5, so the counter becomes 6 x 5 / 7 = 4.29, cut to 4.
  // Going back to the walking rate first would give 8.57, rounded to 9, and then 4.5, rounded to
  // 5.
  ASSERT_EQ(game->BoardVehicle(skyship), 1);
  EXPECT_EQ(Wren()->vehicle, skyship);
  EXPECT_EQ(game->GetVehicleAt(5, 5, 0), boat);
  EXPECT_EQ(OverlayAt(5, 5), 14);
  EXPECT_EQ(game->turn.foodCounter, 4) << "6 of 7 rescaled once to 5 (through 10 it would be 5)";

  // With no room on the map the skyship stays aboard and the boat with its caller.
  game->world.vehicles->Resize(game->world.vehicles->CountUsed());
  // The parked boat fills the last place of the shrunken list, so the skyship could not be parked
  // in turn. The refusal has to come before tile, rate or counter change, as the checks below
  // show.
  CGVehicle* raft = game->CreateVehicle(kBoat);
  EXPECT_EQ(game->BoardVehicle(raft), 0);
  EXPECT_EQ(Wren()->vehicle, skyship);
  EXPECT_EQ(Self()->def->tile, 23);
  EXPECT_EQ(game->turn.foodRate, 5);
  EXPECT_EQ(game->turn.foodCounter, 4);
  // A refused boarding leaves the vehicle with its caller, who still has to delete it.
  delete raft;

  // A boarding sound the set does not have: the boarding fails with nothing changed.
  ASSERT_EQ(game->ExitVehicle(), 1);
  delete skyship;
  // Entry 1 of the definition's sounds is the one boarding needs; 99 names none that exists.
  game->scenario.vehicleDefs->At(kSkyship)->sounds[1] = 99;
  CGVehicle* silent = game->CreateVehicle(kSkyship);
  EXPECT_EQ(game->BoardVehicle(silent), 0);
  EXPECT_EQ(Wren()->vehicle, nullptr);
  EXPECT_EQ(Self()->def->tile, 22);
  delete silent;
}

// ForceBoard answers 1 when there is nothing to do, 2 when it has put the character aboard and 0
// when the boarding failed. The case goes through all three with the same two boats.
TEST_F(VehiclesTest, ForceBoardTakesAVehicleOnlyWhereTheCharacterCannotStand) {
  CGVehicle* onWater = game->CreateApplyVehicle(kBoat, 8, 8);
  CGVehicle* onShore = game->CreateApplyVehicle(kBoat, 9, 8);
  ASSERT_NE(onWater, nullptr);
  ASSERT_NE(onShore, nullptr);
  // A boat lies on this very cell, yet the walker can stand on grass and so is not forced into it.
  PartyAt(9, 8);
  EXPECT_EQ(game->ForceBoard(), 1) << "on land next to the shore";
  EXPECT_EQ(Wren()->vehicle, nullptr);
  PartyAt(7, 8);
  EXPECT_EQ(game->ForceBoard(), 1) << "no vehicle here";

  // A failed boarding leaves the boat where it was.
  PartyAt(8, 8);
  game->scenario.vehicleDefs->At(kBoat)->sounds[1] = 99;
  EXPECT_EQ(game->ForceBoard(), 0);
  EXPECT_TRUE(ShowsLine("ERROR (ForceBoard): Failed")) << AllText();
  // The boat must be back in both places that know it, the map cell and the world's vehicle list.
  EXPECT_EQ(game->GetVehicleAt(8, 8, 0), onWater);
  EXPECT_EQ(game->world.vehicles->At(onWater->id), onWater);
  // Makes the boat boardable again for the success that follows.
  game->scenario.vehicleDefs->At(kBoat)->sounds[1] = 0;

  EXPECT_EQ(game->ForceBoard(), 2) << "on the water";
  EXPECT_EQ(Wren()->vehicle, onWater);
  EXPECT_EQ(game->GetVehicleAt(8, 8, 0), nullptr);
  // Once aboard, the boat belongs to the character and its place in the list is empty. It keeps
  // its id, which is why the old place can still be looked up through it.
  EXPECT_EQ(game->world.vehicles->At(onWater->id), nullptr);
  EXPECT_EQ(game->ForceBoard(), 1) << "already aboard";
}

TEST_F(VehiclesTest, TheFlightGoesOnUntilItLandsWhereTheVehicleMay) {
  game->settings.cheatsEnabled = 1;
  // The craft starts out north and moves one cell before each key is read. In the first case it
  // goes from (5, 8) to (5, 7), turns on LEFT, moves to (4, 7) and lands there. In the second it
  // is over the water of (5, 6) at the first L, is refused, and lands at (5, 5) on the second.
  struct Case {
    const char* name;
    int x, y;
    const char* keys;
    // Time that passes before the keys arrive. The edge case needs it to fly on from row 0 to row
    // 29 of map 3 before L is read.
    unsigned waitMs;
    std::uint16_t map;
    int landedX, landedY;
    const char* shown;
  } cases[] = {
      {"a turn west", 5, 8, "{LEFT}L", 0, 1, 4, 7, "CMD: WEST CMD: LAND Skyship."},
      {"not over water", 5, 7, "LL", 0, 1, 5, 5, "CMD: LAND--NOT HERE! LAND Skyship."},
      {"over the north edge without a question", 5, 1, "L", 300, 3, 5, 29, "CMD: LAND Skyship."},
      {"the cheat's way out", 5, 8, "{F12}", 0, 1, 5, 7, "CMD: (DEBUG EXIT)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have ended elsewhere, even on map 3, so each one places the party anew.
    ASSERT_EQ(game->MoveToMapPos(1, c.x, c.y, 1), 1);
    display->Clear();
    CGVehicle* skyship = Aboard(kSkyship);
    if (c.waitMs) plat::ScriptAdvance(c.waitMs);
    ScriptKeys(c.keys);
    EXPECT_EQ(game->FlyVehicle(skyship), 1);
    // No step left over shows that the flight read the whole script and did not end early.
    EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
    EXPECT_EQ(MapId(), c.map);
    EXPECT_EQ(game->world.partyX, c.landedX);
    EXPECT_EQ(game->world.partyY, c.landedY);
    EXPECT_FALSE(ShowsText("Are you sure")) << AllText();
    EXPECT_TRUE(EndsWith(c.shown)) << Tail(120);
    EXPECT_EQ(game->sound.stepSound, 0) << "the skyship's own step sound";
    ASSERT_EQ(game->ExitVehicle(), 1);
    delete skyship;
  }
}

TEST_F(VehiclesTest, ASpacecraftOrbitsHyperwarpsOnItsFuelAndLandsByTheScan) {
  // Three units pay for three hyperwarps: to the moon, into deep space and back to Harrow. The
  // abandoned entry costs nothing, and the fourth full set of coordinates meets NO FUEL!
  ASSERT_EQ(game->GiveInvItem(kFuel, 3), 1);
  CGVehicle* skyship = Aboard(kSkyship);
  // Cleared after boarding, so that the sounds checked at the end come from the launch and what
  // follows it.
  plat::ClearSoundLog();
  ScriptKeys("{SPACE}{UP}");
  ScriptKeys("H3{RETURN}-2{RETURN}1{RETURN}");  // the Pale Moon
  // Refused over the moon, so the craft stays in orbit and goes on reading commands. The same key
  // over Harrow opens the landing scan.
  ScriptKeys("L");                              // nowhere to land
  ScriptKeys("H{RETURN}");                      // abandoned
  ScriptKeys("H25{RETURN}25{RETURN}25{RETURN}");
  ScriptKeys("H0{RETURN}0{RETURN}0{RETURN}");  // back to Harrow
  ScriptKeys("H3{RETURN}-2{RETURN}1{RETURN}");
  ScriptKeys("L");
  // The scan starts at (0, 0) and, by the waits used in these cases, goes down a row each 100 ms:
  // 250 ms gives row 2, 350 ms row 3. Stopping halfway through a step keeps the result clear of
  // the moment the row changes.
  plat::ScriptAdvance(250);  // the scan is at (0, 2) when L comes
  ScriptKeys("L");
  EXPECT_EQ(game->LaunchSpacecraft(skyship), 1) << AllText();
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
  const std::string text = Flat(AllText());
  const char* expected[] = {
      "PREPARE FOR LAUNCH! HYPERWARP ENGAGED! YOU ARE ORBITTING Harrow. CMD: CENTER CMD: CLIMB CMD:",
      "HYPERWARP TO: XENO=3 YAKO=-2 ZABO=1 PREPARE FOR HYPERWARP! HYPERWARP ENGAGED! YOU ARE ORBITTING "
      "Pale Moon. CMD: LAND NOT HERE!",
      "HYPERWARP TO: XENO= CMD: HYPERWARP TO:",
      "YOU ARE IN DEEP SPACE. CMD: HYPERWARP TO: XENO=0 YAKO=0 ZABO=0 PREPARE FOR HYPERWARP! HYPERWARP "
      "ENGAGED! YOU ARE ORBITTING Harrow.",
      "HYPERWARP TO: XENO=3 YAKO=-2 ZABO=1 NO FUEL! CMD: LAND CMD: LAND Skyship.",
  };
  std::size_t at = 0;
  for (const char* part : expected) {
    // Each search starts behind the match before it, so the parts must appear in this order, while
    // other text may stand between them.
    const std::size_t found = text.find(part, at);
    ASSERT_NE(found, std::string::npos) << part << "\n in \n" << text.substr(at);
    at = found + std::strlen(part);
  }
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kFuel), 0) << "three hyperwarps";
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->world.partyX, 0);
  EXPECT_EQ(game->world.partyY, 2);
  EXPECT_GT(Self()->hp, 0);
  EXPECT_EQ(game->displays.control->mode, kUIModeOverhead) << "back on the map";
  EXPECT_EQ(game->turn.running, 1);
  std::set<int> sounds;
  // A set, because a sound may play several times; the check asks whether each was heard, not when
  // or how often.
  for (const plat::PlayedSound& s : plat::GetSoundLog()) sounds.insert(s.soundId);
  for (int id : {30, 31, 32, 33}) EXPECT_TRUE(sounds.count(id)) << id;
}

TEST_F(VehiclesTest, ALandingScanThatStopsOverWaterCrashes) {
  CGVehicle* skyship = Aboard(kSkyship);
  plat::ScriptAdvance(350);  // at (0, 3), deep water
  ScriptKeys("L");
  ASSERT_EQ(game->MoveToMapPos(1, 0, 0, 0), 1);
  // The result is 1 although the landing kills: it tells that the scan was carried through, and
  // the death shows in the hit points.
  EXPECT_EQ(game->LandingScan(skyship), 1);
  EXPECT_EQ(game->world.partyY, 3);
  EXPECT_EQ(Self()->hp, 0);
  // A vehicle without a launch terrain lands where it may move.
  game->scenario.vehicleDefs->At(kSkyship)->launchTerrain = 0;
  // The crash left 0 hit points, so they are restored to tell a good landing from a second crash.
  // The wait and the key were used up as well and are queued again.
  Self()->hp = 12;
  plat::ScriptAdvance(350);
  ScriptKeys("L");
  EXPECT_EQ(game->LandingScan(skyship), 1);
  EXPECT_EQ(Self()->hp, 12) << "ALL takes the water";
  EXPECT_TRUE(EndsWith("LAND Skyship.")) << Tail(80);
}

// The fault a player met: a party of one crashed into the sea saw its death twice and no
// reason for it.
TEST_F(VehiclesTest, ACrashedLandingSaysWhereAndTheDeathIsToldOnce) {
  auto* party = new CPartyList;
  // The turn takes ownership of the list here, so the case must not delete it.
  game->turn.party.reset(party);
  ASSERT_EQ(party->Init(4), 1);
  ASSERT_EQ(game->turn.soloPC.get(), Wren());
  // release gives Wren up from soloPC as the list takes her. With both holding her she would be
  // deleted twice.
  party->SetAt(1, game->turn.soloPC.release());
  CGVehicle* skyship = Aboard(kSkyship);
  plat::ScriptAdvance(350);  // at (0, 3), deep water
  ScriptKeys("L");
  ASSERT_EQ(game->MoveToMapPos(1, 0, 0, 0), 1);
  display->Clear();
  EXPECT_EQ(game->LandingScan(skyship), 1);
  // Queued after the scan and before the turn ends, because the pause comes with the death
  // message, which EndPlayerTurn prints.
  ScriptKeys("{SPACE}");  // for the pause after the death
  EXPECT_EQ(game->EndPlayerTurn(), 1);
  const std::string text = AllText();
  EXPECT_TRUE(ShowsText("LAND--CRASH! The Skyship came down on Deep water.\n")) << text;
  std::size_t deaths = 0;
  // Steps one character past each match, so the search finds the next message and ends at npos.
  for (std::size_t at = 0; (at = text.find("Wren is dead!", at)) != std::string::npos; ++at) ++deaths;
  EXPECT_EQ(deaths, 1u) << text;
  EXPECT_EQ(game->turn.running, 0);
  EXPECT_EQ(game->displays.control->endMenuRequest, 1);
}

TEST_F(VehiclesTest, SpaceEndsTheGameForACraftThatExplodesOrHitsASun) {
  struct Case {
    // An item id for the definition's items[1], the armour a launch asks for. Wren does not wear
    // item 4, so the craft's launch ends in the explosion; with 0 nothing is asked for and the
    // warp can be reached.
    const char* name;
    std::uint16_t armour;
    const char* keys;
    const char* shown;
  } cases[] = {
      {"armour not worn", 4, "{SPACE}", "HYPERWARP ENGAGED! YOU HAVE EXPLODED!"},
      {"a warp into the sun", 0, "H-40{RETURN}12{RETURN}-5{RETURN}", "YOU HAVE HIT Cinder Sun!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(game->GiveInvItem(kFuel, 1), 1);
    game->scenario.vehicleDefs->At(kSkyship)->items[1] = c.armour;
    // The case before stopped the game, asked for the end menu and switched the screen mode off.
    // All three are set back, or the checks below could pass on old values.
    game->turn.running = 1;
    game->displays.control->mode = kUIModeOverhead;
    game->displays.control->endMenuRequest = 0;
    CGVehicle* skyship = Aboard(kSkyship);
    ScriptKeys(c.keys);
    EXPECT_EQ(game->LaunchSpacecraft(skyship), 1);
    EXPECT_TRUE(ShowsFlat(c.shown)) << Tail(200);
    EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
    EXPECT_EQ(game->turn.running, 0);
    EXPECT_EQ(game->displays.control->endMenuRequest, 1);
    EXPECT_EQ(game->displays.control->endMenuSaveAllowed, 0);
    EXPECT_EQ(game->displays.control->mode, kUIModeNone);
    // The end of the game leaves the character aboard, so the vehicle still has to be taken back
    // and deleted.
    ASSERT_EQ(game->ExitVehicle(), 1);
    delete skyship;
  }
  // A map that belongs to no body of space has nowhere to launch from.
  game->turn.running = 1;
  ASSERT_EQ(game->MoveToMapPos(3, 5, 5, 1), 1);
  CGVehicle* skyship = Aboard(kSkyship);
  // Refused with 0 and without putting the character ashore, which is why ExitVehicle still
  // succeeds afterwards.
  EXPECT_EQ(game->LaunchSpacecraft(skyship), 0);
  ASSERT_EQ(game->ExitVehicle(), 1);
  delete skyship;
}

TEST_F(VehiclesTest, ADestroyedVehicleGivesWayToACraftFromTheInventory) {
  ASSERT_EQ(game->GiveInvItem(kPod, 1), 1);
  ASSERT_EQ(game->GiveInvItem(kRaft, 1), 1);
  // The pointer is not kept, since the game disposes of the wreck during the turn.
  Aboard(kBoat)->hp = 0;
  // 3 is no craft, the raft cannot float on grass, the pod can go anywhere.
  ScriptKeys("3{RETURN}2{RETURN}1{RETURN}");
  // The end of this turn finds the boat without hit points and asks for a replacement. A wrong
  // number or a craft that cannot go here brings the question back, so one call uses up all three
  // answers.
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(plat::ScriptStepsLeft(), 0u);
  const std::string text = Flat(AllText());
  EXPECT_NE(text.find("Your Boat has been destroyed! Checking for escape craft... 0 (or <RETURN>): Select none "
                      "Vehicles in standard inventory: 1: 1 Escape Pod 2: 1 Raft Vehicles in cargo: None Which? 3 "
                      "INVALID SELECTION"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Which? 2 NOT HERE!"), std::string::npos) << text;
  ASSERT_NE(Wren()->vehicle, nullptr);
  EXPECT_EQ(Wren()->vehicle->defId, kSkyship);
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kPod), 0);
  // The inventory keeps its entry for the pod at quantity 0, so the entry can be read, but it must
  // no longer hold the vehicle that is now aboard.
  EXPECT_EQ(Wren()->inventory->GetItem(kPod)->CarriedVehicle(), nullptr) << "the pod's vehicle went aboard";
  EXPECT_EQ(game->GetVehicleAt(5, 5, 0), nullptr) << "the wreck is gone";
  EXPECT_EQ(game->turn.running, 1);

  // Parked instead: the skyship stays on the map beside the raft's boat.
  ScriptKeys("1{RETURN}");
  game->MoveToMapPos(1, 8, 8, 1);  // water: the raft floats
  ASSERT_EQ(game->BoardSecondaryCraft(2), 1) << AllText();
  EXPECT_EQ(Wren()->vehicle->defId, kBoat);
  ASSERT_NE(game->GetVehicleAt(8, 8, 0), nullptr);
  EXPECT_EQ(game->GetVehicleAt(8, 8, 0)->defId, kSkyship);

  // No craft left: the character goes down with the vehicle.
  Wren()->vehicle->hp = 0;
  // Pod and raft are both spent, so no question is asked and no key is queued.
  ASSERT_EQ(game->Pass(), 1);
  EXPECT_EQ(Self()->hp, 0);
  EXPECT_EQ(game->turn.running, 0);
}

TEST_F(VehiclesTest, ACraftInTheCargoHoldIsListedAfterTheInventorysAndLeavesTheHold) {
  ASSERT_EQ(game->GiveInvItem(kRaft, 1), 1);
  CGVehicle* boat = Aboard(kBoat);
  ASSERT_NE(boat->cargo, nullptr);
  // Built by hand, because GiveInvItem would put the pod into the inventory and not into the hold.
  auto* pod = new CGItem;
  ASSERT_EQ(pod->Init(kPod, game->scenario.itemDefs->At(kPod)), 1);
  pod->defId = kPod;
  pod->quantity = 1;
  pod->SetContents(15, game->CreateVehicle(kSkyship));
  ASSERT_EQ(boat->cargo->Add(pod, boat->def->cargoCapacity), 1);
  // Taken with the pod aboard, so the later comparison shows that its weight left the hold with
  // it.
  const std::int32_t loaded = boat->cargo->weight;
  // The numbers run on from the inventory to the hold: the raft is 1 and the pod 2.
  ScriptKeys("2{RETURN}");
  ASSERT_EQ(game->BoardSecondaryCraft(2), 1) << AllText();
  EXPECT_TRUE(ShowsFlat("Vehicles in standard inventory: 1: 1 Raft Vehicles in cargo: 2: 1 Escape Pod Which? 2"))
      << AllText();
  ASSERT_NE(Wren()->vehicle, nullptr);
  EXPECT_EQ(Wren()->vehicle->defId, kSkyship);
  EXPECT_EQ(game->GetVehicleAt(5, 5, 0), boat) << "parked";
  // Asked by id and not through the pointer, as the item may be gone once its craft has been used.
  EXPECT_EQ(boat->cargo->CountByID(kPod), 0) << "the pod left the hold";
  EXPECT_LT(boat->cargo->weight, loaded);
  EXPECT_EQ(Wren()->inventory->GetInvQuantity(kRaft), 1);
}

// A craft that cannot be boarded stays in its item, and the character in the vehicle it
// was in; so does everything when the vehicle left would find no room on the map.
TEST_F(VehiclesTest, AFailedChangeOfCraftLeavesEveryVehicleWhereItWas) {
  ASSERT_EQ(game->GiveInvItem(kPod, 1), 1);
  CGVehicle* boat = Aboard(kBoat);
  CGItem* pod = Wren()->inventory->GetItem(kPod);
  // Kept to compare identity: after each failure the pod must hold this same vehicle, not a new
  // one like it.
  CGVehicle* craft = pod->CarriedVehicle();
  ASSERT_NE(craft, nullptr);
  game->scenario.vehicleDefs->At(kSkyship)->sounds[1] = 99;
  ScriptKeys("1{RETURN}");
  EXPECT_EQ(game->BoardSecondaryCraft(2), 0);
  EXPECT_TRUE(ShowsLine("ERROR (BoardSecondaryCraft): Board failed")) << AllText();
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(Self()->def->tile, 14);
  EXPECT_EQ(pod->CarriedVehicle(), craft);
  EXPECT_EQ(pod->quantity, 1);

  game->scenario.vehicleDefs->At(kSkyship)->sounds[1] = 0;
  // Leaves no free place in the vehicle list, so the boat cannot be parked and the change fails at
  // that point.
  game->world.vehicles->Resize(game->world.vehicles->CountUsed());
  display->Clear();
  ScriptKeys("1{RETURN}");
  EXPECT_EQ(game->BoardSecondaryCraft(2), 0);
  EXPECT_TRUE(ShowsLine("ERROR (BoardSecondaryCraft): Could not place vehicle on map")) << AllText();
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(pod->CarriedVehicle(), craft);

  // Room in the list but none on the map: the character goes back aboard the boat.
  game->world.vehicles->Resize(game->world.vehicles->CountUsed() + 1);
  // Without the cell map, placing fails although the list has room. This reaches the later
  // failure, where the character has already left the boat and must be put back.
  std::unique_ptr<CQMap> cells = std::move(game->world.qmap);
  display->Clear();
  ScriptKeys("1{RETURN}");
  EXPECT_EQ(game->BoardSecondaryCraft(2), 0);
  // Returned right after the call, since the checks and whatever runs later need the world whole
  // again.
  game->world.qmap = std::move(cells);
  EXPECT_TRUE(ShowsLine("ERROR (BoardSecondaryCraft): Could not place vehicle on map")) << AllText();
  EXPECT_EQ(Wren()->vehicle, boat);
  EXPECT_EQ(Self()->def->tile, 14);
  EXPECT_EQ(pod->CarriedVehicle(), craft);
  EXPECT_EQ(pod->quantity, 1);
}

TEST_F(VehiclesTest, AmmunitionIsReadiedFromTheHoldOncePerDefinition) {
  CGVehicle* skyship = Aboard(kSkyship);
  // Having no cargo hold counts as handled: the answer is 1 with a message, not an error.
  EXPECT_EQ(game->ReadyVehicleAmmo(), 1);
  EXPECT_EQ(AllText(), "You have no cargo\n");
  ASSERT_EQ(game->ExitVehicle(), 1);
  delete skyship;

  CGVehicle* boat = Aboard(kBoat);
  ASSERT_NE(boat->cargo, nullptr);
  CGItemDef stray;
  stray.kind = 9;
  stray.SetName("Stones");
  // Five items give three lines: the second Arrows adds none, item 6 is not listed as ammunition,
  // and 200 is listed by the name its own definition gives, though the item table has no such
  // entry.
  for (std::uint16_t id : {kArrows, kBolts, kArrows, static_cast<std::uint16_t>(6), static_cast<std::uint16_t>(200)}) {
    auto* item = new CGItem;
    item->Init(id, id == 200 ? &stray : game->scenario.itemDefs->At(id));
    item->defId = id;
    item->quantity = 10;
    // Added at the tail, so the menu's order follows the order of the ids above.
    boat->cargo->contents.AddPos(item, boat->cargo->contents.GetTail());
  }
  // The rows build on each other, since the boat keeps its ammo between them. The second and third
  // rows expect the Arrows of the first, and the failing last row must leave the Bolts of the row
  // before it.
  struct Case {
    const char* keys;
    int result;
    std::uint16_t ammo;
    const char* shown;
  } cases[] = {
      {"1{RETURN}", 1, kArrows, "Arrows ready."},
      {"4{RETURN}", 1, kArrows, "? 4"},  // no such line: nothing changes
      {"{RETURN}", 1, kArrows, "?"},
      {"0{RETURN}", 1, 0, "No ammo ready."},
      {"2{RETURN}", 1, kBolts, "Bolts ready."},
      {"3{RETURN}", 0, kBolts, "ERROR (ReadyVehicleAmmo): Could not get def 200"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    display->Clear();
    ScriptKeys(c.keys);
    EXPECT_EQ(game->ReadyVehicleAmmo(), c.result);
    // Position 0 means the menu opens the text, which holds only because the display is cleared
    // for each row.
    EXPECT_TRUE(Flat(AllText()).find("0: Unready 1: Arrows 2: Bolts 3: Stones ?") == 0) << AllText();
    EXPECT_TRUE(EndsWith(c.shown)) << AllText();
    EXPECT_EQ(boat->ammo, c.ammo);
  }
}

}  // namespace
