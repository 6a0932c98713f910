// Fixture for tests of character creation on the demo scenario: DATA1 copied into the test's
// directory, a game object with the scenario loaded, and a full-screen display (80 x 25, with
// reverse video) beside the fixture's main display.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/pc.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "support/console_fixture.h"


class CreationTest : public ConsoleTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The first screen of the full-screen display's ring, trailing blanks removed.
  std::vector<std::string> FormRows() const;
  std::string FormRow(int row) const;
  // The row of the full-screen display that begins with text (after blanks); -1 for none.
  int FindFormRow(const std::string& text) const;
  // How many times a sound was played since the set-up.
  int SoundCount(int id) const;
  // What an interface put into the record: attributes in record order, gender, race, class
  // (with its record's name) and name.
  static void ExpectChoices(const CGPC& pc, const std::vector<int>& attributes, int genderId, int raceId,
                            int classId, const char* className, const char* name);
  CGame game;
  std::unique_ptr<CTextDisplay> fullScreen;
};

// A form's test: a record to fill, and the full-screen display current, as CreateCharacter
// leaves it for the forms.
class CreationFormTest : public CreationTest {
 protected:
  void SetUp() override;
  // text from column col of a row.
  static std::string At(int col, const std::string& text) { return std::string(col, ' ') + text; }
  CGPC pc;
};

// A file's lines.
std::vector<std::string> FileLines(const std::string& path);
