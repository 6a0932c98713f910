// Reads the input as DATA1's VFDisplay.cfg: whatever reads keeps every value within its limits.
#include <cstdint>

#include "fuzz/fuzz_console.h"
#include "tools/vector_frame_display.h"

// Has the written bytes parsed into a config and traps on a value out of range; a file the reader
// refuses ends the run unchecked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/VFDisplay.cfg", data, size)) return 0;
  CVFDisplayConfig c;
  if (!ReadVFDisplayConfig(1, &c)) return 0;
  // testFrom needs no upper check of its own, as it may not pass testTo, which kVFDisplayMaxDepth
  // bounds.
  if (c.dist < 0 || c.dist > kVFDisplayMaxDepth || c.testFrom < 0 || c.testTo < c.testFrom ||
      c.testTo > kVFDisplayMaxDepth)
    __builtin_trap();
  if (c.width < 1 || c.width > kVFDisplayMaxSide || c.height < 1 || c.height > kVFDisplayMaxSide) __builtin_trap();
  if (c.animFrames.size() > static_cast<std::size_t>(kVFDisplayMaxAnimFrames) || c.delayMs < 0) __builtin_trap();
  return 0;
}
