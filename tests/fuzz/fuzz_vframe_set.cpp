// Loads the input as DATA1's VFSET.dat, then draws every frame of the set.
#include <cstdint>

#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "fuzz/fuzz_console.h"
#include "fuzz/fuzz_vframes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  WriteFuzzImages();
  if (!WriteFuzzInput("DATA1/VFSET.dat", data, size)) return 0;
  CVFrameSet* set = LoadCreateVFrameSet("DATA1", "VFSET.dat", nullptr);
  if (!set) return 0;
  DrawEveryFrame(set);
  FreeVFrameSet(set);
  return 0;
}
