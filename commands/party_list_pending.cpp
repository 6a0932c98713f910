// The party module's list routines the turns call, as markers until it is built.
#include "commands/party_list_pending.h"

#include "framework/not_built_yet.h"

// The list passed in is neither read nor changed; the result is whatever NotBuiltYet returns for
// the name.
int CheckPartyDeaths(CPartyList*) { return NotBuiltYet("CheckPartyDeaths"); }

// The outputs are cleared before the marker runs, so a caller reads no member, slot 0 and no wrap
// instead of leftovers. Null outputs are skipped.
int GetNextPartyMember(CPartyList*, int, CGPC** member, int* slot, int* wrapped) {
  if (member) *member = nullptr;
  if (slot) *slot = 0;
  if (wrapped) *wrapped = 0;
  return NotBuiltYet("GetNextPartyMember");
}

int CheckStackedPM(CPartyList*, int) { return NotBuiltYet("CheckStackedPM"); }

int SwapPCFlags(CGPC*, CGPC*) { return NotBuiltYet("SwapPCFlags"); }

int RestoreOffmapPM(CPartyList*) { return NotBuiltYet("RestoreOffmapPM"); }
int ClearPMDelayed(CPartyList*) { return NotBuiltYet("ClearPMDelayed"); }
int CountActivePM(const CPartyList*) { return NotBuiltYet("CountActivePM"); }
