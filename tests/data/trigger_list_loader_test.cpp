/*
 * Loads trigger lists from text and checks the three things a load produces: the list of triggers
 * with their scripts, the list of zones, and the trigger IDs written into the cells of a grid.
 * Load writes the text into DATA1 and keeps both lists in the fixture, which frees them at the
 * end. Zones, Ids and FirstArgs reduce the results to plain values for comparison. The tests
 * separate faults that are reported while reading goes on from faults that end the load and leave
 * no lists.
 */
#include "data/trigger_list_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/script_line.h"
#include "data/tile_words.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"
#include "support/trigger_grid.h"

namespace {

struct Zone {
  int x1, y1, x2, y2, id;
  bool operator==(const Zone&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Zone& z) {
  return out << "{" << z.x1 << " " << z.y1 << " " << z.x2 << " " << z.y2 << " id " << z.id << "}";
}

// Positions in a zone list count from 1, unlike the slots of a trigger list. Unfilled positions
// are skipped, and a null list gives an empty result.
std::vector<Zone> Zones(const CGTriggerZoneList* zones) {
  std::vector<Zone> out;
  for (int pos = 1; zones && pos <= zones->GetCount(); ++pos)
    if (const CGTriggerZone* z = zones->At(pos)) out.push_back({z->x1, z->y1, z->x2, z->y2, z->triggerId});
  return out;
}

// The cast shows IDs as unsigned 16-bit numbers, so an ID of 65535 does not appear as -1.
std::vector<int> Ids(const CGTriggerList* triggers) {
  std::vector<int> ids;
  for (int slot = 0; triggers && slot < triggers->GetCount(); ++slot)
    if (triggers->GetAt(slot)) ids.push_back(static_cast<std::uint16_t>(triggers->GetIDAt(slot)));
  return ids;
}

// The first argument of each line of a script.
std::vector<std::string> FirstArgs(const CScript* script) {
  std::vector<std::string> args;
  for (int slot = 0; script && slot < script->GetCount(); ++slot) {
    const auto* line = static_cast<const CScriptLine*>(script->GetAt(slot));
    // A line without arguments still adds an empty string, so the result has one element per
    // script line.
    if (line) args.push_back(line->GetArgCount() > 0 ? line->GetArg(0) : "");
  }
  return args;
}

class TriggerListLoaderTest : public ConsoleTest {
 protected:
  void TearDown() override {
    FreeTriggerList(triggers);
    FreeTriggerZoneList(zones);
    ConsoleTest::TearDown();
  }
  // Loads text as DATA1/triglist1.dat over the grid, with zones wanted.
  CGTriggerList* Load(const std::string& text, bool withCells = true, bool withZones = true) {
    // The pointer in triggers is replaced without freeing the old list, so a test that loads again
    // must free it first. Passing false for withCells or withZones hands the loader null in that
    // place.
    WriteTextFile("DATA1/triglist1.dat", text);
    CTriggerCells view = grid.View();
    triggers = LoadTriggerListFile(1, 1, withCells ? &view : nullptr, withZones ? &zones : nullptr);
    return triggers;
  }
  // Wrapped lines are compared without their blanks and line breaks.
  bool Shows(const std::string& message) const {
    auto squeeze = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    return squeeze(AllText()).find(squeeze(message)) != std::string::npos;
  }
  // The list is searched by a signed 16-bit key, so the cast lets a test write IDs above 32767 as
  // they stand in the file.
  CGTrigger* ById(int id) { return triggers ? triggers->Get(static_cast<std::int16_t>(id)) : nullptr; }

