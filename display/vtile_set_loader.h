// LoadCreateVTileSet: the reader of VTSET.dat, the vector tiles of a data set.
#pragma once

class CVTileSet;

// Reads "dir\fileName": the set its "TS:" line makes (nullptr without one). A missing file
// gives nullptr silently; any fault prints its lines and gives nullptr, the set freed.
CVTileSet* LoadCreateVTileSet(const char* dir, const char* fileName);
