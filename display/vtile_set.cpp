// Freeing vector tile sets and removing their tiles, and loading the first-person sets.
#include "display/vtile_set.h"

#include <string>

#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "display/vtile_set_loader.h"
#include "framework/file_utils.h"

// Loads the frames before the tiles and hands both over only when both exist, so a caller gets a
// full pair or none. Tiles are destroyed by taking them out of their slot first, whether singly or
// with the whole set.
int LoadCreateFPSets(CVTileSet** tileSet, CVFrameSet** frameSet, int dataSet) {
  if (!tileSet || !frameSet) return 0;
  *tileSet = nullptr;
  *frameSet = nullptr;
  const std::string dir = DataSetDir(dataSet);
  CVFrameSet* frames = LoadCreateVFrameSet(dir.c_str(), "VFSET.dat", nullptr);
  if (!frames) return 0;
  CVTileSet* tiles = LoadCreateVTileSet(dir.c_str(), "VTSET.dat");
  if (!tiles) {
    FreeVFrameSet(frames);
    return 0;
  }
  *frameSet = frames;
  *tileSet = tiles;
  return 1;
}

void FreeVTileSet(CVTileSet* set) {
  if (!set) return;
  for (int slot = 0; slot < set->capacity; ++slot) delete set->TakeAt(slot);
  delete set;
}

int RemoveVTile(CVTileSet* set, std::uint16_t id) {
  int slot = 0;
  // slot is used only after FindSlot has succeeded.
  if (!set || id == 0 || !set->FindSlot(id, &slot)) return 0;
  delete set->TakeAt(slot);
  return 1;
}
