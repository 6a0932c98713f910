// The trigger file of a map, "triglist<n>.dat": its triggers with their scripts and flags,
// the zones that name them, and the cells they are written into.
#pragma once
#include <cstdint>

#include "data/trigger.h"

struct CTriggerCells;

// Reads a trigger file. cells (nullptr, or a view without an owner: no quality map) gets the
// IDs of the P: lines; zonesOut (nullptr: the caller wants no zones) gets the zone list or
// nullptr. The caller owns both lists (FreeTriggerList, FreeTriggerZoneList). nullptr, and
// no zones, when the file cannot be opened, has no LIST:, or the load ends on a fault.
CGTriggerList* LoadTriggerList(const char* path, int dataSet, const CTriggerCells* cells,
                               CGTriggerZoneList** zonesOut);
// The same on "DATA<dataSet>\triglist<t>.dat".
CGTriggerList* LoadTriggerListFile(int dataSet, std::uint16_t t, const CTriggerCells* cells,
                                   CGTriggerZoneList** zonesOut);
