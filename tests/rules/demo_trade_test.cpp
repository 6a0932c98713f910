// The demo's people as a player meets them with the default character: Tobin's store in
// Harrowmere, the gate guard's key, the sage's conversation and Hale's yard by the dock.
#include <gtest/gtest.h>

#include <string>

#include "data/creature.h"
#include "data/inventory.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/demo_game_fixture.h"

namespace {

// Each test starts the demo afresh with the default character. StandAt places the party,
// TalkToward then runs one talk from scripted keys and returns what was shown, and Held reads what
// the character carries.
class DemoTradeTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
    pc = game->turn.currentPC;
  }
  // Where the party stands, as after the steps that brought it there.
  void StandAt(int map, int x, int y) {
    // A map that is already current is not entered again. The position is set after GotoMap, so it
    // holds whatever that call made of it.
    if (game->world.map->mapId != map) {
      ASSERT_EQ(game->GotoMap(static_cast<std::uint16_t>(map)), 1) << AllText();
    }
    game->world.partyX = x;
    game->world.partyY = y;
    game->world.firstTurn = 0;
  }
  // As the TALK command finds its partner: the creature on the square beside the party in
  // that direction, else the one a step further (across a counter).
  std::string TalkToward(int dx, int dy, const std::string& keys) {
    // Cleared first, so the returned text is this talk alone; the keys must be scripted before
    // TalkToCreature reads them.
    display->Clear();
    ScriptKeys(keys);
    const int x = game->world.partyX + dx;
    const int y = game->world.partyY + dy;
    // From (23, 7) toward (0, -1) this looks at (23, 6) and, if nobody is there, at (23, 5).
    CGCreature* partner = game->GetCreatureAt(x, y, 0);
    if (!partner) partner = game->GetCreatureAt(x + dx, y + dy, 0);
    EXPECT_NE(partner, nullptr);
    // ASSERT macros need a function returning void, so the failure is recorded above and the talk
    // skipped here.
    if (!partner) return "";
    // Printed before the talk, so it shows the partner's name as it was until then.
    PrintMessage("TALK -- %s", partner->GetName());
    EXPECT_EQ(game->TalkToCreature(partner), 1) << AllText();
    return AllText();
  }
  // Items are counted by id; in the tests below 1 is gold, 6 torches, 7 the cellar key and 11
  // skyship fuel.
  std::int32_t Held(int id) const { return pc->inventory->GetInvQuantity(id); }
  CGPC* pc = nullptr;
};

TEST_F(DemoTradeTest, TobinSellsATorchAndBuysItBackAtHalfPrice) {
  StandAt(2, 23, 7);
  ASSERT_EQ(Held(1), 100);
  ASSERT_EQ(Held(6), 2);
  // The default character's INT and CHA under the demo's PCATTRIBMOD put prices at 105 %.
  EXPECT_EQ(TalkToward(0, -1, "B5{RETURN}1{RETURN}Y"),
            "TALK -- Tobin the Merchant\n"
            "Tobin sells weapons, armour, food and torches.\n"
            "Buy or sell? BUY\n"
            "'Have a look, friend:'\n"
            "1: 1 Short Sword for 31\n"  // 1.05 x 30 in single precision lies just below 31.5
            "2: 1 Leather Armour for 42\n"
            "3: 1 Wooden Shield for 21\n"
            "4: 20 Rations for 11\n"
            "5: 1 Torch for 4\n"
            "6: 1 Skyship Fuel for 11\n"
            "7: 1 Spyglass for 63\n"
            "? 5\n"
            "How many? 1\n"
            "Buy Torch for 4 gold? YES\n"
            "'Pleasure doing business.'\n");
  EXPECT_EQ(Held(1), 96);
  EXPECT_EQ(Held(6), 3);

  // Selling asks for no confirmation, so the keys end after the amount.
  EXPECT_EQ(TalkToward(0, -1, "S5{RETURN}1{RETURN}"),
            "TALK -- Tobin the Merchant\n"
            "Tobin sells weapons, armour, food and torches.\n"
            "Buy or sell? SELL\n"
            "'I'll give you half what I ask:'\n"
            "1: 1 Short Sword for 14\n"
            "2: 1 Leather Armour for 19\n"
            "3: 1 Wooden Shield for 10\n"
            "4: 20 Rations for 5\n"
            "5: 1 Torch for 2\n"
            "6: 1 Skyship Fuel for 5\n"
            "7: 1 Spyglass for 29\n"
            "? 5\n"
            "How many (you have 3)? 1\n"
            "You sell 1 Torch for 2\n");
  EXPECT_EQ(Held(1), 98);
  EXPECT_EQ(Held(6), 2);

  // Two flasks for the skyship's two hyperwarps.
  TalkToward(0, -1, "B6{RETURN}2{RETURN}Y");
  // Two flasks at 11 take 22 of the 98 gold left, hence the 76 below.
  EXPECT_EQ(Held(11), 2) << AllText();
  EXPECT_EQ(Held(1), 76);
}

