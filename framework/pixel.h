// Pixels of image arrays: 4 bytes blue, green, red, 0.
#pragma once
#include <cstdint>

// Stores b, g, r, 0 at out (4 bytes) and returns out.
std::uint8_t* MakePixel(std::uint8_t* out, std::uint8_t r, std::uint8_t g, std::uint8_t b);
// The inverse; each out may be nullptr. 0 for a nullptr pixel.
int SplitPixel(const std::uint8_t* pixel, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b);
