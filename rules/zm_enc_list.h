// The encounter-info lists of the maps: per map, the ZMEncInfo of each group that chased the
// party, keyed by its encounter creature's instance ID, and the current save's
// "egsave%d.dat" that keeps them across saves.
#pragma once
#include <cstdint>
#include <string>

class CVPILinkedList;
class ZMEncInfo;

// "save\Default%d\egsave%d.dat".
std::string ZMEncListPath(int dataSet, std::uint16_t mapId);
// Writes the map's list. A list with nothing to write removes the map's old file instead, so
// a group defeated since the last save does not come back under an ID another creature may
// hold by then. 1/0.
int SaveZMEncList(int dataSet, std::uint16_t mapId, const CVPILinkedList* list);
// The same into the file at path.
int SaveZMEncListToFile(const char* path, const CVPILinkedList* list);
// The map's list as saved; nullptr when there is no file, and after an ERROR line for a file
// with any fault (the whole list is discarded then).
CVPILinkedList* LoadZMEncList(int dataSet, std::uint16_t mapId);
// The same from a path.
CVPILinkedList* LoadZMEncListFile(const char* path);
// Frees every info and the list.
void FreeZMEncList(CVPILinkedList* list);
// Removes and frees every info under key. 1 when there was one.
int RemoveZMEncInfo(CVPILinkedList* list, std::uint16_t key);
// The infos under a filed under b and those under b under a: they follow their creatures.
void SwapZMEncInfoKeys(CVPILinkedList* list, std::uint16_t a, std::uint16_t b);
// "List:", then "Empty" or each info's key, initial total and specs.
void DebugZMEncList(const CVPILinkedList* list);