TEST_F(DemoTradeTest, TheGuardLendsTheKeyForItsFeeAndTheSageTalks) {
  StandAt(2, 16, 20);
  // Expected twice: before the fee is paid, and again once the key has been handed over.
  const std::string terms =
      "TALK -- Gate Guard\n"
      "Mind the cellar, traveller. Things crawl up at night.\n"
      "'The watch lends its cellar key for a fee of 20 gold.'\n";
  EXPECT_EQ(TalkToward(1, 0, ""), terms);
  EXPECT_EQ(Held(7), 0);
  // The fee, in coins as they are counted.
  display->Clear();
  // The arrow answers the direction, the digits the amount; at the shown factor of 1, 20 coins are
  // 20 gold.
  ScriptKeys("{RIGHT}20{RETURN}");
  EXPECT_EQ(game->OfferGold(), 1);
  EXPECT_TRUE(ShowsText("OFFER GOLD DIRECT-EAST -- Town Guard\nHow much (*1)? 20\n"
                        "The guard pockets the coins. 'Ask me for the key, then.'"))
      << AllText();
  EXPECT_EQ(Held(1), 80);
  EXPECT_EQ(TalkToward(1, 0, ""),
            "TALK -- Gate Guard\n"
            "Mind the cellar, traveller. Things crawl up at night.\n"
            "'Here, the cellar key. Lock it behind you.'\n");
  EXPECT_EQ(Held(7), 1);
  // One fee buys one key: the guard is back to his terms and the count stays at 1.
  EXPECT_EQ(TalkToward(1, 0, ""), terms);
  EXPECT_EQ(Held(7), 1);

  StandAt(2, 15, 19);
  const std::string talk = Flat(TalkToward(0, -1, "NAME{RETURN}BYE{RETURN}"));
  // rfind with position 0 matches only at the start, so this is a prefix check.
  EXPECT_EQ(talk.rfind("TALK -- Old Sage The sage marks her page and looks up. 'Yes, Tamsin?'", 0), 0u) << talk;
  EXPECT_NE(talk.find("'I am Maren. I keep the old books of Harrowmere.'"), std::string::npos) << talk;
  EXPECT_NE(talk.find("'Farewell, traveller.'"), std::string::npos) << talk;
  EXPECT_EQ(talk.find("The sage looks up from her book."), std::string::npos) << "her text is not the talk";
  // The header above still said Old Sage; after the conversation her name is Maren the Sage.
  EXPECT_STREQ(game->GetCreatureAt(15, 18, 0)->GetName(), "Maren the Sage");
}

TEST_F(DemoTradeTest, HaleMendsTheBoatByTheDock) {
  // Looked up before StandAt, on the map the game starts on; the same pointer is read again after
  // the talk.
  CGVehicle* boat = game->GetVehicleAt(12, 30, 0);
  ASSERT_NE(boat, nullptr);
  // 8 of the 20 hull points are missing, for which Hale asks 17 gold: 100 - 17 = 83 below.
  boat->hp = 12;
  StandAt(1, 14, 30);
  EXPECT_EQ(TalkToward(0, 1, "Y"),
            "TALK -- Hale the Boatwright\n"
            "Hale looks up from a hull. 'Boats mended, and fairly priced.'\n"
            "'Which boat needs work?'\n"
            "1: Boat 12/20 (2W 0N)\n"
            "'That'll be 17 gold. Shall I start?' YES\n"
            "Hale hammers and caulks until the hull is tight.\n");
  EXPECT_EQ(boat->hp, 20);
  EXPECT_EQ(Held(1), 83);
  // With a whole hull the talk ends without a question, so no keys are scripted.
  EXPECT_EQ(TalkToward(0, 1, ""),
            "TALK -- Hale the Boatwright\n"
            "Hale looks up from a hull. 'Boats mended, and fairly priced.'\n"
            "'Which boat needs work?'\n"
            "1: Boat 20/20 (2W 0N)\n"
            "'She's sound as a bell.'\n");
}

}  // namespace
