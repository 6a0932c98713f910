/*
 * Unpacks an image array into the pixel pointer and dimensions that the scaled window blit takes,
 * with one scale for both axes.
 */
#include "display/scaled_image.h"

#include <cstdint>

#include "framework/cell_array.h"
#include "framework/shell.h"

int CBADisplayScaled(const CBArray* image, int x, int y, int scale) {
  if (!image) return 0;
  std::uint8_t* pixels = nullptr;
  int width = 0, height = 0, cellSize = 0;
  image->GetDataOut(&pixels);
  image->GetSize(&width, &height, &cellSize);
  if (!pixels || cellSize != 4) return 0;
  return DisplayScaledBitmap(pixels, width, height, x, y, scale, scale);
}
