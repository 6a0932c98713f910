// The game object's cheat menu (F12): one code of one to three keys, typed with its echo, runs
// one action; F1 lists the codes. Only a scenario that names CHEAT has it.
#include <cstddef>

#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "platform/keys.h"
#include "tools/cheat_codes.h"

namespace {

void PrintCheatHelp() {
  std::size_t count = 0;
  const char* const* lines = CheatHelpLines(&count);
  for (std::size_t i = 0; i < count; ++i) PrintMessage("%s", lines[i]);
}

// The rest of the code after its first key: each key's word echoed, the last one's line
// ended. The code's last row, or nullptr when it ends without an action (*result then).
const CCheatCode* ReadCheatCode(int key, int* result) {
  const CCheatCodes* codes = &CheatCodeTable();
  for (;;) {
    const CCheatCode* row = FindCheatCode(*codes, key);
    if (!row) {
      PrintMessage("%s", codes->other ? codes->other : "- INVALID SELECTION");
      *result = 1;
      return nullptr;
    }
    if (row->echo) PrintPrompt("%s", row->echo);
    if (!row->next.count) {
      if (row->echo) PrintNewLine();
      return row;
    }
    codes = &row->next;
    key = InputKey();
    if (key == 0) {  // quitting
      *result = -1;
      return nullptr;
    }
  }
}

}  // namespace

int CGame::CheatMenu() {
  if (!CheatsEnabled()) return 1;
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  PrintMessage("CHEAT");
  PrintMessage("Press F1 for cheat help/menu");
  int key = 0;
  for (;;) {
    PrintPrompt("> ");
    key = InputKey();
    if (key == 0) return 1;
    if (key != plat::kVkF1) break;
    PrintCheatHelp();
  }
  CCheatRun run;
  int result = 1;
  const CCheatCode* code = nullptr;
  if (key == plat::kVkReturn) {
    PrintNewLine();
  } else {
    code = ReadCheatCode(key, &result);
    if (result < 0) return 1;
    if (code) result = code->action(*this, run);
  }
  if (AIsQuitting()) return 1;
  if (run.redraw) RedrawAll();
  if (result == 0) PrintMessage("ERROR: Command failed");
  if (!(result == 1 && code && (code->flags & kCheatLeavesQuietly))) ShowCommandPrompt();
  TextPause();
  return 1;
}
