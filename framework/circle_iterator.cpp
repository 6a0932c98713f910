// The circle walk: each quarter of a ring steps along one side, giving the distance of the
// arc from the centre at each step where the arc has reached it.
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
  if (radius_ < 1 || side_ > 3) return 0;
  for (;;) {
    if (step_ >= radius_) {
      // The quarter is done: the next side, or the next ring.
      if (side_ < 3) {
        ++side_;
      } else {
        if (radius_ >= maximum_) return 3;
        ++radius_;
        side_ = 0;
      }
      ResetRing();
      continue;
    }
    const int a = arc_, b = step_;
    const int d = radius_ - a / 2;
    arc_ = static_cast<std::int8_t>(b >= 0 ? a + 1 : a - 1);
    step_ = static_cast<std::int8_t>(b + 1);
    if (d < a || d <= b) continue;  // the arc has not reached this step's distance
    static constexpr int kSideX[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // x = b * [0] + d * [1]
    static constexpr int kSideY[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};  // y = b * [0] + d * [1]
    if (x) *x = centreX_ + b * kSideX[side_][0] + d * kSideX[side_][1];
    if (y) *y = centreY_ + b * kSideY[side_][0] + d * kSideY[side_][1];
    return 1;
  }
}
