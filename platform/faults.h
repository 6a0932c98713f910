// Test seam: failures injected at named steps of the engine, so that a test can show what a
// failed or interrupted step leaves behind (tests may run as root, where a read-only directory
// does not fail, and memory does not run out on request). One state for the whole program,
// touched only by the UI thread; the test fixtures' reset clears it (ResetFaults).
#pragma once
#include <cstdint>

namespace plat {

enum class FaultSite : std::uint8_t {
  // File-system steps: every pass of one is a pass of kFileStep too.
  kFileWrite,   // a file opened for writing takes no bytes (its writes fail, as on a full disk)
  kFileRename,  // a rename fails
  kFileCopy,    // a file copy fails
  kFileDelete,  // a file is not deleted
  kDirCreate,   // a directory is not made
  kDirRemove,   // a directory is not removed
  kFileCreate,  // an empty file is not made
  kFileStep,    // the n-th file-system step of any of the kinds above
  // Points that are no file-system step of their own.
  kRenameDone,      // right after a rename went through
  kCombinedUnpack,  // a member of a combined file is not unpacked
  kNoExchange,      // the file system cannot exchange two entries
  kFileSync,        // a file or directory is not synced: its writes may not be on the disk yet
  // The party menu's removal of a member, each step as if memory ran out.
  kPartyRemoveCreature,
  kPartyRemoveDefinition,
  kPartyRemoveCopy,
  kPartyRemovePlace,
  kPartyRemoveSlot,
  kCount
};

enum class FaultAction : std::uint8_t {
  kFail,  // the pass reports failure to its site
  kStop,  // the process ends at once, as in a power cut, before the pass's own step
};
constexpr int kFaultStopStatus = 86;  // the exit status of a stop

// The n-th pass of the site from now on (n from 1) acts; n 0 disarms the site. A stop at
// the n + 1-th pass of kFileStep leaves the disk as the n-th file-system step left it.
void ArmFault(FaultSite site, int n, FaultAction action = FaultAction::kFail);
// What every site calls once per pass: counts it, and 1 when the pass is to fail; a pass
// that is to stop does not return.
int HitFault(FaultSite site);
int FaultFired(FaultSite site);   // 1 once the armed pass has come
int FaultPasses(FaultSite site);  // passes since the last reset
void ResetFaults();

}  // namespace plat
