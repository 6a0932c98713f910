/*
 * Finds a side's starting cell; on a map 20 wide and 10 high, side 1 gives x 18, y 5.
 */
#include "rules/zm_side_pos.h"

int ZMSidePos(int* x, int* y, int width, int height, int side) {
  if (!x || !y) return 0;
  switch (side) {
    case 0: *x = width / 2; *y = 1; return 1;
    case 1: *x = width - 2; *y = height / 2; return 1;
    case 2: *x = width / 2; *y = height - 2; return 1;
    case 3: *x = 1; *y = height / 2; return 1;
    // The outputs stay untouched here.
    default: return 0;
  }
}
