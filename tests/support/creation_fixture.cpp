/*
 * Prepares a game on a private copy of the demo data and adds a second, full-screen display on the
 * same window. The form tests make that display current, then read its rows back as trimmed text.
 * Sounds are counted from the platform's log, which is emptied when the common set-up ends.
 */
#include "support/creation_fixture.h"

#include <filesystem>
#include <sstream>

#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "platform/wave_out.h"

namespace {

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

void CreationTest::SetUp() {
  ConsoleTest::SetUp();
  // Tests work on this copy, so what they write under DATA1 leaves the source tree unchanged.
  std::filesystem::copy(std::string(KELVO_SOURCE_DIR) + "/scenarios/DATA1", "DATA1",
                        std::filesystem::copy_options::recursive);
  std::filesystem::create_directories("save/Default1");
  ASSERT_EQ(game.Init(nullptr, nullptr, 1), 1);
  fullScreen = std::make_unique<CTextDisplay>();
  fullScreen->SetWindow(window, 0, 0);
  fullScreen->SetTextSize(80, 25);
  ASSERT_EQ(fullScreen->InitBuffer(100), 1);
  fullScreen->ApplyDefaultFont(1, nullptr);
  ASSERT_EQ(fullScreen->InitAttributes(), 1);
  fullScreen->SetCaretEnabled(1);
  game.SetTextDisplays(display, fullScreen.get(), nullptr);
  // Comes last so that sounds played during set-up are not counted by SoundCount.
  plat::ClearSoundLog();
}

void CreationTest::TearDown() {
  // The console may still point at the full-screen display, which goes first.
  SwitchTextDisplay(display);
  fullScreen.reset();
  ConsoleTest::TearDown();
}

void CreationFormTest::SetUp() {
  CreationTest::SetUp();
  ASSERT_EQ(pc.Init(), 1);
  // Done after the base set-up, which leaves the fixture's main display for the tests that do not
  // need a form.
  SwitchTextDisplay(fullScreen.get());
}

std::vector<std::string> CreationTest::FormRows() const {
  std::vector<std::string> rows;
  for (int i = 0; i < fullScreen->GetRows(); ++i) rows.push_back(FormRow(i));
  return rows;
}

std::string CreationTest::FormRow(int row) const { return TrimRight(fullScreen->GetRowText(row)); }

int CreationTest::FindFormRow(const std::string& text) const {
  for (int i = 0; i < fullScreen->GetRows(); ++i) {
    const std::string row = FormRow(i);
    const std::size_t start = row.find_first_not_of(' ');
    // Compares only the start of the trimmed row: "Name" finds "   Name: X". Blank rows are passed
    // over, and the first match wins.
    if (start != std::string::npos && row.compare(start, text.size(), text) == 0) return i;
  }
  return -1;
}

int CreationTest::SoundCount(int id) const {
  int n = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const plat::PlayedSound& played : plat::GetSoundLog()) n += played.soundId == id;
  return n;
}

void CreationTest::ExpectChoices(const CGPC& pc, const std::vector<int>& attributes, int genderId, int raceId,
                                 int classId, const char* className, const char* name) {
  // The expected list needs at least six entries, since it is indexed without a size check.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pc.attributes[i], attributes[i]) << "attribute " << i;
  EXPECT_EQ(pc.genderId, genderId);
  EXPECT_EQ(pc.raceId, raceId);
  EXPECT_EQ(pc.classId, classId);
  // A fatal check, because the next line reads through this pointer.
  ASSERT_NE(pc.classDef, nullptr);
  EXPECT_STREQ(pc.classDef->name, className);
  EXPECT_STREQ(pc.creature->def->name, name);
}

std::vector<std::string> FileLines(const std::string& path) {
  std::istringstream in(ReadTextFile(path));
  std::vector<std::string> lines;
  // A newline at the end of the file adds no empty last line.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}
