// A position argument of the commands that take one: "PC" (the party), "TARGET" (the
// script-call target) or two numbers x y.
#pragma once

#include <algorithm>
#include <cstdint>

class CGame;
class ScriptArgView;

// The named position at argument i, or nullptr when the argument names none.
bool ScriptNamedPosition(const CGame& game, const ScriptArgView& args, int i, int* x, int* y);
// The position from argument i: the index behind it, or 0 after the underrun line when the y
// of x y is missing, or the refusal of a number that is no coordinate.
int ReadScriptPosition(const CGame& game, const ScriptArgView& args, int i, int* x, int* y);
// A coordinate moved by a script's offset: any sum keeps to 32 bits, at the end it passes,
// so a far offset lies off the map instead of wrapping back onto it.
inline int ShiftedCoordinate(int at, std::int32_t by) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{at} + by, INT32_MIN, INT32_MAX));
}
