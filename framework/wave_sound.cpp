/*
 * Reads a PCM WAVE file into memory and plays it through the platform's wave output. Load fills
 * the members only after ReadWaveLayout accepts the bytes, and Play opens the device when needed
 * and queues a header pointing straight into them. A kept or looping play is tracked in the header
 * member and freed by the object; other plays are freed by WaveOutCallback. The two sides
 * communicate through the flags in the header's atomic user word.
 */
#include "framework/wave_sound.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/file_errors.h"
#include "framework/file_handle.h"
#include "framework/file_utils.h"
#include "framework/shell.h"
#include "platform/system.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  // The top byte is widened to unsigned before its shift, since a value of 0x80 or more moved up
  // by 24 does not fit a signed int.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint16_t kWaveFormatExtensible = 0xFFFE;

}  // namespace

const char* ReadWaveLayout(const std::uint8_t* file, std::size_t size, WaveLayout* layout) {
  if (!file || size < 12 || std::memcmp(file, "RIFF", 4) != 0 || std::memcmp(file + 8, "WAVE", 4) != 0)
    return "not a RIFF WAVE file";
  // A RIFF size that claims more than the file holds is refused rather than read past.
  const std::uint64_t riffEnd = std::uint64_t{Le32(file + 4)} + 8;
  // The RIFF size leaves out the first 8 bytes, hence the 8 added above. The sum is 64-bit, so a
  // size near 0xFFFFFFFF cannot wrap and pass this test. Bytes beyond riffEnd are ignored.
  if (riffEnd > size) return "the RIFF size runs past the end of the file";
  const std::uint8_t* fmt = nullptr;
  std::uint64_t fmtLength = 0;
  WaveLayout found;
  bool haveData = false;
  std::uint64_t at = 12;
  // A chunk needs its 8-byte header; a shorter remainder ends the walk without an error.
  while (at + 8 <= riffEnd) {
    const std::uint8_t* chunk = file + at;
    const std::uint64_t length = Le32(chunk + 4);
    const std::uint64_t body = at + 8;
    if (body + length > riffEnd) return std::memcmp(chunk, "data", 4) == 0 ? "the data chunk runs past the end of the file"
                                                                            : "a chunk runs past the end of the file";
    // A later fmt chunk replaces an earlier one, whereas the first data chunk wins. The format is
    // decoded after the walk, so the two may come in either order.
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16) return "the fmt chunk is shorter than 16 bytes";
      fmt = file + body;
      fmtLength = length;
    } else if (std::memcmp(chunk, "data", 4) == 0 && !haveData) {
      haveData = true;
      found.dataOffset = static_cast<std::size_t>(body);
      found.dataBytes = static_cast<std::uint32_t>(length);
    }
    // A 5-byte chunk at 12 has its body at 20 and ends at 25, so the next starts at 26. Even an
    // empty chunk advances by 8, so the loop ends.
    at = body + length + (length & 1);  // chunks start on even offsets
  }
  if (!fmt) return "no fmt chunk";
  if (!haveData) return "no data chunk";
  plat::WaveFormat& f = found.format;
  f.formatTag = Le16(fmt);
  f.channels = Le16(fmt + 2);
  f.samplesPerSec = Le32(fmt + 4);
  f.avgBytesPerSec = Le32(fmt + 8);
  f.blockAlign = Le16(fmt + 12);
  f.bitsPerSample = Le16(fmt + 14);
  // The extensible form (a 40-byte chunk) names its sample format in a sub-format GUID whose
  // first two bytes are the plain format tag.
  static const std::uint8_t kGuidTail[14] = {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
  // The extension needs 22 bytes after its own size field at offset 16: 18 + 22 gives the 40
  // tested here.
  if (f.formatTag == kWaveFormatExtensible && fmtLength >= 40 && Le16(fmt + 16) >= 22 &&
      std::memcmp(fmt + 26, kGuidTail, sizeof kGuidTail) == 0)
    f.formatTag = Le16(fmt + 24);
  if (f.formatTag != plat::kWaveFormatPcm) return "not PCM";
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return "not 8 or 16 bits a sample";
  if (f.channels != 1 && f.channels != 2) return "neither mono nor stereo";
  // For 16-bit stereo the block must be 2 * 16 / 8 = 4 bytes.
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) return "a block size that does not fit the format";
  if (f.samplesPerSec == 0) return "no sample rate";
  // Written only on success, so a refused file leaves the caller's layout untouched.
  if (layout) *layout = found;
  return nullptr;
}

CWaveSound::~CWaveSound() { Destroy(); }

