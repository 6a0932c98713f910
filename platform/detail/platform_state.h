// Module state shared by the platform's own files (never included outside platform/).
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/caret.h"
#include "platform/drawing.h"
#include "platform/window.h"

namespace plat {

struct LocalTime;

struct WindowClass {
  std::string name;
  WindowProc proc = nullptr;
  int whiteBackground = 0;
};

// The surface starts on a cache line, so rows of a width that is a multiple of 16 pixels do
// too: the blit's wide stores then never straddle two lines.
template <typename T>
struct CacheLineAllocator {
  using value_type = T;
  static constexpr std::size_t kAlign = 64;
  CacheLineAllocator() = default;
  template <typename U>
  CacheLineAllocator(const CacheLineAllocator<U>&) {}
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t{kAlign})); }
  void deallocate(T* p, std::size_t) { ::operator delete(p, std::align_val_t{kAlign}); }
  template <typename U>
  bool operator==(const CacheLineAllocator<U>&) const { return true; }
};

struct PendingPaint {
  DeferredPaint paint = nullptr;
  void* owner = nullptr;
  // Where it may draw: the owner's watched region, or everywhere.
  long long x0 = INT64_MIN, y0 = INT64_MIN, x1 = INT64_MAX, y1 = INT64_MAX;
  bool Meets(long long ax0, long long ay0, long long ax1, long long ay1) const {
    return x0 < ax1 && ax0 < x1 && y0 < ay1 && ay0 < y1;
  }
};

// WatchRegion's regions: corners are x0, y0 inclusive and x1, y1 exclusive.
struct WatchedRegion {
  void* owner = nullptr;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool dirty = false;
  int dx0 = 0, dy0 = 0, dx1 = 0, dy1 = 0;  // the dirty rectangle while dirty
};

struct Window {
  std::string className;
  std::string title;
  WindowProc proc = nullptr;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t, CacheLineAllocator<std::uint32_t>> surface;  // top row first, 0x00RRGGBB
  bool destroyed = false;
  bool paintDue = false;
  std::vector<PendingPaint> deferredPaints;  // DeferPaint's list, oldest first
  bool runningPaints = false;
  std::vector<WatchedRegion> watched;
  void* backendData = nullptr;  // owned by the backend
};

// Every drawing call tells what it drew into (clipped to the surface) before it draws.
void NoteDrawn(Window& window, long long x0, long long y0, long long x1, long long y1);

// What reads or shows a window's surface calls this first.
void RunDeferredPaints(Window& window);
inline void FlushDeferredPaints(Window* window) {
  if (window != nullptr && !window->deferredPaints.empty()) RunDeferredPaints(*window);
}
// What draws into x0 .. x1 - 1, y0 .. y1 - 1 calls this first: the paints put off for regions
// it touches land before it (paints elsewhere may land before or after it alike).
void RunDeferredPaintsOver(Window& window, long long x0, long long y0, long long x1, long long y1);
inline void FlushDeferredPaintsOver(Window* window, long long x0, long long y0, long long x1, long long y1) {
  if (window == nullptr) return;
  // Drawn for every cell of a map: most of the time nothing waits where it draws.
  for (const PendingPaint& p : window->deferredPaints)
    if (p.Meets(x0, y0, x1, y1)) return RunDeferredPaintsOver(*window, x0, y0, x1, y1);
}

struct DeviceContext {
  WindowHandle window = nullptr;
  FontHandle font = nullptr;
  Color text{255, 255, 255};
  Color back{0, 0, 0};
};

struct Timer {
  WindowHandle window = nullptr;
  std::uintptr_t id = 0;
  std::uint32_t period = 0;
  std::uint64_t deadline = 0;
};

