// Using a location: the moves within a map, by links, through the exit-map stack and onto
// borders; the refusals and failures, with the map just left kept when the new one fails;
// KLIMB and DESCEND through locations and through a tile's up-down effect.
#include <gtest/gtest.h>

#include <string>

#include "data/creature.h"
#include "commands/directions.h"
#include "data/creature_def.h"
#include "data/effect.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/party_game_fixture.h"
#include "support/walker_game_fixture.h"

namespace {

constexpr std::uint16_t kPond = 2;  // deep water: the walker cannot stand on it
// Tile with an up-down effect. StartKlimbing puts it at (5, 5), and since that cell holds no
// location of its own, the effect has to supply one.
constexpr std::uint16_t kLadder = 25;

// Definitions of the cases beside the demo's locations 1 to 6.
const char kLocationDefs[] =
    "L: 9 \"Stair\" 22 NORMAL NORMAL 0\n"
    "BMESSAGE: \"You climb the stair.\"\n"
    "L: 10 \"Glade\" 22 NORMAL NORMAL 0\n"
    "AMESSAGE: \"Moonlight on the water.\"\n"
    "AMESSAGEDARK\n"
    "L: 11 \"Stair Up\" 22 UP NORMAL 0\n"
    "L: 12 \"Stair Down\" 22 DOWN NORMAL 0\n"
    "L: 13 \"Shaft\" 22 UPDOWN NORMAL 0\n"
    "L: 14 \"Notice\" 21 SIGN NORMAL 0\n";

// Map 1 (20 x 30, start (5, 5)), maps 3 and 7 of the same cells; map 7 has a start of its
// own for each edge and for its up and down links; map 8 the pond, whose west start is under
// water; map 9 starts in the water beside an alternative start; map 10 is first person.
const char kMapSet[] =
    "M: 1 walk ; 5 5 2\nB: ALL ; FILL 1\n"
    "M: 3 walk ; 2 2 0\nB: ALL ; FILL 1\n"
    "M: 7 walk ; 1 1 0\n"
    "B: N ; FILL 1 ; LINK 3 0 0 255\nBSTART: 4 0\n"
    "B: E ; FILL 1 ; LINK 3 0 0 255\nBSTART: 19 7\n"
    "B: S ; FILL 1 ; LINK 3 0 0 255\nBSTART: 8 29\n"
    "B: W ; FILL 1 ; LINK 3 0 0 255\nBSTART: 0 12\n"
    "UDB: D\nUDBSTART: 6 6\nUDB: U\nUDBSTART: 9 9\n"
    "M: 8 pond ; 1 1 0\n"
    "B: N ; FILL 1 ; LINK 3 0 0 255\nBSTART: 4 0\n"
    "B: W ; FILL 1 ; LINK 3 0 0 255\nBSTART: 0 12\n"
    "M: 9 pond ; 3 3 0\nB: ALL ; FILL 1\nALTSTART: 6 6\n"
    "M: 10 walk ; 1 1 0\nFP\n";

// Walker game on enlarged data files. SetUp here only writes files, so a test writes whatever else
// it needs on disk, such as another map file, and then calls Start before it touches game or
// display.
class UseLocationTest : public WalkerGameTest {
 protected:
  // The base SetUp runs first because the demo's objdefs.dat is read back here and patched. The
  // patches hang on exact text in that file: if a searched string is gone, find gives npos and the
  // replace or insert throws std::out_of_range, so the test fails at once instead of running on
  // wrong definitions.
  void SetUp() override {
    WalkerGameTest::SetUp();
    std::string defs = ReadTextFile("DATA1/objdefs.dat");
    // The list size has to grow along with the definitions: ids 9 to 14 lie beyond the 8 the demo
    // declares.
    defs.replace(defs.find("LLIST: 8"), 8, "LLIST: 24");
    const std::size_t ladder = defs.find("L: 6 \"Tower Ladder\"");
    // The search for END starts at the Tower Ladder entry, so the new definitions land at the end
    // of the list that holds it and not at the end of an earlier list.
    defs.insert(defs.find("END\n", ladder), kLocationDefs);
    WriteTextFile("DATA1/objdefs.dat", defs);
    WriteTextFile("DATA1/MAPSET.dat", kMapSet);
    // Of the three water cells, (0, 12) is map 8's west start and (3, 3) is map 9's own start.
    // That forces an arrival there to look for another place.
    WriteMapCells("pond", 20, 30, [](int x, int y) {
      return (x == 0 && y == 12) || (x == 3 && y == 3) || (x == 10 && y == 10) ? kPond : kGrass;
    });
    // Map 7: a creature for the border's start options, another to be found by an object
    // link; map 9: a creature whose tile blocks (a wall) standing on a cell shift's target.
    WriteTextFile("DATA1/map7.dat", DemoMapFile("BSTART: W CRA\nCLIST: 8\nC: 1 1 5 5; 0 0 STATIC\nEND\n"
                                                "LLIST: 8\nL: 2 9 14 14; \"<NULL>\" 0 -1 -1 255\nEND\n"));
    WriteTextFile("DATA1/map9.dat", DemoMapFile("CLIST: 8\nC: 1 9 12 12; 0 0 STATIC\nEND\n"));
    // Read again from disk, as the file now holds the location definitions written above. The
    // golem goes in before the first END of the file, and map 9 refers to it as creature 9.
    std::string creatures = ReadTextFile("DATA1/objdefs.dat");
    creatures.insert(creatures.find("END\n"), "C: 9 \"Stone Golem\" 16 1 LAND STATIC 20 10 0 1 2 0 0 0\n");
    WriteTextFile("DATA1/objdefs.dat", creatures);
  }
  // Clears what the start displayed, so that a later ShowsLine or AllText sees only the output of
  // the test. Gives null when the start fails, which callers check with ASSERT_NE before going on.
  CGame* Start(const std::string& map1 = DemoMapFile("")) {
    CGame* started = StartWalker(map1);
    if (started) display->Clear();
    return started;
  }
  // Gives 0 when the game has no map, so a comparison with a real map number also fails cleanly if
  // the map was lost.
  int MapId() const { return game->world.map ? game->world.map->mapId : 0; }
  // A location of definition def at the party's cell.
  CGLocation* LocationHere(std::uint16_t def) {
    // Takes the party's cell at the moment of the call: move the party first, then make the
    // location.
    return game->CreateApplyLocation(def, game->world.partyX, game->world.partyY);
  }
  // An entry whose map is 0 counts as empty. With the array blank, a single push shows up in
  // exitMaps[0] and a second one would show in exitMaps[1].
  void ClearExitMaps() {
    for (CExitMap& entry : game->world.exitMaps) entry = CExitMap{};
  }
};

// Runs one location through a table of link types and options. Every case starts on map 1 at (5,
// 5), sets the link's fields by hand, uses the location and compares the result, map, position,
// text and exit-map entries.
TEST_F(UseLocationTest, LinksLeadWithinTheMapToOtherMapsAndOntoBorders) {
  ASSERT_NE(Start(), nullptr) << AllText();
  // Used by the last case alone: ABORT stops the use before the message and the move, yet
  // UseLocation still returns 1.
  WriteTextFile("DATA1/script50.dat", "SCRIPT: 1\n10 BREAK ABORT\nEND\n");
  // What a case sets beside the link, and what it expects beside the map and position.
  struct Extra {
    // The cases fill this with designated initializers, which must follow the declaration order.
    // Insert a new field where its users can keep that order.
    std::uint8_t posType = 0;
    std::uint8_t borderDirection = 0;
    std::uint8_t cellShift = 0;
    std::uint16_t objLink = 0;
    const char* message = nullptr;
    std::uint16_t script = 0;
    // 1 is the normal outcome, and also that of a map 0 link with a message; the cases that expect
    // an error set 0.
    int result = 1;
    const char* line = nullptr;
  };
  struct Case {
    const char* name;
    std::uint8_t linkType;
    std::uint16_t targetMap;
    // The link's target as given, which may be negative or off the map; px and py further down are
    // where the party must end up.
    std::int16_t x, y;
    std::uint16_t map;
    int px, py;
    Extra extra;
  };
  // Offsets add to the party's (5, 5): target (2, 3) gives (7, 8), while -9 gives x = -4, which
  // becomes 0, and 40 gives y = 45, which also becomes 0. A border arrival uses the opposite side:
  // direction 1 is a step east, so map 7's west start (0, 12) applies, and 4, going up, uses its
  // down start (6, 6). On map 8 the west start is water, so the north start (4, 0) is taken
  // instead.
  const Case cases[] = {
      {"within the map", 1, 0, 8, 9, 1, 8, 9, {.line = "You climb the stair."}},
      {"x beyond the map", 1, 0, 25, 3, 1, 5, 5, {.result = 0, .line = "ERROR (Use Location): X position 25 out of bounds"}},
      {"y beyond the map", 1, 1, 3, 40, 1, 5, 5, {.result = 0, .line = "ERROR (Use Location): Y position 40 out of bounds"}},
      {"to another map", 1, 3, 9, 8, 3, 9, 8, {}},
      {"a negative target keeps the party's", 1, 3, -1, 8, 3, 5, 8, {}},
      {"border after a step east", 4, 7, 0, 0, 7, 0, 12, {.borderDirection = 1}},
      {"border after going up", 4, 7, 0, 0, 7, 6, 6, {.borderDirection = 4}},
      {"border after going down", 4, 7, 0, 0, 7, 9, 9, {.borderDirection = 5}},
      {"border without a direction", 4, 7, 0, 0, 7, 1, 1, {.borderDirection = 255}},
      {"enter border past a start under water", 5, 8, 0, 0, 8, 4, 0, {.borderDirection = 1}},
      {"enter border after going up", 5, 8, 0, 0, 8, 1, 1, {.borderDirection = 4}},
      {"object link", 6, 7, 0, 0, 7, 14, 14, {.objLink = 2}},
      {"object link to nothing", 6, 7, 0, 0, 7, 1, 1, {.objLink = 5, .result = 0, .line = "ERROR (Use Location): Destination object undefined"}},
      {"offset", 1, 3, 2, 3, 3, 7, 8, {.posType = 2}},
      {"offset off the map", 1, 3, -9, 2, 3, 0, 7, {.posType = 2, .line = "WARNING (Use Location): X position -4 out of bounds, using 0 instead"}},
      {"offset below the map", 1, 3, 2, 40, 3, 7, 0, {.posType = 2, .line = "WARNING (Use Location): Y position 45 out of bounds, using 0 instead"}},
      {"a given position on entering", 2, 3, 9, 8, 3, 9, 8, {.posType = 1}},
      {"current position", 1, 3, 9, 9, 3, 5, 5, {.posType = 3}},
      {"the map's start", 1, 3, 9, 9, 3, 2, 2, {.posType = 4}},
      {"the start under water gives the alternative start", 2, 9, 0, 0, 9, 6, 6, {}},
      {"a cell shift off a blocking creature", 1, 9, 12, 12, 9, 12, 13, {.cellShift = 1}},
      {"map 0 with a message", 2, 0, 0, 0, 1, 5, 5, {.message = "Rubble blocks the way.", .line = "Rubble blocks the way."}},
      {"map 0 without one", 2, 0, 0, 0, 1, 5, 5, {.result = 0, .line = "ERROR (Use Location): Illegal link map value 0"}},
      {"a map that is not there", 1, 44, 3, 3, 1, 5, 5, {.result = 0, .line = "ERROR (Use Location): Load/apply map failed"}},
      {"a script that ends ABORT", 1, 3, 9, 8, 1, 5, 5, {.script = 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before may have left the party on another map, so each one returns to the same cell
    // before its location is made there.
    ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1);
    ClearExitMaps();
    display->Clear();
    // A fresh location per case, since the lines below overwrite its fields. Definition 9 brings
    // the "You climb the stair." message that the first and last cases look for.
    CGLocation* location = LocationHere(9);
    ASSERT_NE(location, nullptr);
    location->linkType = c.linkType;
    location->targetMap = c.targetMap;
    location->targetX = c.x;
    location->targetY = c.y;
    location->posType = c.extra.posType;
    location->cellShift = c.extra.cellShift;
    location->objLink = c.extra.objLink;
    location->script = c.extra.script;
    if (c.extra.message) ReplaceOwnedText(&location->message, c.extra.message);
    // Set in every case, also to 0, so that no direction carries over from the case before.
    game->world.borderDirection = c.extra.borderDirection;
    EXPECT_EQ(game->UseLocation(location), c.extra.result) << AllText();
    EXPECT_EQ(MapId(), c.map);
    EXPECT_EQ(game->world.partyX, c.px);
    EXPECT_EQ(game->world.partyY, c.py);
    if (c.extra.line) {
      EXPECT_TRUE(ShowsLine(c.extra.line)) << AllText();
    }
    if (c.extra.script) {
      EXPECT_FALSE(ShowsLine("You climb the stair.")) << "nothing after the script";
    }
    // Link types 2 and 5 remember the map they leave; the others must leave the exit maps empty
    // even when they change the map.
    const bool pushes = c.linkType == 2 || c.linkType == 5;
    // Cases that end on map 1 moved within it, were refused or failed, so there is no arrival on
    // another map to check.
    if (c.map != 1) {
      EXPECT_EQ(game->world.exitMaps[0].map, pushes ? 1 : 0) << "one push for ENTER and ENTERBORDER";
      EXPECT_EQ(game->world.exitMaps[1].map, 0);
      EXPECT_EQ(Wren()->creature->x, c.px) << "the character's creature went along";
    }
  }
}

// Goes from map 3 at (10, 4) into map 7 and out again. The second half relies on the entry that
// the first half pushed.
TEST_F(UseLocationTest, AnEnteredMapIsLeftBackToWhereThePartyEntered) {
  ASSERT_NE(Start(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(3, 10, 4, 1), 1);
  ClearExitMaps();
  CGLocation* door = LocationHere(9);
  door->linkType = 2;
  door->targetMap = 7;
  ASSERT_EQ(game->UseLocation(door), 1) << AllText();
  EXPECT_EQ(MapId(), 7);
  EXPECT_EQ(game->world.partyX, 1) << "ENTER arrives at the map's start";
  // A reference into the array, not a copy: it has to be read before the exit link below empties
  // the entry.
  const CExitMap& entered = game->world.exitMaps[0];
  EXPECT_EQ(entered.map, 3);
  EXPECT_EQ(entered.x, 10);
  EXPECT_EQ(entered.y, 4);
  EXPECT_EQ(game->world.exitMaps[1].map, 0) << "pushed once";
  ASSERT_NE(game->GetCreatureAt(5, 5, 0), nullptr) << "BSTART applies to border links only";

  CGLocation* way = LocationHere(9);
  // Link type 3 takes its destination from the stored entry, so no target map or position is set
  // on it.
  way->linkType = 3;
  ASSERT_EQ(game->UseLocation(way), 1) << AllText();
  EXPECT_EQ(MapId(), 3);
  EXPECT_EQ(game->world.partyX, 10);
  EXPECT_EQ(game->world.partyY, 4);
  EXPECT_EQ(game->world.exitMaps[0].map, 0) << "popped once";
}

// The counterpart of the ENTER case above: the same map 7 and the same creature at (5, 5), but
// reached over a border. Direction 1 is a step east, so the party comes in on the west side and
// that side's CRA option removes the creature.
TEST_F(UseLocationTest, ABorderLinkAppliesTheNewMapsStartOptionsForItsSide) {
  ASSERT_NE(Start(), nullptr) << AllText();
  CGLocation* gap = LocationHere(9);
  gap->linkType = 4;
  gap->targetMap = 7;
  game->world.borderDirection = 1;
  ASSERT_EQ(game->UseLocation(gap), 1) << AllText();
  EXPECT_EQ(game->GetCreatureAt(5, 5, 0), nullptr) << "W CRA: arrived from the west";
}

// The map left stays the game's map when the new one fails to load after the party left.
TEST_F(UseLocationTest, AMapThatFailsToLoadBringsTheMapLeftBack) {
  ASSERT_NE(Start(DemoMapFile("GROUP: 1\nMBUFFER: 1\nCLIST: 8\nC: 1 1 8 8; 0 0 STATIC\nEND\n")), nullptr);
  ASSERT_EQ(game->MoveToMapPos(1, 6, 7, 1), 1);
  // Kept to compare addresses later: getting the same object back proves that the map was restored
  // and not built anew from its file.
  CGCreature* rat = game->GetCreatureAt(8, 8, 0);
  ASSERT_NE(rat, nullptr);
  // Gives the stack one known entry. The ENTER link that fails would push map 1, so finding only
  // map 3 afterwards shows that nothing of the attempt remains.
  game->PushExitMap(3, 2, 2);
  CGLocation* door = LocationHere(9);
  door->linkType = 2;
  door->targetMap = 10;  // first person, and this game has no first-person display
  // Put back straight after the call and before any check, so that the rest of the test and the
  // fixture's teardown find the display pointer they expect.
  CVMDisplay* firstPerson = game->displays.firstPerson;
  game->displays.firstPerson = nullptr;
  EXPECT_EQ(game->UseLocation(door), 0);
  game->displays.firstPerson = firstPerson;
  EXPECT_TRUE(ShowsLine("ERROR (Use Location): Load/apply map failed")) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->GetCreatureAt(8, 8, 0), rat) << "from the memory buffer";
  EXPECT_EQ(game->world.partyX, 6);
  EXPECT_EQ(game->world.partyY, 7);
  EXPECT_EQ(game->world.exitMaps[0].map, 3) << "the stack as it was";
  EXPECT_EQ(game->world.exitMaps[1].map, 0);
  EXPECT_EQ(game->MovePC(1, 0), 2) << "play goes on";
  EXPECT_EQ(game->RedrawAll(), 1);
}

// Uses the same kind of location twice, first in the light and then in the dark. The move to (6,
// 6) must succeed both times; only the message on arrival may differ.
TEST_F(UseLocationTest, AfterMessagesOfDarkPlacesShowOnlyInTheDark) {
  ASSERT_NE(Start(), nullptr) << AllText();
  for (int dark = 0; dark <= 1; ++dark) {
    SCOPED_TRACE(dark);
    display->Clear();
    CGLocation* glade = LocationHere(10);
    glade->linkType = 1;
    glade->targetX = 6;
    glade->targetY = 6;
    game->displays.dark = static_cast<std::uint8_t>(dark);
    ASSERT_EQ(game->UseLocation(glade), 1) << AllText();
    EXPECT_EQ(ShowsLine("Moonlight on the water."), dark == 1) << AllText();
    // Back to (5, 5), so that the second pass makes its location on the same cell and again has a
    // real move to make.
    ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1);
  }
}

// Two separate refusals, both giving 2 and leaving the party on map 1: first because the map does
// not let a split party leave, then, once it does, because the exit differs from the one already
// used.
TEST_F(UseLocationTest, ASplitPartyLeavesOnlyWhereTheMapAllowsIt) {
  ASSERT_NE(Start(), nullptr) << AllText();
  CGLocation* door = LocationHere(9);
  door->linkType = 2;
  door->targetMap = 3;
  game->turn.splitTurn = 1;
  EXPECT_EQ(game->UseLocation(door), 2);
  EXPECT_TRUE(ShowsLine("You may not exit here when the party is split")) << AllText();
  game->world.mapData->hostile = kMapModeZoom;
  // Stands for a member who left by exit 2. Leaving through a location is recorded as 5, as the
  // split party test further down shows, so the door does not match.
  game->world.exitBorder = 2;
  EXPECT_EQ(game->UseLocation(door), 2);
  EXPECT_TRUE(ShowsLine("You must use the same exit as the rest of your party")) << AllText();
  game->turn.splitTurn = 0;
  EXPECT_EQ(MapId(), 1);
}

// An arrival with CHECKTRIGGERS uses the location it lands on: two that lead onto each other
// would send the party back and forth for ever.
TEST_F(UseLocationTest, LocationsThatCheckTriggersOnArrivalStopAtEightDeep) {
  // Map 3's location at (9, 9) leads to (6, 6) on map 1, and the one there leads back to (9, 9).
  // The file has to be in place before the first link loads map 3.
  WriteTextFile("DATA1/map3.dat",
                DemoMapFile("LLIST: 4\nL: 1 1 9 9; \"<NULL>\" 1 6 6 255\nLTYPE: NORMAL\nCHECKTRIGGERS\nEND\n"));
  ASSERT_NE(Start(DemoMapFile("LLIST: 4\nL: 1 1 6 6; \"<NULL>\" 3 9 9 255\nLTYPE: NORMAL\nCHECKTRIGGERS\nEND\n")),
            nullptr);
  CGLocation* first = game->GetLocationAt(6, 6, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(game->MoveToMapPos(1, 6, 6, 1), 1);
  // The stop at the depth limit does not turn into a failure of the outermost call, which still
  // gives 1.
  EXPECT_EQ(game->UseLocation(first), 1);
  EXPECT_TRUE(ShowsLine("ERROR (Use Location): Locations nested too deeply (8)")) << AllText();
  // The check asks only for a valid map, and the redraw below for a game that can go on, not for
  // the map on which the chain happens to stop.
  EXPECT_NE(MapId(), 0);
  EXPECT_EQ(game->RedrawAll(), 1);
}

// The saved party of the fixtures, split on a map that lets a split party leave: each member
// in play leaves through the door alone; the last one takes the whole party through.
class SplitPartyLocationTest : public PartyGameTest {};

TEST_F(SplitPartyLocationTest, EachMemberLeavesInTurnAndTheLastTakesThePartyThrough) {
  WriteTestMapSet("");
  ASSERT_NE(StartParty(DemoMapFile("")), nullptr) << AllText();
  MakeTacticalMap(kMapModeZoom);
  game->world.mapData->saveAllowed = 0;  // no save on leaving: this build has none
  // The party stands on the door's cell before the split, so the members spread out around it.
  game->world.partyX = game->world.partyY = 10;
  ASSERT_EQ(game->SplitParty(kDirNorth), 1);
  CGLocation* door = game->CreateApplyLocation(1, 10, 10);
  ASSERT_NE(door, nullptr);
  door->linkType = 2;
  door->targetMap = 3;
  int left = 0;
  // Ends early once the map changes, which happens when the last member in play takes the door.
  for (int slot = 1; slot <= 4 && game->world.map->mapId == 1; ++slot) {
    CGPC* member = Member(slot);
    // State 1 is out of play. Such members and the dead have no turn to leave with.
    if (member->creature->state == 1 || member->creature->hp <= 0) continue;
    SCOPED_TRACE(slot);
    game->SetActiveChar(slot);
    // Each member uses the door from its own cell, (10, 10), wherever that member stood after the
    // split.
    game->world.partyX = game->world.partyY = 10;
    ASSERT_EQ(game->UseLocation(door), 1) << AllText();
    // Still on map 1 means this member left alone. Of four slots one is dead and two leave this
    // way, so the remaining one moves the party to map 3 and is not counted.
    if (game->world.map->mapId == 1) {
      ++left;
      EXPECT_EQ(member->creature->state, 1) << "out of play";
      EXPECT_EQ(game->world.exitBorder, 5);
    }
  }
  EXPECT_EQ(left, 2) << "Wren and Bryn alone; Ash is dead";
  EXPECT_EQ(game->world.map->mapId, 3) << AllText();
  EXPECT_EQ(game->world.exitMaps[0].map, 1) << "one push, by the last member";
  EXPECT_EQ(game->world.exitMaps[1].map, 0);
  for (int slot = 1; slot <= 4; ++slot) {
    if (Member(slot)->creature->hp > 0) {
      EXPECT_NE(Member(slot)->creature->state, 1) << slot << " back in play";
    }
  }
}

class KlimbDescendTest : public UseLocationTest {
 protected:
  // Map 1 with its up and down defaults; map 3 of the same cells without any.
  CGame* StartKlimbing() {
    // Must come before Start, which loads map 1. Maps 3 and 7 share these cells, so they have a
    // ladder at (5, 5) as well.
    WriteMapCells("walk", 20, 30, [](int x, int y) { return x == 5 && y == 5 ? kLadder : kGrass; });
    return Start(DemoMapFile("UPMAP: 3\nDOWNMAP: 7\n"));
  }
  // Counts the command prompts on display. One means the turn ended once; two would mean that both
  // the move and the command closed it.
  int Prompts() const {
    int n = 0;
    const std::string text = AllText();
    for (std::size_t at = text.find("CMD:"); at != std::string::npos; at = text.find("CMD:", at + 1)) ++n;
    return n;
  }
};

TEST_F(KlimbDescendTest, UpAndDownGoWhereTheLocationAndTheMapSay) {
  ASSERT_NE(StartKlimbing(), nullptr) << AllText();
  struct Case {
    const char* name;
    std::uint16_t def;
    // 0 climbs and 1 descends; the border direction that results is 4 or 5. A refusal leaves it at
    // the 0 set before each case.
    int dir;
    std::uint16_t targetMap;
    const char* shown;
    std::uint16_t map;
    std::uint8_t borderDirection;
  } cases[] = {
      {"up a stair", 11, 0, 3, "KLIMB-Stair Up", 3, 4},
      {"down a stair", 12, 1, 7, "DESCEND-Stair Down", 7, 5},
      {"down a stair that leads up", 11, 1, 3, "DESCEND-WHAT?", 1, 0},
      {"up a stair that leads down", 12, 0, 7, "KLIMB-WHAT?", 1, 0},
      {"either way", 13, 0, 7, "KLIMB-Shaft", 7, 4},
      {"a sign", 14, 0, 3, "KLIMB-WHAT?", 1, 0},
      {"up by the map's default", 11, 0, 0, "KLIMB-Stair Up", 3, 4},
      {"down by the map's default", 12, 1, 0, "DESCEND-Stair Down", 7, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // At (6, 6) the tile is plain grass, so only the location can answer the command and not the
    // ladder's effect.
    ASSERT_EQ(game->MoveToMapPos(1, 6, 6, 1), 1);
    game->world.borderDirection = 0;
    display->Clear();
    CGLocation* location = game->CreateApplyLocation(c.def, 6, 6);
    // 0 leaves the choice to the map: 3 from UPMAP when climbing, 7 from DOWNMAP when descending.
    location->targetMap = c.targetMap;
    location->linkType = 1;
    location->targetX = location->targetY = 4;
    // A refusal gives 1 just like a move, so the text and the map tell the two apart.
    ASSERT_EQ(game->KlimbDescend(c.dir), 1) << AllText();
    EXPECT_TRUE(ShowsText(c.shown)) << AllText();
    EXPECT_EQ(MapId(), c.map);
    EXPECT_EQ(game->world.borderDirection, c.borderDirection);
    EXPECT_EQ(Prompts(), 1) << "a turn or a refusal: one prompt";
  }
}

TEST_F(KlimbDescendTest, AnUpDownLocationTakesTheDefaultsAgainForTheOtherWay) {
  ASSERT_NE(StartKlimbing(), nullptr) << AllText();
  // Replaces the 3 from the map file. Climbing now stays on map 1, so the same location object is
  // still there for the descent.
  game->world.mapData->upMap = 1;  // up is a move within this map
  ASSERT_EQ(game->MoveToMapPos(1, 6, 6, 1), 1);
  CGLocation* shaft = game->CreateApplyLocation(13, 6, 6);
  shaft->linkType = 1;
  shaft->targetX = shaft->targetY = 8;
  ASSERT_EQ(game->KlimbDescend(0), 1) << AllText();
  EXPECT_EQ(MapId(), 1);
  EXPECT_EQ(game->world.partyX, 8);
  // Marks the target as filled in from the map's defaults. Without that mark the second use would
  // take map 1 for the location's own target and never reach map 7.
  EXPECT_NE(shaft->defaultsTaken, 0);
  ASSERT_EQ(game->MoveToMapPos(1, 6, 6, 1), 1);
  ASSERT_EQ(game->KlimbDescend(1), 1) << AllText();
  EXPECT_EQ(MapId(), 7) << "the down default, not the up one taken before";
  EXPECT_EQ(game->world.partyX, 8);
}

TEST_F(KlimbDescendTest, DescendGoesOnThroughTheLocationNamedNext) {
  ASSERT_NE(StartKlimbing(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(1, 6, 6, 1), 1);
  CGLocation* shaft = game->CreateApplyLocation(13, 6, 6);
  CGLocation* below = game->CreateApplyLocation(12, 2, 2);
  shaft->linkType = below->linkType = 1;
  shaft->targetMap = 3;
  below->targetMap = 7;
  // The party stands only on the shaft; the location at (2, 2) is reached through its id. Its name
  // is shown and its map 7 is used, not the shaft's map 3.
  shaft->next = below->id;
  ASSERT_EQ(game->KlimbDescend(1), 1) << AllText();
  EXPECT_TRUE(ShowsText("DESCEND-Stair Down")) << AllText();
  EXPECT_EQ(MapId(), 7);
}

TEST_F(KlimbDescendTest, ATilesUpDownEffectMakesALocationForTheOneUse) {
  ASSERT_NE(StartKlimbing(), nullptr) << AllText();
  // The ladder leads down (location 6: DOWN, EXIT): back where the party came from.
  game->PushExitMap(3, 10, 4);
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1);
  display->Clear();
  ASSERT_EQ(game->KlimbDescend(0), 1);
  EXPECT_TRUE(ShowsText("KLIMB-WHAT?")) << "a ladder down" << AllText();
  ASSERT_EQ(game->KlimbDescend(1), 1) << AllText();
  EXPECT_TRUE(ShowsText("DESCEND-Tower Ladder")) << AllText();
  EXPECT_EQ(MapId(), 3);
  EXPECT_EQ(game->world.partyX, 10);
  EXPECT_EQ(game->world.partyY, 4);
  EXPECT_EQ(game->world.exitMaps[0].map, 0);

  // Map 3 offers no way down: the effect's message, if it has one, takes the turn.
  ASSERT_EQ(game->MoveToMapPos(3, 5, 5, 1), 1);
  display->Clear();
  ASSERT_EQ(game->KlimbDescend(1), 1);
  EXPECT_TRUE(ShowsText("DESCEND-WHAT?")) << AllText();
  // This is the scenario's shared effect, so the message stays set for the rest of the test. The
  // last descent from map 1 shows that it does not stand in the way where there is a way down.
  CGEffect* ud = game->scenario.effects->At(12);
  ReplaceOwnedText(&ud->message, "The ladder ends in rubble.");
  display->Clear();
  ASSERT_EQ(game->KlimbDescend(1), 1);
  // The whole text is compared, which also rules out a "WHAT?" and a second prompt.
  EXPECT_EQ(AllText(), "DESCEND\nThe ladder ends in rubble.\nCMD:");
  EXPECT_EQ(MapId(), 3);

  // A use that fails frees the location made for it.
  ASSERT_EQ(game->MoveToMapPos(1, 5, 5, 1), 1);
  // No map 44 is in the map set, so the exit link finds an entry but cannot load its map.
  game->PushExitMap(44, 0, 0);
  EXPECT_EQ(game->KlimbDescend(1), 0);
  EXPECT_TRUE(ShowsLine("ERROR (Use Location): Load/apply map failed")) << AllText();
}

TEST_F(KlimbDescendTest, ABareTileOrAVehicleGetsNoWhere) {
  ASSERT_NE(StartKlimbing(), nullptr) << AllText();
  ASSERT_EQ(game->MoveToMapPos(1, 6, 6, 1), 1);
  game->turn.foodRate = 1000;
  // Starts from a known zero, so that any time charged to the refused command would show in the
  // counter.
  game->turn.foodCounter = 0;
  display->Clear();
  ASSERT_EQ(game->KlimbDescend(0), 1);
  EXPECT_EQ(AllText(), "KLIMB-WHAT?\nCMD:");
  EXPECT_EQ(game->turn.foodCounter, 0) << "no time";

  // A stair that could be climbed on foot, which leaves the vehicle as the only reason for the
  // refusal.
  CGLocation* stair = game->CreateApplyLocation(11, 6, 6);
  stair->targetMap = 3;
  // The boat only points at this local definition, so it must be gone before the test returns.
  CGVehicleDef boatDef;
  auto* boat = new CGVehicle;
  boat->def = &boatDef;
  Wren()->vehicle = boat;
  display->Clear();
  ASSERT_EQ(game->KlimbDescend(0), 1);
  EXPECT_EQ(AllText(), "KLIMB-ONLY ON FOOT!\nCMD:");
  // The test made the boat and frees it itself; clearing the pointer keeps the fixture's teardown
  // from reaching a deleted vehicle.
  delete boat;
  Wren()->vehicle = nullptr;
  EXPECT_EQ(MapId(), 1);
}

}  // namespace
