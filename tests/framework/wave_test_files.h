// Canonical wave files for the sound tests: a square tone of a given length.
#pragma once
#include <cstdint>
#include <string>

inline std::string WaveBytes(int ms, int rate = 8000, int bits = 8, int channels = 1) {
  auto le = [](std::string& s, std::uint32_t v, int n) {
    for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  int blockAlign = channels * bits / 8;
  std::uint32_t frames = static_cast<std::uint32_t>(rate) * ms / 1000;
  std::string samples;
  for (std::uint32_t i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      for (int b = 0; b < bits / 8; ++b) samples += static_cast<char>((i / 8) % 2 ? 0x60 : 0xA0);
  std::string out = "RIFF";
  le(out, 36 + static_cast<std::uint32_t>(samples.size()), 4);
  out += "WAVEfmt ";
  le(out, 16, 4);
  le(out, 1, 2);
  le(out, channels, 2);
  le(out, rate, 4);
  le(out, rate * blockAlign, 4);
  le(out, blockAlign, 2);
  le(out, bits, 2);
  out += "data";
  le(out, static_cast<std::uint32_t>(samples.size()), 4);
  return out + samples;
}
