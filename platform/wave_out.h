// Wave output: one audio device with a software mixer behind any number of open handles,
// each playing its written buffers in order, several handles at once, any PCM format.
//
// The completion call-back runs on the mixer thread (sdl) or, headless, on the thread that
// moves the virtual clock, in the order the buffers end. It may write the header again or
// unprepare it, never reset or close. A header and the bytes it points to must stay alive
// while the header is written and not yet returned: WaveOutReset returns them at once.
#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

namespace plat {

inline constexpr std::uint16_t kWaveFormatPcm = 1;

struct WaveFormat {
  std::uint16_t formatTag = 0;
  std::uint16_t channels = 0;
  std::uint32_t samplesPerSec = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
};

struct WaveHeader {
  const std::uint8_t* data = nullptr;  // borrowed from the owner
  std::uint32_t length = 0;            // bytes
  // The owner's flag word: the only field the call-back and the owner's thread share.
  std::atomic<std::uint32_t> user{0};
  std::uint32_t state = 0;  // the platform's own (prepared, queued); guarded by the mixer
};

struct WaveOut;
using WaveOutHandle = WaveOut*;

enum WaveOutMessage : std::uint32_t { kWaveOutDone = 0x3BD };

using WaveOutProc = void (*)(WaveOutHandle device, std::uint32_t message, std::uintptr_t instance,
                             WaveHeader* header);

// PCM (tag 1) with 1 to 8 channels of 8, 16, 24 or 32 bits, block align matching.
int IsWaveFormatSupported(const WaveFormat& format);

// 1 when sound can be played (headless: always), 0 without an audio device.
int WaveOutGetNumDevs();
// soundId only names the sound in the headless log. 1/0.
int WaveOutOpen(WaveOutHandle* out, const WaveFormat& format, WaveOutProc proc, std::uintptr_t instance,
                int soundId);
int WaveOutPrepareHeader(WaveOutHandle device, WaveHeader* header);
int WaveOutUnprepareHeader(WaveOutHandle device, WaveHeader* header);  // 0 while queued
int WaveOutWrite(WaveOutHandle device, WaveHeader* header);
// Stops the handle: every queued header goes back through the call-back (on this thread)
// before it returns, and none is read any more.
int WaveOutReset(WaveOutHandle device);
int WaveOutClose(WaveOutHandle device);  // resets first

// Headless: each header written, in order, with the virtual time it starts playing.
struct PlayedSound {
  int soundId = 0;
  std::uint64_t startMs = 0;
};
std::vector<PlayedSound> GetSoundLog();
void ClearSoundLog();

}  // namespace plat
