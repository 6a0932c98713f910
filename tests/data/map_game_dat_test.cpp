/*
 * Loads map headers from text files into CGMapData records, saves them again and compares the
 * results. The files are written by the tests themselves, except for one fixture that uses the
 * whole set of keywords. Fields turns a record into one string, so that a round trip can be
 * checked with a single comparison. Other tests cover the forms a value may take, included files,
 * and the paths built from a data set number with a map number or name.
 */
#include "data/map_game_dat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "data/map_data.h"
#include "support/console_fixture.h"

namespace {

using DataPtr = std::unique_ptr<CGMapData>;

class MapGameDatTest : public ConsoleTest {};

// What every field holds, in one text, so two records compare at a glance.
std::string Fields(const CGMapData& d) {
  // A new field needs its place in both the format and the arguments, in the same order, or the
  // comparisons will not see it. A null borderStart prints like an empty one.
  char text[1024];
  std::snprintf(text, sizeof text,
                "flags %d dark %d wind %d food %d enc %d eg %d trig %d scripts %d %d %d ai %d %d %d %d novm %d "
                "norep %d rr %d sec %d zm %d %d %d %d bstart [%s] up %d %d down %d %d exit %d %d %d %d save %d "
                "group %d buffers %d %d %d count %d crturn %d rep %d hostile %d post %d",
                d.flags, d.darkness, d.wind, d.food, d.encTable, d.egTable, d.triggerList, d.startScript,
                d.exitScript, d.turnScript, d.aiMoveType, d.aiAttackType, d.aiAttackMapVehicle, d.rangedAttack,
                d.noViewMap, d.noRepGroup, d.rangedRetreat, d.security, d.zmFloor, d.zmWall, d.zmValue,
                d.zmStartScript, d.borderStart ? d.borderStart : "", d.upEntryType, d.upMap, d.downEntryType,
                d.downMap, d.exitMap, d.exitX, d.exitY, d.exitObj, d.saveAllowed, d.group, d.memBuffer,
                d.fileBuffer, d.cellBuffering, d.encCount, d.creatureTurn, d.reputation, d.hostile, d.postTrigger);
  return text;
}

// Nothing is written for a field at its default, so the saved file holds the first line and two
// empty ones; even the food rate of -1 is left out.
TEST_F(MapGameDatTest, AnEmptyHeaderGivesTheDefaultsAndWritesOnlyItsFrame) {
  WriteTextFile("empty.dat", "BRAXOLINDE1997 DATA V1\n\nCLIST: 2\nEND\n");
  // The caller owns the loaded record; DataPtr deletes it.
  DataPtr data(LoadMapGameDat("empty.dat", 1));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(Fields(*data), Fields(CGMapData{}));
  EXPECT_EQ(data->food, -1);
  ASSERT_EQ(SaveMapGameDat(data.get(), "saved.dat"), 1);
  EXPECT_EQ(ReadTextFile("saved.dat"), "BRAXOLINDE1997 DATA V1\n\n\n");
  EXPECT_EQ(AllText(), "");
}

// Read, write, read: the same record; a second write gives the same bytes. The header ends
// at the first section line (the DARK: after it is not read), unknown keywords are skipped,
// and the mode, exit object, NOGROUPRETREAT and PSTTRIGGER: survive the save.
TEST_F(MapGameDatTest, EveryKeywordSurvivesASave) {
  DataPtr first(LoadMapGameDat(FixturePath("map_files/header_every_keyword.dat").c_str(), 1));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->flags, kMapDataInitDone | kMapDataNoExitMapIsc | kMapDataDoTriggers | kMapDataNoGroupRetreat |
                              kMapDataZmcBack);
  EXPECT_EQ(first->darkness, 2);
  EXPECT_EQ(first->aiAttackType, 3);  // ZOOM
  EXPECT_EQ(first->security, 101);    // SAFE
  EXPECT_STREQ(first->borderStart, "N CRA TD 4");
  EXPECT_EQ(first->upEntryType, 3);  // EXIT
  // The up link was given as the word EXIT, which sets the entry type and leaves the map number at
  // 0; the down link was given as a number.
  EXPECT_EQ(first->upMap, 0);
  EXPECT_EQ(first->downMap, 3);
  EXPECT_EQ(first->exitMap, 1);
  EXPECT_EQ(first->exitX, 20);
  EXPECT_EQ(first->exitObj, 7);
  // 70000 does not fit in 16 bits, so this count must be kept in a wider field than the food rate.
  EXPECT_EQ(first->encCount, 70000);
  EXPECT_EQ(first->creatureTurn, -2);
  EXPECT_EQ(first->hostile, 3);
  EXPECT_EQ(first->postTrigger, 16);

  ASSERT_EQ(SaveMapGameDat(first.get(), "once.dat"), 1);
  DataPtr second(LoadMapGameDat("once.dat", 1));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Fields(*second), Fields(*first));
  ASSERT_EQ(SaveMapGameDat(second.get(), "twice.dat"), 1);
  // The two saved files are compared with each other, not with the fixture, whose unknown keyword
  // and unread section are not written back.
  EXPECT_EQ(ReadTextFile("twice.dat"), ReadTextFile("once.dat"));
  // The fixture's one unknown keyword is skipped with a warning naming its line.
  EXPECT_TRUE(ShowsText("line 44: Unknown keyword UNKNOWNWORD:")) << AllText();
  // A result of 0 from rfind with start 0 means the text begins with this warning, so no other
  // message came before it.
  EXPECT_EQ(Flat(AllText()).rfind("WARNING (LoadMapGameDat): ", 0), 0u) << AllText();
}

