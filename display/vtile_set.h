// CVTileSet, the vector tiles of the first-person view, and the loader of both first-person
// sets. This build has their shells only.
#pragma once

class CVFrameSet;

class CVTileSet {
 public:
  CVTileSet() = default;
  CVTileSet(const CVTileSet&) = delete;
  CVTileSet& operator=(const CVTileSet&) = delete;
};

// "DATA%d\VFSET.dat" and "DATA%d\VTSET.dat"; 1/0.
int LoadCreateFPSets(CVTileSet** tileSet, CVFrameSet** frameSet, int dataSet);
void FreeVTileSet(CVTileSet* set);
