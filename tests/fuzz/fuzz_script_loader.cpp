// Loads the input as script 1 of data set 1; it may include itself, one level deep.
#include <cstdint>
#include <cstring>

#include "data/command_words.h"
#include "data/script_file.h"
#include "data/script_line.h"
#include "framework/vpi_list.h"
#include "fuzz/fuzz_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/script1.dat", data, size)) return 0;
  CScript* script = LoadScriptByID(1, 1);
  if (!script) return 0;
  // Every stored line is whole: a known command and readable arguments.
  for (int slot = 0; slot < script->GetCount(); ++slot) {
    const auto* line = static_cast<const CScriptLine*>(script->GetAt(slot));
    if (!line) continue;
    if (line->GetCommandID() == 0 || line->GetArgCount() > 256) __builtin_trap();
    for (int i = 0; i < line->GetArgCount(); ++i)
      if (!line->GetArg(i) || std::strlen(line->GetArg(i)) > 511) __builtin_trap();
  }
  DeleteScript(script);
  return 0;
}
