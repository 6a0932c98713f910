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

// The canonical 44-byte header: "RIFF", "WAVE", a 16-byte "fmt " chunk, then "data". 1 with
// the format and the sample bytes when the chunk sizes fit the file, else 0.
inline constexpr std::size_t kWaveHeaderSize = 44;
int ReadWaveHeader(const std::uint8_t* file, std::size_t size, plat::WaveFormat* format, std::uint32_t* sampleBytes);

class CWaveSound {
 public:
  CWaveSound() = default;
  ~CWaveSound();
  CWaveSound(const CWaveSound&) = delete;
  CWaveSound& operator=(const CWaveSound&) = delete;

  // The whole file; 0 when it cannot be opened or is no canonical wave file.
  int Load(const char* path);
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
  std::uint32_t sampleBytes = 0;       // of the data chunk, from byte 44
};

// The completion call-back, on the audio thread: touches only the header it is given.
void WaveOutCallback(plat::WaveOutHandle device, std::uint32_t message, std::uintptr_t instance,
                     plat::WaveHeader* header);
