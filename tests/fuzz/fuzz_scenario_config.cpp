// Reads the input as scenario1.dat into a fresh game object: whatever the lines, the reader
// must not overrun, crash or leak, and the texts it keeps stay within the value limit. PLUGIN
// lines are refused without the question: a file of the data set (the input itself) would
// otherwise wait for the player, and a library the fuzzer made must never run.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_console.h"
#include "game/game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  setenv("KELVO_PLUGINS", "0", 1);
  if (!WriteFuzzInput("DATA1/scenario1.dat", data, size)) return 0;
  CGame game;
  if (game.ReadConfigFile() != 1) __builtin_trap();
  for (const char* text : {game.settings.strReady.get(), game.settings.strWear.get()})
    if (text && std::strlen(text) > 1023) __builtin_trap();
  return 0;
}
