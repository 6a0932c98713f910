#include "platform/fault_guard.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace plat {

namespace {

constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE};
constexpr int kFaultSignalCount = sizeof kFaultSignals / sizeof kFaultSignals[0];

// Read by the handler, so a fixed buffer the handler can write without allocating.
struct GuardState {
  char line[1024] = {};
  std::size_t length = 0;
  int depth = 0;
  bool installed[kFaultSignalCount] = {};
  struct sigaction saved[kFaultSignalCount] = {};
};

GuardState& State() {
  static GuardState state;
  return state;
}

void SetLine(const std::string& text) {
  GuardState& s = State();
  const std::size_t n = std::min(text.size(), sizeof s.line - 2);
  std::memcpy(s.line, text.data(), n);
  s.line[n] = '\n';
  s.length = n + 1;
}

void OnFault(int signal) {
  const GuardState& s = State();
  ssize_t written = ::write(STDERR_FILENO, s.line, s.length);
  (void)written;
  // Blocked until the handler returns, then the default action ends the process.
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

// A crash on an exhausted stack needs a stack of its own for the handler.
void EnsureAlternateStack() {
  static char stack[64 * 1024];
  stack_t current = {};
  if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
  stack_t ours = {};
  ours.ss_sp = stack;
  ours.ss_size = sizeof stack;
  ::sigaltstack(&ours, nullptr);
}

void Install() {
  GuardState& s = State();
  EnsureAlternateStack();
  for (int i = 0; i < kFaultSignalCount; ++i) {
    struct sigaction old = {};
    s.installed[i] = false;
    if (::sigaction(kFaultSignals[i], nullptr, &old) != 0) continue;
    const bool isDefault = !(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_DFL;
    if (!isDefault) continue;
    struct sigaction ours = {};
    ours.sa_handler = OnFault;
    sigemptyset(&ours.sa_mask);
    ours.sa_flags = SA_ONSTACK;
    if (::sigaction(kFaultSignals[i], &ours, &s.saved[i]) == 0) s.installed[i] = true;
  }
}

void Uninstall() {
  GuardState& s = State();
  for (int i = 0; i < kFaultSignalCount; ++i) {
    if (s.installed[i]) ::sigaction(kFaultSignals[i], &s.saved[i], nullptr);
    s.installed[i] = false;
  }
}

}  // namespace

CFaultGuard::CFaultGuard(const char* line) {
  GuardState& s = State();
  outerLine_.assign(s.line, s.length > 0 ? s.length - 1 : 0);
  SetLine(line ? line : "");
  if (s.depth++ == 0) Install();
}

CFaultGuard::~CFaultGuard() {
  GuardState& s = State();
  if (--s.depth == 0) {
    Uninstall();
    s.length = 0;
  } else {
    SetLine(outerLine_);
  }
}

}  // namespace plat
