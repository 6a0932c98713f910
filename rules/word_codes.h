// Code words of the rules' table files: a word of its code table or a number, the number
// read by the one number reader so that it wraps to the field it fills.
#pragma once
#include <cstdint>
#include <string>

// The bits of the code: parse(word) for a word, the number's bits for a whole number.
std::uint64_t CodeWordBits(const std::string& word, int (*parse)(const char*));
