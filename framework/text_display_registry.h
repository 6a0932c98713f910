// Names of the live text displays, so that a test or a scripted session can dump what
// each one shows.
#pragma once
#include <string>

class CTextDisplay;

// Registers (or renames) a display; the name is copied.
void RegisterTextDisplay(CTextDisplay* display, const char* name);
// The display's destructor calls it; unknown displays are ignored.
void UnregisterTextDisplay(CTextDisplay* display);
// Each registered display under "== NAME ==", then its visible rows with trailing blanks
// removed, one line each.
std::string DumpAllTextDisplays();
