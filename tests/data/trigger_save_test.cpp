/*
 * Checks that the state a trigger list gains in play, its flags by slot and the trigger IDs in the
 * map's cells, survives a save and a load, and that a refused file changes neither. The fixture
 * loads a small data set into an 8 x 6 grid, so the tests start from a known list. They take
 * snapshots with Flags and Ids and compare them after the call. Saved state is laid over a list
 * that is already loaded, so the data set has to be read first.
 */
#include "data/trigger_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/trigger_list_loader.h"
#include "framework/debug_output.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"
#include "support/trigger_grid.h"

namespace {

namespace fs = std::filesystem;

// Slot 3 stays empty; trigger 6 is DONE in the data set.
constexpr const char* kTriggerFile =
    "LIST: 4\n"
    "T: 5 0 0\nP: 1 1\nP: 2 1\n"
    "T: 6 0 0\nDONE\nP: 3 3\n"
    "T: 9 0 0\nREMOVE\nP: 0 0 2 0\n";

// The state after play below, as SaveTriggerList writes it.
constexpr const char* kSaved =
    "BRAXOLINDE1997 DATA V1\n\n"
    "TRIGGERS: 4\n"
    "T: 0 5 1\n"
    "T: 1 6 0\n"
    "T: 2 9 0\n"
    "REMOVE\n"
    "\nPOSITIONS: 8 6\n"
    "P: 0 0 9\nP: 1 0 9\nP: 2 0 9\nP: 2 1 5\nP: 3 3 6\nP: 7 5 9\n";

// An empty slot gives -1, which keeps it apart from a trigger whose flags are 0.
std::vector<int> Flags(const CGTriggerList* triggers) {
  std::vector<int> flags;
  for (int slot = 0; slot < triggers->GetCount(); ++slot)
    flags.push_back(triggers->GetAt(slot) ? triggers->GetAt(slot)->flags : -1);
  return flags;
}

class TriggerSaveTest : public ConsoleTest {
 protected:
  // The view has to exist before the load, because the P: lines are written through it into the
  // grid: "P: 0 0 2 0" puts ID 9 into (0, 0), (1, 0) and (2, 0). The save directory is made here
  // since SaveTriggerList fails without one.
  void SetUp() override {
    ConsoleTest::SetUp();
    WriteTextFile("DATA1/triglist1.dat", kTriggerFile);
    fs::create_directories("save/Default1");
    view = grid.View();
    triggers = LoadTriggerListFile(1, 1, &view, nullptr);
    ASSERT_NE(triggers, nullptr);
  }
  void TearDown() override {
    FreeTriggerList(triggers);
    ConsoleTest::TearDown();
  }
  // Spaces and newlines are dropped from both texts, so a message is found even where a line break
  // falls inside it.
  bool Shows(const std::string& message) const {
    auto squeeze = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    return squeeze(AllText()).find(squeeze(message)) != std::string::npos;
  }
  int LoadSaved(const std::string& text) {
    WriteTextFile("save/Default1/trigsave1.dat", text);
    return LoadSavedTriggerList(1, 1, triggers, &view);
  }

