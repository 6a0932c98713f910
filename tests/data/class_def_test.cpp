/*
 * Drives a class definition's level check against a player character, then its item type, spell
 * and name look-ups. A level check reads the character's XP and level, raises the level by at most
 * one and adds the class's gains to both the character and its creature's definition. A gained
 * level waits for a key, so the tests script one before each check that may succeed. The fixture's
 * definition and character are shared by the helper and the test body, which set the fields they
 * need before checking.
 */
#include "data/class_def.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/text_utils.h"
#include "framework/vpi_list.h"
#include "framework/shell.h"
#include "platform/headless.h"
#include "support/console_fixture.h"

namespace {

class ClassDefTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Init has to come first, because the gains test reaches through pc.creature and its def
    // without setting them up.
    ASSERT_EQ(pc.Init(), 1);
    def.xpBase = 100;
  }
  // One check with a key ready for its wait; whether the key was taken.
  bool CheckWithKey() {
    // The check takes the key only when it announces a level, so no steps left means that it
    // waited. An unused key is drained afterwards, or it would still be queued at the next check.
    ScriptKeys(" ");
    result = def.CheckLevelUp(&pc);
    const bool waited = plat::ScriptStepsLeft() == 0;
    DrainScript();
    return waited;
  }
  void DrainScript() {
    while (plat::ScriptStepsLeft() > 0) APumpMessage();
  }
  CGClassDef def;
  CGPC pc;
  int result = -1;
};

TEST_F(ClassDefTest, LevelCurves) {
  struct Case {
    int levelType;
    int level;
    int xp;
    int newLevel;  // the level after one check
  };
  // With a base of 100, type 0 asks 100 XP for level 1 and 200 for level 2, while type 1 asks 200
  // and 600. Each limit is tried one point below and exactly on it.
  const Case cases[] = {
      {0, 0, 99, 0},  {0, 0, 100, 1}, {0, 1, 199, 1}, {0, 1, 200, 2},
      {1, 0, 199, 0}, {1, 0, 200, 1}, {1, 1, 599, 1}, {1, 1, 600, 2},
      {1, 0, 600, 1},  // one level per check
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.levelType << " level " << c.level << " xp " << c.xp);
    def.levelType = static_cast<std::uint8_t>(c.levelType);
    pc.level = c.level;
    pc.xp = c.xp;
    const bool waited = CheckWithKey();
    // The result is 1 whether or not a level was gained, so the level and the key tell the cases
    // apart.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(pc.level, c.newLevel);
    EXPECT_EQ(waited, c.newLevel != c.level);
  }
  EXPECT_TRUE(ShowsLine("You have reached level 2!"));
}

TEST_F(ClassDefTest, NoLevelsWithoutXPBase) {
  def.xpBase = 0;
  pc.xp = 100000;
  // Without an XP base the check returns 0 and shows nothing, so no key is scripted here.
  EXPECT_EQ(def.CheckLevelUp(&pc), 0);
  EXPECT_EQ(pc.level, 0);
  EXPECT_EQ(AllText(), "");
}

