// The number of defeated hostiles after which the rest of a group retreats.
#pragma once
#include <cstdint>

// trunc((100 - percent) x count x 0.01 + 0.99), in single precision as the rules compute it:
// the share of the count that may be defeated before the others flee, rounded up.
std::int16_t CalcGroupRetreatThreshold(int count, int percent);
