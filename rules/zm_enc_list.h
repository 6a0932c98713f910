// The enemy groups that chased the party out of a zoom map, kept per map and saved with the
// game in the current save's "egsave%d.dat".
#pragma once
#include <cstdint>

class CVPList;

// Writes the map's list; nothing for an empty list. 1/0.
int SaveZMEncList(int dataSet, std::uint16_t mapId, const CVPList* list);
