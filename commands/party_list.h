// The party list: the player characters travelling together, in slots 1 .. PARTY; an empty
// slot is nullptr. The list owns its members. The routines over it serve the party menu, the
// turn order of a split party and the script party commands; a member "in play" is one whose
// creature's status is not 1 (out of play).
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGPC;

using CPartyList = CVPListOf<CGPC>;

// Frees every member and the list; nullptr does nothing.
void DeletePartyList(CPartyList* list);
// Per occupied slot "%d: %s"; detailed adds HP, SP and a line per condition. 1.
int ListPartyMembers(const CPartyList* list, int detailed);
// Members in play with HP 0 or less leave play with HP 0 ("%s is dead!"). 1 when no member is
// alive (also for no list), 2 when every living member is out of play, else 0.
int CheckPartyDeaths(CPartyList* list);
// From the 1-based position, the first member with HP above 0, wrapping once past the last
// slot (*wrapped set); *member nullptr when none. 1, 0 on error.
int GetNextPartyMember(CPartyList* list, int position, CGPC** member, int* slot, int* wrapped);
// 1 the member of slot takes its turn; 2 it is passed over (a member of an earlier slot in
// play and alive stands on its square); 0 on error.
int CheckStackedPM(CPartyList* list, int slot);
// The slot of a member; 0 when the list does not hold it.
int GetPartyPos(const CPartyList* list, const CGPC* member);
// The members in play.
int CountActivePM(const CPartyList* list);
// Living members out of play come back into play. 1.
int RestoreOffmapPM(CPartyList* list);
// Every member's delay is cleared. 1.
int ClearPMDelayed(CPartyList* list);
// The two records exchange their game-flag lists; 0 when either is missing.
int SwapPCFlags(CGPC* a, CGPC* b);
// The member preferred as leader: a main character (PC ID 0) first, then the higher level,
// then the earlier slot; nullptr for an empty list.
CGPC* GetPrimaryPM(const CPartyList* list);
CGPC* FindPMByID(const CPartyList* list, std::uint16_t pcId);
// outOfPlay 1: the first member out of play; otherwise the first in play with HP above 0.
CGPC* FindPMByStatus(const CPartyList* list, int outOfPlay);
// The member of a slot from 1 to the slot count, else nullptr.
CGPC* GetPartyMember(const CPartyList* list, int slot);