TEST_F(MapGameDatTest, ValueFormsOfTheFlagWordsAndTheLinks) {
  // A few header lines, the one field they affect and its value. The lambdas capture nothing and
  // so convert to plain function pointers.
  struct Case {
    const char* lines;
    int (*field)(const CGMapData&);
    int expected;
  };
  // Flag words without a value have their own defaults, 255 for NOVM and 2 for HOSTILE. A later
  // line overrides an earlier one, as INITDONE: 0 does. Food is cut to 16 bits: 70000 - 65536 =
  // 4464.
  const Case cases[] = {
      {"NOVM\n", [](const CGMapData& d) -> int { return d.noViewMap; }, 255},
      {"HOSTILE\n", [](const CGMapData& d) -> int { return d.hostile; }, 2},
      {"INITDONE: 1\nINITDONE: 0\n", [](const CGMapData& d) -> int { return d.flags; }, 0},
      {"UPMAP: 12\n", [](const CGMapData& d) -> int { return d.upMap; }, 12},
      {"UPMAP: ENTERBORDER\n", [](const CGMapData& d) -> int { return d.upEntryType; }, 5},
      {"FOOD: 70000\n", [](const CGMapData& d) -> int { return d.food; }, static_cast<std::int16_t>(70000)},
      {"DARK: 3\nDARK:\n", [](const CGMapData& d) -> int { return d.darkness; }, 3},  // no value: unchanged
  };
  for (const Case& c : cases) {
    WriteTextFile("case.dat", std::string("BRAXOLINDE1997 DATA V1\n") + c.lines);
    DataPtr data(LoadMapGameDat("case.dat", 1));
    ASSERT_NE(data, nullptr) << c.lines;
    EXPECT_EQ(c.field(*data), c.expected) << c.lines;
  }
  // A mode of 2 writes the plain word, the others their number.
  CGMapData data;
  data.hostile = 2;
  ASSERT_EQ(SaveMapGameDat(&data, "hostile.dat"), 1);
  // The line breaks in the search text matter: a line "HOSTILE: 2" would not match.
  EXPECT_NE(ReadTextFile("hostile.dat").find("\nHOSTILE\n"), std::string::npos);
}

TEST_F(MapGameDatTest, IncludedLinesComeFromTheDataSetOnly) {
  WriteTextFile("DATA1/shared.dat", "DARK: 4\nWIND: 2\n");
  WriteTextFile("outside.dat", "DARK: 9\n");
  WriteTextFile("DATA1/map7.dat", "GINCLUDE: shared.dat\nFOOD: 3\n");
  // Data set 1 and map 7 give DATA1/map7.dat, and the included name is looked up in DATA1 as well.
  // The file has no version line and is read all the same.
  DataPtr data(LoadMapGameDatDataMap(1, 7));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->darkness, 4);
  EXPECT_EQ(data->wind, 2);
  EXPECT_EQ(data->food, 3);

  WriteTextFile("DATA1/map8.dat", "GINCLUDE: ../outside.dat\nFOOD: 3\n");
  data.reset(LoadMapGameDatDataMap(1, 8));
  ASSERT_NE(data, nullptr);
  // DARK: 9 stands in a file that does exist, so darkness 0 shows that the include was refused.
  // The line after it is still read.
  EXPECT_EQ(data->darkness, 0);
  EXPECT_EQ(data->food, 3);
  EXPECT_TRUE(ShowsText("ERROR (Include): Invalid path DATA1/../outside.dat")) << AllText();
}

TEST_F(MapGameDatTest, PathFormsAndFailures) {
  WriteTextFile("DATA1/town.dat", "DARK: 1\n");
  WriteTextFile("save/Default1/map3.dat", "DARK: 2\n");
  DataPtr named(LoadMapGameDatDataNamed(1, "town"));
  ASSERT_NE(named, nullptr);
  EXPECT_EQ(named->darkness, 1);
  DataPtr saved(LoadMapGameDatSaveMap(1, 3));
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->darkness, 2);
  // No file for map 99 gives null.
  EXPECT_EQ(LoadMapGameDatDataMap(1, 99), nullptr);
  WriteTextFile("x.dat", "DARK: 3\n");
  // DATA1/../x.dat would lead to the file just written, so the null comes from the refused name
  // and not from a missing file.
  EXPECT_EQ(LoadMapGameDatDataNamed(1, "../x"), nullptr);
  EXPECT_TRUE(ShowsLine("ERROR (LoadMapGameDatDataNamed): Name outside the data set: ../x")) << AllText();

  saved->darkness = 5;
  ASSERT_EQ(SaveMapGameDatSaveMap(saved.get(), 1, 3), 1);
  EXPECT_NE(ReadTextFile("save/Default1/map3.dat").find("DARK: 5\n"), std::string::npos);
  // Missing directories are not created by the save; it reports the path and returns 0.
  EXPECT_EQ(SaveMapGameDat(saved.get(), "no/such/dir/map.dat"), 0);
  EXPECT_TRUE(ShowsLine("ERROR (SaveMapGameDat): Could not open file: no/such/dir/map.dat"));
}

}  // namespace
