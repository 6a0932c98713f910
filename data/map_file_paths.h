// Where the copies of a map's file live: the data set's (by map ID or under the map's own
// game-data name), the current save's, and a map group's buffer directory's.
#pragma once
#include <string>

#include "data/save_dirs.h"  // the current save's own paths
// "DATA%d\map%d.dat".
std::string MapFileDataPath(int dataSet, int mapId);
// "DATA%d\%s.dat" with the map's game-data name; that name comes from MAPSET.dat, so it
// must stay inside the data set. 0 (with the caller's ERROR line) when it does not.
int MapFileDataNamedPath(int dataSet, const char* name, std::string* out);
// "save\Buffer%d\map%d.dat".
std::string MapFileBufferPath(int buffer, int mapId);
