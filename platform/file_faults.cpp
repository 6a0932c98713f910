// The file layer's test seam: counters of the operations still to go before one fails.
#include <cstdlib>

#include "platform/files.h"

namespace plat {

namespace {

constexpr int kKinds = 5;

struct FaultState {
  int remaining[kKinds] = {};  // 0: none armed
  bool fired[kKinds] = {};
  int seen[kKinds] = {};
};

FaultState& Faults() {
  static FaultState state;
  return state;
}

int Index(FileFault kind) { return static_cast<int>(kind); }

}  // namespace

void InjectFileFault(FileFault kind, int n) {
  Faults().remaining[Index(kind)] = n > 0 ? n : 0;
  Faults().fired[Index(kind)] = false;
}

void ClearFileFaults() { Faults() = FaultState{}; }

int FileFaultFired(FileFault kind) { return Faults().fired[Index(kind)] ? 1 : 0; }

int CountFileOps(FileFault kind) { return Faults().seen[Index(kind)]; }

int TakeFileFault(FileFault kind) {
  ++Faults().seen[Index(kind)];
  int& remaining = Faults().remaining[Index(kind)];
  if (remaining == 0 || --remaining > 0) return 0;
  Faults().fired[Index(kind)] = true;
  if (kind == FileFault::kCrashAfterRename) std::_Exit(kFileFaultCrashStatus);
  return 1;
}

}  // namespace plat
