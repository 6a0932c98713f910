// TALK and OFFER GOLD on the overworld with the demo's Gate Guard (NPC 3 of a Town Guard: a
// text, the cellar key once its fee is paid; an offer of at least 20 gold sets flag 22, once by
// flag 23).
// TALK names the NPC and OFFER the creature's definition: across a counter,
// at a wrapping and a closed edge, to nobody; the offered amounts, the minimum, the flags and
// the chance.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "commands/world_commands_fixture.h"
#include "data/byte_list.h"
#include "data/map.h"
#include "data/map_border.h"
#include "data/npc_def.h"
#include "framework/random.h"

namespace {

constexpr std::uint16_t kGuardDef = 3;
constexpr std::uint16_t kGateGuard = 3;
constexpr std::uint16_t kCounterTile = 24;
const char* const kGuardText = "Mind the cellar, traveller. Things crawl up at night.";

class GameTalkCommandsTest : public WorldCommandsTest {
 protected:
  void SetUp() override {
    WorldCommandsTest::SetUp();
    ResetRandom();
  }
  std::string Talk(const std::string& keys) {
    return Run(keys, [this] { return game->Talk(); });
  }
  std::string Offer(const std::string& amount) {
    return Run("{RIGHT}" + amount + "{RETURN}", [this] { return game->OfferGold(); });
  }
  CGNPCOffer* GuardOffer() const { return game->scenario.npcDefs->At(kGateGuard)->offer; }
  int Flag(int n) const {
    std::uint8_t value = 0;
    Wren()->flags->Get(n, &value);
    return value;
  }
};

TEST_F(GameTalkCommandsTest, TalkReachesAcrossACounterAndOnlyThroughAWrappingEdge) {
  const int y = PartyY();
  SetCell(PartyX() + 1, y, kCounterTile);
  Place(kGuardDef, PartyX() + 2, y, kGateGuard);
  EXPECT_EQ(Talk("{RIGHT}").rfind(std::string("TALK -- EAST -- Gate Guard\n") + kGuardText + "\n", 0), 0u) << AllText();
  EXPECT_EQ(Turns(), 1);

  // At the east edge the square beyond the counter is column 0 while the edge wraps.
  PartyAt(62, y);
  SetCell(63, y, kCounterTile);
  Place(kGuardDef, 0, y, kGateGuard);
  EXPECT_EQ(Talk("{RIGHT}").rfind("TALK -- EAST -- Gate Guard\n", 0), 0u) << AllText();
  CMapBorder* east = game->world.map->borders[kEdgeE];
  const std::uint8_t wrap = east->edgeType;
  east->edgeType = kEdgeFill;
  EXPECT_EQ(Talk("{RIGHT}"), "TALK -- EAST\nFUNNY, NO RESPONSE!\nCMD:");
  east->edgeType = wrap;
  EXPECT_EQ(Turns(), 3);
}

TEST_F(GameTalkCommandsTest, NobodyToTalkToTakesATurnAndACancelNone) {
  EXPECT_EQ(Talk("{RIGHT}"), "TALK -- EAST\nFUNNY, NO RESPONSE!\nCMD:");
  EXPECT_EQ(Turns(), 1);
  EXPECT_EQ(Talk(" "), "TALK -- NOT HERE!\nCMD:");
  EXPECT_EQ(Talk("X"), "TALK -- NOTHING!\nCMD:");
  EXPECT_EQ(Turns(), 1);
}

TEST_F(GameTalkCommandsTest, OfferIsSilentWithoutAMultiplier) {
  game->settings.offer = 0;
  display->Clear();
  EXPECT_EQ(game->OfferGold(), 1);
  EXPECT_EQ(AllText(), "");
}

TEST_F(GameTalkCommandsTest, OnlyAnAmountHeldIsOffered) {
  game->settings.offer = 100;  // the amount typed counts in hundreds
  Give(kGold, 500);
  Place(kGuardDef, PartyX() + 1, PartyY(), kGateGuard);
  const std::string asked = "OFFER GOLD DIRECT-EAST -- Town Guard\nHow much (*100)? ";
  struct Case {
    const char* typed;
    const char* answer;
  } cases[] = {
      {"-5", "\nCMD:"}, {"0", "\nCMD:"},
      {"30000000", "\nYou don't have that much!\nCMD:"},  // 3 000 000 000: past 2^31
      {"6", "\nYou don't have that much!\nCMD:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(Offer(c.typed), asked + c.typed + c.answer);
    EXPECT_EQ(HeldUnits(kGold), 500);
  }
  EXPECT_EQ(Turns(), 0);
  display->Clear();
  ScriptKeys("{LEFT}");
  EXPECT_EQ(game->OfferGold(), 1);
  EXPECT_EQ(AllText(), "OFFER GOLD DIRECT-WEST\nOFFER TO WHOM?\nCMD:");
}

TEST_F(GameTalkCommandsTest, TheGoldIsTakenWhateverTheAnswer) {
  Give(kGold, 500);
  Place(kGuardDef, PartyX() + 1, PartyY(), kGateGuard);
  const std::string asked = "OFFER GOLD DIRECT-EAST -- Town Guard\n";
  game->settings.offer = 10;
  EXPECT_EQ(Offer("1"), asked + "How much (*10)? 1\nThank you very much!\nCMD:") << "below the minimum of 20";
  EXPECT_EQ(HeldUnits(kGold), 490);
  EXPECT_EQ(Flag(22), 0);

  // Once: flag 22 given and flag 23 set; afterwards only thanks.
  EXPECT_EQ(Offer("5"),
            asked + "How much (*10)? 5\nThe guard pockets the coins. 'Ask me for the key, then.'\nCMD:");
  EXPECT_EQ(Flag(22), 1);
  EXPECT_EQ(Flag(23), 1);
  EXPECT_EQ(Offer("5"), asked + "How much (*10)? 5\nThank you very much!\nCMD:");
  EXPECT_EQ(HeldUnits(kGold), 390);
  EXPECT_EQ(Turns(), 3);
}

TEST_F(GameTalkCommandsTest, TheRequiredFlagAndTheChanceDecide) {
  game->settings.offer = 100;
  Give(kGold, 1000);
  Place(kGuardDef, PartyX() + 1, PartyY(), kGateGuard);
  CGNPCOffer* offer = GuardOffer();
  offer->onceFlag = 0;
  offer->requiredFlag = 30;
  offer->chance = 40;
  const std::string refused = "The guard shakes his head.\nCMD:";
  const std::string accepted = "The guard pockets the coins. 'Ask me for the key, then.'\nCMD:";
  const std::string shown = Offer("1");
  EXPECT_EQ(shown.substr(shown.size() - refused.size()), refused) << "without flag 30";
  EXPECT_TRUE(GetRandomLog().empty()) << "no roll without the flag";
  Wren()->flags->Set(30, 1);
  for (auto [roll, answer] : {std::pair{41, refused}, std::pair{40, accepted}}) {
    SetRandomScript({roll});
    const std::string text = Offer("1");
    EXPECT_EQ(text.substr(text.size() - answer.size()), answer) << roll;
  }
  delete[] offer->refuseMessage;
  offer->refuseMessage = nullptr;
  SetRandomScript({99});
  const std::string bare = Offer("1");
  EXPECT_EQ(bare.substr(bare.size() - 25), "Thank you very much!\nCMD:") << "no refusal text";
  EXPECT_EQ(HeldUnits(kGold), 600);
}

}  // namespace
