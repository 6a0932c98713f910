// The traditional creation form on an 80 x 25 full-screen display: its layout, a wrong
// attribute restarting it with sound 9, wrong IDs asked again, an empty name going back to the
// gender, and every way out.
#include <gtest/gtest.h>

#include <string>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "platform/headless.h"
#include "platform/wave_out.h"
#include "support/creation_fixture.h"

namespace {

using CreateCharInputFSTest = CreationFormTest;

constexpr const char* kAttributes = "12{RETURN}10{RETURN}10{RETURN}8{RETURN}10{RETURN}10{RETURN}";

TEST_F(CreateCharInputFSTest, TheFormRestartsOnAWrongAttributeAndAsksIdsAgain) {
  plat::ScriptCheck([&] {
    const std::vector<std::string> rows = FormRows();
    EXPECT_EQ(rows[0], At(30, "PLAYER GENERATION :"));
    EXPECT_EQ(rows[2], At(25, "POINTS LEFT TO DISTRIBUTE : 60"));
    EXPECT_EQ(fullScreen->GetAttribute(2, 53), 1);  // reverse video from the field ...
    EXPECT_EQ(fullScreen->GetAttribute(2, 55), 1);  // ... to the end of the number
    EXPECT_EQ(rows[4], At(32, "STRENGTH......."));
    EXPECT_EQ(rows[7], At(32, "CHARISMA......."));
    EXPECT_EQ(rows[9], At(32, "INTELLIGENCE..."));
    EXPECT_EQ(rows[11], At(37, " M/F-"));
    EXPECT_EQ(rows[14], At(37, "NAME-"));
    EXPECT_EQ(rows[16], At(30, "SATISFACTORY (Y/N)-"));
    EXPECT_EQ(rows[18], At(20, "RACES:") + At(34, "CLASSES:"));
    EXPECT_EQ(rows[19], At(21, "1-Human") + At(33, "1-Warrior"));
    EXPECT_EQ(rows[20], At(21, "2-Elf") + At(35, "2-Mage"));
  });
  ScriptKeys("19{RETURN}");  // above CCMAXATTRIB
  plat::ScriptCheck([&] {
    EXPECT_EQ(SoundCount(9), 1);
    EXPECT_EQ(FormRow(4), At(32, "STRENGTH......."));
    EXPECT_EQ(FormRow(2), At(25, "POINTS LEFT TO DISTRIBUTE : 60"));
  });
  ScriptKeys(kAttributes);
  plat::ScriptCheck([&] {
    EXPECT_EQ(FormRow(2), At(25, "POINTS LEFT TO DISTRIBUTE : 00"));
    EXPECT_EQ(FormRow(7), At(32, "CHARISMA.......8"));
  });
  ScriptKeys("XM" "7{RETURN}1{RETURN}" "2{RETURN}");
  plat::ScriptCheck([&] { EXPECT_EQ(FormRow(12), At(37, "RACE-1")); });
  ScriptKeys("{RETURN}" "F2{RETURN}1{RETURN}" "Wren{RETURN}" "QY");
  ASSERT_EQ(game.CreateCharInputFS(&pc), 1);
  EXPECT_EQ(SoundCount(9), 1);
  EXPECT_EQ(FormRow(11), At(37, " M/F-F"));
  EXPECT_EQ(FormRow(12), At(37, "RACE-2"));
  EXPECT_EQ(FormRow(13), At(37, "TYPE-1"));
  EXPECT_EQ(FormRow(16), At(30, "SATISFACTORY (Y/N)-Y"));
  ExpectChoices(pc, {12, 10, 10, 10, 10, 8}, 2, 2, 1, "Warrior", "Wren");
}

TEST_F(CreateCharInputFSTest, EveryWayOut) {
  const std::string filled = std::string(kAttributes) + "M1{RETURN}1{RETURN}Wren{RETURN}";
  struct Case {
    std::string keys;
    int sounds;
  };
  const Case cases[] = {
      {"{RETURN}", 0},
      {"30{RETURN}{RETURN}", 1},  // more than the points, then an empty line
      {"2{RETURN}{RETURN}", 1},   // below CCMINATTRIB
      {std::string(kAttributes) + "{RETURN}", 0},
      {std::string(kAttributes) + "M{RETURN}", 0},
      {std::string(kAttributes) + "M1{RETURN}{RETURN}", 0},
      {filled + "{RETURN}", 0},
      {filled + "N{RETURN}", 0},  // the form starts again: its first line cancels
  };
  for (const Case& c : cases) {
    plat::ClearSoundLog();
    ScriptKeys(c.keys);
    EXPECT_EQ(game.CreateCharInputFS(&pc), 2) << c.keys;
    EXPECT_EQ(SoundCount(9), c.sounds) << c.keys;
    EXPECT_EQ(pc.creature->def->name, nullptr) << c.keys;
  }
  EXPECT_EQ(FormRow(4), At(32, "STRENGTH......."));  // drawn afresh after the N
}

TEST_F(CreateCharInputFSTest, WithoutRacesThereIsNoForm) {
  game.scenario.races.reset();
  EXPECT_EQ(game.CreateCharInputFS(&pc), 0);
}

}  // namespace
