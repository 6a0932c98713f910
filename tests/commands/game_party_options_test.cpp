// The party menu's options on the saved party of the fixtures: the slots reordered, the party
// disbanded down to the one member left (the rest freed), the party made again, and a member
// deleted for good, with the refusals of each.
#include <gtest/gtest.h>

#include <string>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/party_game_fixture.h"

namespace {

// Each test drives the menu with scripted keys through Option, which cuts this menu text off the
// front and hands back the flattened rest, and then checks the party, the active character and the
// flags directly. Leave takes members out of play without playing through a death or an exit. The
// game carries over from one Option call to the next within a test, so later expectations depend
// on the earlier calls.
const std::string kMenu =
    "PARTY -- OPTIONS\nO: Reorder party\nR: Remove character from party\nD: Disband party\nC: Create party\n"
    "X: Delete character from party\nWhich? ";
const std::string kList = "1: Wren\n2: Ash\n3: Bryn\n4: Cole\n";

class GamePartyOptionsTest : public PartyGameTest {
 protected:
  void SetUp() override {
    PartyGameTest::SetUp();
    ASSERT_NE(StartParty(DemoMapFile("")), nullptr) << AllText();
  }
  // What the option shows after the menu (the option's letter first), long lines read whole.
  std::string Option(const std::string& keys) {
    display->Clear();
    Play("PO" + keys);
    const std::string text = AllText();
    // Output that does not open with the whole menu is marked, so it cannot pass for an option's
    // answer.
    return Flat(text.compare(0, kMenu.size(), kMenu) == 0 ? text.substr(kMenu.size()) : "(no menu) " + text);
  }
  // The member keeps its slot in the list. State 1 alone means out of play but alive, and zero hit
  // points as well means dead; disbanding treats the two differently.
  void Leave(int slot, int dead) {
    Member(slot)->creature->state = 1;
    if (dead) Member(slot)->creature->hp = 0;
  }
};

TEST_F(GamePartyOptionsTest, ReorderMovesOneMemberAndShiftsTheOthers) {
  EXPECT_EQ(Option("O4{RETURN}2{RETURN}"),
            Flat("O\n" + kList + "Move which? 4\nTo where? 2\n1: Wren\n2: Cole\n3: Ash\n4: Bryn\nCMD:"));
  // Undoes the first move: Cole, now in slot 2, returns to 4, and Ash and Bryn shift back up. The
  // cases below therefore start from kList again.
  EXPECT_EQ(Option("O2{RETURN}4{RETURN}"),
            Flat("O\n1: Wren\n2: Cole\n3: Ash\n4: Bryn\nMove which? 2\nTo where? 4\n" + kList + "CMD:"));
  EXPECT_EQ(Option("O5{RETURN}"), Flat("O\n" + kList + "Move which? 5\nNONE!\nCMD:"));
  // A typed 0 is refused as no slot, while the bare RETURN in the next case leaves without a
  // complaint.
  EXPECT_EQ(Option("O1{RETURN}0{RETURN}"), Flat("O\n" + kList + "Move which? 1\nTo where? 0\nNONE!\nCMD:"));
  EXPECT_EQ(Option("O1{RETURN}{RETURN}"), Flat("O\n" + kList + "Move which? 1\nTo where?\nCMD:"));
  EXPECT_EQ(game->turn.currentPC, Member(1));
  game->turn.splitTurn = 1;
  EXPECT_EQ(Option("O"), "O Not when party is split CMD:");
  game->turn.splitTurn = 0;
}

TEST_F(GamePartyOptionsTest, DisbandLeavesTheOneMemberInPlay) {
  EXPECT_EQ(Option("D"), "D You must first remove or delete all but one character CMD:");
  game->turn.splitTurn = 1;
  EXPECT_EQ(Option("D"), "D Not when party is split CMD:");
  game->turn.splitTurn = 0;
  // Ash starts with no hit points and off the map, so only slots 3 and 4 must leave for Wren to be
  // the one left.
  Leave(3, 1);
  Leave(4, 0);  // alive but gone through an exit: freed with the list
  EXPECT_EQ(Option("DN"), "D Disband party? NO CMD:");
  // Taken before disbanding, since Member looks in the party, which is gone afterwards.
  CGPC* wren = Member(1);
  CBList* flags = wren->flags;
  EXPECT_EQ(Option("DY"), "D Disband party? YES Done CMD:");
  EXPECT_EQ(game->turn.party.get(), nullptr);
  EXPECT_EQ(game->turn.currentPC, wren);
  EXPECT_EQ(wren->flags, flags);
  EXPECT_EQ(game->turn.partyFileFlags, kPartyFileDelete);
  EXPECT_EQ(Option("D"), "D No party to disband CMD:");
}

TEST_F(GamePartyOptionsTest, DisbandKeepsTheFirstLivingMemberEvenWhenAnotherIsActive) {
  game->SetActiveChar(4);
  // Read after the switch, because the flag list moves to whoever becomes active.
  CBList* flags = Member(4)->flags;
  Leave(1, 0);  // Wren: alive, out of play; Cole the one in play
  Leave(3, 1);
  CGPC* wren = Member(1);
  EXPECT_EQ(Option("DY"), "D Disband party? YES Done CMD:");
  EXPECT_EQ(game->turn.currentPC, wren);
  EXPECT_EQ(wren->flags, flags);
  // The tile is 21 plus the slot: 22 for Wren, where Cole's was 25.
  EXPECT_EQ(game->turn.partyTile, 22);
}

TEST_F(GamePartyOptionsTest, CreateMakesThePartyAroundTheCurrentCharacter) {
  EXPECT_EQ(Option("C"), "C Party already exists CMD:");
  Leave(2, 1);
  Leave(3, 1);
  Leave(4, 1);
  Option("DY");
  ASSERT_EQ(game->turn.party.get(), nullptr);
  EXPECT_EQ(Option("CN"),
            "C NOTE: This is entirely optional and is not required in order to allow new party members to join. "
            "Create party? NO CMD:");
  EXPECT_EQ(game->turn.party.get(), nullptr);
  EXPECT_EQ(Option("CY"),
            "C NOTE: This is entirely optional and is not required in order to allow new party members to join. "
            "Create party? YES Done CMD:");
  ASSERT_NE(game->turn.party.get(), nullptr);
  // The count is of slots, not of members: three of the four are empty.
  EXPECT_EQ(game->turn.party->GetCount(), 4);
  EXPECT_EQ(Member(1), game->turn.currentPC);
  EXPECT_EQ(Member(2), nullptr);

  // Moved aside rather than freed, so CreateParty finds no party and the same object can be put
  // back below.
  auto party = std::move(game->turn.party);
  game->settings.party = 0;
  EXPECT_EQ(game->CreateParty(), 1) << "a scenario without a party";
  EXPECT_EQ(game->turn.party.get(), nullptr);
  CPartyList* kept = party.get();
  game->turn.party = std::move(party);
  EXPECT_EQ(game->CreateParty(), 1);
  EXPECT_EQ(game->turn.party.get(), kept);
}

TEST_F(GamePartyOptionsTest, DeleteFreesAMemberButNeverTheLastMainOrTheActiveOne) {
  const std::string warning =
      "!!!WARNING: This option is for special purposes only.  It will not only remove the character from the party, "
      "but it will be PERMANENTLY DELETED.  Use the Remove option instead to allow the character to potentially "
      "rejoin the party again later.";
  EXPECT_EQ(Option("X7{RETURN}"), Flat("X\n" + kList + "Which? 7\nCould not get character 7\nCMD:"));
  EXPECT_EQ(Option("X1{RETURN}"), Flat("X\n" + kList + "Which? 1\nYou may not delete the active character\nCMD:"));
  // The x is taken between the warning and the question, so that N reaches the question.
  EXPECT_EQ(Option("X2{RETURN}xN"),
            Flat("X\n" + kList + "Which? 2\n" + warning + "\nAre you sure you wish to delete Ash from the party? NO\nCMD:"));
  EXPECT_NE(Member(2), nullptr);
  EXPECT_EQ(Option("X4{RETURN}xY"), Flat("X\n" + kList + "Which? 4\n" + warning +
                                         "\nAre you sure you wish to delete Cole from the party? YES\nDone\nCMD:"));
  EXPECT_EQ(Member(4), nullptr);
  // With Bryn active, Wren is no longer refused as the active character, and the rule about the
  // last main character answers instead.
  game->SetActiveChar(3);
  EXPECT_EQ(Option("X1{RETURN}"),
            Flat("X\n1: Wren\n2: Ash\n3: Bryn\nWhich? 1\nYou may not delete the last main character\nCMD:"));
  game->turn.party.reset();
  // The active character was a member freed with the party, so the pointer must not outlive it.
  game->turn.currentPC = nullptr;
  EXPECT_EQ(Option("X"), "X No party CMD:");
}

}  // namespace
