// Splitting and gathering the saved party of the fixtures on a grass map: where the members
// stand, who leads, where the menu refuses, the gather distance, the way back to the member
// who was active, and the members drawn while split.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "commands/directions.h"
#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/party_game_fixture.h"

namespace {

using Positions = std::vector<std::pair<int, int>>;

// Splits the party of four with SplitParty or the menu and checks each member's square, the leader
// and the return to the member who was active. SetUp puts the party at (10, 10) beside a wall;
// StandAt moves it, Where reads the members' own coordinates in slot order, and Party types a menu
// command and returns its text. A split lasts until RestoreActiveChar or the menu's gathering ends
// it, and a second split is refused meanwhile, so the tests call Unsplit between cases. That
// helper skips the menu's distance check.
class GamePartySplitTest : public PartyGameTest {
 protected:
  void SetUp() override {
    PartyGameTest::SetUp();
    WriteTestMapSet("");
    // Town walls at (11, 10) and (10, 12) on the 20 x 30 grass map.
    WriteMapCells("walk", 20, 30, [](int x, int y) {
      // The first wall blocks the square east of (10, 10) and the second the one south of (10,
      // 11), which the fan-out cases below rely on.
      return (x == 11 && y == 10) || (x == 10 && y == 12) ? kTownWall : kGrass;
    });
    ASSERT_NE(StartParty(DemoMapFile("")), nullptr) << AllText();
    StandAt(10, 10);
    display->Clear();
  }
  void StandAt(int x, int y) {
    game->world.partyX = x;
    game->world.partyY = y;
    game->DisplayMove(x, y);
  }
  Positions Where() const {
    Positions at;
    for (int slot = 1; slot <= 4; ++slot) at.emplace_back(Member(slot)->creature->x, Member(slot)->creature->y);
    return at;
  }
  std::string Party(const std::string& keys) {
    display->Clear();
    Play("P" + keys);
    return AllText();
  }
  void Unsplit() {
    game->RestoreActiveChar();
    display->Clear();
  }
};

// Members fan out across the direction, the dead too; a wall or the edge sends one back to
// the leader's square.
TEST_F(GamePartySplitTest, MembersFanOutBesideTheLeader) {
  // Going north from (5, 5), slot 2 stands at x - 1, slot 3 at x + 1 and slot 4 at x - 2. South
  // mirrors this, east and west do the same along y, and kDirHere keeps all four on one square.
  const struct {
    int x, y;
    std::uint8_t direction;
    Positions at;
  } cases[] = {
      {5, 5, kDirNorth, {{5, 5}, {4, 5}, {6, 5}, {3, 5}}},
      {5, 5, kDirSouth, {{5, 5}, {6, 5}, {4, 5}, {7, 5}}},
      {5, 5, kDirEast, {{5, 5}, {5, 4}, {5, 6}, {5, 3}}},
      {5, 5, kDirWest, {{5, 5}, {5, 6}, {5, 4}, {5, 7}}},
      {5, 5, kDirHere, {{5, 5}, {5, 5}, {5, 5}, {5, 5}}},
      {10, 10, kDirNorth, {{10, 10}, {9, 10}, {10, 10}, {8, 10}}},  // the wall at x + 1
      {10, 11, kDirEast, {{10, 11}, {10, 10}, {10, 11}, {10, 9}}},  // the wall at y + 1
      {1, 5, kDirNorth, {{1, 5}, {0, 5}, {2, 5}, {1, 5}}},          // x - 2 is off the map
      {19, 0, kDirWest, {{19, 0}, {19, 1}, {19, 0}, {19, 2}}},      // y - 1 is off the map
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << int(c.direction));
    StandAt(c.x, c.y);
    ASSERT_EQ(game->SplitParty(c.direction), 1);
    EXPECT_EQ(Where(), c.at);
    EXPECT_EQ(game->turn.splitTurn, 1);
    EXPECT_EQ(game->turn.currentPC, Member(1));
    // Without this the next case would get 2, already split, instead of 1.
    Unsplit();
  }
}

