// Loads the input as script 1 of data set 1 and runs it on a game object. No key is ever
// typed, so every input command gets an empty answer; SetSafety lines become NOOP, since a
// script that resets its limit may loop for as long as the program runs.
#include <cstdint>

#include "framework/random.h"
#include "framework/vpi_list.h"
#include "fuzz/fuzz_console.h"
#include "game/game.h"
#include "script/script_file.h"
#include "script/script_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/script1.dat", data, size)) return 0;
  CVPIList* script = LoadScriptByID(1, 1);
  if (!script) return 0;
  for (int slot = 0; slot < script->GetCount(); ++slot) {
    auto* line = static_cast<CScriptLine*>(script->GetAt(slot));
    if (line && line->GetCommandID() == 18) line->SetCommandID(1);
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
