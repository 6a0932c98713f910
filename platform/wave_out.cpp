// Wave output: open handles, their queues of headers, the software mixer, and the headless
// device that plays each header for its length in virtual time.
//
// Locks: callbackMutex is held while completions are delivered and while a reset takes a
// handle's queue, so a header a reset has returned is never handed to a call-back later;
// mixMutex guards the queues. callbackMutex is always taken first; a call-back runs with
// only callbackMutex held, so it may write or unprepare.
#include "platform/wave_out.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/backend.h"
#include "platform/detail/platform_state.h"
#include "platform/detail/wave_mixer.h"
#include "platform/messages.h"

namespace plat {

struct QueuedHeader {
  WaveHeader* header = nullptr;
  std::uint64_t endMs = 0;  // headless
};

struct WaveOut {
  WaveFormat format;
  WaveOutProc proc = nullptr;
  std::uintptr_t instance = 0;
  int soundId = 0;
  bool headless = false;
  std::uint64_t order = 0;  // ties of headless completions go by opening order
  std::deque<QueuedHeader> queue;  // the front one plays
  double position = 0;             // source frames into the front header (sdl)
  double step = 1;                 // source frames per output frame (sdl)
};

namespace {

enum HeaderState : std::uint32_t { kHeaderPrepared = 1, kHeaderQueued = 2 };

struct Completion {
  WaveOut* device;
  WaveHeader* header;
};

struct WaveOutState {
  std::mutex callbackMutex;
  std::mutex mixMutex;
  std::vector<std::unique_ptr<WaveOut>> handles;
  std::uint64_t nextOrder = 0;
  std::vector<PlayedSound> log;
  // Guards the SDL device's opening and closing; never taken by the audio thread, so SDL
  // may wait for that thread while it is held. sdlOpen changes only under it but is read
  // by writes on any thread.
  std::mutex deviceMutex;
  std::atomic<bool> sdlOpen{false};
  // Headless: while a completion is delivered, writes start at its end, not at "now", so a
  // loop keeps its rhythm however far the clock jumps.
  bool delivering = false;
  std::uint64_t deliverMs = 0;
};

WaveOutState& WaveState() {
  // Never destroyed: the audio thread may still mix while the program exits.
  static WaveOutState& state = *new WaveOutState;
  return state;
}

bool IsOpenHandle(WaveOutHandle device) {
  for (const auto& h : WaveState().handles)
    if (h.get() == device) return true;
  return false;
}

bool UseHeadless() { return IsBackendStarted() && GetBackendKind() == BackendKind::kHeadless; }

std::uint64_t DurationMs(const WaveFormat& format, std::uint32_t length) {
  std::uint64_t frames = format.blockAlign ? length / format.blockAlign : 0;
  std::uint64_t ms = (frames * 1000 + format.samplesPerSec - 1) / format.samplesPerSec;
  return ms < 1 ? 1 : ms;  // a loop of an empty sound still moves on
}

// Headless: the earliest end among the queues, UINT64_MAX for none (mixMutex held).
std::uint64_t EarliestEnd(WaveOut** which) {
  std::uint64_t best = UINT64_MAX;
  WaveOut* found = nullptr;
  for (const auto& h : WaveState().handles) {
    if (!h->headless || h->queue.empty()) continue;
    std::uint64_t end = h->queue.front().endMs;
    if (end < best || (end == best && found && h->order < found->order)) {
      best = end;
      found = h.get();
    }
  }
  if (which) *which = found;
  return best;
}

std::uint64_t HeadlessDeadline() {
  std::lock_guard<std::mutex> lock(WaveState().mixMutex);
  return EarliestEnd(nullptr);
}

// Completions whose end the clock has passed, earliest first.
void HeadlessClockMoved(std::uint64_t nowMs) {
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> deliver(s.callbackMutex);
  for (;;) {
    Completion c{};
    {
      std::lock_guard<std::mutex> lock(s.mixMutex);
      WaveOut* device = nullptr;
      std::uint64_t end = EarliestEnd(&device);
      if (!device || end > nowMs) break;
      c = {device, device->queue.front().header};
      device->queue.pop_front();
      c.header->state &= ~kHeaderQueued;
      s.delivering = true;
      s.deliverMs = end;
    }
    c.device->proc(c.device, kWaveOutDone, c.device->instance, c.header);
    std::lock_guard<std::mutex> lock(s.mixMutex);
    s.delivering = false;
  }
}

void EnsureHeadlessHooks() {
  PlatformState& p = State();
  if (std::find(p.clockListeners.begin(), p.clockListeners.end(), &HeadlessClockMoved) == p.clockListeners.end())
    p.clockListeners.push_back(&HeadlessClockMoved);
  if (std::find(p.deadlineSources.begin(), p.deadlineSources.end(), &HeadlessDeadline) == p.deadlineSources.end())
    p.deadlineSources.push_back(&HeadlessDeadline);
}

float SampleAt(const WaveFormat& format, const std::uint8_t* frame, int channel) {
  const std::uint8_t* p = frame + channel * (format.bitsPerSample / 8);
  switch (format.bitsPerSample) {
    case 8:
      return (static_cast<int>(p[0]) - 128) / 128.0f;
    case 16:
      return static_cast<std::int16_t>(p[0] | (p[1] << 8)) / 32768.0f;
    case 24: {
      std::int32_t v = static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0] << 8 | p[1] << 16 | p[2] << 24));
      return static_cast<float>(v / 256) / 8388608.0f;
    }
    default: {
      std::int32_t v = static_cast<std::int32_t>(p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24);
      return static_cast<float>(v) / 2147483648.0f;
    }
  }
}

}  // namespace

