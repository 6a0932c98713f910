// The prompt interface of character creation: refusals asked again, a sum over the points
// starting the attributes afresh, typed numbers taken at full width, the name cut and trimmed,
// and each way out.
#include <gtest/gtest.h>

#include <string>

#include "data/class_def.h"
#include "data/classes_loader.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "support/creation_fixture.h"

namespace {

class CreateCharInputPTest : public CreationTest {
 protected:
  void SetUp() override {
    CreationTest::SetUp();
    ASSERT_EQ(pc.Init(), 1);
  }
  CGPC pc;
};

TEST_F(CreateCharInputPTest, RefusalsAreAskedAgainAndAnOverspendStartsAfresh) {
  ScriptKeys("   A name far longer than the thirty-two characters{RETURN}"
             "65537{RETURN}3{RETURN}2{RETURN}"  // no class 1 (65537 cut to 16 bits) nor 3
             "1{RETURN}2{RETURN}"
             "2{RETURN}19{RETURN}18{RETURN}18{RETURN}18{RETURN}18{RETURN}"  // CHA 18 is more than the 6 left
             "10{RETURN}10{RETURN}10{RETURN}7{RETURN}11{RETURN}12{RETURN}");
  ASSERT_EQ(game.CreateCharInputP(&pc), 1) << AllText();
  // Asked STR AGI STA CHA WIS INT; kept as STR AGI STA INT WIS CHA.
  ExpectChoices(pc, {10, 10, 10, 12, 11, 7}, 2, 1, 2, "Mage", "A name far longer than the th");
  const std::string flat = Flat(AllText());
  const char* sequence[] = {
      "Class? 65537 Classes: 1-Warrior 2-Mage Class? 3 Classes:",
      "Points remaining: 60 STR? 2 Minimum of 3; please try again. Points remaining: 60 STR? 19 "
      "Maximum of 18; please try again. Points remaining: 60 STR? 18 Points remaining: 42 AGI? 18",
      "Points remaining: 6 CHA? 18 Points spent exceeds maximum; please try again. Points remaining: 60 STR? 10",
      "Points remaining: 12 INT? 12",
  };
  for (const char* part : sequence) EXPECT_NE(flat.find(part), std::string::npos) << part << "\n" << flat;
}

TEST_F(CreateCharInputPTest, EmptyAnswersAndZeroCancel) {
  const char* cases[] = {
      "{RETURN}",
      "     {RETURN}",  // a name of blanks is none
      "Bo{RETURN}0{RETURN}",
      "Bo{RETURN}abc{RETURN}",  // no number
      "Bo{RETURN}1{RETURN}{RETURN}",
      "Bo{RETURN}1{RETURN}1{RETURN}0{RETURN}",
      "Bo{RETURN}1{RETURN}1{RETURN}1{RETURN}10{RETURN}{RETURN}",
      "Bo{RETURN}1{RETURN}1{RETURN}1{RETURN}10{RETURN}0{RETURN}",
  };
  for (const char* keys : cases) {
    ScriptKeys(keys);
    EXPECT_EQ(game.CreateCharInputP(&pc), 2) << keys;
  }
}

TEST_F(CreateCharInputPTest, AMissingListFailsAndNamesArePrintedAsThemselves) {
  WriteTextFile("DATA1/classes.dat",
                "LIST: 2\nC: 1 %s%n%d 0 0\nC: 2 100% 0 0\n\nRACES\nLIST: 1\nC: 1 Human 0 0\n");
  game.scenario.classes.reset(LoadCreateClassList("DATA1/classes.dat", nullptr));
  game.scenario.races.reset(LoadCreateClassList("DATA1/classes.dat", "RACES"));
  game.scenario.genders.reset();
  ASSERT_NE(game.scenario.classes.get(), nullptr);
  ScriptKeys("Bo{RETURN}1{RETURN}1{RETURN}");
  EXPECT_EQ(game.CreateCharInputP(&pc), 0);
  EXPECT_TRUE(ShowsLine("1-%s%n%d")) << AllText();
  EXPECT_TRUE(ShowsLine("2-100%")) << AllText();
  EXPECT_TRUE(ShowsLine("Genders:")) << AllText();
  EXPECT_EQ(pc.classId, 0);  // nothing taken before the end
}

}  // namespace
