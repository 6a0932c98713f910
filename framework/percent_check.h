// The percentile check behind every "n percent chance" of the rules.
#pragma once

// 1 when chance >= RandomInt(1, 100): 100 or more always passes, 0 or less never does.
int PercentCheck(int chance);
