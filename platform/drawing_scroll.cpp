// Moving pixels within a window's surface.
#include <algorithm>
#include <cstring>

#include "platform/detail/platform_state.h"
#include "platform/drawing.h"

namespace plat {

// Clips the rectangle to the surface and shifts its rows in place, one memcpy per row, ordered so
// that each source row is read before it is overwritten.
int ScrollRect(DcHandle dc, int x, int y, int width, int height, int dy) {
  Window* window = DcWindow(dc);
  if (window == nullptr || width < 0 || height < 0) return 0;
  const long long x0 = std::max(x, 0), y0 = std::max(y, 0);
  const long long x1 = std::min<long long>(static_cast<long long>(x) + width, window->width);
  const long long y1 = std::min<long long>(static_cast<long long>(y) + height, window->height);
  const long long kept = (y1 - y0) - std::llabs(static_cast<long long>(dy));
  // An empty clip or a shift of the full clipped height or more leaves nothing to copy, yet
  // succeeds. Past here dy is nonzero, so source and destination rows never overlap, as memcpy
  // requires.
  if (x0 >= x1 || kept <= 0 || dy == 0) return 1;
  FlushDeferredPaintsOver(window, x0, y0, x1, y1);
  NoteDrawn(*window, x0, y0, x1, y1);
  const std::size_t stride = static_cast<std::size_t>(window->width);
  const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
  std::uint32_t* at = window->surface.data() + x0;
  if (dy < 0) {
    // Upwards: each row takes the one |dy| below it, top row first.
    for (long long row = y0; row < y0 + kept; ++row)
      std::memcpy(at + row * stride, at + (row - dy) * stride, bytes);
  } else {
    // Bottom row first: with rows 0 to 9 and dy = 2, row 9 takes row 7 and finally row 2 takes row
    // 0.
    for (long long row = y1 - 1; row >= y1 - kept; --row) std::memcpy(at + row * stride, at + (row - dy) * stride, bytes);
  }
  return 1;
}

}  // namespace plat
