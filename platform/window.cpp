// Window classes and windows: creation, destruction, the default procedure, paint state, sizes.
#include "platform/window.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/caret.h"
#include "platform/detail/platform_state.h"

namespace plat {

namespace {

const WindowClass* FindClass(const char* className) {
  if (className == nullptr) return nullptr;
  for (const auto& c : State().classes) {
    if (c.name == className) return &c;
  }
  return nullptr;
}

int Fail(int code) {
  State().lastError = code;
  return 0;
}

}  // namespace

Window* KnownWindow(WindowHandle window) {
  if (window == nullptr) return nullptr;
  for (auto& w : State().windows) {
    if (w.get() == window) return w.get();
  }
  return nullptr;
}

Window* LiveWindow(WindowHandle window) {
  Window* w = KnownWindow(window);
  return w != nullptr && !w->destroyed ? w : nullptr;
}

int ClassExists(const char* className) { return FindClass(className) != nullptr ? 1 : 0; }

int RegisterWindowClass(const char* className, WindowProc proc, int whiteBackground) {
  if (className == nullptr || *className == '\0' || proc == nullptr) return Fail(EINVAL);
  if (FindClass(className) != nullptr) return Fail(EEXIST);
  State().classes.push_back(WindowClass{className, proc, whiteBackground});
  return 1;
}

WindowHandle CreateWindow(const char* className, const char* title, int fullScreen, int width, int height) {
  PlatformState& s = State();
  if (!s.started) {
    Fail(ENODEV);
    return nullptr;
  }
  const WindowClass* cls = FindClass(className);
  if (cls == nullptr) {
    Fail(ENOENT);
    return nullptr;
  }
  if (fullScreen && !GetScreenSize(&width, &height)) {
    Fail(ENODEV);
    return nullptr;
  }
  if (width < 1 || height < 1) {
    Fail(EINVAL);
    return nullptr;
  }
  auto window = std::make_unique<Window>();
  window->className = cls->name;
  window->title = title != nullptr ? title : "";
  window->proc = cls->proc;
  window->width = width;
  window->height = height;
  if (s.ops->createWindow != nullptr && !s.ops->createWindow(*window, fullScreen)) {
    if (s.lastError == 0) s.lastError = ENODEV;
    return nullptr;
  }
  if (window->width < 1 || window->height < 1) {
    if (s.ops->destroyWindow != nullptr) s.ops->destroyWindow(*window);
    Fail(EINVAL);
    return nullptr;
  }
  std::uint32_t background = cls->whiteBackground ? 0x00FFFFFFu : 0u;
  window->surface.assign(static_cast<std::size_t>(window->width) * window->height, background);
  // A new visible window paints once, as the first thing its loop sees after input.
  window->paintDue = true;
  s.windows.push_back(std::move(window));
  return s.windows.back().get();
}

void DestroyWindow(WindowHandle handle) {
  Window* window = LiveWindow(handle);
  if (window == nullptr) return;
  // The last frame is kept for a test to read: what was put off belongs in it.
  FlushDeferredPaints(window);
  window->deferredPaints.clear();
  PlatformState& s = State();
  if (window->proc != nullptr) window->proc(window, kMsgDestroy, 0, 0);
  // The procedure may have destroyed it itself.
  if (window->destroyed) return;
  window->destroyed = true;
  window->paintDue = false;
  std::erase_if(s.timers, [&](const Timer& t) { return t.window == window; });
  std::erase_if(s.queue, [&](const Message& m) { return m.window == window; });
  if (s.caret.window == window) s.caret = CaretState{};
  if (s.ops != nullptr && s.ops->destroyWindow != nullptr) s.ops->destroyWindow(*window);
}

int IsWindow(WindowHandle window) { return LiveWindow(window) != nullptr ? 1 : 0; }

LResult DefWindowProc(WindowHandle window, std::uint32_t message, WParam, LParam) {
  switch (message) {
    case kMsgClose:
      DestroyWindow(window);
      return 0;
    case kMsgPaint:
      ValidateWindow(window);
      return 0;
    default:
      return 0;
  }
}

int GetClientSize(WindowHandle handle, int* width, int* height) {
  Window* window = LiveWindow(handle);
  if (window == nullptr) return Fail(EINVAL);
  if (width != nullptr) *width = window->width;
  if (height != nullptr) *height = window->height;
  return 1;
}

int GetScreenSize(int* width, int* height) {
  const PlatformState& s = State();
  int w = 0, h = 0;
  if (!s.started || s.ops->screenSize == nullptr || !s.ops->screenSize(&w, &h)) return Fail(ENODEV);
  if (width != nullptr) *width = w;
  if (height != nullptr) *height = h;
  return 1;
}

void InvalidateWindow(WindowHandle handle) {
  if (Window* window = LiveWindow(handle)) window->paintDue = true;
}

void ValidateWindow(WindowHandle handle) {
  if (Window* window = LiveWindow(handle)) window->paintDue = false;
}

void DeferPaint(WindowHandle handle, DeferredPaint paint, void* owner) {
  Window* window = LiveWindow(handle);
  if (window == nullptr || paint == nullptr) return;
  // Asked again while it is the only one: nothing to reorder.
  if (window->deferredPaints.size() == 1 && window->deferredPaints.front().owner == owner &&
      window->deferredPaints.front().paint == paint)
    return;
  auto own = [owner](const PendingPaint& p) { return p.owner == owner; };
  std::erase_if(window->deferredPaints, own);
  PendingPaint pending{paint, owner};
  for (const WatchedRegion& r : window->watched) {
    if (r.owner != owner) continue;
    pending.x0 = r.x0, pending.y0 = r.y0, pending.x1 = r.x1, pending.y1 = r.y1;
  }
  // What others put off where this one may draw was asked for before it, so it lands first.
  // The owner's own paint is in the owner: asked for again below, it loses nothing.
  if (!window->runningPaints) {
    FlushDeferredPaintsOver(window, pending.x0, pending.y0, pending.x1, pending.y1);
    if (window->destroyed) return;
  }
  window->deferredPaints.push_back(pending);
}

void CancelDeferredPaint(WindowHandle handle, void* owner) {
  if (Window* window = KnownWindow(handle))
    std::erase_if(window->deferredPaints, [&](const PendingPaint& p) { return p.owner == owner; });
}

void RunDeferredPaints(Window& window) {
  RunDeferredPaintsOver(window, INT64_MIN, INT64_MIN, INT64_MAX, INT64_MAX);
}

void RunDeferredPaintsOver(Window& window, long long x0, long long y0, long long x1, long long y1) {
  // The paints draw through the same calls that flush: those must not start the next one
  // while this one is half drawn.
  if (window.runningPaints || window.destroyed) return;
  window.runningPaints = true;
  for (std::size_t i = 0; i < window.deferredPaints.size();) {
    const PendingPaint next = window.deferredPaints[i];
    if (!next.Meets(x0, y0, x1, y1)) {
      ++i;
      continue;
    }
    window.deferredPaints.erase(window.deferredPaints.begin() + static_cast<std::ptrdiff_t>(i));
    next.paint(next.owner);
  }
  window.runningPaints = false;
}

std::uint32_t* GetSurface(WindowHandle handle, int* width, int* height) {
  // Destroyed windows keep their last frame until shutdown, so a test can look at it.
  Window* window = KnownWindow(handle);
  if (window == nullptr || window->surface.empty()) return nullptr;
  if (!window->destroyed) FlushDeferredPaints(window);
  if (width != nullptr) *width = window->width;
  if (height != nullptr) *height = window->height;
  return window->surface.data();
}

WindowHandle GetInputWindow() {
  for (auto& window : State().windows) {
    if (!window->destroyed) return window.get();
  }
  return nullptr;
}

}  // namespace plat
