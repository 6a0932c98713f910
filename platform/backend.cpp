// Backend choice, start and shutdown, and the module state every platform file shares.
#include "platform/backend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/detail/platform_state.h"
#include "platform/headless.h"

namespace plat {

// Built on the first call, so code that runs during static initialisation can already use it.
PlatformState& State() {
  static PlatformState state;
  return state;
}

int StartBackend() {
  if (State().started) return 1;
  BackendKind kind = BackendKind::kSdl;
  const char* name = std::getenv("KELVO_BACKEND");
  if (name != nullptr && *name != '\0' && std::strcmp(name, "sdl") != 0) {
    if (std::strcmp(name, "headless") != 0) {
      std::fprintf(stderr, "KELVO_BACKEND: unknown backend '%s' (use sdl or headless)\n", name);
      return 0;
    }
    kind = BackendKind::kHeadless;
  }
  if (!StartBackend(kind)) return 0;
  const char* script = std::getenv("KELVO_SCRIPT");
  if (kind == BackendKind::kHeadless && script != nullptr && *script != '\0') {
    std::string error;
    if (!LoadScriptFile(script, &error)) {
      // The script's own error is the whole story: no window, no further message.
      std::fprintf(stderr, "KELVO_SCRIPT %s: %s\n", script, error.c_str());
      EndScriptedRun(kExitScriptFailed);
    }
  }
  return 1;
}

int StartBackend(BackendKind kind) {
  PlatformState& s = State();
  if (s.started) return 1;
  const BackendOps& ops = kind == BackendKind::kHeadless ? HeadlessBackendOps() : SdlBackendOps();
  s.kind = kind;
  s.ops = &ops;
  if (ops.start != nullptr && !ops.start()) {
    // started is still false here, so this skips ops->shutdown but resets kind and ops, and a
    // later start begins afresh.
    ShutdownBackend();
    return 0;
  }
  s.started = true;
  return 1;
}

BackendKind GetBackendKind() { return State().kind; }

int IsBackendStarted() { return State().started ? 1 : 0; }

// Windows go while their backend still runs, and the state is cleared last because the steps
// before it read ops and windows from there.
void ShutdownBackend() {
  PlatformState& s = State();
  if (s.ops != nullptr) {
    if (s.ops->destroyWindow != nullptr) {
      for (auto& window : s.windows) {
        // Destroyed windows stay in the list until shutdown; the check keeps them from being
        // destroyed twice.
        if (!window->destroyed) s.ops->destroyWindow(*window);
      }
    }
    if (s.started && s.ops->shutdown != nullptr) s.ops->shutdown();
  }
  ShutdownFonts();
  ResetHeadless();
  // Drops the dump provider, clock listeners and deadline sources too, so they must be registered
  // again after a restart.
  s = PlatformState{};
}

void SetTextDumpProvider(TextDumpProvider provider) { State().dumpProvider = provider; }

std::string DumpTextDisplays() {
  TextDumpProvider provider = State().dumpProvider;
  return provider != nullptr ? provider() : std::string();
}

// Only deadlines strictly later than now count: with now 100, sources giving 90, 100, 250 and 180
// yield 180. Without a future one the result is UINT64_MAX.
std::uint64_t NextSourceDeadline(std::uint64_t now) {
  std::uint64_t next = UINT64_MAX;
  for (auto source : State().deadlineSources) {
    std::uint64_t d = source();
    if (d > now && d < next) next = d;
  }
  return next;
}

std::uint64_t RealNowMs() {
  using namespace std::chrono;
  // Counts from an arbitrary start and never goes back, so only differences between readings mean
  // anything.
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RealSleepMs(unsigned ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace plat
