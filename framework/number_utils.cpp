/*
 * Changes and tests flag bits, builds bit masks, reduces numbers to a common divisor, reorders
 * arrays in place and narrows values to a smaller range. The routines share no state and can be
 * called in any order. The array movers differ only in element type and pass straight to one
 * template, which checks the indexes before it touches the array.
 */
#include "framework/number_utils.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

template <typename T>
int MoveElement(T* array, int count, int from, int to) {
  // An empty array fails here too, because no index is below a count of 0.
  if (!array || from < 0 || from >= count || to < 0 || to >= count) return 0;
  // A rotation by one over the stretch between the indexes: moving 0 to 2 turns A B C D into B C A
  // D, moving 2 to 0 gives C A B D. Equal indexes change nothing and still return 1.
  if (from < to)
    std::rotate(array + from, array + from + 1, array + to + 1);
  else if (from > to)
    std::rotate(array + to, array + from, array + from + 1);
  return 1;
}

}  // namespace

void SetFlag(std::uint8_t* flags, std::uint8_t mask, int on) {
  if (!flags) return;
  if (on)
    *flags = static_cast<std::uint8_t>(*flags | mask);
  else
    *flags = static_cast<std::uint8_t>(*flags & ~mask);
}

int TestFlag(std::uint8_t a, std::uint8_t b) { return (a & b) != 0 ? 1 : 0; }

// A range that is empty after the limits are applied, such as lo 5 and hi 3, skips the loop and
// gives 0.
std::uint8_t BitRangeMask(int lo, int hi) {
  hi = std::min(hi, 7);
  lo = std::max(lo, 0);
  unsigned mask = 0;
  for (int bit = lo; bit <= hi; ++bit) mask |= 1u << bit;
  return static_cast<std::uint8_t>(mask);
}

int GreatestCommonDivisor(int a, int b) {
  if (a <= 0 || b <= 0) return 1;
  const int m = std::min(a, b);
  // The divisors m / i of m, largest first; the first that divides both is the answer.
  for (int i = 1; i <= m; ++i) {
    // For 12 and 18, i = 1 offers 12, which does not divide 18; i = 2 offers 6, which divides both
    // and is returned.
    if (m % i != 0) continue;
    const int d = m / i;
    if (a % d == 0 && b % d == 0) return d;
  }
  return 1;
}

int MoveArrayElement16(std::int16_t* array, int count, int from, int to) { return MoveElement(array, count, from, to); }
int MoveArrayElement16(std::uint16_t* array, int count, int from, int to) { return MoveElement(array, count, from, to); }
int MoveArrayElement32(std::int32_t* array, int count, int from, int to) { return MoveElement(array, count, from, to); }
int MoveArrayElement32(std::uint32_t* array, int count, int from, int to) { return MoveElement(array, count, from, to); }
int MoveArrayElementPtr(void** array, int count, int from, int to) { return MoveElement(array, count, from, to); }

float PercentOfFloat(float value, float percent) {
  const float product = value * percent;
  return product * 0.01f;
}

std::uint8_t SaturateU8(int value) { return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value); }

std::int16_t SaturateS16(long long value) {
  return static_cast<std::int16_t>(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

int TruncToInt(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2147483520 is the largest float below 2^31, so the cast sees only values that an int can hold.
  // The low end mirrors it and gives -INT_MAX, not INT_MIN.
  if (value >= 2147483520.0f) return INT_MAX;
  if (value <= -2147483520.0f) return -INT_MAX;
  return static_cast<int>(value);
}
