// The party list: the player characters travelling together, in slots 1 .. PARTY; an empty
// slot is nullptr. The list owns its members.
#pragma once

#include "framework/typed_lists.h"

class CGPC;

using CPartyList = CVPListOf<CGPC>;

// Frees every member and the list; nullptr does nothing.
void DeletePartyList(CPartyList* list);
// The member of a slot from 1 to the slot count, else nullptr.
CGPC* GetPartyMember(const CPartyList* list, int slot);
// The slot of a member; 0 when the list does not hold it.
int GetPartyPos(const CPartyList* list, const CGPC* member);
