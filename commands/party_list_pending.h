// Routines over the party list that the party module builds and the turns and the map
// changes already call: the turn order of a split party, members' deaths, members out of play
// and delayed, and the flag swap. Markers until then.
#pragma once

#include "commands/party_list.h"

class CGPC;

// 1 when no member is alive, 2 when every living member has left play, else 0.
int CheckPartyDeaths(CPartyList* list);
// From the 1-based position, the first member with HP above 0, wrapping once past the last
// slot (*wrapped set); *member nullptr when none. 1, 0 on error.
int GetNextPartyMember(CPartyList* list, int position, CGPC** member, int* slot, int* wrapped);
// 1 the member of slot takes its turn; 2 it is passed over (a member of an earlier slot
// stands on its square); 0 on error.
int CheckStackedPM(CPartyList* list, int slot);
// The two records exchange their game-flag lists.
int SwapPCFlags(CGPC* a, CGPC* b);
// Living members out of play come back into play; every member's delay is cleared; the
// members in play.
int RestoreOffmapPM(CPartyList* list);
int ClearPMDelayed(CPartyList* list);
int CountActivePM(const CPartyList* list);
