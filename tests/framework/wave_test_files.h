// Wave files for the sound tests: a square tone of a given length, in the chunk layouts that
// other programs write.
#pragma once
#include <cstdint>
#include <string>

namespace wave_test {

inline void Le(std::string& s, std::uint32_t v, int n) {
  for (int i = 0; i < n; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// One RIFF chunk with the pad byte an odd size takes.
inline std::string Chunk(const char* name, const std::string& body) {
  std::string out = name;
  Le(out, static_cast<std::uint32_t>(body.size()), 4);
  return out + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

}  // namespace wave_test

struct WaveSpec {
  int ms = 100;
  int rate = 8000;
  int bits = 8;
  int channels = 1;
  int formatTag = 1;
  int fmtSize = 16;          // 16, 18 or 40 (40: the extensible form)
  const char* before = "";   // chunks before the data chunk: any of "fact", "LIST", "odd" in order
  const char* after = "";    // chunks after it
};

inline std::string WaveFile(const WaveSpec& spec) {
  using wave_test::Chunk;
  using wave_test::Le;
  const int blockAlign = spec.channels * spec.bits / 8;
  const std::uint32_t frames = static_cast<std::uint32_t>(spec.rate) * spec.ms / 1000;
  std::string samples;
  for (std::uint32_t i = 0; i < frames; ++i)
    for (int b = 0; b < blockAlign; ++b) samples += static_cast<char>((i / 8) % 2 ? 0x60 : 0xA0);
  std::string fmt;
  Le(fmt, spec.fmtSize == 40 ? 0xFFFE : spec.formatTag, 2);
  Le(fmt, spec.channels, 2);
  Le(fmt, spec.rate, 4);
  Le(fmt, spec.rate * blockAlign, 4);
  Le(fmt, blockAlign, 2);
  Le(fmt, spec.bits, 2);
  if (spec.fmtSize == 18) Le(fmt, 0, 2);
  if (spec.fmtSize == 40) {
    Le(fmt, 22, 2);
    Le(fmt, spec.bits, 2);
    Le(fmt, spec.channels == 2 ? 3 : 4, 4);
    Le(fmt, spec.formatTag, 2);
    fmt += std::string("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);
  }
  auto extras = [&](const std::string& names) {
    std::string out;
    if (names.find("fact") != std::string::npos) {
      std::string body;
      Le(body, frames, 4);
      out += Chunk("fact", body);
    }
    if (names.find("LIST") != std::string::npos) out += Chunk("LIST", std::string("INFOISFT\x06\0\0\0kelvo\0", 18));
    if (names.find("odd") != std::string::npos) out += Chunk("junk", "seven b");
    return out;
  };
  std::string body = "WAVE" + Chunk("fmt ", fmt) + extras(spec.before) + Chunk("data", samples) + extras(spec.after);
  std::string out = "RIFF";
  Le(out, static_cast<std::uint32_t>(body.size()), 4);
  return out + body;
}

// The canonical 44-byte form.
inline std::string WaveBytes(int ms, int rate = 8000, int bits = 8, int channels = 1) {
  WaveSpec spec;
  spec.ms = ms;
  spec.rate = rate;
  spec.bits = bits;
  spec.channels = channels;
  return WaveFile(spec);
}
