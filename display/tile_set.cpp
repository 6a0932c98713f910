// The tile and frame set loaders that this build does not have yet.
#include "display/tile_set.h"

#include "framework/not_built_yet.h"

int LoadCreateFSAndTSByDataID(CTileSet**, CBArraySet**, int, const char*) {
  return NotBuiltYet("LoadCreateFSAndTSByDataID");
}
int LoadCreateTSByDataID(CTileSet**, int, const char*) { return NotBuiltYet("LoadCreateTSByDataID"); }
int LoadCreateFSByDataID(CBArraySet**, int, const char*) { return NotBuiltYet("LoadCreateFSByDataID"); }
