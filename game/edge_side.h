// Which edge of the map a position off it lies beyond, for the steps of the party and of
// creatures: 0 north, 1 east, 2 south, 3 west, tested west and east first; -1 on the map.
#pragma once

inline int EdgeSideOff(int x, int y, int width, int height) {
  if (x < 0) return 3;
  if (x >= width) return 1;
  if (y < 0) return 0;
  if (y >= height) return 2;
  return -1;
}
