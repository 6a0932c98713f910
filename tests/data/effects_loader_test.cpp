/*
 * Loads effect tables, from a fixture file, from text written on the spot and from a numbered data
 * set, and checks the effects and powers that come out. A DEF: line opens an effect at a list
 * position, and later lines fill that effect or the power it holds. Order therefore matters: a
 * keyword that comes before the thing it fills ends the load without a list, while a bad value
 * inside a valid order is reported and passed over. The last test needs no file and checks how an
 * effect frees what it holds.
 */
#include "data/effects_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/effect.h"
#include "data/power.h"
#include "data/word_list.h"
#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "support/console_fixture.h"

namespace {

class EffectsLoaderTest : public ConsoleTest {
 protected:
  // Frees the list before the base class takes its fixture down, also when an assertion ended the
  // test early. In tests that load nothing into it the pointer is still null.
  void TearDown() override {
    FreeEffectList(list);
    ConsoleTest::TearDown();
  }
  // Effect IDs are list positions counted from 1. The list keeps ownership, so the result must not
  // be deleted.
  CGEffect* Effect(int id) const { return list->Get(id); }
  CEffectList* list = nullptr;
};

TEST_F(EffectsLoaderTest, ReadsOddForms) {
  ASSERT_EQ(LoadEffectTable(&list, FixturePath("tables/effects_odd.dat").c_str(), 1), 1);
  ASSERT_EQ(list->GetCount(), 6);

  const CGEffect* needle = Effect(1);
  ASSERT_NE(needle, nullptr);
  EXPECT_EQ(needle->kind, kEffectPower);
  EXPECT_STREQ(needle->message, "Needle!");
  const CGPower* power = needle->GetPower();
  ASSERT_NE(power, nullptr);
  EXPECT_STREQ(power->name, "Needle");
  EXPECT_EQ(power->kind, 6);  // POISON
  EXPECT_EQ(power->effectId, 1);
  EXPECT_EQ(power->rid, 1);       // RID alone: the effect's own ID
  // The refused 120 leaves the field at 30, so a bad value does not reset what is there.
  EXPECT_EQ(power->param[0], 30);  // SAVERED: 120 refused
  EXPECT_TRUE(ShowsLine("ERROR (LoadEffectTable): Invalid save reduction 120"));
  EXPECT_EQ(power->param[1], 3);  // MODTYPE: AB
  EXPECT_EQ(power->saveType, 1);
  EXPECT_EQ(power->dice[0], 2);
  EXPECT_EQ(power->dice[1], 6);
  EXPECT_EQ(power->dice[2], 1);
  EXPECT_EQ(power->fx[0], 5);
  EXPECT_EQ(power->rifx[1], 8);
  EXPECT_EQ(power->frequency, 2);  // 258 as a byte
  EXPECT_EQ(power->chance, 40);
  EXPECT_EQ(power->resItem, 11);
  EXPECT_EQ(power->resItemCount, 2);
  EXPECT_EQ(power->repItem, 12);
  EXPECT_STREQ(power->message, "Stung.");
  EXPECT_EQ(power->flags, 3);
  EXPECT_EQ(power->checkLos, 1);
  EXPECT_EQ(power->duration, 7);  // set after the next DEF:, which made no power

  const CGEffect* use = Effect(2);
  EXPECT_EQ(use->kind, kEffectUse);
  EXPECT_EQ(use->script, 17);  // a bare SCRIPT: never reads the next line
  EXPECT_EQ(use->scriptFlag, 1);
  EXPECT_EQ(use->message, nullptr);

  const CGEffect* door = Effect(3);
  EXPECT_EQ(door->script, 9);
  EXPECT_EQ(door->scriptFlag, 0);
  EXPECT_EQ(door->flags, kEffectTrapMulti);

  const CGEffect* multi = Effect(4);  // the second DEF: 4 replaced the first
  EXPECT_EQ(multi->kind, kEffectMulti);
  EXPECT_EQ(multi->message, nullptr);
  ASSERT_NE(multi->GetMultiList(), nullptr);
  ASSERT_EQ(multi->GetMultiList()->GetCount(), 3);
  EXPECT_EQ(multi->GetMultiList()->GetItems()[2], 3);

  const CGPower* doze = Effect(5)->GetPower();
  ASSERT_NE(doze, nullptr);
  // A range given high end first collapses to its low end: 9 4 is stored as 4 to 4, not swapped to
  // 4 to 9.
  EXPECT_EQ(doze->param[0], 4);  // IDRANGE: 9 4, high below low
  EXPECT_EQ(doze->param[1], 4);
  EXPECT_EQ(doze->rid, 33);

  const CGEffect* get = Effect(6);
  EXPECT_EQ(get->kind, kEffectMulti);
  // An effect of the multi kind gives null for its power and keeps its IDs in the list checked
  // next.
  EXPECT_EQ(get->GetPower(), nullptr);
  ASSERT_NE(get->GetMultiList(), nullptr);
  EXPECT_EQ(get->GetMultiList()->GetCount(), 1);
}

TEST_F(EffectsLoaderTest, FaultsEndTheLoadWithoutList) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // A null message means that no text is checked, not that the loader must be silent. The position
  // cases use both ends: a list of 2 takes positions 1 and 2, so 0 and 3 fail.
  const Case cases[] = {
      {"effect keyword first", "LIST: 2\nMESSAGE: \"x\"\nDEF: 1 USE\n", nullptr},
      {"power keyword before a power", "LIST: 2\nDEF: 1 POWER\nDAMAGE: 1 2 3\n", nullptr},
      {"DEF: before LIST:", "DEF: 1 USE\nLIST: 2\n", nullptr},
      {"position 0", "LIST: 2\nDEF: 0 USE\n", nullptr},
      {"position beyond the list", "LIST: 2\nDEF: 3 USE\n", nullptr},
      {"oversized list", "LIST: 70000\nDEF: 1 USE\n", "ERROR (LoadEffectTable): Invalid list size 70000"},
      {"negative list", "LIST: -1\n", "ERROR (LoadEffectTable): Invalid list size -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteTextFile("effects.dat", c.text);
    // Local to each round, so the fixture's own list stays null. The loader must leave this
    // pointer null on failure and not hand out a partly filled list.
    CEffectList* loaded = nullptr;
    EXPECT_EQ(LoadEffectTable(&loaded, "effects.dat", 1), 0);
    EXPECT_EQ(loaded, nullptr);
    FreeEffectList(loaded);
    if (c.message) {
      // Output is not cleared between cases. The two expected messages differ in the size they
      // name, so the earlier one cannot stand in for the later.
      EXPECT_TRUE(ShowsLine(c.message));
    }
  }
}

TEST_F(EffectsLoaderTest, MissingFileIsOnlyADebugWarning) {
  // No directory for data set 3 is created, so opening the file fails; the player sees nothing of
  // it.
  EXPECT_EQ(LoadEffectTableFile(&list, 3), 0);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(AllText(), "");
}

TEST_F(EffectsLoaderTest, MultiListKeepsAtMost256Ids) {
  std::string ids;
  // Builds the IDs 1 to 300 in order. The first 256 are kept and the other 44 dropped, so the last
  // place, index 255, holds ID 256. The load still succeeds.
  for (int i = 1; i <= 300; ++i) {
    ids += ' ';
    ids += std::to_string(i);
  }
  WriteTextFile("effects.dat", "LIST: 1\nDEF: 1 MULTI\nMULTI:" + ids + "\n");
  ASSERT_EQ(LoadEffectTable(&list, "effects.dat", 1), 1);
  const CWList* multi = Effect(1)->GetMultiList();
  ASSERT_NE(multi, nullptr);
  EXPECT_EQ(multi->GetCount(), 256);
  EXPECT_EQ(multi->GetItems()[255], 256);
  EXPECT_TRUE(ShowsLine("ERROR (LoadCreateWORDArrayOpenFile): Array exceeds max size (256)"));
}

TEST_F(EffectsLoaderTest, PowerScriptsComeFromTheDataSet) {
  // Only script 4 exists. The number in PSCRIPT: is looked up in the data set being loaded, and
  // the missing script 5 costs the second power its script but neither the power nor the load.
  WriteTextFile("DATA1/script4.dat", "SCRIPT: 1\n1 NOOP\n");
  WriteTextFile("DATA1/effects.dat",
                "LIST: 2\nDEF: 1 POWER\nPOWER: SCRIPT \"Call\"\nPSCRIPT: 4\n"
                "DEF: 2 POWER\nPOWER: SCRIPT \"Lost\"\nPSCRIPT: 5\n");
  ASSERT_EQ(LoadEffectTableFile(&list, 1), 1);
  const CGPower* call = Effect(1)->GetPower();
  ASSERT_NE(call->script, nullptr);
  EXPECT_EQ(call->script->GetCount(), 1);
  EXPECT_EQ(Effect(2)->GetPower()->script, nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadEffectTable): Could not load external script 5 (effect 2)"));
}

TEST_F(EffectsLoaderTest, DestructorNamesAnObjectLeftUnderAnotherKind) {
  auto* effect = new CGEffect;
  // SetPower comes first and the kind is overwritten afterwards, so the effect holds a power while
  // claiming to be of the use kind. The destructor must go by the object it holds, or the power
  // would leak.
  effect->SetPower(new CGPower);
  effect->kind = kEffectUse;
  delete effect;  // the power is freed all the same
  EXPECT_TRUE(ShowsLine("ERROR (CGEffect destructor): No delete for ref object with game ID 7"));
}

}  // namespace
