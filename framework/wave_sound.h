// One wave file held in memory and played through the wave output: once, looped, or kept
// until its owner reaps it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/wave_out.h"

// Flags of a play header's user word, the only state shared with the audio thread.
inline constexpr std::uint32_t kWaveLoop = 1;      // requeue when done
inline constexpr std::uint32_t kWaveKept = 2;      // the owner reaps it
inline constexpr std::uint32_t kWaveFinished = 4;

// Where a wave file keeps its format and its samples.
struct WaveLayout {
  plat::WaveFormat format;
  std::size_t dataOffset = 0;  // of the first sample byte
  std::uint32_t dataBytes = 0;
};
// Walks the RIFF chunks of a wave file: a "fmt " chunk of 16 bytes or more and a "data" chunk
// wherever they stand, every other chunk skipped with its pad byte. Only PCM of 8 or 16 bits,
// mono or stereo, is taken. nullptr with the layout, else why the file is refused.
const char* ReadWaveLayout(const std::uint8_t* file, std::size_t size, WaveLayout* layout);

class CWaveSound {
 public:
  CWaveSound() = default;
  ~CWaveSound();
  CWaveSound(const CWaveSound&) = delete;
  CWaveSound& operator=(const CWaveSound&) = delete;

  // The whole file; 0 when it cannot be read or is no wave file the engine plays, with why in
  // *why when given.
  int Load(const char* path, const char** why = nullptr);
  // 0 without an output device or for a format the device cannot take.
  int Open();
  int Close();    // stops every play of the sound first
  int Destroy();  // Close and free the data
  // Kept and looping plays are tracked; a tracked play still running is stopped first.
  int Play(int kept, int loop);
  // 1 when the tracked play has finished (and is released) within timeoutMs; a plain sleep.
  int WaitFinished(int timeoutMs, int stepMs);
  int Reap();  // 1 when the tracked play had finished and was released
  int Stop();

  int IsOpen() const { return isOpen; }
  int HasTrackedPlay() const { return header != nullptr; }
  const plat::WaveFormat& GetFormat() const { return format; }

  // The sound ID it was loaded under (names it in the headless sound log).
  int soundId = 0;

 private:
  void ReleaseHeader();

  std::unique_ptr<std::uint8_t[]> data;  // the whole file
  std::int32_t size = 0;
  std::uint8_t isOpen = 0;
  plat::WaveFormat format;
  plat::WaveOutHandle device = nullptr;
  plat::WaveHeader* header = nullptr;  // the tracked play, owned
  std::size_t sampleOffset = 0;        // of the data chunk's first byte
  std::uint32_t sampleBytes = 0;
};

// The completion call-back, on the audio thread: touches only the header it is given.
void WaveOutCallback(plat::WaveOutHandle device, std::uint32_t message, std::uintptr_t instance,
                     plat::WaveHeader* header);
