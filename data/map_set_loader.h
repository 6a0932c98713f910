// Building a map for a map ID: from its MAPSET.dat entry in the data-set directory "DATA<n>",
// or from its cell file alone. Cells come from the saved copy when there is one.
#pragma once
#include <cstdint>
#include <string>

class CMap;

// LoadCreateMapMS, else LoadCreateMap. On success *map receives the new map. 1/0.
int LoadMapByID(CMap** map, int dataSet, std::uint16_t mapId);
// The map from its MAPSET.dat entry; 0 without MAPSET.dat, and 0 (with a line naming map and
// position) for a start position outside the map's cells.
int LoadCreateMapMS(CMap** map, int dataSet, std::uint16_t mapId);
// A map with defaults whose cells are the saved copy, else <map ID>.map of the data set.
int LoadCreateMap(CMap** map, int dataSet, std::uint16_t mapId);

// "DATA<n>/MAPSET.dat".
std::string MapSetPath(int dataSet);
