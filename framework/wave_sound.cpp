#include "framework/wave_sound.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/shell.h"
#include "platform/system.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

int ReadWaveHeader(const std::uint8_t* file, std::size_t size, plat::WaveFormat* format, std::uint32_t* sampleBytes) {
  if (!file || size < kWaveHeaderSize) return 0;
  if (std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0 ||
      std::memcmp(file + 12, "fmt ", 4) != 0 || Le32(file + 16) != 16 || std::memcmp(file + 36, "data", 4) != 0)
    return 0;
  // Sizes that claim more than the file holds are refused rather than read past.
  std::uint64_t riffSize = Le32(file + 4);
  std::uint64_t dataSize = Le32(file + 40);
  if (riffSize < kWaveHeaderSize - 8 || riffSize + 8 > size) return 0;
  if (dataSize > size - kWaveHeaderSize) return 0;
  if (format) {
    format->formatTag = Le16(file + 20);
    format->channels = Le16(file + 22);
    format->samplesPerSec = Le32(file + 24);
    format->avgBytesPerSec = Le32(file + 28);
    format->blockAlign = Le16(file + 32);
    format->bitsPerSample = Le16(file + 34);
  }
  if (sampleBytes) *sampleBytes = static_cast<std::uint32_t>(dataSize);
  return 1;
}

CWaveSound::~CWaveSound() { Destroy(); }

int CWaveSound::Load(const char* path) {
  Destroy();
  FileHandle f(OpenFileChecked(path, "rb"));
  if (!f) return 0;
  long length = -1;
  if (std::fseek(f.get(), 0, SEEK_END) == 0) length = std::ftell(f.get());
  if (length < static_cast<long>(kWaveHeaderSize) || length > INT_MAX || std::fseek(f.get(), 0, SEEK_SET) != 0)
    return 0;
  auto bytes = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(length));
  std::size_t got = std::fread(bytes.get(), 1, static_cast<std::size_t>(length), f.get());
  f.reset();
  plat::WaveFormat fileFormat;
  std::uint32_t samples = 0;
  if (got != static_cast<std::size_t>(length) || !ReadWaveHeader(bytes.get(), got, &fileFormat, &samples)) return 0;
  data = std::move(bytes);
  size = static_cast<std::int32_t>(length);
  format = fileFormat;
  sampleBytes = samples;
  return 1;
}

int CWaveSound::Open() {
  if (isOpen) return 1;
  if (!data) return 0;
  int devices = plat::WaveOutGetNumDevs();
  for (int i = 0; i < devices; ++i) {
    if (plat::WaveOutOpen(&device, format, WaveOutCallback, reinterpret_cast<std::uintptr_t>(this), soundId)) {
      isOpen = 1;
      return 1;
    }
  }
  device = nullptr;
  return 0;
}

int CWaveSound::Close() {
  if (!isOpen) return 1;
  Stop();
  // Returns the fire-and-forget plays to the call-back, which frees them: no voice reads
  // the data after this.
  plat::WaveOutClose(device);
  device = nullptr;
  isOpen = 0;
  return 1;
}

int CWaveSound::Destroy() {
  Close();
  data.reset();
  size = 0;
  sampleBytes = 0;
  format = plat::WaveFormat{};
  return 1;
}

void CWaveSound::ReleaseHeader() {
  if (!header) return;
  plat::WaveOutUnprepareHeader(device, header);
  delete header;
  header = nullptr;
}

int CWaveSound::Play(int kept, int loop) {
  if (!Open()) return 0;
  // One tracked play at a time, so Stop and Reap always reach the play they mean.
  if (header) {
    if (header->user.load() & kWaveFinished)
      ReleaseHeader();
    else if (!Stop())
      return 0;
  }
  auto* h = new plat::WaveHeader;
  h->data = data.get() + kWaveHeaderSize;
  h->length = sampleBytes;
  h->user.store((loop ? kWaveLoop : 0) | (kept ? kWaveKept : 0));
  if (!plat::WaveOutPrepareHeader(device, h)) {
    delete h;
    return 0;
  }
  bool tracked = kept || loop;
  if (tracked) header = h;
  if (!plat::WaveOutWrite(device, h)) {
    plat::WaveOutUnprepareHeader(device, h);
    delete h;
    if (tracked) header = nullptr;
    return 0;
  }
  return 1;  // an untracked header now belongs to the call-back
}

int CWaveSound::WaitFinished(int timeoutMs, int stepMs) {
  if (!header) return 1;
  if (stepMs < 1) stepMs = 1;
  for (int counted = 0; counted < timeoutMs; counted += stepMs) {
    if (header->user.load() & kWaveFinished) {
      ReleaseHeader();
      return 1;
    }
    // A program that is quitting waits for nothing.
    if (AIsQuitting()) return 0;
    plat::SleepBlocking(static_cast<unsigned>(stepMs));
  }
  return 0;
}

int CWaveSound::Reap() {
  if (!header || !(header->user.load() & kWaveFinished)) return 0;
  ReleaseHeader();
  return 1;
}

int CWaveSound::Stop() {
  if (!header) return 1;
  // Only the finished flag: a call-back still to come leaves the header alone.
  header->user.store(kWaveFinished);
  if (!plat::WaveOutReset(device)) return 0;
  ReleaseHeader();
  return 1;
}

void WaveOutCallback(plat::WaveOutHandle device, std::uint32_t message, std::uintptr_t, plat::WaveHeader* header) {
  if (message != plat::kWaveOutDone || !header) return;
  std::uint32_t flags = header->user.load();
  if (flags & kWaveLoop) {
    if (!plat::WaveOutWrite(device, header)) header->user.fetch_or(kWaveFinished);
    return;
  }
  if (flags & kWaveKept) {
    header->user.fetch_or(kWaveFinished);
    return;
  }
  if (flags & kWaveFinished) return;
  plat::WaveOutUnprepareHeader(device, header);
  delete header;
}