TEST_F(GamePartySplitTest, TheFirstLivingMemberLeadsAndThePartyStandsWithIt) {
  CGPC* wren = Member(1);
  // One flag list passes from active member to active member. The pointer is taken while Wren
  // holds it and must turn up with Bryn during the split and with Cole after it.
  CBList* flags = wren->flags;
  game->SetActiveChar(4);
  // Ash in slot 2 is dead already, so slot 3 is the first that can lead.
  wren->creature->hp = 0;
  ASSERT_EQ(game->SplitParty(kDirNorth), 1);
  EXPECT_EQ(game->turn.splitTurn, 3) << "Bryn, after the dead in slots 1 and 2";
  EXPECT_EQ(game->turn.savedActiveSlot, 4);
  EXPECT_EQ(game->turn.currentPC, Member(3));
  EXPECT_EQ(Member(3)->flags, flags);
  // The leader's tile: the drawing test below finds the same 24 for Bryn.
  EXPECT_EQ(game->turn.partyTile, 24);
  // The squares go by slot, not by who leads: dead Wren keeps the middle, and Bryn, bound for the
  // wall at (11, 10), comes back to it.
  EXPECT_EQ(Where(), (Positions{{10, 10}, {9, 10}, {10, 10}, {8, 10}}));
  EXPECT_EQ(game->world.partyX, 10);

  display->Clear();
  game->RestoreActiveChar();
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(game->turn.splitTurn, 0);
  EXPECT_EQ(game->turn.savedActiveSlot, 0);
  EXPECT_EQ(game->turn.currentPC, Member(4)) << "the member who was active";
  EXPECT_EQ(Member(4)->flags, flags);
  EXPECT_EQ(Where()[3], Where()[2]) << "Cole takes the place of the member who acted last";

  game->SplitParty(kDirNorth);
  // Wren and Ash are dead already, so now nobody lives, and the saved slot 4 cannot be made active
  // again.
  for (int slot : {3, 4}) Member(slot)->creature->hp = 0;
  game->turn.savedActiveSlot = 4;
  game->RestoreActiveChar();
  EXPECT_EQ(AllText(), "WARNING: Could not restore original active character 4\n");
}

// SplitParty returns 1 when it splits and 2 when it cannot; after the refusal with all dead,
// splitTurn must still be 0.
TEST_F(GamePartySplitTest, NotPossibleWithoutAPartyTwiceInAVehicleOrWithOneSlot) {
  ASSERT_EQ(game->SplitParty(kDirNorth), 1);
  EXPECT_EQ(game->SplitParty(kDirNorth), 2) << "already split";
  Unsplit();
  Member(1)->vehicle = new CGVehicle;
  EXPECT_EQ(game->SplitParty(kDirNorth), 2);
  // The vehicle is deleted and the pointer cleared, so that the following cases fail for their own
  // reason and no dangling pointer stays in the member.
  delete Member(1)->vehicle;
  Member(1)->vehicle = nullptr;
  for (int slot = 1; slot <= 4; ++slot) Member(slot)->creature->hp = 0;
  EXPECT_EQ(game->SplitParty(kDirNorth), 2) << "nobody alive to lead";
  EXPECT_EQ(game->turn.splitTurn, 0);
  auto kept = std::move(game->turn.party);
  EXPECT_EQ(game->SplitParty(kDirNorth), 2);
  game->turn.party = std::move(kept);
  CPartyList* party = game->turn.party.get();
  // Resize drops slots 2 to 4, so their members are deleted and the slots set to null beforehand.
  for (int slot = 2; slot <= 4; ++slot) {
    delete party->At(slot);
    party->SetAt(slot, nullptr);
  }
  party->Resize(1);
  EXPECT_EQ(game->SplitParty(kDirNorth), 2);
}

TEST_F(GamePartySplitTest, TheMenuSplitsOnlyWhereTheMapAllows) {
  EXPECT_EQ(Party("S"), "PARTY -- SPLIT -- NOT HERE!\nCMD:") << "no closest-enemy targeting";
  MakeTacticalMap(1);
  EXPECT_EQ(Party("S"), "PARTY -- SPLIT -- NOT HERE!\nCMD:") << "a map that never splits";
  MakeTacticalMap(0);
  EXPECT_EQ(Party("S"), "PARTY -- SPLIT -- NOT HERE!\nCMD:") << "no danger nearby";
  // Mode 0 needs danger nearby: the same map refused one line above, and with the rat at (10, 7)
  // it goes on to ask for a direction.
  ASSERT_NE(game->CreateApplyCreature(1, 10, 7, 0), nullptr) << "a giant rat three squares north";
  // X is no direction, so the split is called off and splitTurn stays 0.
  EXPECT_EQ(Party("SX"), "PARTY -- SPLIT -- NONE!\nCMD:");
  Member(1)->vehicle = new CGVehicle;
  // The vehicle is noticed before the direction is asked, so no direction key is typed.
  EXPECT_EQ(Party("S"), "PARTY -- SPLIT -- NOT IN VEHICLE!\nCMD:");
  delete Member(1)->vehicle;
  Member(1)->vehicle = nullptr;
  EXPECT_EQ(game->turn.splitTurn, 0);
  EXPECT_EQ(Party("S{UP}"), "PARTY -- SPLIT -- NORTH\nCMD:");
  EXPECT_EQ(game->turn.splitTurn, 1);
  EXPECT_EQ(Where(), (Positions{{10, 10}, {9, 10}, {10, 10}, {8, 10}}));
  Unsplit();
  MakeTacticalMap(4);
  EXPECT_EQ(Party("S{UP}"), "PARTY -- SPLIT -- NORTH\nCMD:") << "mode 4 with danger nearby";
  Unsplit();
  // With the rat gone, modes 2, 3 and 7 show that they split without any danger.
  game->RemoveAllCreatures();
  for (int mode : {2, 3, 7}) {
    MakeTacticalMap(mode);
    EXPECT_EQ(Party("S{LEFT}"), "PARTY -- SPLIT -- WEST\nCMD:") << mode;
    Unsplit();
  }
}

