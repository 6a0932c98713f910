// The mixer's conversion of each PCM format into stereo float frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/detail/wave_mixer.h"

namespace {

// Derives blockAlign and avgBytesPerSec from the arguments, so a format agrees with itself unless
// a test then overwrites a field. Two 16-bit channels give 2 * 16 / 8 = 4 bytes a frame; 12-bit
// mono gives 12 / 8 = 1, as the division drops the rest.
plat::WaveFormat Pcm(int channels, int bits, std::uint32_t rate = 22050) {
  plat::WaveFormat f;
  f.formatTag = plat::kWaveFormatPcm;
  f.channels = static_cast<std::uint16_t>(channels);
  f.samplesPerSec = rate;
  f.bitsPerSample = static_cast<std::uint16_t>(bits);
  f.blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
  f.avgBytesPerSec = rate * f.blockAlign;
  return f;
}

struct FormatCase {
  const char* name;
  int channels;
  int bits;
  std::vector<std::uint8_t> data;  // two frames
  float expected[4];               // left, right of each output frame
};

TEST(WaveMixerTest, EachSampleFormatBecomesStereoFloat) {
  // Samples are little-endian and scaled by half their range: bytes 0x00, 0x40 are 16384, and
  // 16384 / 32768 = 0.5; unsigned 8-bit 192 gives (192 - 128) / 128 = 0.5. A mono sample goes to
  // both sides.
  const FormatCase cases[] = {
      {"8-bit mono is unsigned", 1, 8, {0, 192}, {-1.0f, -1.0f, 0.5f, 0.5f}},
      {"16-bit stereo", 2, 16, {0x00, 0x40, 0x00, 0xC0, 0xFF, 0x7F, 0x00, 0x80},
       {0.5f, -0.5f, 32767 / 32768.0f, -1.0f}},
      {"24-bit mono", 1, 24, {0x00, 0x00, 0x40, 0x00, 0x00, 0xC0}, {0.5f, 0.5f, -0.5f, -0.5f}},
      {"32-bit mono", 1, 32, {0, 0, 0, 0x40, 0, 0, 0, 0xC0}, {0.5f, 0.5f, -0.5f, -0.5f}},
      // Channels past the second are left out.
      {"8-bit, four channels", 4, 8, {192, 64, 0, 0, 64, 192, 255, 255}, {0.5f, -0.5f, -0.5f, 0.5f}},
  };
  for (const FormatCase& c : cases) {
    plat::WaveFormat format = Pcm(c.channels, c.bits);
    // Room for four frames, twice what the source holds, so the mixer has to stop at the source's
    // end by itself.
    std::vector<float> out(8, 0.0f);
    double position = 0;
    int made = plat::MixPcmFrames(format, c.data.data(), static_cast<std::uint32_t>(c.data.size()), &position,
                                  1.0, out.data(), 4);
    EXPECT_EQ(made, 2) << c.name;  // the source ends after two frames
    EXPECT_DOUBLE_EQ(position, 2.0) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(out[i], c.expected[i]) << c.name << " sample " << i;
    EXPECT_EQ(out[4], 0.0f) << c.name;  // nothing past the end
  }
}

TEST(WaveMixerTest, SlowerSourceIsInterpolatedAddedAndResumed) {
  plat::WaveFormat format = Pcm(1, 16, 22050);
  const std::uint8_t data[] = {0x00, 0x00, 0x00, 0x40, 0x00, 0x20};  // 0, 0.5, 0.25
  std::vector<float> out(8, 0.25f);  // mixed into what is there
  double position = 0;
  // At a step of 0.5 the reads fall at 0, 0.5 and 1.0 and give 0, 0.25 and 0.5, added to the 0.25
  // already there. position is left at 1.5.
  ASSERT_EQ(plat::MixPcmFrames(format, data, sizeof data, &position, 0.5, out.data(), 3), 3);
  const float first[] = {0.25f, 0.5f, 0.75f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(out[2 * i], first[i]) << i;
    EXPECT_FLOAT_EQ(out[2 * i + 1], first[i]) << i;
  }
  // The next call goes on where this one stopped; the last frame holds its value.
  std::vector<float> rest(8, 0.0f);
  // Reads at 1.5, 2.0 and 2.5: halfway between 0.5 and 0.25 is 0.375, then 0.25 twice. At 3.0 the
  // source is over, so only three of the four frames asked for are made.
  ASSERT_EQ(plat::MixPcmFrames(format, data, sizeof data, &position, 0.5, rest.data(), 4), 3);
  const float second[] = {0.375f, 0.25f, 0.25f};
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(rest[2 * i], second[i]) << i;
  EXPECT_EQ(plat::MixPcmFrames(format, data, sizeof data, &position, 0.5, rest.data(), 4), 0);
}

TEST(WaveMixerTest, UnsupportedFormatsMixNothing) {
  const std::uint8_t data[8] = {};
  plat::WaveFormat wrongAlign = Pcm(2, 16);
  wrongAlign.blockAlign = 3;
  plat::WaveFormat notPcm = Pcm(1, 16);
  notPcm.formatTag = 3;
  // Besides the two altered formats: 12-bit samples, nine channels, and no channels, whose
  // blockAlign of 0 cannot divide the data into frames.
  for (const plat::WaveFormat& f : {wrongAlign, notPcm, Pcm(1, 12), Pcm(9, 8), Pcm(0, 8)}) {
    std::vector<float> out(4, 0.0f);
    double position = 0;
    EXPECT_EQ(plat::MixPcmFrames(f, data, sizeof data, &position, 1.0, out.data(), 2), 0);
    EXPECT_EQ(out[0], 0.0f);
  }
}

}  // namespace
