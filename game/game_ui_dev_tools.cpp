// The developer tools the main menu reaches directly: the test routine and the text display's
// benchmarks.
#include <cstdint>

#include "framework/auto_pause_scope.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game_ui.h"

void CGameUI::TestRoutine() { PressAnyKey(); }

int CGameUI::Benchmarks() {
  CAutoPauseScope pauseOff;
  for (;;) {
    PrintMessage("*** Benchmarks ***");
    PrintMessage("0: Exit");
    PrintMessage("1) TextDisplay");
    PrintMessage("2) TD");
    PrintPrompt("Choice: ");
    std::int32_t choice = 0, n = 0;
    if (!InputInt(&choice) || choice == 0 || AIsQuitting()) return 1;
    PrintPrompt("Iterations: ");
    InputInt(&n);
    // Each line is drawn as it is printed, as the time is to measure: put off until the window
    // is shown, 1000 lines would take less than the clock's millisecond.
    CTextDisplay* display = GetTextDisplay();
    if (display) display->SetImmediatePaint(1);
    char start[64];
    AFormatTime(start, sizeof start);
    for (std::int32_t i = 0; i < n && !AIsQuitting(); ++i) {
      if (choice == 1) PrintMessage("TEST LINE");
      if (choice == 2) PrintMessage("TEST LINE %d", i);
    }
    char end[64];
    AFormatTime(end, sizeof end);
    if (display) display->SetImmediatePaint(0);
    PrintMessage("Start time: %s", start);
    PrintMessage("End time: %s", end);
  }
}
