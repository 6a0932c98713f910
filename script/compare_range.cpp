// Conditions and ranges of the flag and value commands.
#include "script/compare_range.h"

#include <cstring>
#include <iterator>

#include "script/script_number.h"

int ReadRangeCondition(const char* word, RangeCondition* condition) {
  static const struct {
    const char* word;
    RangeCondition condition;
  } kConditions[] = {
      {"==", RangeCondition::kInside}, {"!=", RangeCondition::kOutside},     {">", RangeCondition::kAbove},
      {"<", RangeCondition::kBelow},   {">=", RangeCondition::kAtLeastHigh}, {"<=", RangeCondition::kAtMostLow},
  };
  if (!word) {
    *condition = RangeCondition::kInside;
    return 1;
  }
  for (const auto& entry : kConditions) {
    if (std::strcmp(entry.word, word) == 0) {
      *condition = entry.condition;
      return 1;
    }
  }
  return 0;
}

namespace {

std::int32_t AtWidth(const char* text, RangeWidth width) {
  const FileNumber number = ReadScriptNumber(text);
  return width == RangeWidth::kU16 ? static_cast<std::int32_t>(number.U16()) : number.S32();
}

}  // namespace

CompareRangeValues ReadCompareRange(const char* text, RangeWidth width) {
  CompareRangeValues range;
  if (!text) return range;
  range.low = range.high = AtWidth(text, width);
  // A sign of the low number is its own, not the range's.
  const char* start = text;
  while (*start == ' ' || *start == '\t') ++start;
  const char* dash = *start ? std::strchr(start + 1, '-') : nullptr;
  if (dash) range.high = AtWidth(dash + 1, width);
  if (range.high < range.low) range.high = range.low;
  return range;
}

bool CompareRange(std::int32_t value, RangeCondition condition, const CompareRangeValues& range) {
  switch (condition) {
    case RangeCondition::kInside:
      return value >= range.low && value <= range.high;
    case RangeCondition::kOutside:
      return value < range.low || value > range.high;
    case RangeCondition::kAbove:
      return value > range.high;
    case RangeCondition::kBelow:
      return value < range.low;
    case RangeCondition::kAtLeastHigh:
      return value >= range.high;
    case RangeCondition::kAtMostLow:
      return value <= range.low;
  }
  return false;
}
