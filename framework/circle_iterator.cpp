// CCircleIterator: each quarter of a ring is an arc of steps from -radius to radius; a step
// gives the distance d of its position from the centre across the quarter, or is skipped where
// the arc has left the ring.
#include "framework/circle_iterator.h"

int CCircleIterator::Init(int startRadius, int maximumRadius) {
  radius_ = static_cast<std::int8_t>(startRadius);
  maximum_ = static_cast<std::int8_t>(maximumRadius);
  side_ = 0;
  ResetRing();
  return 1;
}

void CCircleIterator::SetCenter(int x, int y) {
  centreX_ = static_cast<std::int16_t>(x);
  centreY_ = static_cast<std::int16_t>(y);
}

void CCircleIterator::GetCenter(int* x, int* y) const {
  if (x) *x = centreX_;
  if (y) *y = centreY_;
}

void CCircleIterator::ResetRing() {
  arc_ = radius_;
  step_ = static_cast<std::int8_t>(-radius_);
}

int CCircleIterator::Next(int* x, int* y) {
  if (radius_ < 1) return 0;
  for (;;) {
    if (step_ >= radius_) {
      // The quarter is done: the next one, or the next ring after the fourth.
      if (side_ < 3) {
        ++side_;
      } else {
        if (radius_ >= maximum_) return 3;
        radius_ = static_cast<std::int8_t>(radius_ + 1);
        side_ = 0;
      }
      ResetRing();
      continue;
    }
    const int a = arc_, b = step_;
    const int d = radius_ - a / 2;  // the division truncates toward 0
    arc_ = static_cast<std::int8_t>(b >= 0 ? a + 1 : a - 1);
    step_ = static_cast<std::int8_t>(b + 1);
    if (d < a || d <= b) continue;
    int px = centreX_, py = centreY_;
    switch (side_) {
      case 0: px += b, py -= d; break;
      case 1: px += d, py += b; break;
      case 2: px -= b, py += d; break;
      default: px -= d, py -= b; break;
    }
    if (x) *x = px;
    if (y) *y = py;
    return 1;
  }
}
