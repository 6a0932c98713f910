// Reads arbitrary bytes as a character file into a fresh PC record, writes what was read and
// reads that back. Whatever the input, the reader must not crash, overrun or leak, and a
// file the engine wrote itself must always read again.
#include <cstdint>

#include "data/creature.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "fuzz/fuzz_console.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/pc.dat", data, size)) return 0;
  CGPC pc;
  if (!pc.Init()) return 0;
  if (!LoadPC(&pc, "DATA1/pc.dat", 20) || !SavePC(&pc, "DATA1/again.dat")) return 0;
  CGPC again;
  if (!again.Init()) return 0;
  if (!LoadPC(&again, "DATA1/again.dat", 20)) __builtin_trap();
  return 0;
}