int IsWaveFormatSupported(const WaveFormat& f) {
  if (f.formatTag != kWaveFormatPcm) return 0;
  if (f.channels < 1 || f.channels > 8) return 0;
  if (f.samplesPerSec < 1000 || f.samplesPerSec > 384000) return 0;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 && f.bitsPerSample != 32) return 0;
  return f.blockAlign == f.channels * (f.bitsPerSample / 8) ? 1 : 0;
}

int MixPcmFrames(const WaveFormat& format, const std::uint8_t* data, std::uint32_t length, double* position,
                 double step, float* out, int frames) {
  if (!IsWaveFormatSupported(format) || !data || frames <= 0) return 0;
  const std::uint32_t total = length / format.blockAlign;
  int made = 0;
  double pos = *position;
  while (made < frames && pos < total) {
    std::uint32_t i = static_cast<std::uint32_t>(pos);
    std::uint32_t j = i + 1 < total ? i + 1 : i;
    float t = static_cast<float>(pos - i);
    const std::uint8_t* a = data + static_cast<std::size_t>(i) * format.blockAlign;
    const std::uint8_t* b = data + static_cast<std::size_t>(j) * format.blockAlign;
    int right = format.channels > 1 ? 1 : 0;
    float left = SampleAt(format, a, 0) * (1 - t) + SampleAt(format, b, 0) * t;
    float rightValue = SampleAt(format, a, right) * (1 - t) + SampleAt(format, b, right) * t;
    out[2 * made] += left;
    out[2 * made + 1] += rightValue;
    ++made;
    pos += step;
  }
  *position = pos;
  return made;
}

void MixWaveOutput(float* out, int frames) {
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> deliver(s.callbackMutex);
  std::vector<Completion> done;
  {
    std::lock_guard<std::mutex> lock(s.mixMutex);
    for (const auto& h : s.handles) {
      if (h->headless) continue;
      int made = 0;
      while (made < frames && !h->queue.empty()) {
        WaveHeader* header = h->queue.front().header;
        made += MixPcmFrames(h->format, header->data, header->length, &h->position, h->step, out + 2 * made,
                             frames - made);
        if (h->position < header->length / h->format.blockAlign) break;
        h->queue.pop_front();
        h->position = 0;
        header->state &= ~kHeaderQueued;
        done.push_back({h.get(), header});
      }
    }
  }
  for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  for (const Completion& c : done) c.device->proc(c.device, kWaveOutDone, c.device->instance, c.header);
}

int WaveOutGetNumDevs() {
  if (UseHeadless()) return 1;
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> open(s.deviceMutex);
  if (!s.sdlOpen) s.sdlOpen = SdlAudioOpen() != 0;
  return s.sdlOpen ? 1 : 0;
}

int WaveOutOpen(WaveOutHandle* out, const WaveFormat& format, WaveOutProc proc, std::uintptr_t instance,
                int soundId) {
  if (!out || !proc || !IsWaveFormatSupported(format)) return 0;
  bool headless = UseHeadless();
  WaveOutState& s = WaveState();
  if (!headless) {
    std::lock_guard<std::mutex> open(s.deviceMutex);
    if (!s.sdlOpen) s.sdlOpen = SdlAudioOpen() != 0;
    if (!s.sdlOpen) return 0;
  } else {
    EnsureHeadlessHooks();
  }
  auto device = std::make_unique<WaveOut>();
  device->format = format;
  device->proc = proc;
  device->instance = instance;
  device->soundId = soundId;
  device->headless = headless;
  device->step = static_cast<double>(format.samplesPerSec) / kMixRate;
  std::lock_guard<std::mutex> deliver(s.callbackMutex);
  std::lock_guard<std::mutex> lock(s.mixMutex);
  device->order = s.nextOrder++;
  *out = device.get();
  s.handles.push_back(std::move(device));
  return 1;
}

