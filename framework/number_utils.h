// Flag bytes, bit masks and small array and number routines.
#pragma once
#include <cstdint>

void SetFlag(std::uint8_t* flags, std::uint8_t mask, int on);
// 1 when a and b share a bit.
int TestFlag(std::uint8_t a, std::uint8_t b);
// The byte with bits lo .. hi set; hi is limited to 7 (lo 2, hi 4 give 28).
std::uint8_t BitRangeMask(int lo, int hi);
// 1 when either number is not positive.
int GreatestCommonDivisor(int a, int b);

// Moves element from to index to, shifting the elements between by one. 1; 0 for an index
// outside 0 .. count-1.
int MoveArrayElement16(std::int16_t* array, int count, int from, int to);
int MoveArrayElement16(std::uint16_t* array, int count, int from, int to);
int MoveArrayElement32(std::int32_t* array, int count, int from, int to);
int MoveArrayElement32(std::uint32_t* array, int count, int from, int to);
// The same over a pointer array (pointer lists move their entries with it).
int MoveArrayElementPtr(void** array, int count, int from, int to);

// value x percent x 0.01 computed in single precision, as the rules define their
// percentages: 100 x 3 x 0.01 gives 3 here, where a double product truncates to 2.
float PercentOfFloat(float value, float percent);
// The nearest value of the field's width: counters and points that a wide sum must not wrap.
std::uint8_t SaturateU8(int value);
std::int16_t SaturateS16(long long value);

// A float truncated toward zero as the rules take their products, kept inside the int range
// (NaN gives 0).
int TruncToInt(float value);
