// CVTileSet, the vector tiles of the first-person view by 16-bit tile ID, its set routines,
// and the load of both first-person sets of a data set.
#pragma once
#include <cstdint>

#include "display/vector_set.h"
#include "display/vtile.h"

class CVFrameSet;

// Made with new (ring from slot 0); owns its tiles: FreeVTileSet destroys them with the set.
class CVTileSet : public CVectorSetOf<CVTile> {};

// "DATA%d\VFSET.dat", then "DATA%d\VTSET.dat"; when either fails both outputs are nullptr
// (the frames are freed again). 1/0.
int LoadCreateFPSets(CVTileSet** tileSet, CVFrameSet** frameSet, int dataSet);
// Every tile, then the set. nullptr does nothing.
void FreeVTileSet(CVTileSet* set);
// Removes the tile of id from the set and destroys it; 0 for id 0, a nullptr set or an absent
// tile.
int RemoveVTile(CVTileSet* set, std::uint16_t id);
