// The values that follow from a character's attributes, class, race and gender: the
// routines are the game object's (CGame::CreateCharSetSecStats, ClampPCSecStats,
// AdjustAttrib, ResetAttribVals); this header holds the one that needs no game.
#pragma once
#include <cstdint>

// value += gain for every cadence-th level up to level (cadence 0: every level); nothing
// below level 1. The sum wraps to the 16-bit field.
void LevelIncrement(std::int16_t* value, std::int32_t level, std::uint8_t cadence, std::int16_t gain);
