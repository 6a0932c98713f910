// The range tests of the flag and value commands: a value against a condition word and a
// range written "low-high" or "low" (high = low; a high below low is raised to it).
#pragma once
#include <cstdint>

enum class RangeCondition : std::uint8_t { kInside, kOutside, kAbove, kBelow, kAtLeastHigh, kAtMostLow };

// The condition of a word ("==", "!=", ">", "<", ">=", "<=" ; nullptr is "=="). 0 for any
// other word.
int ReadRangeCondition(const char* word, RangeCondition* condition);

// How the two numbers of a range are read: as 16-bit numbers without sign (the flag
// commands) or as signed 32-bit ones (ScriptVal).
enum class RangeWidth : std::uint8_t { kU16, kS32 };

struct CompareRangeValues {
  std::int32_t low = 0;
  std::int32_t high = 0;
};

// The range of a text. Each number is read as atoi reads it and cut to the width, so a
// range never overflows; the minus sign between the two is the first "-" after the low
// number's first character.
CompareRangeValues ReadCompareRange(const char* text, RangeWidth width);

// Whether value meets the condition with the range; signed.
bool CompareRange(std::int32_t value, RangeCondition condition, const CompareRangeValues& range);
