// The saved copy of a map's cells in the current-save directory, read before the data set's
// cell file.
#pragma once
#include <cstdint>
#include <string>

class CMap;

// "save\Default<n>\<map ID>.map".
void MakeSaveMapCellPath(std::string* out, int dataSet, std::uint16_t mapId);
// Writes the map's cells to its saved copy. 1/0.
int SaveMap(const CMap* map, int dataSet);
// The same into the file at path.
int SaveMapToFile(const CMap* map, const char* path);
