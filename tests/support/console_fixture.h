// Fixture for tests that print or read through the console layer on the headless backend.
#pragma once
#include <string>
#include <vector>

#include "platform/messages.h"
#include "support/headless_fixture.h"

class CTextDisplay;
class CTextInput;

// Scripts keys for the headless backend: characters are typed as they are; {NAME} presses a
// named key (plat::KeyCodeFromName: {HOME}, {RETURN}, {F5} ...) and {^NAME} presses it with Ctrl.
void ScriptKeys(const std::string& keys);

// The text with every run of blanks and line breaks made one blank: wrapped lines read whole.
std::string Flat(const std::string& text);

// A headless window with a text display of 80 columns, 25 rows and a ring of 400 rows,
// bound to the console layer with a CTextInput; auto-pause off.
class ConsoleTest : public HeadlessTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::vector<std::string> ScreenLines() const;  // the visible rows, trailing blanks removed
  std::string AllText() const;  // every ring row in use, oldest first, trailing blanks removed, joined by '\n'
  bool ShowsLine(const std::string& line) const;  // some row in use equals line (trailing blanks removed)
  bool ShowsText(const std::string& part) const;  // part occurs in AllText()
  CTextDisplay* display = nullptr;
  CTextInput* input = nullptr;
  plat::WindowHandle window = nullptr;
};
