// The saving throw against a power: the save of the type, the criticals, the roll bonus of
// the active character, and the errors that callers tell from a low result.
#include <gtest/gtest.h>

#include <climits>

#include "data/point_counter_mods.h"
#include "rules/power_fixture.h"

namespace {

class PowerSaveTest : public PowerRulesTest {};

TEST_F(PowerSaveTest, TheTypeTakesItsSaveFromTheDefinition) {
  struct Case {
    std::uint8_t powerType;
    int defaultType;
    int added;
    const char* line;
  };
  const Case cases[] = {
      {0, kSaveFort, kFort, "Save: F  Roll: 50  Modified: 60"},
      {0, kSaveRef, kRef, "Save: R  Roll: 50  Modified: 55"},
      {0, kSaveWill, kWill, "Save: W  Roll: 50  Modified: 70"},
      {kSaveRef, kSaveWill, kRef, "Save: R  Roll: 50  Modified: 55"},  // the power's own type wins
  };
  game->SetMessageLevel(3);
  CGPower* power = Power(14);
  for (const Case& c : cases) {
    display->Clear();
    power->saveType = c.powerType;
    Draws({50});
    EXPECT_EQ(game->GetPowerSave(power, c.defaultType, Self(), 0), 50 + c.added) << c.line;
    EXPECT_TRUE(ShowsLine(c.line)) << AllText();
  }
  // Creatures of the map roll silently.
  display->Clear();
  power->saveType = 0;
  Draws({50});
  EXPECT_EQ(game->GetPowerSave(power, kSaveWill, &monster, 0), 50 + monsterDef.saves[2]);
  EXPECT_EQ(AllText(), "");
}

TEST_F(PowerSaveTest, CriticalRollsAndLowResults) {
  CGPower* power = Power(14);
  Draws({100, 1});
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, Self(), 0), INT_MAX);
  EXPECT_TRUE(ShowsLine("Critical success!"));
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, Self(), 0), 1);
  EXPECT_TRUE(ShowsLine("Critical failure!"));
  // A penalty may push a result below 1: a failed save, not the error value.
  monsterDef.saves[1] = -60;
  Draws({20});
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, &monster, 0), -40);
}

TEST_F(PowerSaveTest, ErrorsGiveTheErrorValue) {
  CGPower* power = Power(14);
  power->saveType = 9;
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, Self(), 0), kPowerSaveError);
  EXPECT_TRUE(ShowsLine("ERROR (GetPowerSave): Invalid save type (9)"));
  EXPECT_EQ(game->GetPowerSave(nullptr, kSaveFort, Self(), 0), kPowerSaveError);
  EXPECT_TRUE(ShowsLine("ERROR (GetPowerSave): Missing parameter"));
  EXPECT_TRUE(GetRandomLog().empty()) << "no roll without a save to make";
}

TEST_F(PowerSaveTest, TheRollBonusIsSpentOnEveryRollAgainstTheParty) {
  ASSERT_EQ(CheckCreatePointCMList(&pc->pointMods), 1);
  ASSERT_EQ(pc->pointMods->SetGroup(kModFort, 1, 3, 1), 1);
  CGPower* power = Power(14);
  Draws({50, 100, 50});
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, Self(), 1), 61);
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, Self(), 1), INT_MAX);
  EXPECT_EQ(pc->pointMods->head->points, 1) << "spent on the critical roll too";
  EXPECT_EQ(game->GetPowerSave(power, kSaveFort, Self(), 0), 60);
  EXPECT_EQ(pc->pointMods->head->points, 1);
}

}  // namespace
