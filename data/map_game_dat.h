// The game-data header of a map file (the keyword lines before the first object section)
// into a CGMapData, and its writer.
#pragma once

class CGMapData;

// A new CGMapData from the header of the map file at path; nullptr when the file cannot be
// opened or memory is short. "GINCLUDE:" names a file of the data set's directory. *damaged
// (when given) is 1 when the file is there but unreadable or empty, which the loader has
// printed; a missing file is silent and leaves it 0.
CGMapData* LoadMapGameDat(const char* path, int dataSet, int* damaged = nullptr);
CGMapData* LoadMapGameDatDataMap(int dataSet, int mapId, int* damaged = nullptr);
CGMapData* LoadMapGameDatDataNamed(int dataSet, const char* name, int* damaged = nullptr);
CGMapData* LoadMapGameDatSaveMap(int dataSet, int mapId, int* damaged = nullptr);

// Creates or truncates the file and writes the header; the object sections are appended
// after it by SaveObjectList. 1/0.
int SaveMapGameDat(const CGMapData* data, const char* path);
int SaveMapGameDatSaveMap(const CGMapData* data, int dataSet, int mapId);
