/*
 * Picks a cell that a caller-supplied check accepts, writing the outputs only on success.
 */
#include "rules/random_location.h"

#include <algorithm>
#include <cstdint>

#include "framework/random.h"

int FindRandomLocationOn(int* outX, int* outY, int width, int height, const PlacementCheck& blocked) {
  if (!outX || !outY || width < 1 || height < 1) return 0;
  const std::int64_t n = std::int64_t{width} * height - 1;
  const std::int64_t tries = std::min<std::int64_t>(10, n);
  int x = 0, y = 0;
  for (std::int64_t i = 0; i < tries; ++i) {
    x = RandomInt(0, width - 1);
    y = RandomInt(0, height - 1);
    if (!blocked(x, y)) {
      *outX = x;
      *outY = y;
      return 1;
    }
  }
  if (tries < 1) return 0;
  // On a 4 x 3 map n is 11, so the scan reaches every cell but the last one tried, already known
  // to be blocked.
  for (std::int64_t i = 0; i < n; ++i) {
    if (++x >= width) {
      x = 0;
      if (++y >= height) y = 0;
    }
    if (!blocked(x, y)) {
      *outX = x;
      *outY = y;
      return 1;
    }
  }
  return 0;
}
