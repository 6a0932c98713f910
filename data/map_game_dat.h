// The map files' game-data header and object lists.
#pragma once

class CGMapData;

// A new CGMapData from the header of the map file at path; nullptr when there is none.
CGMapData* LoadMapGameDat(const char* path, int dataSet);
