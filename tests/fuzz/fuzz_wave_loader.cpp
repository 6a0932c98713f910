// Loads arbitrary bytes as a wave file; what loads is mixed as the audio thread would.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "framework/wave_sound.h"
#include "fuzz/fuzz_input.h"
#include "platform/detail/wave_mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WaveLayout layout;
  if (!ReadWaveLayout(data, size, &layout)) {
    // Past the chunk walk every sample byte must lie inside the input.
    if (layout.dataOffset > size || layout.dataBytes > size - layout.dataOffset) __builtin_trap();
    std::vector<float> out(2 * 512);
    for (double step : {0.5, 1.0, 2.75}) {
      double position = 0;
      while (plat::MixPcmFrames(layout.format, data + layout.dataOffset, layout.dataBytes, &position, step, out.data(),
                                512) == 512) {
      }
    }
  }
  const char* path = "fuzz_input.wav";
  if (!WriteFuzzBytes(path, data, size)) return 0;
  CWaveSound sound;
  sound.Load(path);
  return 0;
}
