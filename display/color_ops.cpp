/*
 * Recolours the cells of an image array in place and draws filled round shapes into it. Both
 * multiply-or-add entry points go through AdjustColors, which gets the cells from GetCells, skips
 * those equal to the key and passes each channel through ApplyChannel. The greyscale walks the
 * cells the same way but compares its one-byte key with each channel. The fills draw only with the
 * array's HLine and VLine, and the round mask is the rounded fill with a white pixel and half the
 * image's size.
 */
#include "display/color_ops.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/pixel.h"

namespace {

// The colour vectors have four entries: cells wider than a pixel keep their other bytes.
constexpr int kChannels = 4;

struct ImageCells {
  std::uint8_t* data = nullptr;
  int count = 0;
  int cellSize = 0;
};

bool GetCells(const CBArray* image, ImageCells* out) {
  int width = 0, height = 0;
  image->GetDataOut(&out->data);
  image->GetSize(&width, &height, &out->cellSize);
  out->count = width * height;
  return out->data != nullptr;
}

// Compares the whole cell, fourth byte included, so key must point to at least cellSize bytes.
bool IsKey(const std::uint8_t* cell, const void* key, int cellSize) {
  return key && std::memcmp(cell, key, static_cast<std::size_t>(cellSize)) == 0;
}

std::uint8_t ApplyChannel(std::uint8_t byte, int mode, float value, float lower) {
  // The cut is toward zero: 101 times 0.5 is 50.5 and gives 50. Adding -20 to 10 gives -10, which
  // the lower bound then raises, to 0 by default.
  float result = std::trunc(mode == 1 ? byte * value : byte + value);
  if (result < lower) result = lower;
  if (!(result >= 0.0f)) return 0;  // a negative lower bound, or NaN
  if (result > 255.0f) return 255;
  return static_cast<std::uint8_t>(result);
}

int AdjustColors(const char* routine, CBArray* image, int mode, const float* values, const void* key,
                 const float* lower) {
  if (!image || !values) {
    PrintMessage("ERROR (%s): Missing param(s)", routine);
    return 0;
  }
  ImageCells cells;
  if (!GetCells(image, &cells)) {
    PrintMessage("ERROR (%s): Could not get array", routine);
    return 0;
  }
  // Narrower cells use fewer values: a 3-byte cell takes only values[0] to values[2].
  const int channels = std::min(cells.cellSize, kChannels);
  for (int n = 0; n < cells.count; ++n) {
    std::uint8_t* cell = cells.data + static_cast<std::size_t>(n) * cells.cellSize;
    if (IsKey(cell, key, cells.cellSize)) continue;
    for (int i = 0; i < channels; ++i) cell[i] = ApplyChannel(cell[i], mode, values[i], lower ? lower[i] : 0.0f);
  }
  return 1;
}

// g = round(sqrt(r^2 - i^2)), the half-extent of the disc at offset i from its middle.
int HalfChord(int r, int i) { return static_cast<int>(std::sqrt(static_cast<double>(r * r - i * i)) + 0.5); }

}  // namespace

float* InitColorVector(float* out, float r, float g, float b) {
  if (!out) return nullptr;
  // The arguments come as red, green, blue but are stored in pixel order. The fourth entry 0
  // leaves a fourth byte alone when added, but turns it to 0 when multiplied.
  out[0] = b;
  out[1] = g;
  out[2] = r;
  out[3] = 0.0f;
  return out;
}