TEST_F(GamePartySplitTest, GatheringNeedsEveryLivingMemberCloseToTheActiveOne) {
  MakeTacticalMap(2);
  // Cole is made active before the split, so the later return to him can be told from Wren merely
  // staying the leader.
  game->SetActiveChar(4);
  Party("S{UP}");
  ASSERT_EQ(game->turn.currentPC, Member(1));
  // Wren acts at (10, 10), so x 15 is 5 squares away and one too many.
  Member(4)->creature->x = 10 + 5;  // PARTY squares and one more
  EXPECT_EQ(Party("S"), "PARTY -- UNSPLIT\nYou must gather your party before you can unsplit\nCMD:");
  EXPECT_EQ(game->turn.splitTurn, 1);
  Member(2)->creature->x = 0;  // dead: not waited for
  // Four squares off on both axes is still close enough: the axes are measured apart, as a sum
  // would give 8.
  Member(4)->creature->x = 10 + 4;
  Member(4)->creature->y = 10 - 4;
  EXPECT_EQ(Party("S"), "PARTY -- UNSPLIT\nCMD:");
  EXPECT_EQ(game->turn.splitTurn, 0);
  EXPECT_EQ(game->turn.currentPC, Member(4));
  // Cole was at (14, 6) and moves to the square of Wren, who was acting.
  EXPECT_EQ(Where()[3], (std::pair<int, int>{10, 10}));

  Party("S{UP}");
  // The members stand close again here, so it is the map's mode that refuses, and the party stays
  // split.
  game->world.mapData->hostile = kMapModeZoom;
  EXPECT_EQ(Party("S"), "PARTY -- UNSPLIT\nNOT HERE!\nCMD:");
  EXPECT_EQ(game->turn.splitTurn, 1);
  Unsplit();
  auto party = std::move(game->turn.party);
  // An empty list takes the place of the real one, which is kept aside and put back for the rest
  // of the fixture.
  game->turn.party.reset(new CPartyList);  // no slots
  EXPECT_EQ(game->UnsplitPartyValid(), 0);
  EXPECT_EQ(AllText(), "ERROR (UnsplitPartyValid): Could not get party size\n");
  game->turn.party = std::move(party);
}

// While split each member in play shows on the map; on one square the earlier slot shows.
TEST_F(GamePartySplitTest, TheMembersAreDrawnWhileSplit) {
  game->SplitParty(kDirNorth);
  Member(4)->creature->x = 9;  // on Ash's square; Ash is out of play
  game->RedrawAll();
  CMDisplay* d = game->displays.overhead;
  // Turns map coordinates into a screen cell and reads the tile there, so the checks see what
  // RedrawAll put on the display.
  const auto tileAt = [d](int x, int y) {
    int col = 0, row = 0;
    std::uint16_t tile = 0;
    d->MapToScreen(&col, &row, x, y);
    d->GetScreenTileMap()->GetCell(&tile, col, row);
    return tile;
  };
  EXPECT_EQ(tileAt(9, 10), 25) << "Cole";
  // Ash, Bryn and Cole now share (9, 10); of those in play Bryn has the lowest slot.
  Member(3)->creature->x = 9;
  game->RedrawAll();
  EXPECT_EQ(tileAt(9, 10), 24) << "Bryn over Cole";
  EXPECT_EQ(tileAt(10, 10), 22) << "Wren, the party's tile";
  // Only the state is changed, not the hit points, so it is the state that decides whether a
  // member is drawn.
  Member(2)->creature->state = 0;
  game->RedrawAll();
  EXPECT_EQ(tileAt(9, 10), 23) << "Ash back in play";
}

}  // namespace
