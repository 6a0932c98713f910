// The game object's look-up of what a tile ID stands for, in the tile set of the display
// type of the current map.
#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::GetTileViewType(std::uint16_t tile) {
  if (displays.displayType == kDisplayFirstPerson) {
    NothingThereYet("CVTileSet::Get");
    return 0;
  }
  // The tile itself, never the set's default tile for unknown IDs.
  int index = 0;
  if (!displays.ohTileSet || !displays.ohTileSet->FindIndex(tile, &index)) return 0;
  const CTile* found = displays.ohTileSet->GetAt(index);
  return found ? found->view : 0;
}
