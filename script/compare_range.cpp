// Conditions and ranges of the flag and value commands.
#include "script/compare_range.h"

namespace {

constexpr ScriptWordEntry kConditionWords[] = {
    {"==", kRangeInside}, {"!=", kRangeOutside}, {">", kRangeAbove}, {"<", kRangeBelow}, {">=", kRangeAtLeastHigh}, {"<=", kRangeAtMostLow},
};

}  // namespace

constinit const ScriptWordTable kRangeConditions = WordTable(kConditionWords, "Unknown condition: %s");

// Both ends belong to the range. For 5-10, the values 5 and 10 are inside; > needs 11 or more, <
// needs 4 or less, >= needs 10 or more and <= needs 5 or less.
bool CompareRange(std::int32_t value, std::int32_t condition, const ScriptRange& range) {
  switch (condition) {
    case kRangeInside:
      return value >= range.low && value <= range.high;
    case kRangeOutside:
      return value < range.low || value > range.high;
    case kRangeAbove:
      return value > range.high;
    case kRangeBelow:
      return value < range.low;
    case kRangeAtLeastHigh:
      return value >= range.high;
    case kRangeAtMostLow:
      return value <= range.low;
    // A number that is none of the conditions is met by no value.
    default:
      return false;
  }
}
