// The enhanced creation form: moving freely between entries, values corrected to the
// scenario's limits with sound 9, points given back, 'Y' only when every value is set, 'N'
// starting afresh, every way out, and a thousand runs of random keys.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "commands/char_creation_fs_v2.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "platform/headless.h"
#include "platform/wave_out.h"
#include "support/creation_fixture.h"

namespace {

class CreateCharInputFSv2Test : public CreationFormTest {
 protected:
  // The points the form shows; -1000 when it is not on screen.
  int PointsShown() const {
    const int row = FindFormRow("POINTS LEFT TO DISTRIBUTE :");
    if (row < 0) return -1000;
    const std::string text = FormRow(row);
    return std::stoi(text.substr(text.find(':') + 1));
  }
};

TEST_F(CreateCharInputFSv2Test, EntriesAreCorrectedAndVisitedInAnyOrder) {
  ScriptKeys("{SPACE}");  // the instructions come first
  ScriptKeys("25{RETURN}");  // above CCMAXATTRIB: 18, and the cursor stays
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(4), At(32, "STRENGTH.......18"));
    EXPECT_EQ(PointsShown(), 42);
    EXPECT_EQ(fullScreen->GetAttribute(2, 53), 1);
    EXPECT_EQ(fullScreen->GetAttribute(2, 58), 1);  // "%-5.2d" is five wide
    EXPECT_EQ(SoundCount(9), 1);
  });
  ScriptKeys("{RETURN}" "2{DOWN}");  // AGI below CCMINATTRIB: 3
  ScriptKeys("{BACK}18{DOWN}" "18{RETURN}" "10{RETURN}");  // CHA 10 is more than the 6 left: 0
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(7), At(32, "CHARISMA......."));
    EXPECT_EQ(PointsShown(), 6);
    EXPECT_EQ(SoundCount(9), 3);
  });
  ScriptKeys("{UP}" "{BACK}{BACK}0{DOWN}");  // STA emptied gives its points back
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(6), At(32, "STAMINA........"));
    EXPECT_EQ(PointsShown(), 24);
  });
  ScriptKeys("6{RETURN}6{RETURN}6{RETURN}" "QF" "65537{RETURN}1{RETURN}" "2{RETURN}" "A&B(C{DOWN}");
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(11), At(37, " M/F-F"));
    EXPECT_EQ(FormRow(12), At(37, "RACE-1"));  // 65537 was blanked, then 1 typed
    EXPECT_EQ(FormRow(14), At(37, "NAME-A&B(C"));
    EXPECT_EQ(SoundCount(9), 4);
  });
  ScriptKeys("Y");  // STA is empty: ignored
  for (int i = 0; i < 8; ++i) ScriptKeys("{UP}");  // name, class, race, gender, INT, WIS, CHA, STA
  ScriptKeys("6{RETURN}");
  for (int i = 0; i < 7; ++i) ScriptKeys("{RETURN}");
  ScriptKeys("Y");
  ASSERT_EQ(CreateCharInputFSv2(&game, &pc), 1);
  EXPECT_EQ(PointsShown(), 0);
  EXPECT_EQ(FormRow(16), At(30, "SATISFACTORY (Y/N)-Y"));
  ExpectChoices(pc, {18, 18, 6, 6, 6, 6}, 2, 1, 2, "Mage", "A&B(C");
  EXPECT_EQ(SoundCount(9), 4);
}

