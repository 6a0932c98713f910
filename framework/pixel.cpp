// MakePixel and SplitPixel.
#include "framework/pixel.h"

// Nothing is written for a nullptr out, and the nullptr return lets the caller notice.
std::uint8_t* MakePixel(std::uint8_t* out, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  if (!out) return nullptr;
  out[0] = b;
  out[1] = g;
  out[2] = r;
  out[3] = 0;
  return out;
}

// Reads only the first three bytes, so the value of the fourth does not matter.
int SplitPixel(const std::uint8_t* pixel, std::uint8_t* r, std::uint8_t* g, std::uint8_t* b) {
  if (!pixel) return 0;
  if (b) *b = pixel[0];
  if (g) *g = pixel[1];
  if (r) *r = pixel[2];
  return 1;
}
