// Module state shared by the platform's own files (never included outside platform/).
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/caret.h"
#include "platform/drawing.h"
#include "platform/window.h"

namespace plat {

struct WindowClass {
  std::string name;
  WindowProc proc = nullptr;
  int whiteBackground = 0;
};

struct Window {
  std::string className;
  std::string title;
  WindowProc proc = nullptr;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> surface;  // top row first, 0x00RRGGBB
  bool destroyed = false;
  bool paintDue = false;
  void* backendData = nullptr;  // owned by the backend
};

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
};

struct PlatformState {
  bool started = false;
  BackendKind kind = BackendKind::kSdl;
  const BackendOps* ops = nullptr;
  std::vector<WindowClass> classes;
  std::vector<std::unique_ptr<Window>> windows;
  std::deque<Message> queue;
  bool quitPosted = false;
  int quitCode = 0;
  std::vector<Timer> timers;
  bool keyDown[256] = {};
  int timedPauseDepth = 0;
  CaretState caret;
  TextDumpProvider dumpProvider = nullptr;
  int lastError = 0;
};

PlatformState& State();

// Input events of a backend go to the back of the queue.
void PostInput(const Message& msg);
// The earliest timer deadline, UINT64_MAX without timers.
std::uint64_t NextTimerDeadline();
// Frees the fonts (stock and created) and FreeType; called by ShutdownBackend.
void ShutdownFonts();
// Resets the headless script and its flags; called by ShutdownBackend.
void ResetHeadless();

const BackendOps& SdlBackendOps();
const BackendOps& HeadlessBackendOps();

}  // namespace plat