TEST_F(CreateCharInputFSv2Test, NStartsAfreshAndEveryEntryCanBeLeft) {
  const std::string tens = "10{RETURN}10{RETURN}10{RETURN}10{RETURN}10{RETURN}10{RETURN}";
  ScriptKeys("{SPACE}" + tens + "M1{RETURN}1{RETURN}Bo{RETURN}N");
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(4), At(32, "STRENGTH......."));
    EXPECT_EQ(FormRow(11), At(37, " M/F-"));
    EXPECT_EQ(FormRow(14), At(37, "NAME-"));
    EXPECT_EQ(PointsShown(), 60);
  });
  ScriptKeys("{UP}{ESCAPE}");  // not before the first entry
  EXPECT_EQ(CreateCharInputFSv2(&game, &pc), 2);

  const std::string returns = "{RETURN}{RETURN}{RETURN}{RETURN}{RETURN}{RETURN}";
  const std::string cancels[] = {
      returns + "{ESCAPE}",                        // gender
      returns + "{RETURN}{ESCAPE}",                // race
      returns + "{RETURN}{RETURN}{RETURN}{ESCAPE}",  // name
      returns + "{RETURN}{RETURN}{RETURN}{RETURN}{RETURN}",  // Return at the verification
      returns + "{RETURN}{RETURN}{RETURN}{RETURN}{ESCAPE}",
      "",  // the program quits: last, since it stays quitting
  };
  for (const std::string& keys : cancels) {
    ScriptKeys("{SPACE}" + keys);
    EXPECT_EQ(CreateCharInputFSv2(&game, &pc), 2) << keys;
  }
  EXPECT_EQ(pc.creature->def->name, nullptr);
}

// Random keys through the form: every run ends, completed or cancelled, never showing points
// below 0, and a completed character keeps to the limits.
TEST_F(CreateCharInputFSv2Test, RandomRunsEndAndPointsNeverFallBelowZero) {
  std::mt19937 random(20240611);
  const char* keys[] = {"0", "1", "2", "3", "5", "7", "12", "18", "25", "65537", "-4", "M", "F", "X", "Y",
                        "N", "{BACK}", "{BACK}", "{SPACE}", "{RETURN}", "{RETURN}", "{RETURN}", "{RETURN}",
                        "{UP}", "{UP}", "{DOWN}", "{DOWN}", "{DOWN}", "{LEFT}", "&", "("};
  // Every other batch leans towards a form that can be completed: whole entries at a time.
  const char* likely[] = {"{BACK}{BACK}5{DOWN}", "{BACK}{BACK}9{DOWN}", "{BACK}{BACK}1{DOWN}", "{BACK}{BACK}2{DOWN}",
                          "M", "F", "Y", "Y", "Bo{DOWN}", "{UP}", "{DOWN}"};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(keys)) - 1);
  std::uniform_int_distribution<int> pickLikely(0, static_cast<int>(std::size(likely)) - 1);
  bool leaning = false;
  std::uniform_int_distribution<int> percent(0, 199);
  int lowest = 1000;
  int completed = 0;
  for (int run = 0; run < 1000; ++run) {
    // Each batch ends with two Escapes, which end any run (one may go to the instructions).
    if (plat::ScriptStepsLeft() < 800) {
      leaning = !leaning;
      for (int i = 0; i < 240; ++i) {
        ScriptKeys(percent(random) == 0 ? "{ESCAPE}" : leaning ? likely[pickLikely(random)] : keys[pick(random)]);
        plat::ScriptCheck([&] {
          const int shown = PointsShown();
          if (shown != -1000) lowest = std::min(lowest, shown);
        });
      }
      ScriptKeys("{ESCAPE}{ESCAPE}");
    }
    auto made = std::make_unique<CGPC>();
    ASSERT_EQ(made->Init(), 1);
    const int result = CreateCharInputFSv2(&game, made.get());
    ASSERT_TRUE(result == 1 || result == 2) << run;
    if (result != 1) continue;
    ++completed;
    int sum = 0;
    for (std::int16_t a : made->attributes) {
      EXPECT_GE(a, 3);
      EXPECT_LE(a, 18);
      sum += a;
    }
    EXPECT_LE(sum, 60);
    EXPECT_NE(made->classDef, nullptr);
    EXPECT_NE(made->creature->def->name, nullptr);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LT(lowest, 1000);  // the checks saw the form
  EXPECT_GT(completed, 0);
}

}  // namespace
