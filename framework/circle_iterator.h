// CCircleIterator: walks the digital circles of growing radius around a centre, one position
// at a time, clockwise from the north-west of each ring. Rings 1 to 5 hold 8, 12, 16, 24 and
// 28 positions, 88 together, none twice; the centre itself is never given. The iterator
// commands of the scripts and the ring effects of the displays walk with it.
#pragma once
#include <cstdint>

class CCircleIterator {
 public:
  // The rings from start to maximum radius, from the first position of the start ring.
  int Init(int startRadius, int maximumRadius);
  void SetCenter(int x, int y);
  int GetRadius() const { return radius_; }
  void GetCenter(int* x, int* y) const;
  // 1 with the next position, 3 when the last ring is done, 0 for an iterator never set to a
  // ring (a radius below 1).
  int Next(int* x, int* y);

 private:
  void ResetRing();

  // Signed bytes, as the walk's arithmetic has always been done.
  std::int8_t radius_ = 0;
  std::int8_t arc_ = 0;   // the quarter-arc's running value
  std::int8_t step_ = 0;  // along the quarter, from -radius up to radius
  std::uint8_t side_ = 0;  // quarter 0 to 3
  std::int16_t centreX_ = 0;
  std::int16_t centreY_ = 0;
  std::int8_t maximum_ = 0;
};