  // The view writes into this grid, which is why Ids() shows what was set through the view.
  TriggerGrid grid{8, 6};
  CTriggerCells view;
  CGTriggerList* triggers = nullptr;
};

TEST_F(TriggerSaveTest, WhatChangedInPlayComesBackFromTheSave) {
  // In play: 5 fired, a script reset 6, 5's cell (1, 1) was cleared and 9 was placed at (7, 5).
  triggers->Get(5)->flags |= kTriggerDone;
  // The ~ works on an int; the cast cuts the mask back to eight bits, and the other flags stay as
  // they were.
  triggers->Get(6)->flags &= static_cast<std::uint8_t>(~kTriggerDone);
  // ID 0 clears a cell. With -1 for the far corner just the one cell changes, as the single line
  // "P: 7 5 9" in kSaved shows.
  view.SetTriggerRect(0, 1, 1, -1, -1);
  view.SetTriggerRect(9, 7, 5, -1, -1);
  const std::vector<int> playedFlags = Flags(triggers);
  const std::vector<std::uint16_t> playedCells = grid.Ids();

  ASSERT_EQ(SaveTriggerList(1, 1, triggers, &view), 1);
  std::string path;
  GetTriggerSavePath(&path, 1, 1);
  EXPECT_EQ(path, "save\\Default1\\trigsave1.dat");
  EXPECT_EQ(ReadTextFile("save/Default1/trigsave1.dat"), kSaved);
  EXPECT_FALSE(fs::exists("save/Default1/trigsave1.dat.tmp"));

  // The map loads again from the data set, then the saved state goes over it.
  FreeTriggerList(triggers);
  // A second grid keeps cells set in play from passing for restored ones. The view writes into
  // this local from here on, and TearDown no longer uses the view.
  TriggerGrid fresh(8, 6);
  view = fresh.View();
  triggers = LoadTriggerListFile(1, 1, &view, nullptr);
  ASSERT_NE(triggers, nullptr);
  ASSERT_EQ(LoadSavedTriggerList(1, 1, triggers, &view), 1) << AllText();
  EXPECT_EQ(Flags(triggers), playedFlags);
  EXPECT_EQ(fresh.Ids(), playedCells);
  // The data set puts 5 here again, so the load has to clear cells the saved file leaves out as
  // well as set those it names.
  EXPECT_EQ(fresh.At(1, 1), 0);  // cleared in play, cleared after the load
  EXPECT_FALSE(Shows("ERROR")) << AllText();
}

struct RefusedCase {
  const char* name;
  const char* from;  // replaced in the good saved file
  const char* to;
};

TEST_F(TriggerSaveTest, ARefusedFileLeavesEverythingAsLoaded) {
  // Each case spoils one place in a good file, often after valid lines, so state applied too early
  // would show: kSaved marks trigger 5 done and lacks cell (1, 1), unlike the loaded list. With a
  // width of 8 the last valid x is 7, so "P: 8 5 9" is just outside.
  const RefusedCase cases[] = {
      {"count mismatch", "TRIGGERS: 4", "TRIGGERS: 3"},
      {"wrong ID on the last T:", "T: 2 9 0", "T: 2 8 0"},
      {"T: on an empty slot", "T: 2 9 0", "T: 3 0 0"},
      {"T: on a slot past the list", "T: 2 9 0", "T: 4 9 0"},
      {"T: without its done value", "T: 1 6 0", "T: 1 6"},
      {"REMOVE before any T:", "TRIGGERS: 4\n", "TRIGGERS: 4\nREMOVE\n"},
      {"cell outside", "P: 7 5 9", "P: 8 5 9"},
      {"cell with a negative x", "P: 7 5 9", "P: -1 5 9"},
      {"P: without its ID", "P: 7 5 9", "P: 7 5"},
      {"POSITIONS: without its height", "POSITIONS: 8 6", "POSITIONS: 8"},
      {"no POSITIONS: line", "POSITIONS: 8 6", "POSITION: 8 6"},
      {"no TRIGGERS: line", "TRIGGERS: 4", "TRIGGER: 4"},
  };
  const std::vector<int> loadedFlags = Flags(triggers);
  const std::vector<std::uint16_t> loadedCells = grid.Ids();
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kSaved;
    const std::size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    // Without this the error of the previous case would satisfy the check below.
    display->Clear();
    EXPECT_EQ(LoadSaved(text), 0);
    EXPECT_TRUE(Shows("ERROR (LoadSavedTriggerList): Trigger load of save file failed")) << AllText();
    EXPECT_EQ(Flags(triggers), loadedFlags);
    EXPECT_EQ(grid.Ids(), loadedCells);
  }
  // The 11 is the length of "TRIGGERS: 4".
  EXPECT_EQ(LoadSaved(std::string(kSaved).replace(std::string(kSaved).find("TRIGGERS: 4"), 11, "TRIGGERS: 3")), 0);
  EXPECT_TRUE(Shows("ERROR (LoadSavedTriggerList): Size 3 of saved list mismatch, 4 expected")) << AllText();

  // A cell that cannot be made half-way through puts back the cells as they were: (7, 5) is
  // the one new cell of the saved file.
  grid.failAfter = 0;
  EXPECT_EQ(LoadSaved(kSaved), 0);
  EXPECT_EQ(Flags(triggers), loadedFlags);
  EXPECT_EQ(grid.Ids(), loadedCells);
}

TEST_F(TriggerSaveTest, NothingToSaveOrToLoad) {
  const std::vector<int> loadedFlags = Flags(triggers);
  const std::vector<std::uint16_t> loadedCells = grid.Ids();
  // List 0 counts as success and writes nothing, while a null list or view is a failure.
  EXPECT_EQ(SaveTriggerList(1, 0, triggers, &view), 1);  // a map without a trigger list
  EXPECT_TRUE(fs::is_empty("save/Default1"));
  EXPECT_EQ(SaveTriggerList(1, 1, nullptr, &view), 0);
  EXPECT_EQ(SaveTriggerList(1, 1, triggers, nullptr), 0);

  EXPECT_EQ(LoadSavedTriggerList(1, 0, triggers, &view), 1);
  // The message about the unopened file is debug output, so it is switched on for this call and
  // reset afterwards. A save that does not exist is no error: the load returns 1 and leaves the
  // state alone.
  ToggleDebugOutput();
  EXPECT_EQ(LoadSavedTriggerList(1, 1, triggers, &view), 1);  // never saved
  ResetDebugOutput();
  EXPECT_TRUE(Shows("DBG: Could not open save\\Default1\\trigsave1.dat")) << AllText();
  EXPECT_EQ(Flags(triggers), loadedFlags);
  EXPECT_EQ(grid.Ids(), loadedCells);
}

TEST_F(TriggerSaveTest, AFailedSaveKeepsTheOldFile) {
  WriteTextFile("save/Default1/trigsave1.dat", kSaved);
  // A directory under the temporary's name makes opening it fail. The message still names the
  // final file, and that file must keep its old content.
  fs::create_directories("save/Default1/trigsave1.dat.tmp");  // the temporary cannot be made
  EXPECT_EQ(SaveTriggerList(1, 1, triggers, &view), 0);
  EXPECT_TRUE(Shows("ERROR (SaveTriggerList): Could not open file: save/Default1/trigsave1.dat")) << AllText();
  EXPECT_EQ(ReadTextFile("save/Default1/trigsave1.dat"), kSaved);

  // SetUp makes save/Default1 alone, and saving does not create the directory for set 2.
  EXPECT_EQ(SaveTriggerList(2, 1, triggers, &view), 0);  // no save directory
  EXPECT_TRUE(Shows("Could not open file: save/Default2/trigsave1.dat")) << AllText();
}

}  // namespace
