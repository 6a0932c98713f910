// The small formatter for texts from data and scripts that carry numbers: only "%d" (the
// next value) and "%%" are replaced; every other "%" stays as it is, so such a text can
// never read arguments it was not given.
#pragma once
#include <initializer_list>
#include <string>

// A "%d" past the last value gives 0.
std::string FormatInts(const char* format, std::initializer_list<int> values);
