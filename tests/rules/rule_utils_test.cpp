// The rule utilities: the single-precision percentages, the rising step count, and the
// effect look-up through MULTI lists.
#include "rules/rule_utils.h"

#include <gtest/gtest.h>


#include "data/class_def.h"
#include "data/creature.h"
#include "data/effect.h"
#include "data/pc.h"
#include "data/word_list.h"
#include "framework/percent_check.h"
#include "framework/random.h"
#include "framework/vp_list.h"
#include "support/console_fixture.h"

namespace {

// Calls the rule helpers directly and compares their results with fixed values. SetUp and TearDown
// put ResetRandom around each test, so draws scripted in one test cannot reach the next. The
// effect look-up test also reads the console, so the order of its failing calls fixes the order of
// the expected error lines.
class RuleUtilsTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    ResetRandom();
  }
  void TearDown() override {
    ResetRandom();
    ConsoleTest::TearDown();
  }
};

TEST_F(RuleUtilsTest, PercentagesAndDistances) {
  SetRandomScript({100, 1});
  EXPECT_EQ(PercentCheck(100), 1);
  EXPECT_EQ(PercentCheck(0), 0);
  // The results fit the longer side plus half the shorter one, cut to a whole number: 4 + 3 / 2 is
  // 5 and 4 + 4 / 2 is 6, whichever side comes first.
  EXPECT_EQ(TileDistance(3, 4), 5);
  EXPECT_EQ(TileDistance(4, 4), 6);
  EXPECT_EQ(TileDistance(4, 3), 5);
  EXPECT_EQ(MulHalfAdd(3, 1, 2), 5);  // b / 2 is 0: at least 1
  // 9 / 2 is cut to 4, so 3 x 4 + 2 gives 14.
  EXPECT_EQ(MulHalfAdd(3, 9, 2), 14);
  EXPECT_EQ(CalcPercent(-1, 10), 0);
  EXPECT_EQ(CalcPercent(5, 10), 50);
  EXPECT_EQ(CalcPercent(1, 3), 33);
  EXPECT_EQ(CalcPercent(5, 0), 0);
  // 100 x 3 x 0.01 is 3 in single precision (double would truncate to 2).
  EXPECT_EQ(ApplyPercentMin1(100, 3), 3);
  EXPECT_EQ(ApplyPercentMin1(10, 1), 1);
  EXPECT_EQ(ApplyPercentMin1(200, 50), 100);
}

TEST_F(RuleUtilsTest, RisingStepsCountTheStepThatPassesTheBudget) {
  EXPECT_EQ(CountRisingSteps(0, 1.0f), 1);
  EXPECT_EQ(CountRisingSteps(-1, 1.0f), 0);
  EXPECT_EQ(CountRisingSteps(5, 1.0f), 3);  // costs 2 and 3 reach 5, the third passes it
  EXPECT_EQ(CountRisingSteps(4, 1.0f), 2);
  // At cost 1 a step, three steps use up the budget of 3 and the fourth passes it. By the same
  // count, 32767 gives 32768, which a signed 16-bit counter could not hold.
  EXPECT_EQ(CountRisingSteps(3, 0.0f), 4);  // every step costs at least 1
  EXPECT_EQ(CountRisingSteps(32767, 0.0f), 32768);
}

TEST_F(RuleUtilsTest, RetreatAndSpellPointShares) {
  CGCreature creature;
  for (int mode = 0; mode <= 13; ++mode) {
    creature.aiMode = static_cast<std::uint8_t>(mode);
    EXPECT_EQ(IsRetreatMode(&creature), mode == 6 || mode == 10 || mode == 11) << mode;
  }
  EXPECT_EQ(IsRetreatMode(nullptr), 0);

  CGPC pc;
  CGClassDef mage;
  pc.classDef = &mage;
  pc.attributes[3] = 15;  // INT
  pc.attributes[4] = 9;   // WIS
  mage.spellAttribute = 1;
  // A percentage of 0 stands for the whole attribute here. At 50, 15 gives 7 and 9 gives 4, both
  // cut down.
  EXPECT_EQ(CalcCreaturePercent(&pc, 0), 15);
  EXPECT_EQ(CalcCreaturePercent(&pc, 50), 7);
  mage.spellAttribute = 2;
  EXPECT_EQ(CalcCreaturePercent(&pc, 50), 4);
  mage.spellAttribute = 3;
  EXPECT_EQ(CalcCreaturePercent(&pc, 50), 0);
  EXPECT_STREQ(GetSHMsgText(1), "No effect");
  EXPECT_STREQ(GetSHMsgText(7), "[Invalid SHMSG 7]");
}

TEST_F(RuleUtilsTest, EffectByKindLooksOneLevelIntoMultiEffects) {
  CVPList effects;
  ASSERT_EQ(effects.Init(4), 1);
  CGEffect power, counter, multi, nested;
  power.kind = kEffectPower;
  counter.kind = kEffectCounter;
  effects.SetAt(1, &counter);
  effects.SetAt(2, &power);
  effects.SetAt(3, &nested);
  auto* ids = new CWList;
  ASSERT_EQ(ids->Init(3), 1);
  ids->items[0] = 4;  // empty position
  ids->items[1] = 1;
  ids->items[2] = 2;
  multi.SetMultiList(ids);
  // A MULTI inside the list is not opened.
  auto* inner = new CWList;
  ASSERT_EQ(inner->Init(1), 1);
  inner->items[0] = 2;
  nested.SetMultiList(inner);

  CGEffect* out = &multi;
  EXPECT_EQ(GetEffectByGID(&out, &multi, kEffectPower, &effects), 1);
  EXPECT_EQ(out, &power);
  EXPECT_EQ(GetEffectByGID(&out, &power, kEffectPower, &effects), 1);
  EXPECT_EQ(out, &power);
  // Not finding the kind still returns 1 and sets out to null; 0 is kept for faults, as the last
  // block shows.
  EXPECT_EQ(GetEffectByGID(&out, &counter, kEffectPower, &effects), 1);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(GetEffectByGID(&out, &multi, kEffectUse, &effects), 1);
  EXPECT_EQ(out, nullptr);
  // Now power can be reached only through nested. The test writes through ids after handing it
  // over, so multi must hold this very list and not a copy.
  ids->items[2] = 3;
  EXPECT_EQ(GetEffectByGID(&out, &multi, kEffectPower, &effects), 1);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(GetEffectByGID(&out, nullptr, kEffectPower, &effects), 1);
  EXPECT_EQ(AllText(), "");

  CGEffect broken, hollow;
  broken.kind = kEffectMulti;
  // This list never gets an Init, so it exists without an array, while broken has no list at all.
  hollow.SetMultiList(new CWList);
  out = &power;
  EXPECT_EQ(GetEffectByGID(&out, &broken, kEffectPower, &effects), 0);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(GetEffectByGID(&out, &hollow, kEffectPower, &effects), 0);
  EXPECT_EQ(GetEffectByGID(nullptr, &power, kEffectPower, &effects), 0);
  EXPECT_EQ(AllText(),
            "ERROR (GetEffectByGID): MULTI effect missing list\n"
            "ERROR (GetEffectByGID): MULTI effect missing list array\n"
            "ERROR (GetEffectByGID): Missing param(s)\n");
  // The entries are locals declared after the list, so they are destroyed before it. Clearing the
  // slots keeps the list from holding pointers to dead objects.
  for (int i = 1; i <= 4; ++i) effects.SetAt(i, nullptr);
}

}  // namespace