  // Valid cells run from 0,0 to 39,29, and several cases go just past these edges.
  TriggerGrid grid{40, 30};
  CGTriggerList* triggers = nullptr;
  CGTriggerZoneList* zones = nullptr;
};

TEST_F(TriggerListLoaderTest, FixtureGivesEveryKeywordItsField) {
  // The files are copied to DATA1 before the load, since data set 1 is read from there.
  for (const char* name : {"triglist1.dat", "trigmore.dat", "script3.dat"})
    WriteTextFile(std::string("DATA1/") + name, ReadTextFile(FixturePath(std::string("triggers/") + name)));
  CTriggerCells view = grid.View();
  triggers = LoadTriggerListFile(1, 1, &view, &zones);
  ASSERT_NE(triggers, nullptr) << AllText();
  EXPECT_FALSE(Shows("ERROR")) << AllText();

  // AUTOID 5 with T: IDs 0, 0 and 7 gives 5, 6, 7; the next T: 0 gets 8. Nothing after END.
  EXPECT_EQ(triggers->GetCount(), 6);
  // Five of the six slots are in use; Ids leaves out the empty one.
  EXPECT_EQ(Ids(triggers), (std::vector<int>{5, 6, 7, 8, 20}));

  const CGTrigger* road = ById(5);
  ASSERT_NE(road, nullptr);
  EXPECT_EQ(road->flags, kTriggerOnce);
  EXPECT_EQ(road->redraw, 0);
  EXPECT_EQ(road->sflag, 9);
  // The second script line has no argument and shows up as an empty string.
  EXPECT_EQ(FirstArgs(road->script), (std::vector<std::string>{"Welcome to the road.", ""}));

  const CGTrigger* pass = ById(6);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->flags, kTriggerMoveOnly | kTriggerNoIncap);
  EXPECT_EQ(pass->redraw, 1);
  EXPECT_EQ(pass->terrain, ParseTerrainWord("WATER"));
  EXPECT_EQ(pass->npcTerrain, 5);
  EXPECT_EQ(FirstArgs(pass->script), (std::vector<std::string>{"From a script file."}));

  EXPECT_EQ(ById(7)->flags, kTriggerRemove | kTriggerImmediate);
  EXPECT_EQ(ById(7)->flags2, kTriggerNoDark);
  EXPECT_EQ(ById(7)->script, nullptr);
  EXPECT_EQ(ById(8)->flags, kTriggerOnce | kTriggerDone);

  EXPECT_EQ(grid.At(3, 4), 5);
  for (int y = 10; y <= 11; ++y)
    for (int x = 10; x <= 12; ++x) EXPECT_EQ(grid.At(x, y), 5) << x << "," << y;
  EXPECT_EQ(grid.At(13, 10), 0);
  EXPECT_EQ(grid.At(5, 5), 6);
  EXPECT_EQ(grid.At(39, 29), 20);
  // Adds up the single cell 3,4, the rectangle of 3 by 2 cells, the cell 5,5 and the cell 39,29.
  // The total of 9 shows that no cell besides these was marked.
  EXPECT_EQ(std::count_if(grid.Ids().begin(), grid.Ids().end(), [](int id) { return id != 0; }), 1 + 6 + 1 + 1);

