// CBArray::Mirror: flips, transposes and rotations through a zeroed temporary.
#include <cstdlib>
#include <cstring>

#include "framework/cell_array.h"
#include "framework/console.h"

// Returns 1 once the cells are rearranged, or 0 with them untouched.
int CBArray::Mirror(int type) {
  if (!data_ || type < 1 || type > 7) return 0;
  const int w = width_;
  const int h = height_;
  // These exchange rows and columns; on a non-square array they would read outside it.
  bool swapsAxes = type == 1 || type == 3 || type == 5 || type == 7;
  if (swapsAxes && w != h) return 0;
  auto* temp = static_cast<std::uint8_t*>(std::calloc(ByteSize(), 1));
  if (!temp) {
    PrintMessage("ERROR (CBArray::Mirror): Could not allocate temp array");
    return 0;
  }
  const std::size_t cell = static_cast<std::size_t>(cellSize_);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sx = x, sy = y;
      // Each case picks the source cell for destination (x, y), so the mapping reads backwards.
      // With w = 4, type 3 fills (1, 0) from (3, 1) and type 5 fills it from (0, 2); one undoes
      // the other.
      switch (type) {
        case 1: sx = y; sy = x; break;
        case 2: sx = w - 1 - x; sy = y; break;
        case 3: sx = w - 1 - y; sy = x; break;
        case 4: sx = x; sy = h - 1 - y; break;
        case 5: sx = y; sy = w - 1 - x; break;
        case 6: sx = w - 1 - x; sy = h - 1 - y; break;
        case 7: sx = w - 1 - y; sy = h - 1 - x; break;
      }
      std::size_t to = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * cell;
      std::memcpy(temp + to, CellAt(sx, sy), cell);
    }
  }
  // The array is first written here, after the last source cell was read; moving cells in place
  // would overwrite some still to be copied.
  std::memcpy(data_, temp, ByteSize());
  std::free(temp);
  return 1;
}
