/*
 * Loads class tables from text and checks the records, or the null list that any fault leads to.
 * LoadCreateClassList takes a path and a section name, where null picks the classes and "RACES" or
 * "GENDER" pick other lists of the same file. LoadClassListFile takes a number instead and finds
 * the file in that DATA directory. A list that loads belongs to the caller and goes back through
 * FreeClassList.
 */
#include "data/classes_loader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/class_def.h"
#include "framework/vpi_list.h"
#include "support/console_fixture.h"

namespace {

class ClassesLoaderTest : public ConsoleTest {};

// The list is keyed by 16-bit ids, so the cast is kept here in one place. An id that has no record
// gives null.
const CGClassDef* Record(CClassList* list, int id) { return list->Get(static_cast<std::int16_t>(id)); }

TEST_F(ClassesLoaderTest, ReadsEverySection) {
  const std::string path = FixturePath("tables/classes_odd.dat");
  CClassList* classes = LoadCreateClassList(path.c_str(), nullptr);
  ASSERT_NE(classes, nullptr);
  EXPECT_EQ(classes->GetCount(), 3);
  EXPECT_EQ(Record(classes, 9), nullptr);  // inside a comment block

  const CGClassDef* fighter = Record(classes, 7);
  ASSERT_NE(fighter, nullptr);
  EXPECT_STREQ(fighter->name, "Fighter");
  EXPECT_EQ(fighter->tile, 20);
  EXPECT_EQ(fighter->xpBase, 100);
  EXPECT_EQ(fighter->levelType, 1);
  EXPECT_EQ(fighter->attributes[5], 6);
  EXPECT_EQ(fighter->base.hp, 10);
  // The negative values here and below show that the stats are read as signed numbers.
  EXPECT_EQ(fighter->base.ac, -1);
  EXPECT_EQ(fighter->base.ddb, -3);
  EXPECT_EQ(fighter->perLevel.diceSides, 2);
  EXPECT_EQ(fighter->acCadence, 2);
  EXPECT_EQ(fighter->abCadence, 3);
  EXPECT_EQ(fighter->baseSaves[2], 3);
  EXPECT_EQ(fighter->levelSaves[0], 1);
  EXPECT_EQ(fighter->saveCadences[2], 3);
  // The count is asserted before the array is indexed, since a shorter list would make the next
  // line read past its end.
  ASSERT_EQ(fighter->itemTypeCount, 3);
  EXPECT_EQ(fighter->itemTypes[2], 8);

  const CGClassDef* priest = Record(classes, 3);
  ASSERT_NE(priest, nullptr);
  EXPECT_EQ(priest->spellAttribute, 2);
  EXPECT_EQ(priest->spellModifiers[1], 50);
  ASSERT_EQ(priest->spellCount, 3);
  // An id above 32767 has to survive the load unchanged.
  EXPECT_EQ(priest->spells[2], 40000);
  ASSERT_EQ(priest->startSpellCount, 1);
  EXPECT_EQ(priest->startSpells[0], 4);
  EXPECT_EQ(priest->casterType, 2);
  EXPECT_EQ(priest->casterSaveMod, 3);
  EXPECT_EQ(priest->casterDurationMods[1], 5);
  EXPECT_EQ(priest->pointCounterMax[0], -2);
  // 300 does not fit a byte, and the entry before it is negative, so these maxima need a wider
  // signed type.
  EXPECT_EQ(priest->pointCounterMax[1], 300);
  EXPECT_EQ(priest->traps, 1);
  EXPECT_EQ(Record(classes, 1), nullptr);  // the races are a section of their own
  FreeClassList(classes);

  // The same file is read again from the start for another section, and ids are separate in each:
  // 2 is a Halfling here.
  CClassList* races = LoadCreateClassList(path.c_str(), "RACES");
  ASSERT_NE(races, nullptr);
  EXPECT_STREQ(Record(races, 2)->name, "Halfling");
  EXPECT_EQ(Record(races, 3), nullptr);
  FreeClassList(races);
  CClassList* genders = LoadCreateClassList(path.c_str(), "GENDER");
  ASSERT_NE(genders, nullptr);
  EXPECT_STREQ(Record(genders, 1)->name, "Male");
  FreeClassList(genders);
  // A sound file loads without a word on the console, including the sections that were passed
  // over.
  EXPECT_EQ(AllText(), "");
}

TEST_F(ClassesLoaderTest, FaultsDropTheSection) {
  struct Case {
    const char* name;
    const char* text;
    const char* message;
  };
  // Each text has one fault, and a null message means that only the null result is checked. Most
  // lists declare more slots than they use or exactly enough, so the slot count is the fault only
  // where the name says so. In that case record 1 is sound, yet it is lost with the rest.
  const Case cases[] = {
      {"keyword before C:", "LIST: 2\nATTRIB: 1 2 3 4 5 6\nC: 1 A 0 0\n", nullptr},
      {"short header", "LIST: 2\nC: 1 A 0\n", nullptr},
      // The value is on the next line: never taken from there.
      {"value missing at the line end", "LIST: 2\nC: 1 A 0 0\nPLAC:\n2\n", nullptr},
      {"short stats", "LIST: 2\nC: 1 A 0 0\nBCSTATS: 1 2 3 4 5\n", nullptr},
      {"more records than slots", "LIST: 1\nC: 1 A 0 0\nC: 2 B 0 0\n", nullptr},
      {"item types too many", "LIST: 1\nC: 1 A 0 0\nITEMTYPES: 256 1\n",
       "ERROR (LoadCreateClassList ITEMTYPES): Failed"},
      {"spells of size 0", "LIST: 1\nC: 1 A 0 0\nSPELLS: 0\n", "ERROR (LoadCreateClassList SPELLS): Failed"},
      {"spells on the next line", "LIST: 1\nC: 1 A 0 0\nSPELLS:\n1 5\n", "ERROR (LoadCreateClassList SPELLS): Failed"},
      {"start spells too many", "LIST: 1\nC: 1 A 0 0\nSTSPELLS: 4096 1\n",
       "ERROR (LoadCreateClassList STARTSPELLS): Failed"},
      {"oversized list", "LIST: 70000\n", "ERROR (LoadCreateClassList): Invalid list size 70000"},
      {"no list", "C: 1 A 0 0\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case overwrites the same file, so the load must follow directly after the write.
    WriteTextFile("classes.dat", c.text);
    EXPECT_EQ(LoadCreateClassList("classes.dat", nullptr), nullptr);
    if (c.message) {
      EXPECT_TRUE(ShowsLine(c.message));
    }
  }
  // Nothing has been written to the DATA1 directory in this test, so the numbered load has no file
  // to open.
  EXPECT_EQ(LoadClassListFile(1, nullptr), nullptr);  // no file
  // The file exists and loads in the test above, but a section name it does not hold gives null as
  // well.
  EXPECT_EQ(LoadCreateClassList(FixturePath("tables/classes_odd.dat").c_str(), "ELVES"), nullptr);
}

TEST_F(ClassesLoaderTest, LongClassNameIsCut) {
  // After 511 characters 189 more are left standing where the tile number should be.
  WriteTextFile("DATA1/classes.dat", "LIST: 1\nC: 1 " + std::string(700, 'n') + " 5 10\n");
  CClassList* list = LoadClassListFile(1, nullptr);
  // The name read stops at 511 characters; what follows is no number, so the line fails.
  EXPECT_EQ(list, nullptr);
  // The longest name that still fits: the read ends exactly at the blank, and the tile 5 is found
  // in its place.
  WriteTextFile("DATA1/classes.dat", "LIST: 1\nC: 1 " + std::string(511, 'n') + " 5 10\n");
  list = LoadClassListFile(1, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(std::string(Record(list, 1)->name), std::string(511, 'n'));
  EXPECT_EQ(Record(list, 1)->tile, 5);
  FreeClassList(list);
}

}  // namespace