int CWaveSound::Load(const char* path, const char** why) {
  // The previous sound goes first, so a failed load leaves the object empty.
  Destroy();
  const char* refusal = nullptr;
  // A local stands in for an omitted why, so the code below can write the reason without testing.
  if (!why) why = &refusal;
  FileHandle f(OpenFileChecked(path, "rb"));
  if (!f) {
    // Valid until the next load; sounds load on the UI thread only.
    static thread_local std::string reason;
    reason = OpenFailedAsMissing() ? "no such file" : OpenFailureReason();
    *why = reason.c_str();
    return 0;
  }
  long length = -1;
  if (std::fseek(f.get(), 0, SEEK_END) == 0) length = std::ftell(f.get());
  *why = "cannot be read";
  // The upper limit keeps the length within the 32-bit size member. The reason set above serves
  // this return and the short read below.
  if (length < 0 || length > INT_MAX || std::fseek(f.get(), 0, SEEK_SET) != 0) return 0;
  auto bytes = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(length) + 1);
  std::size_t got = std::fread(bytes.get(), 1, static_cast<std::size_t>(length), f.get());
  f.reset();
  if (got != static_cast<std::size_t>(length)) return 0;
  WaveLayout layout;
  // An accepted file gives nullptr, which also clears the reason for the caller.
  if ((*why = ReadWaveLayout(bytes.get(), got, &layout)) != nullptr) return 0;
  data = std::move(bytes);
  size = static_cast<std::int32_t>(length);
  format = layout.format;
  sampleOffset = layout.dataOffset;
  sampleBytes = layout.dataBytes;
  return 1;
}

// Play calls this each time, so the device opens on the first play and stays open until Close.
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
  // Must precede closing: ReleaseHeader needs a valid device to unprepare the tracked header.
  Stop();
  // Returns the fire-and-forget plays to the call-back, which frees them: no voice reads
  // the data after this.
  plat::WaveOutClose(device);
  device = nullptr;
  isOpen = 0;
  return 1;
}

int CWaveSound::Destroy() {
  // Playing headers point into data, so the device is closed before the bytes are freed.
  Close();
  data.reset();
  size = 0;
  sampleOffset = 0;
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
  h->data = data.get() + sampleOffset;
  h->length = sampleBytes;
  // The flags must be in place before the write, because the call-back reads them to decide who
  // frees the header.
  h->user.store((loop ? kWaveLoop : 0) | (kept ? kWaveKept : 0));
  if (!plat::WaveOutPrepareHeader(device, h)) {
    delete h;
    return 0;
  }
  // A loop is tracked even when kept is 0: it repeats until Stop or a failed rewrite, so the
  // object needs a way to reach it.
  bool tracked = kept || loop;
  if (tracked) header = h;
  // After a successful write the call-back may already have deleted an untracked h, so it is not
  // touched again. On failure it is freed here.
  if (!plat::WaveOutWrite(device, h)) {
    plat::WaveOutUnprepareHeader(device, h);
    delete h;
    if (tracked) header = nullptr;
    return 0;
  }
  return 1;  // an untracked header now belongs to the call-back
}

// Polls the finished flag and counts the requested sleeps, not real time: a timeout of 100 with a
// step of 30 checks at 0, 30, 60 and 90. A result of 0 leaves the header for Reap, Stop or a later
// Play. Untracked plays are not waited for.
int CWaveSound::WaitFinished(int timeoutMs, int stepMs) {
  if (!header) return 1;
  // A step of 0 would never advance the count.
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

// Yields 1 once per finished tracked play, since the header is gone afterwards.
int CWaveSound::Reap() {
  if (!header || !(header->user.load() & kWaveFinished)) return 0;
  ReleaseHeader();
  return 1;
}

int CWaveSound::Stop() {
  if (!header) return 1;
  // Only the finished flag: a call-back still to come leaves the header alone.
  header->user.store(kWaveFinished);
  // The reset comes before the release, so the header is not deleted while still queued.
  if (!plat::WaveOutReset(device)) return 0;
  ReleaseHeader();
  return 1;
}

void WaveOutCallback(plat::WaveOutHandle device, std::uint32_t message, std::uintptr_t, plat::WaveHeader* header) {
  if (message != plat::kWaveOutDone || !header) return;
  std::uint32_t flags = header->user.load();
  // Tested first, so a play both looping and kept goes on repeating. When the rewrite fails, the
  // finished flag lets WaitFinished or Reap collect the header.
  if (flags & kWaveLoop) {
    if (!plat::WaveOutWrite(device, header)) header->user.fetch_or(kWaveFinished);
    return;
  }
  if (flags & kWaveKept) {
    // The header stays allocated because the object still points to it; ReleaseHeader frees it
    // later.
    header->user.fetch_or(kWaveFinished);
    return;
  }
  // Stop leaves only this flag set and deletes the header itself, so deleting it here as well
  // would free it twice.
  if (flags & kWaveFinished) return;
  plat::WaveOutUnprepareHeader(device, header);
  delete header;
}
