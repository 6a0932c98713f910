// Loads the input as script 1 of data set 1 and runs it on a game object. No key is ever
// typed, so the commands that wait for the player and then start the step count afresh
// (DoConvInput, DoStringInput, Verify) and SetSafety would let a looping script run for ever:
// they become NOOP. The console is one row high, so that printing stays cheap.
#include <cstdint>

#include "framework/random.h"
#include "framework/vpi_list.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"
#include "data/script_file.h"
#include "data/script_line.h"

namespace {

void UseOneRowConsole() {
  // The shared console stays referenced here, so the leak checker does not count it lost.
  static CTextDisplay* const shared = GetTextDisplay();
  (void)shared;
  static CTextDisplay* const display = [] {
    auto* made = new CTextDisplay;  // kept for the whole run, as the shared console is
    made->SetWindow(AGetMainWindow(), 0, 0);
    made->SetTextSize(80, 1);
    made->InitBuffer(4);
    made->ApplyDefaultFont(1, nullptr);
    return made;
  }();
  SetConsoleDisplay(display);
  SetTextAutoPause(0);
}

bool RestartsTheStepCount(std::uint16_t id) { return id == 10 || id == 12 || id == 13 || id == 18; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  UseOneRowConsole();
  if (!WriteFuzzInput("DATA1/script1.dat", data, size)) return 0;
  CScript* script = LoadScriptByID(1, 1);
  if (!script) return 0;
  for (int slot = 0; slot < script->GetCount(); ++slot) {
    auto* line = static_cast<CScriptLine*>(script->GetAt(slot));
    if (line && RestartsTheStepCount(line->GetCommandID())) line->SetCommandID(1);
  }
  SeedRandomWith(1);
  {
    CGame game;
    game.RunScript(script);
    if (game.context.depth != 0 || game.context.autoRedraw != 1 || game.engine.script) __builtin_trap();
  }
  DeleteScript(script);
  return 0;
}
