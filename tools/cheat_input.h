// The questions the cheat actions share: a number after a prompt, and a value that must fit
// the field it sets (a typed value never wraps into another one).
#pragma once
#include <cstdint>

// The prompt, then a line: 1 with *value when a number was typed, 0 for an empty line.
int CheatAskNumber(const char* prompt, std::int32_t* value);
// 1 when value lies in lo .. hi, else "Invalid value %d" and 0.
int CheatValueFits(std::int32_t value, std::int32_t lo, std::int32_t hi);
// The prompt, then one key, echoed, and a newline; the key (0 when quitting).
int CheatAskKey(const char* prompt);
