// The party menu behind the P key on the saved party of the fixtures: what it says without a
// party, the list, the ping, choosing the active member (numbers compared whole), a member's
// statistics shown and the active character back, and the flag list that follows the active
// member through every change.
#include <gtest/gtest.h>

#include <string>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "platform/keys.h"
#include "platform/messages.h"
#include "support/party_game_fixture.h"

namespace {

const std::string kQuietMap = DemoMapFile("");

class GamePartyCommandTest : public PartyGameTest {
 protected:
  void SetUp() override {
    PartyGameTest::SetUp();
    ASSERT_NE(StartParty(kQuietMap), nullptr) << AllText();
    wrenFlags = Member(1)->flags;
  }
  std::string Party(const std::string& keys) {
    display->Clear();
    Play("P" + keys);
    return AllText();
  }
  CBList* wrenFlags = nullptr;  // the game's flag list, with flag 3 set
};

TEST_F(GamePartyCommandTest, WithoutAPartyTheMenuSaysSo) {
  game->turn.party.reset();
  game->turn.SetSoloPC(pc = new CGPC);
  pc->Init();
  for (const char* key : {"Z", "L", "T", "P", "S", "0", "7", "C"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Party(key), "PARTY -- NO PARTY!\nCMD:");
  }
  EXPECT_EQ(Party("Q"), "PARTY -- WHAT?\nCMD:");
}

TEST_F(GamePartyCommandTest, TheListShowsTheActiveMemberAndEveryMembersState) {
  EXPECT_EQ(Party("L"),
            "PARTY -- LIST\nActive: Wren\nParty: (unsplit)\n1: Wren  HP 12/12\n2: Ash  HP 0/8\nOFFMAP\n"
            "3: Bryn  HP 6/6  SP 3/4\nPOISONED\n4: Cole  HP 10/10\nCMD:");
  EXPECT_EQ(Party("P"), "PARTY -- Wren\nCMD:");
}

TEST_F(GamePartyCommandTest, SettingTheActiveMember) {
  const struct {
    const char* keys;
    const char* text;
    int active;  // slot
  } cases[] = {
      {"4", "PARTY -- SET 4 -- Cole\nCMD:", 4},
      {"2", "PARTY -- SET 2 -- INVALID\nCMD:", 4},  // dead
      {"F", "PARTY -- SET 15 -- INVALID\nCMD:", 4},
      {"0257{RETURN}", "PARTY -- SET --\n1: Wren\n2: Ash\n3: Bryn\n4: Cole\nWhich? 257\nINVALID\nCMD:", 4},
      {"0{RETURN}", "PARTY -- SET --\n1: Wren\n2: Ash\n3: Bryn\n4: Cole\nWhich?\nCMD:", 4},
      {"03{RETURN}", "PARTY -- SET --\n1: Wren\n2: Ash\n3: Bryn\n4: Cole\nWhich? 3\nBryn\nCMD:", 3},
      {"1", "PARTY -- SET 1 -- Wren\nCMD:", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Party(c.keys), c.text);
    EXPECT_EQ(game->turn.currentPC, Member(c.active));
    EXPECT_EQ(game->turn.currentPC->flags, wrenFlags);
    EXPECT_EQ(game->turn.partyTile, 21 + c.active);
  }
  EXPECT_EQ(game->world.partyX, 20) << "the party stays where it is";

  game->turn.currentPC->vehicle = new CGVehicle;
  EXPECT_EQ(Party("4"), "PARTY -- Not when party is in a vehicle\nCMD:");
  delete game->turn.currentPC->vehicle;
  game->turn.currentPC->vehicle = nullptr;
  game->turn.splitTurn = 1;
  EXPECT_EQ(Party("4"), "PARTY -- SET\nNot when party is split\nCMD:");
  game->turn.splitTurn = 0;
  EXPECT_EQ(game->turn.currentPC, Member(1));
}

TEST_F(GamePartyCommandTest, AMembersStatisticsShowAndTheActiveCharacterComesBack) {
  // The statistics screen is the full-screen display, which here is the main one.
  const std::string shown = Party("Z4{RETURN}x");
  EXPECT_EQ(shown.substr(0, shown.find('\n')), "Cole") << shown;
  EXPECT_EQ(shown.substr(shown.size() - 5), "\nCMD:");
  EXPECT_EQ(game->turn.currentPC, Member(1));
  input->HandleMessage(plat::kMsgKeyDown, plat::kVkControl);  // held through the number
  const std::string detailed = Party("Z4{RETURN}");
  input->HandleMessage(plat::kMsgKeyUp, plat::kVkControl);
  EXPECT_NE(detailed.find("Which? 4\nStats:\n\nName: Cole\n"), std::string::npos) << detailed;
  EXPECT_EQ(detailed.substr(detailed.size() - 5), "\nCMD:");
  EXPECT_EQ(game->turn.currentPC, Member(1));
  EXPECT_EQ(Party("Z9{RETURN}"), "PARTY -- STATS --\n1: Wren\n2: Ash\n3: Bryn\n4: Cole\nWhich? 9\nNONE!\nCMD:");
  EXPECT_EQ(Party("Z{RETURN}"), "PARTY -- STATS --\n1: Wren\n2: Ash\n3: Bryn\n4: Cole\nWhich?\nCMD:");
}

// Set, split, unsplit and disband each change the active member: the flags go along.
TEST_F(GamePartyCommandTest, TheFlagListFollowsTheActiveMember) {
  MakeTacticalMap(2);
  Party("3");
  ASSERT_EQ(game->turn.currentPC, Member(3));
  Party("S{DOWN}");
  ASSERT_EQ(game->turn.splitTurn, 1) << AllText();
  EXPECT_EQ(game->turn.currentPC, Member(1)) << "the leader acts first";
  EXPECT_EQ(game->turn.currentPC->flags, wrenFlags);
  Party("S");
  ASSERT_EQ(game->turn.splitTurn, 0) << AllText();
  EXPECT_EQ(game->turn.currentPC, Member(3)) << "back to who was active";
  EXPECT_EQ(game->turn.currentPC->flags, wrenFlags);
  for (int slot : {2, 4}) {
    Member(slot)->creature->hp = 0;
    Member(slot)->creature->state = 1;
  }
  Member(1)->creature->state = 1;  // alive, gone through an exit
  CGPC* wren = Member(1);
  EXPECT_EQ(Party("ODY"), "PARTY -- OPTIONS\nO: Reorder party\nR: Remove character from party\nD: Disband party\n"
                          "C: Create party\nX: Delete character from party\nWhich? D\nDisband party? YES\nDone\nCMD:");
  EXPECT_EQ(game->turn.party.get(), nullptr);
  EXPECT_EQ(game->turn.currentPC, wren) << "the first living member stays";
  EXPECT_EQ(game->turn.currentPC->flags, wrenFlags);
  EXPECT_EQ(game->turn.partyTile, 22);
}

// The start of the demo's walk-through: the walker makes a party of one, lists it, and the
// overworld (which opens zoom maps) refuses a split.
class GamePartyWalkThroughTest : public WalkerGameTest {};

TEST_F(GamePartyWalkThroughTest, APartyOfOneIsMadeListedAndNotSplitOnTheOverworld) {
  ASSERT_NE(StartWalker(kQuietMap), nullptr) << AllText();
  display->Clear();
  Play("POCY");
  EXPECT_NE(AllText().find("Create party? YES\nDone\nCMD:"), std::string::npos) << AllText();
  display->Clear();
  Play("PL");
  EXPECT_EQ(AllText(), "PARTY -- LIST\nActive: Wren\nParty: (unsplit)\n1: Wren  HP 12/12\nCMD:");
  display->Clear();
  Play("PS");
  EXPECT_EQ(AllText(), "PARTY -- SPLIT -- NOT HERE!\nCMD:");
}

}  // namespace
