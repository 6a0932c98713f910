// The player's custom inventory order: item definition IDs in the chosen order.
#pragma once
#include <cstdio>

class CVPList;

// Reads the rest of an "INVORDER:" line, sized to the used item definitions; nullptr on failure.
CVPList* LoadInvOrder(std::FILE* file, const CVPList* itemDefs);
