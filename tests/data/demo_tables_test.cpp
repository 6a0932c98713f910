// The demo scenario's tables load whole and without a message.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "data/class_def.h"
#include "data/classes_loader.h"
#include "data/cspell.h"
#include "data/cspells_loader.h"
#include "data/effect.h"
#include "data/effects_loader.h"
#include "data/resistance_groups.h"
#include "data/space_object.h"
#include "data/terrain_info.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "support/console_fixture.h"

namespace {

class DemoTablesTest : public ConsoleTest {
 protected:
  // The base class is set up first, and the link then goes into the current directory, where the
  // loaders look for DATA1. They read the real scenario files through it, so editing those tables
  // can break this test. A failed link is a fatal failure in SetUp, and GoogleTest then skips the
  // test body.
  void SetUp() override {
    ConsoleTest::SetUp();
    const std::string demo = std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1";
    ASSERT_EQ(::symlink(demo.c_str(), "DATA1"), 0);
  }
};

TEST_F(DemoTablesTest, EveryTableLoadsSilently) {
  CEffectList* effects = nullptr;
  ASSERT_EQ(LoadEffectTableFile(&effects, 1), 1);
  EXPECT_EQ(effects->CountUsed(), 12);
  const CGEffect* trap = effects->Get(9);
  ASSERT_NE(trap, nullptr);
  EXPECT_EQ(trap->kind, kEffectMulti);
  FreeEffectList(effects);

  // Classes, races and genders share one loader, and the tag picks the table, with null for the
  // classes. Entry i of firsts is the name expected under ID 1 for tag i.
  const char* tags[] = {nullptr, "RACES", "GENDER"};
  const char* firsts[] = {"Warrior", "Human", "Male"};
  for (int i = 0; i < 3; ++i) {
    CClassList* list = LoadClassListFile(1, tags[i]);
    ASSERT_NE(list, nullptr) << i;
    EXPECT_STREQ(GetClassName(list, 1), firsts[i]);
    // The std::string makes this a comparison of characters; two plain pointers would be compared
    // by address.
    EXPECT_NE(GetClassName(list, 2), std::string("None"));
    FreeClassList(list);
  }

  std::unique_ptr<CGCSpellList> spells(LoadCSpellList(1));
  ASSERT_NE(spells, nullptr);
  EXPECT_STREQ(spells->Find(1)->name, "Mend Wounds");

  std::unique_ptr<CGTerrainInfo> terrain(LoadTerrainGroupInfo(1));
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->GetTerrainGroupValue(1000, 101), 2);

  CResistanceList* resistances = LoadResistanceListFile(1);
  ASSERT_NE(resistances, nullptr);
  EXPECT_EQ(FindResistEntry(resistances, 2, 1)->chance, 100);
  FreeResistanceList(resistances);

  CSpaceObjectList* space = LoadSpaceDataFile(1);
  ASSERT_NE(space, nullptr);
  EXPECT_STREQ(FindSpaceObjectByID(space, 1)->name, "Harrow");
  FreeSpaceData(space);

  // Stands last so that a message from any of the loads above fails the test.
  EXPECT_EQ(AllText(), "");
}

}  // namespace
