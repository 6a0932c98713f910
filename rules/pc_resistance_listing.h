// Listings of a PC's resistance list: every entry (the cheat menu's debug view) and the
// point-based entries on the statistics screen.
#pragma once

class CPCResList;

void DebugPCResList(const CPCResList* list);
// "Charge-based resistances:" and a line per point-based entry, when there are any.
void DisplayChargeResistances(const CPCResList* list);
