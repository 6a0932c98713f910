// CTileSet, the tiles of a data set by tile ID, and the loaders of a data set's tile and frame
// sets. This build has their shells only: each loader answers that it is not available yet.
#pragma once

class CBArraySet;

class CTileSet {
 public:
  CTileSet() = default;
  CTileSet(const CTileSet&) = delete;
  CTileSet& operator=(const CTileSet&) = delete;
};

// "DATA%d\%sTILESET.dat" (prefix may be nullptr); 1/0.
int LoadCreateFSAndTSByDataID(CTileSet** tileSet, CBArraySet** frameSet, int dataSet, const char* prefix);
int LoadCreateTSByDataID(CTileSet** tileSet, int dataSet, const char* prefix);
int LoadCreateFSByDataID(CBArraySet** frameSet, int dataSet, const char* prefix);