// What a backend does; the queue and the drawing code are shared.
struct BackendOps {
  int (*start)() = nullptr;
  void (*shutdown)() = nullptr;
  int (*createWindow)(Window& window, int fullScreen) = nullptr;  // may set width/height
  void (*destroyWindow)(Window& window) = nullptr;
  // Moves pending input events into the queue (PostInput); never blocks.
  void (*pollInput)() = nullptr;
  // Nothing is queued and no timer is due: wait for input until the deadline (UINT64_MAX
  // for none). The real backend presents and blocks; the headless one runs its script.
  void (*idle)(std::uint64_t nextDeadline) = nullptr;
  std::uint64_t (*now)() = nullptr;
  void (*sleepBlocking)(unsigned ms) = nullptr;
  int (*screenSize)(int* width, int* height) = nullptr;
  int (*getClipboard)(std::string* out) = nullptr;
  void (*setClipboard)(const std::string& text) = nullptr;
  void (*messageBox)(const char* text, const char* caption) = nullptr;
  // The local time; nullptr for the real clock.
  void (*localTime)(LocalTime* out) = nullptr;
};

// Pixels of the surface are 0x00RRGGBB words.
inline std::uint32_t PixelOfColor(Color c) {
  return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | std::uint32_t{c.b};
}

struct PlatformState {
  bool started = false;
  BackendKind kind = BackendKind::kSdl;
  const BackendOps* ops = nullptr;
  std::vector<WindowClass> classes;
  std::vector<std::unique_ptr<Window>> windows;  // destroyed ones too, until shutdown
  std::vector<std::unique_ptr<DeviceContext>> dcs;  // handed out by GetDC, not yet released
  std::deque<Message> queue;
  bool quitPosted = false;
  int quitCode = 0;
  std::vector<Timer> timers;
  bool keyDown[256] = {};
  int timedPauseDepth = 0;
  // A non-blocking key poll waits for its key: the headless script may deliver one during a
  // timed pause.
  bool keyPollWanted = false;
  CaretState caret;
  TextDumpProvider dumpProvider = nullptr;
  int lastError = 0;
  // Headless: the script ran out and the engine still waited; GetMessage returns quit from now on.
  bool stuck = false;
  // Called with the new time each time the virtual clock moves forward (script advances, jumps
  // to a timer during a timed pause, SleepBlocking). The real clock never calls them.
  std::vector<void (*)(std::uint64_t nowMs)> clockListeners;
  // Each returns its next deadline in ms of the platform clock (UINT64_MAX for none). While the
  // virtual clock jumps (timed pause, advance step) the earliest one counts like a timer
  // deadline, so the clock stops there and the listeners see that moment. Deadlines that are
  // not in the future are ignored. Both lists are cleared by ShutdownBackend.
  std::vector<std::uint64_t (*)()> deadlineSources;
  // Test access (SetTextOutObserver): told of every TextOut that drew.
  std::function<void(WindowHandle window, int x, int y, int n)> textOutObserver;
};

PlatformState& State();

// The window behind a handle, or nullptr when the handle is not one of ours (destroyed windows
// are still found; LiveWindow also refuses those).
Window* KnownWindow(WindowHandle window);
Window* LiveWindow(WindowHandle window);
// The live window a DC draws into; nullptr for a released DC or a destroyed window.
Window* DcWindow(DcHandle dc);

// Input events of a backend go to the back of the queue (dropped for a window that is gone).
void PostInput(const Message& msg);
// lParam of key messages: repeat count 1; key up also has the previous-state and transition bits.
constexpr LParam kKeyDownLParam = 1;
constexpr LParam kKeyUpLParam = LParam{1} | (LParam{1} << 30) | (LParam{1} << 31);
// The earliest timer deadline, UINT64_MAX without timers.
std::uint64_t NextTimerDeadline();
// Frees the fonts (stock and created) and FreeType; called by ShutdownBackend.
void ShutdownFonts();
// Resets the headless script and its flags; called by ShutdownBackend.
void ResetHeadless();

// The earliest future deadline of the deadline sources, UINT64_MAX without one.
std::uint64_t NextSourceDeadline(std::uint64_t now);
// Milliseconds of the steady clock (the real backends' now) and a real sleep.
std::uint64_t RealNowMs();
void RealSleepMs(unsigned ms);

const BackendOps& SdlBackendOps();
const BackendOps& HeadlessBackendOps();

}  // namespace plat
