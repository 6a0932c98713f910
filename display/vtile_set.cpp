// The vector tile set routines that this build does not have yet.
#include "display/vtile_set.h"

#include "framework/not_built_yet.h"

int LoadCreateFPSets(CVTileSet**, CVFrameSet**, int) { return NotBuiltYet("LoadCreateFPSets"); }

void FreeVTileSet(CVTileSet* set) {
  if (set) NotBuiltYet("FreeVTileSet");
}
