// The cheat menu's statistics of a creature.
#include "combat_fixture.h"
#include "data/keyword_codes.h"

namespace {

class GameCreatureInfoTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    ASSERT_NE(Start(), nullptr) << AllText();
  }
};

// The whole text is compared, so the order of the lines counts too. The first Delay is the
// creature's own 2, set above; the 0 beside Range is a separate value. HP shows the current 4
// against a maximum of 9, and paralyzed legs give the condition its wording.
TEST_F(GameCreatureInfoTest, EveryValueOnItsLine) {
  CGCreature* spider = Make(kSpider, 8, 8);
  ASSERT_NE(spider, nullptr);
  spider->hp = 4;
  spider->delay = 2;
  spider->legsParalyzed = 1;
  Def(kSpider)->range = 3;
  display->Clear();
  EXPECT_EQ(game->ShowCreatureInfo(spider), 1);
  EXPECT_EQ(Said(),
            "NAME: Cellar Spider\n"
            "Condition: MOVEMENT IMMOBILIZED\n"
            "Delay: 2\n"
            "HP: 4/9\n"
            "AC: 12  Attack: 2 (1d6+0)\n"
            "Range: 3  Delay: 0\n"
            "Saves: 2 1 0\n"
            "Resistance: 0\n"
            "Attack result power: NONE\n"
            "Special power: NONE\n"
            "Special power: Spider Venom");
  // An NPC is named with its definition.
  CGCreature* tobin = game->CreateApplyCreature(kMerchant, 9, 9, 1);
  // Cleared so that the spider's lines cannot satisfy the checks on the merchant.
  display->Clear();
  game->ShowCreatureInfo(tobin);
  EXPECT_TRUE(ShowsLine("NAME: Tobin the Merchant (Merchant)")) << Said();
  EXPECT_TRUE(ShowsLine("Condition: GOOD")) << Said();
  EXPECT_EQ(game->ShowCreatureInfo(nullptr), 0);
}

}  // namespace
