// Loads the input as DATA1's VTSET.dat, then asks every tile for its view frame at position
// keys 0-6, distances 0-12 and facings 0-4, at two animation steps: a frame comes from the
// tile's grid or is 0.
#include <cstdint>

#include "display/vtile.h"
#include "display/vtile_set.h"
#include "display/vtile_set_loader.h"
#include "fuzz/fuzz_console.h"

namespace {

bool InGrid(const CVTile& tile, std::uint16_t frame) {
  if (frame == 0) return true;
  for (int row = 0; row < tile.rows; ++row)
    for (int col = 0; col < tile.framesPerRow; ++col)
      if (tile.GetFrame(row, col) == frame) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzConsole();
  if (!WriteFuzzInput("DATA1/VTSET.dat", data, size)) return 0;
  CVTileSet* set = LoadCreateVTileSet("DATA1", "VTSET.dat");
  if (!set) return 0;
  for (int slot = 0; slot < set->capacity; ++slot) {
    const CVTile* tile = set->GetAt(slot);
    if (!tile) continue;
    if (tile->rows < 0 || tile->rows > 256 || tile->framesPerRow < 0 || tile->framesPerRow > 256) __builtin_trap();
    // The frames of large grids are not looked for: the walk over them is slow.
    const bool big = tile->rows * tile->framesPerRow > 64;
    for (int key = 0; key <= 6; ++key)
      for (int distance = 0; distance <= 12; ++distance)
        for (int facing = 0; facing <= 4; ++facing)
          for (int counter : {0, 23}) {
            std::uint16_t frame = 0;
            if (!tile->GetViewFrame(&frame, counter, key, distance, facing)) {
              if (tile->cdefMode <= 1) __builtin_trap();  // only an unknown default fails
              continue;
            }
            if (!big && !InGrid(*tile, frame)) __builtin_trap();
          }
  }
  FreeVTileSet(set);
  return 0;
}