int WaveOutPrepareHeader(WaveOutHandle device, WaveHeader* header) {
  if (!header || (!header->data && header->length)) return 0;
  std::lock_guard<std::mutex> lock(WaveState().mixMutex);
  if (!IsOpenHandle(device)) return 0;
  header->state |= kHeaderPrepared;
  return 1;
}

int WaveOutUnprepareHeader(WaveOutHandle device, WaveHeader* header) {
  if (!header) return 0;
  std::lock_guard<std::mutex> lock(WaveState().mixMutex);
  if (!IsOpenHandle(device) || (header->state & kHeaderQueued)) return 0;
  header->state &= ~kHeaderPrepared;
  return 1;
}

int WaveOutWrite(WaveOutHandle device, WaveHeader* header) {
  if (!header) return 0;
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> lock(s.mixMutex);
  if (!IsOpenHandle(device) || !(header->state & kHeaderPrepared) || (header->state & kHeaderQueued)) return 0;
  // With the device closed nothing would ever play it or hand it back.
  if (!device->headless && !s.sdlOpen) return 0;
  QueuedHeader q;
  q.header = header;
  if (device->headless) {
    std::uint64_t start = s.delivering ? s.deliverMs : NowMs();
    if (!device->queue.empty()) start = std::max(start, device->queue.back().endMs);
    q.endMs = start + DurationMs(device->format, header->length);
    s.log.push_back({device->soundId, start});
  }
  header->state |= kHeaderQueued;
  device->queue.push_back(q);
  return 1;
}

int WaveOutReset(WaveOutHandle device) {
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> deliver(s.callbackMutex);
  std::deque<QueuedHeader> returned;
  {
    std::lock_guard<std::mutex> lock(s.mixMutex);
    if (!IsOpenHandle(device)) return 0;
    returned.swap(device->queue);
    device->position = 0;
    for (QueuedHeader& q : returned) q.header->state &= ~kHeaderQueued;
  }
  for (QueuedHeader& q : returned) device->proc(device, kWaveOutDone, device->instance, q.header);
  return 1;
}

int WaveOutClose(WaveOutHandle device) {
  if (!WaveOutReset(device)) return 0;
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> open(s.deviceMutex);
  bool lastSdl = false;
  {
    std::lock_guard<std::mutex> deliver(s.callbackMutex);
    std::lock_guard<std::mutex> lock(s.mixMutex);
    auto it = std::find_if(s.handles.begin(), s.handles.end(), [&](const auto& h) { return h.get() == device; });
    if (it == s.handles.end()) return 0;
    s.handles.erase(it);
    lastSdl = std::none_of(s.handles.begin(), s.handles.end(), [](const auto& h) { return !h->headless; });
  }
  // Outside the mixer's locks: closing waits for the audio thread, which takes them.
  if (lastSdl && s.sdlOpen) {
    s.sdlOpen = false;
    SdlAudioClose();
  }
  return 1;
}

void CloseSdlWaveDevice() {
  WaveOutState& s = WaveState();
  std::lock_guard<std::mutex> open(s.deviceMutex);
  if (!s.sdlOpen) return;
  // First, so that a loop's requeue on the audio thread now fails and ends the loop.
  s.sdlOpen = false;
  SdlAudioClose();
  // What was still queued will never play: hand it back, so no wait for it hangs.
  std::vector<WaveOut*> sdlHandles;
  {
    std::lock_guard<std::mutex> lock(s.mixMutex);
    for (const auto& h : s.handles)
      if (!h->headless) sdlHandles.push_back(h.get());
  }
  for (WaveOut* device : sdlHandles) WaveOutReset(device);
}

std::vector<PlayedSound> GetSoundLog() {
  std::lock_guard<std::mutex> lock(WaveState().mixMutex);
  return WaveState().log;
}

void ClearSoundLog() {
  std::lock_guard<std::mutex> lock(WaveState().mixMutex);
  WaveState().log.clear();
}

}  // namespace plat
