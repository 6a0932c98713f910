// The line walk: the start moved one more cell in the direction at each step.
#include "script/sline_iterator.h"

int CSLineIterator::Init(int dir, int count) {
  direction = static_cast<std::int16_t>(dir);
  length = static_cast<std::int16_t>(count);
  steps = 0;
  return 1;
}

void CSLineIterator::SetStart(int x, int y) {
  startX = static_cast<std::int16_t>(x);
  startY = static_cast<std::int16_t>(y);
}

int CSLineIterator::Next(int* x, int* y) {
  static constexpr int kStepX[4] = {0, 1, 0, -1};
  static constexpr int kStepY[4] = {-1, 0, 1, 0};
  if (direction < 0 || direction > 3) return 0;
  if (steps >= length) return 2;
  if (x) *x = startX + steps * kStepX[direction];
  if (y) *y = startY + steps * kStepY[direction];
  ++steps;
  return 1;
}