TEST_F(ClassDefTest, GainsFollowTheirCadences) {
  def.perLevel = {5, 1, 2, 1, 2, 3};
  def.acCadence = 2;
  def.ddbCadence = 3;
  def.levelSaves[0] = 1;
  def.levelSaves[1] = 2;
  def.saveCadences[1] = 2;
  def.spellAttribute = 2;
  def.spellModifiers[1] = 50;
  pc.attributes[4] = 13;  // WIS
  CGCreatureDef* own = pc.creature->def;
  own->hp = 10;
  pc.creature->hp = 4;
  // Enough XP for all four levels at once, yet each check grants just one, which lets the loop
  // look at every step.
  pc.xp = 1000;

  struct Step {
    int ac;     // the PC's base AC after the level
    int ddb;
    int fort;
  };
  // A gain with cadence n arrives at each level divisible by n: AC at 2 and 4, ddb at 3, the
  // second save at 2 and 4. Gains whose cadence is not set arrive at every level.
  const Step steps[] = {{0, 0, 0}, {1, 0, 2}, {1, 3, 2}, {2, 3, 4}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_TRUE(CheckWithKey());
    EXPECT_EQ(pc.level, i + 1);
    EXPECT_EQ(pc.baseStats[0], steps[i].ac);
    EXPECT_EQ(own->ac, steps[i].ac);
    EXPECT_EQ(pc.baseStats[4], steps[i].ddb);
    EXPECT_EQ(own->dice[2], steps[i].ddb);
    EXPECT_EQ(own->saves[1], steps[i].fort);
  }
  // Four levels of 5 hit points raise the definition from 10 to 30 and the creature's current
  // points from 4 to 24, so a wound of 6 stays a wound of 6.
  EXPECT_EQ(own->hp, 30);
  EXPECT_EQ(pc.creature->hp, 24);
  EXPECT_EQ(pc.baseStats[1], 8);  // AB every level
  EXPECT_EQ(own->ab, 8);
  EXPECT_EQ(pc.baseStats[2], 4);
  EXPECT_EQ(own->dice[1], 8);
  EXPECT_EQ(own->saves[0], 4);
  // Half of 13 is cut to 6 before it is added, so four levels give 24 and not 26.
  EXPECT_EQ(pc.sp, 4 * 6);  // 50% of WIS 13 per level
  EXPECT_EQ(pc.maxSp, 24);
}

TEST_F(ClassDefTest, SpellModifierZeroCountsAsWholeAttribute) {
  def.spellAttribute = 1;
  pc.attributes[3] = 11;  // INT
  pc.xp = 100;
  ASSERT_TRUE(CheckWithKey());
  // The modifier was never set, and a 0 counts as 100%, giving all 11 points.
  EXPECT_EQ(pc.sp, 11);
}

TEST_F(ClassDefTest, ItemTypesAndSpells) {
  EXPECT_EQ(def.AllowsItemType(6), 1);  // none listed: all allowed
  def.itemTypes = static_cast<std::uint8_t*>(std::malloc(2));
  def.itemTypes[0] = 6;
  def.itemTypes[1] = 7;
  def.itemTypeCount = 2;
  EXPECT_EQ(def.AllowsItemType(7), 1);
  EXPECT_EQ(def.AllowsItemType(8), 0);
  EXPECT_EQ(def.HasSpell(3), 0);
  def.spells = static_cast<std::uint16_t*>(std::malloc(2 * sizeof(std::uint16_t)));
  def.spells[0] = 3;
  // 40000 is above the signed 16-bit limit of 32767, so the look-up has to treat ids as unsigned.
  def.spells[1] = 40000;
  def.spellCount = 2;
  EXPECT_EQ(def.HasSpell(40000), 1);
  EXPECT_EQ(def.HasSpell(4), 0);
}

TEST_F(ClassDefTest, FindClassByNameMatchesPrefixes) {
  auto* list = new CClassList;
  ASSERT_EQ(list->Init(3, 0), 1);
  const char* names[] = {"Warlock", "Warrior", "Mage"};
  const std::int16_t ids[] = {4, 9, 2};
  for (int i = 0; i < 3; ++i) {
    auto* record = new CGClassDef;
    record->name = AllocString(names[i]);
    ASSERT_EQ(list->Add(ids[i], record), 1);
  }
  struct Case {
    const char* text;
    int n;
    int id;
  };
  // Only the first n characters of the text are compared: "War" fits both Warlock and Warrior, and
  // Warlock comes first. Case matters, a text longer than the name does not match, and 0 means not
  // found.
  const Case cases[] = {
      {"Warrior", 7, 9}, {"Warrior", 3, 4},  // the first record in list order
      {"Ma", 2, 2},      {"Ma", 10, 2},      // n beyond the text: the whole text
      {"mage", 4, 0},    {"Mages", 5, 0},    {"Knight", 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindClassByName(list, c.text, c.n), c.id) << c.text << " " << c.n;
  EXPECT_STREQ(GetClassName(list, 9), "Warrior");
  EXPECT_STREQ(GetClassName(list, 5), "None");
  FreeClassList(list);
}

}  // namespace