int CBAFillRounded(CBArray* image, const void* value, int halfW, int halfH) {
  if (!image || !value) return 0;
  // At most one of dx and dy is above 0. With halfW 10 and halfH 4, r is 4, dx is 6 and dy is 0.
  const int r = std::min(halfW, halfH);
  // The two caps sit dx columns (or dy rows) either side of the middle.
  const int dx = std::max(0, halfW - halfH);
  const int dy = std::max(0, halfH - halfW);
  // The flat parts by rows, up to where the edge turns steeper than 45 degrees ...
  for (int i = 1, prev = r; i < prev; ++i) {
    // i stays below prev, which never exceeds r, so the square root never gets a negative value.
    // For r 4 the half-extents are 4 at i 1 and 3 at i 2; then i 3 meets prev 3 and the loop ends.
    const int g = HalfChord(r, i);
    // The middle lies between two cells, hence the -1 on one side. An 8 x 8 image gets columns 0
    // .. 7 on rows 3 and 4, then 1 .. 6 on rows 2 and 5.
    image->HLine(value, halfW - dx - g, halfW - 1 + dx + g, halfH - dy - i);
    image->HLine(value, halfW - dx - g, halfW - 1 + dx + g, halfH - 1 + dy + i);
    prev = g;
  }
  // ... and the steep parts by columns.
  for (int i = 1, prev = r; i < prev; ++i) {
    const int g = HalfChord(r, i);
    // The same steps with the axes swapped fill the outer rows the first loop stopped short of:
    // for r 4, columns 3 and 4 reach rows 0 and 7.
    image->VLine(value, halfW - dx - i, halfH - dy - g, halfH - 1 + dy + g);
    image->VLine(value, halfW - 1 + dx + i, halfH - dy - g, halfH - 1 + dy + g);
    prev = g;
  }
  // The straight band between the caps.
  for (int row = halfH - dy; row < halfH + dy; ++row) image->HLine(value, halfW - r, halfW - 1 + r, row);
  // Runs only for a wide shape, as the loop above does only for a tall one. With halfW 10 and
  // halfH 4 it fills columns 4 .. 15 over rows 0 .. 7.
  for (int col = halfW - dx; col < halfW + dx; ++col) image->VLine(value, col, halfH - r, halfH - 1 + r);
  return 1;
}

int CBAFillRoundMask(CBArray* image) {
  if (!image) return 0;
  int width = 0, height = 0, cellSize = 0;
  image->GetSize(&width, &height, &cellSize);
  if (cellSize <= 0) return 0;
  // At least one whole cell and at least four bytes, so a cell narrower than a pixel still gives
  // MakePixel a buffer of four.
  std::vector<std::uint8_t> white(static_cast<std::size_t>(std::max(cellSize, kChannels)), 0);
  MakePixel(white.data(), 255, 255, 255);
  return CBAFillRounded(image, white.data(), width / 2, height / 2);
}

int CBAAdjustAllColors(CBArray* image, int mode, const float* values, const void* key) {
  return AdjustColors("CBAAdjustAllColors", image, mode, values, key, nullptr);
}

int CBAAdjustAllColorsEx(CBArray* image, int mode, const float* values, const void* key, const float* lower) {
  return AdjustColors("CBAAdjustAllColorsEx", image, mode, values, key, lower);
}

int CBASetGreyscale(CBArray* image, const float* weights, std::uint8_t key) {
  if (!image || !weights) {
    PrintMessage("ERROR (CBASetGreyscale): Missing param(s)");
    return 0;
  }
  ImageCells cells;
  if (!GetCells(image, &cells)) {
    PrintMessage("ERROR (CBASetGreyscale): Could not get array");
    return 0;
  }
  const int channels = std::min(cells.cellSize, kChannels);
  for (int n = 0; n < cells.count; ++n) {
    std::uint8_t* cell = cells.data + static_cast<std::size_t>(n) * cells.cellSize;
    int taking = 0;
    bool allKey = true;
    float sum = 0.0f;
    for (int i = 0; i < channels; ++i) {
      // A negative weight keeps a channel out of the sum, the divisor and the key test, and its
      // byte stays. A weight of 0 still counts in the divisor and its channel is overwritten.
      if (weights[i] < 0.0f) continue;
      ++taking;
      allKey = allKey && cell[i] == key;
      sum += weights[i] * cell[i];
    }
    // Also true when every weight is negative, which keeps the division below from dividing by 0.
    if (allKey) continue;
    // Weights summing above one would push the mean past a byte: the grey stays white.
    const float mean = std::trunc(sum / static_cast<float>(taking) + 0.5f);
    // The weights that count are not negative, so only the upper end needs a limit. Weights of 1
    // on 10, 20 and 31 give 61 / 3, rounded to 20.
    std::uint8_t grey = mean > 255.0f ? 255 : static_cast<std::uint8_t>(mean);
    // With key 255 a grey of 255 wraps to 0, which still differs from the key.
    if (grey == key) ++grey;
    for (int i = 0; i < channels; ++i)
      if (weights[i] >= 0.0f) cell[i] = grey;
  }
  return 1;
}