  // ZONE: ALL on the 40 by 30 map covers it whole.
  EXPECT_EQ(Zones(zones), (std::vector<Zone>{{0, 0, 39, 29, 7}, {1, 2, 6, 8, 7}, {30, 20, 39, 29, 20}}));
  // Four positions were reserved and three are filled.
  EXPECT_EQ(zones->GetCount(), 4);
}

struct GoOnCase {
  const char* name;
  const char* body;   // lines between the LIST: and the closing trigger 9
  const char* error;  // the line printed
};

TEST_F(TriggerListLoaderTest, BadLinesAreReportedAndReadingGoesOn) {
  // The map cases miss by one: column 40 and row 30 are the first ones outside a map of 40 by 30.
  const GoOnCase cases[] = {
      {"flag before any trigger", "ONCE\n", "Trigger not created"},
      {"script block before any trigger", "SCRIPT: 1\n10 Message x\nEND\n", "Trigger not created"},
      {"cells with one number", "T: 1 0 0\nP: 3\n", "Must provide x,y pair (trigger 1)"},
      {"cells outside the map", "T: 1 0 0\nP: 40 0\n", "Failed to set triggers into qmap (trigger 1)"},
      {"rectangle past the map", "T: 1 0 0\nP: 0 0 5 30\n", "Failed to set triggers into qmap (trigger 1)"},
      {"zone before a zone list", "T: 1 0 0\nZONE: 1 1 2 2\n", "Zone list not created"},
      {"zone with three numbers", "ZLIST: 2\nT: 1 0 0\nZONE: 1 1 2\n", "Missing params (trigger 1)"},
      {"zone with a word", "ZLIST: 2\nT: 1 0 0\nZONE: all\n", "Missing params (trigger 1)"},
      {"zone that does not fit", "ZLIST: 1\nT: 1 0 0\nZONE: ALL\nZONE: ALL\n", "Could not add zone (trigger 1)"},
      {"inline script with an unknown command", "T: 1 0 0\nSCRIPT: 2\n10 Mesage x\n20 BREAK\nEND\n",
       "Could not load internal script (trigger 1)"},
      {"missing script file", "T: 1 4 0\n", "Could not load external script 4 (trigger 1)"},
      {"include that climbs out", "INCLUDE: ../triglist1.dat\n", "ERROR (Include): Invalid path DATA1/../triglist1.dat"},
      {"include that is missing", "INCLUDE: nothere.dat\n", "ERROR (Include): Could not open file"},
  };
  for (const GoOnCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreeTriggerList(triggers);
    FreeTriggerZoneList(zones);
    // Clears the freed pointer, so that a case which makes no zone list does not leave it to be
    // freed again in the next round.
    zones = nullptr;
    display->Clear();
    // The closing trigger 9 and its cell 7,7 are the proof that the loader went on after the bad
    // line.
    Load(std::string("LIST: 4\n") + c.body + "T: 9 0 0\nP: 7 7\n");
    ASSERT_NE(triggers, nullptr) << AllText();
    EXPECT_TRUE(Shows(c.error)) << AllText();
    EXPECT_NE(ById(9), nullptr);
    EXPECT_EQ(grid.At(7, 7), 9);
  }
}

TEST_F(TriggerListLoaderTest, LinesThatNeedWhatTheCallerDidNotGive) {
  // Without the zone pointer ZLIST: makes no list, so the ZONE: line after it fails too, and
  // without cells P: has nowhere to write. The trigger list itself is still returned.
  Load("LIST: 2\nZLIST: 3\nT: 1 0 0\nP: 1 1\nZONE: ALL\n", false, false);
  ASSERT_NE(triggers, nullptr);
  EXPECT_TRUE(Shows("ERROR (Trigger loader): Missing zone trigger param")) << AllText();
  EXPECT_TRUE(Shows("ERROR (Trigger loader): Invalid quality map preventing setting position")) << AllText();
  EXPECT_TRUE(Shows("ERROR (Trigger loader): Zone list not created")) << AllText();

  // A trigger that could not be made takes the keywords after it with it.
  FreeTriggerList(triggers);
  display->Clear();
  // Trigger 3 comes before LIST: and is not made, so its P: line has no trigger to work on and
  // cell 2,2 stays 0. The LIST: after that is accepted, and trigger 4 is loaded normally.
  Load("T: 3 0 0\nP: 2 2\nLIST: 2\nT: 4 0 0\n");
  ASSERT_NE(triggers, nullptr);
  EXPECT_TRUE(Shows("ERROR (Trigger loader): List not created")) << AllText();
  EXPECT_TRUE(Shows("ERROR (Trigger loader): Trigger not created")) << AllText();
  EXPECT_EQ(grid.At(2, 2), 0);
  EXPECT_EQ(Ids(triggers), (std::vector<int>{4}));
}

struct EndCase {
  const char* name;
  const char* text;
  const char* error;
};

// These faults print two messages, the reason and then that the file could not be loaded. Both
// pointers must end up null, even in the first case, where ZLIST: had already succeeded when the
// trigger list overflowed.
TEST_F(TriggerListLoaderTest, FaultsThatEndTheLoadLeaveNoLists) {
  // The last size does not even fit into 64 bits and must still count as too large rather than
  // wrap round to a usable number.
  const EndCase cases[] = {
      {"trigger past the list", "LIST: 1\nZLIST: 1\nT: 1 0 0\nT: 2 0 0\n", "Could not add trigger ID 2"},
      {"list without a size", "LIST:\nT: 1 0 0\n", "Missing or invalid list size"},
      {"negative list size", "LIST: -1\n", "Missing or invalid list size"},
      {"list size past 16 bits", "LIST: 65536\n", "Missing or invalid list size"},
      {"zone list size past 16 bits", "LIST: 1\nZLIST: 99999999999999999999\n", "Missing or invalid zone list size"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    display->Clear();
    Load(c.text);
    EXPECT_EQ(triggers, nullptr);
    EXPECT_EQ(zones, nullptr);
    EXPECT_TRUE(Shows(std::string("ERROR (Trigger loader): ") + c.error)) << AllText();
    EXPECT_TRUE(Shows("ERROR (Trigger loader): Could not load ")) << AllText();
  }
  // A file without LIST: gives no list, and no zones either.
  Load("ZLIST: 2\nT: 1 0 0\n");
  EXPECT_EQ(triggers, nullptr);
  EXPECT_EQ(zones, nullptr);

  // The largest sizes are accepted.
  Load("LIST: 65535\nZLIST: 65535\nLIST: 0\n");
  ASSERT_NE(triggers, nullptr);
  // The later LIST: 0 has replaced the list of 65535 triggers, while the zone list keeps its size
  // because no second ZLIST: followed.
  EXPECT_EQ(triggers->GetCount(), 0);
  EXPECT_EQ(zones->GetCount(), 65535);
}

TEST_F(TriggerListLoaderTest, ASecondListReplacesTheFirst) {
  // Trigger 1 gets a script and a zone, so the replaced lists have something to release when the
  // second LIST: and ZLIST: arrive.
  Load("LIST: 2\nZLIST: 2\nT: 1 0 0\nSCRIPT: 1\n10 NOOP\nEND\nZONE: ALL\n"
       "LIST: 3\nZLIST: 1\nT: 2 0 0\nONCE\n");
  ASSERT_NE(triggers, nullptr) << AllText();
  // The first list's records are freed with it (the leak check sees any left behind).
  EXPECT_EQ(triggers->GetCount(), 3);
  EXPECT_EQ(Ids(triggers), (std::vector<int>{2}));
  // The new list is filled from its first slot again.
  EXPECT_EQ(triggers->GetIDAt(0), 2);
  EXPECT_EQ(zones->GetCount(), 1);
  // The zone added to the first list is not carried over.
  EXPECT_TRUE(Zones(zones).empty());
}

TEST_F(TriggerListLoaderTest, AnInlineScriptEndsAtItsOwnEnd) {
  // A good block's END and a bad block's END both close the block, not the file; a later
  // SCRIPT: replaces the trigger's script.
  Load("LIST: 3\nT: 1 0 0\nSCRIPT: 1\n10 Message one\nEND\nSCRIPT: 1\n10 Message two\nEND\n"
       "T: 2 0 0\nSCRIPT: 2\n10 Bogus\n20 Message lost\nEND\nT: 3 0 0\n");
  ASSERT_NE(triggers, nullptr);
  EXPECT_EQ(FirstArgs(ById(1)->script), (std::vector<std::string>{"two"}));
  // The bad block costs trigger 2 its script but not its place in the list, and the text up to END
  // is skipped, so trigger 3 is read as usual.
  EXPECT_EQ(ById(2)->script, nullptr);
  EXPECT_EQ(Ids(triggers), (std::vector<int>{1, 2, 3}));
}

TEST_F(TriggerListLoaderTest, IdsWrapAsSixteenBitValues) {
  // T: 0 asks for the next automatic ID, and an ID given in the file moves the automatic one to
  // the number after it. In 16 bits 65537 - 65536 = 1. An automatic ID of 0 after the wrap is used
  // like another ID.
  Load("LIST: 4\nAUTOID: 65535\nT: 0 0 0\nT: 0 0 0\nT: 65537 0 0\nT: 0 0 0\n");
  ASSERT_NE(triggers, nullptr);
  // 65535, then 0 (the automatic ID wrapped), then 65537 is 1, which moves it to 2.
  EXPECT_EQ(Ids(triggers), (std::vector<int>{65535, 0, 1, 2}));
}

TEST_F(TriggerListLoaderTest, AFileThatCannotBeOpened) {
  // The first number picks the data set and the second the list, as the path in the message shows:
  // 1 and 3 give DATA1/triglist3.dat.
  EXPECT_EQ(LoadTriggerListFile(1, 3, nullptr, &zones), nullptr);
  EXPECT_EQ(zones, nullptr);
  EXPECT_TRUE(Shows("ERROR (Trigger loader): Could not open file \"DATA1/triglist3.dat\"")) << AllText();
}

}  // namespace
