/*
 * Draws one number from 1 to 100 on each call, even when the outcome is certain, so a chance of 30
 * passes on 30 and fails on 31.
 */
#include "framework/percent_check.h"

#include "framework/random.h"

int PercentCheck(int chance) { return chance >= RandomInt(1, 100) ? 1 : 0; }
