// The files of members outside the party list: the path of a waiting member's PC data, and
// the files a disbanded party left in the current save, deleted by the next save that
// succeeded and tried again while one stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/party_list.h"
#include "data/creature.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/party_game_fixture.h"

namespace {

namespace fs = std::filesystem;

class GamePartyMemberFilesTest : public PartyGameTest {
 protected:
  void SetUp() override {
    PartyGameTest::SetUp();
    ASSERT_NE(StartParty(DemoMapFile("")), nullptr) << AllText();
    // What a disband leaves: the one member stays the game's character.
    CGPC* wren = Member(1);
    game->turn.party->SetAt(1, nullptr);
    game->turn.party.reset();
    game->turn.SetSoloPC(wren);
    display->Clear();
  }
  static bool Saved(const char* name) { return fs::exists(std::string("save/Default1/") + name); }
};

TEST_F(GamePartyMemberFilesTest, AWaitingMembersPath) {
  char path[64];
  EXPECT_EQ(game->GetCreaturePCPath(path, sizeof path, 65535), 1);
  EXPECT_STREQ(path, "save\\Default1\\pcid65535.dat");
  char tiny[8];
  game->GetCreaturePCPath(tiny, sizeof tiny, 3);
  EXPECT_STREQ(tiny, "save\\De") << "cut, never overrun";
}

TEST_F(GamePartyMemberFilesTest, ADisbandedPartysFilesGoWithTheNextSave) {
  EXPECT_EQ(game->DeletePartyFiles(), 1);
  EXPECT_TRUE(Saved("party.dat")) << "nothing without the flag";
  game->turn.partyFileFlags = kPartyFileDelete | kPartyFileSaveCreaturePCs;
  EXPECT_EQ(game->DeletePartyFiles(), 1);
  EXPECT_EQ(AllText(), "");
  for (const char* name : {"party.dat", "pc2.dat", "pc3.dat", "pc4.dat"}) EXPECT_FALSE(Saved(name)) << name;
  EXPECT_TRUE(Saved("pc.dat")) << "the character the game goes on with";
  EXPECT_EQ(game->turn.partyFileFlags, kPartyFileSaveCreaturePCs);
}

TEST_F(GamePartyMemberFilesTest, AFileThatStaysKeepsTheDeletionForTheNextSave) {
  fs::remove("save/Default1/pc3.dat");
  fs::create_directories("save/Default1/pc3.dat/in");  // cannot be deleted as a file
  game->turn.partyFileFlags = kPartyFileDelete;
  EXPECT_EQ(game->DeletePartyFiles(), 0);
  EXPECT_EQ(AllText(), "ERROR (DeletePartyFiles): Could not delete save/Default1/pc3.dat\n");
  EXPECT_FALSE(Saved("party.dat")) << "the party is gone for a load already";
  EXPECT_FALSE(Saved("pc4.dat"));
  EXPECT_EQ(game->turn.partyFileFlags, kPartyFileDelete);
  fs::remove_all("save/Default1/pc3.dat");
  EXPECT_EQ(game->DeletePartyFiles(), 1);
  EXPECT_EQ(game->turn.partyFileFlags, 0);
}

TEST_F(GamePartyMemberFilesTest, APartyMadeAgainKeepsItsFiles) {
  game->turn.partyFileFlags = kPartyFileDelete;
  ASSERT_EQ(game->CreateParty(), 1);
  EXPECT_EQ(game->DeletePartyFiles(), 1);
  EXPECT_TRUE(Saved("party.dat"));
  EXPECT_TRUE(Saved("pc2.dat"));
  EXPECT_EQ(game->turn.partyFileFlags, 0);
}

}  // namespace
