// The two repairs of the bug fix options on a game of the demo's default character: the exit
// points removed from stacks of none to three, and the attribute values recalculated.
#include <gtest/gtest.h>

#include <string>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/demo_game_fixture.h"

namespace {

class RepairsTest : public DemoGameTest {
 protected:
  void SetUp() override {
    DemoGameTest::SetUp();
    ASSERT_NE(StartWithDefaultCharacter(), nullptr) << AllText();
  }
  int Repair(int option, const std::string& keys) {
    display->Clear();
    ScriptKeys(keys);
    return game->DoBugFixOption(option);
  }
  int Entries() const {
    int n = 0;
    for (const CExitMap& exit : game->world.exitMaps) n += exit.map ? 1 : 0;
    return n;
  }
};

TEST_F(RepairsTest, AtMostTwoExitPointsGoAndOnlyFromAStackOfTwoOrMore) {
  // Four key waits: three paragraphs and the entry.
  const std::string waits = "    ";
  struct Case {
    int entries;
    std::string keys;
    int left;
    const char* said;  // a part of what is shown
  };
  const Case cases[] = {
      {0, "", 0, "You have no exit maps defined; this fix does not apply to this save\nCMD:"},
      {1, "", 1, "You have only 1 exit map defined; this fix does not apply to this save\nCMD:"},
      {2, waits + "N", 2, "Map 3 at position 13 14\n\nAre you sure you wish to proceed? NO\nCMD:"},
      {2, waits + "YN", 1,
       "Are you sure you wish to proceed? YES\nDONE\n\nThere is still an additional exit value:\nMap 2 at position 12 "
       "13\n\nWould you like to also remove it? NO\nCMD:"},
      {2, waits + "YY", 0, "Would you like to also remove it? YES\nDONE\nCMD:"},
      {3, waits + "YY", 1, "Map 4 at position 14 15\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " " + c.keys);
    for (int i = 0; i < 3; ++i)
      game->world.exitMaps[i] = i < c.entries ? CExitMap{static_cast<std::uint16_t>(i + 2),
                                                         static_cast<std::uint16_t>(i + 12),
                                                         static_cast<std::uint16_t>(i + 13)}
                                              : CExitMap{};
    EXPECT_EQ(Repair(1, c.keys), 1);
    EXPECT_EQ(Entries(), c.left);
    const std::string said = AllText();
    EXPECT_EQ(said.rfind("!!! BUG FIX OPTION: REMOVE INVALID EXIT POINT !!!\n\n", 0), 0u) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_TRUE(said.ends_with("CMD:")) << said;
  }
  EXPECT_EQ(game->world.exitMaps[0].map, 2) << "the bottom of three stays";
}

TEST_F(RepairsTest, TheAttributeValuesAreRecalculatedWhenConfirmed) {
  // An older version lowered the AC on an attribute increase: the base value (the first of
  // baseStats) and the definition's with it.
  CGPC* pc = game->turn.currentPC;
  CGCreatureDef* def = pc->creature->def;
  ASSERT_EQ(game->ResetAttribVals(), 1);  // the values as this version makes them
  const int base = pc->baseStats[0];
  const int ac = def->ac;
  pc->baseStats[0] = static_cast<std::int16_t>(base - 5);
  def->ac = static_cast<std::uint16_t>(ac - 5);
  EXPECT_EQ(Repair(2, " N"), 1);
  EXPECT_EQ(def->ac, ac - 5);
  EXPECT_TRUE(AllText().ends_with("Do you wish to proceed? NO\nCMD:")) << AllText();

  EXPECT_EQ(Repair(2, " Y"), 1);
  EXPECT_EQ(pc->baseStats[0], base);
  EXPECT_EQ(def->ac, ac);
  EXPECT_EQ(AllText().rfind("!!! BUG FIX OPTION: RECALCULATE ATTRIBUTE-RELATED VALUES !!!\n\n", 0), 0u);
  EXPECT_TRUE(AllText().ends_with("Do you wish to proceed? YES\nDONE\nCMD:")) << AllText();

  // Without its race the character's values cannot be made.
  pc->raceId = 99;
  EXPECT_EQ(Repair(2, " Y"), 1);
  EXPECT_TRUE(AllText().ends_with("YES\nERROR (ResetAttribVals): Could not get race object 99\nFAILED\nCMD:"))
      << AllText();

  EXPECT_EQ(Repair(3, ""), 0);
  EXPECT_EQ(AllText(), "");
}

}  // namespace
