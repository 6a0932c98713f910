// The range tests of the flag and value commands: a value against a condition word and a
// range "low-high" or "low" as the view reads it (ScriptArgView::Range).
#pragma once
#include <cstdint>

#include "script/script_arg_view.h"

enum RangeCondition : std::int32_t {
  kRangeInside,
  kRangeOutside,
  kRangeAbove,
  kRangeBelow,
  kRangeAtLeastHigh,
  kRangeAtMostLow,
};

// "==", "!=", ">", "<", ">=", "<="; any other word gives "Unknown condition: %s". A line
// without a condition word tests kRangeInside.
extern const ScriptWordTable kRangeConditions;

// Whether value meets the condition with the range; signed.
bool CompareRange(std::int32_t value, std::int32_t condition, const ScriptRange& range);
