// The fault seam's counters: passes seen and passes still to go before one acts, by site.
#include "platform/faults.h"

#include <cstdlib>

namespace plat {

namespace {

constexpr int kSites = static_cast<int>(FaultSite::kCount);

struct FaultState {
  int remaining[kSites] = {};  // 0: not armed
  FaultAction action[kSites] = {};
  bool fired[kSites] = {};
  int passes[kSites] = {};
};

FaultState& Faults() {
  static FaultState state;
  return state;
}

int Index(FaultSite site) { return static_cast<int>(site); }

bool IsFileStep(FaultSite site) { return Index(site) < Index(FaultSite::kFileStep); }

// One pass of a single site: 1 when it is the armed one.
int Pass(FaultSite site) {
  FaultState& f = Faults();
  const int i = Index(site);
  ++f.passes[i];
  if (f.remaining[i] == 0 || --f.remaining[i] > 0) return 0;
  f.fired[i] = true;
  if (f.action[i] == FaultAction::kStop) std::_Exit(kFaultStopStatus);
  return 1;
}

}  // namespace

void ArmFault(FaultSite site, int n, FaultAction action) {
  FaultState& f = Faults();
  f.remaining[Index(site)] = n > 0 ? n : 0;
  f.action[Index(site)] = action;
  f.fired[Index(site)] = false;
}

int HitFault(FaultSite site) {
  // Both counters move on every file-system step, whichever of them acts.
  const int own = Pass(site);
  const int step = IsFileStep(site) ? Pass(FaultSite::kFileStep) : 0;
  return own || step;
}

int FaultFired(FaultSite site) { return Faults().fired[Index(site)] ? 1 : 0; }

int FaultPasses(FaultSite site) { return Faults().passes[Index(site)]; }

void ResetFaults() { Faults() = FaultState{}; }

}  // namespace plat
