// The THEFT power: the start drawn among the IDs of every range, the wrap through the ranges
// back to the first, the messages by level, and the faults of its data.
#include <gtest/gtest.h>

#include "rules/power_fixture.h"

namespace {

class PowerTheftTest : public PowerRulesTest {
 protected:
  void SetUp() override {
    PowerRulesTest::SetUp();
    theft = Power(3);
    // IDs 2-3, then 5-6 (nothing is defined at 4).
    ASSERT_EQ(theft->InitIdRanges(2), 1);
    theft->idRanges[0] = 2;
    theft->idRanges[1] = 3;
    theft->idRanges[2] = 5;
    theft->idRanges[3] = 6;
  }
  CGPower* theft = nullptr;
};

TEST_F(PowerTheftTest, TheDrawnIdOnwardsWrappingThroughTheRanges) {
  struct Case {
    int draw;  // 1 .. 4 over the IDs 2, 3, 5, 6
    int held;  // the one item held
  };
  // From the third ID (5) on: 5, 6, then back to the first range: 2, 3.
  const Case cases[] = {{3, kAmulet}, {4, kRations}, {2, kAntidote}, {1, kRations}, {3, kAntidote}};
  for (const Case& c : cases) {
    for (int id : {kRations, kAntidote, kAmulet, kRing}) pc->inventory->GetCreateItem(id)->quantity = 0;
    pc->inventory->GetCreateItem(c.held)->quantity = 2;
    Draws({c.draw});
    EXPECT_EQ(game->DoPowerTheft(theft, &monster, nullptr), 1);
    EXPECT_EQ(Held(c.held), 1) << "draw " << c.draw;
    ASSERT_EQ(GetRandomLog().size(), 1u);
    EXPECT_EQ(GetRandomLog()[0].max, 4);
  }
}

TEST_F(PowerTheftTest, TheMessageFollowsTheLevelAndTheThief) {
  pc->inventory->GetCreateItem(kRations)->quantity = 3;
  Draws({1, 1, 1});
  game->DoPowerTheft(theft, &monster, nullptr);
  EXPECT_TRUE(ShowsLine("Cave Bat stole Rations!"));
  game->SetMessageLevel(1);
  game->DoPowerTheft(theft, &monster, nullptr);
  EXPECT_TRUE(ShowsLine("A Cave Bat stole something!"));
  game->DoPowerTheft(theft, nullptr, nullptr);
  EXPECT_TRUE(ShowsLine("Rations was stolen!"));
  EXPECT_EQ(Held(kRations), 0);
  // Nothing left to take: nothing happens, and the power still succeeded.
  display->Clear();
  Draws({1});
  EXPECT_EQ(game->DoPower(theft, &monster, nullptr), 1);
  EXPECT_EQ(AllText(), "");
}

TEST_F(PowerTheftTest, ASaveEvadesTheThief) {
  theft->save = 30;
  pc->inventory->GetCreateItem(kRations)->quantity = 1;
  Draws({25});  // 25 + REF 5
  EXPECT_EQ(game->DoPowerTheft(theft, &monster, nullptr), 1);
  EXPECT_TRUE(ShowsLine("Pilfer evaded!"));
  EXPECT_EQ(Held(kRations), 1);
}

TEST_F(PowerTheftTest, FaultsOfTheRanges) {
  EXPECT_EQ(game->DoPowerTheft(nullptr, &monster, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPowerTheft): No power defined"));
  CGPower* none = Power(14);
  EXPECT_EQ(game->DoPowerTheft(none, &monster, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPowerTheft): No range defined"));
  theft->idRanges[0] = 0;
  Draws({1});
  EXPECT_EQ(game->DoPowerTheft(theft, &monster, nullptr), 0);
  EXPECT_TRUE(ShowsLine("ERROR (DoPowerTheft): Invalid ID 0"));
  // A character without an inventory has nothing to lose.
  delete pc->inventory;
  pc->inventory = nullptr;
  EXPECT_EQ(game->DoPowerTheft(theft, &monster, nullptr), 1);
}

TEST_F(PowerTheftTest, TheIdsAreCountedBeyondSixteenBits) {
  ASSERT_EQ(theft->InitIdRanges(3), 1);
  for (int i = 0; i < 3; ++i) {
    theft->idRanges[2 * i] = 1;
    theft->idRanges[2 * i + 1] = 65535;
  }
  pc->inventory->GetCreateItem(kRing)->quantity = 1;
  Draws({70000});
  EXPECT_EQ(game->DoPowerTheft(theft, &monster, nullptr), 1);
  ASSERT_EQ(GetRandomLog().size(), 1u);
  EXPECT_EQ(GetRandomLog()[0].max, 3 * 65535);
  EXPECT_EQ(Held(kRing), 0);
}

}  // namespace
