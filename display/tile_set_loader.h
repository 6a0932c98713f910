// The tile set of a data set from <prefix>TILESET.dat, alone or together with its frame set.
#pragma once
#include <cstdio>

class CBArraySet;
class CTileSet;

// On success the out pointers receive the new sets; a failed load hands out nothing. prefix
// may be nullptr. 1/0.
int LoadCreateFSAndTS(CTileSet** tileSet, CBArraySet** frameSet, const char* dir, const char* prefix);
int LoadCreateFSAndTSByDataID(CTileSet** tileSet, CBArraySet** frameSet, int dataSet, const char* prefix);
int LoadCreateTS(CTileSet** tileSet, const char* dir, const char* prefix);
int LoadCreateTSByDataID(CTileSet** tileSet, int dataSet, const char* prefix);

// The tile-set part of an open TILESET.dat (the file is rewound after it).
int ReadTileSetPart(std::FILE* file, CTileSet** tileSet);
