// The player's custom inventory order: a list of item definition IDs in the chosen order,
// 0 an empty position. The lists hold at most 32767 positions (their count is 16-bit).
#pragma once
#include <cstdio>

class CGInventory;
class CVPList;
class CWList;

// The IDs of the defined items in ascending order, sized to the used definition slots.
CWList* CreateInvOrderList(const CVPList* itemDefs);
// Reads the rest of an "INVORDER:" line, sized to the used item definitions; nullptr on failure.
CWList* LoadInvOrder(std::FILE* file, const CVPList* itemDefs);
// Drops IDs out of range, repeated or undefined, and writes every defined ID that is missing
// into the first empty positions. 1, 0 when a part is missing or no position is left.
int CheckInvOrderList(CWList* order, const CVPList* itemDefs);
// The player moves held items in the order: 0 error, 1 unchanged, 2 changed. *order may be
// made here (in definition order) when the player asks for it.
int ReorderInventory(const CGInventory* inventory, CWList** order, const CVPList* itemDefs);
