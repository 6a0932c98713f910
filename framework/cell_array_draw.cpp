// CBArray drawing: lines, boxes, fills that run to a stop value, dot patterns.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "framework/cell_array.h"

namespace {

// trunc() into int; far-off values (a huge offset or scale) are pinned instead of overflowing.
int TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
}

// The minor coordinate of step `step` of a line whose major axis runs `majorDiff` steps.
// Computed from the start each time, so the far end lands exactly on its cell.
int LineMinor(int minorStart, int minorDiff, int majorDiff, int step, int truncate, float offset) {
  double slope = majorDiff == 0 ? 0.0 : static_cast<double>(minorDiff) / majorDiff;
  double minor = minorStart;
  if (majorDiff != 0) minor += static_cast<double>(minorDiff) * step / majorDiff;
  minor += slope * offset;
  return TruncToInt(truncate ? minor : minor + 0.5);
}

}  // namespace

int CBArray::PlotLine(const void* value, int x1, int y1, int x2, int y2, int truncate, float offset) {
  if (!data_ || !value || !Inside(x1, y1) || !Inside(x2, y2)) return 0;
  bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  if ((xMajor && x2 < x1) || (!xMajor && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (xMajor) {
    for (int i = 0; i <= x2 - x1; ++i) PutClipped(x1 + i, LineMinor(y1, y2 - y1, x2 - x1, i, truncate, offset), value);
  } else {
    for (int i = 0; i <= y2 - y1; ++i) PutClipped(LineMinor(x1, x2 - x1, y2 - y1, i, truncate, offset), y1 + i, value);
  }
  return 1;
}

int CBArray::DrawLine(const void* value, int x1, int y1, int x2, int y2) {
  return PlotLine(value, x1, y1, x2, y2, 0, 0.0f);
}

int CBArray::DrawLineEx(const void* value, int x1, int y1, int x2, int y2, int truncate) {
  return PlotLine(value, x1, y1, x2, y2, truncate, 0.0f);
}

int CBArray::DrawLineOffset(const void* value, int x1, int y1, int x2, int y2, int truncate, float offset) {
  return PlotLine(value, x1, y1, x2, y2, truncate, offset);
}

int CBArray::HLine(const void* value, int x1, int x2, int y) {
  if (!data_ || !value || !Inside(x1, y) || !Inside(x2, y)) return 0;
  for (int x = x1; x <= x2; ++x) PutCell(x, y, value);
  return 1;
}

int CBArray::VLine(const void* value, int x, int y1, int y2) {
  if (!data_ || !value || !Inside(x, y1) || !Inside(x, y2)) return 0;
  for (int y = y1; y <= y2; ++y) PutCell(x, y, value);
  return 1;
}

int CBArray::FillBox(const void* value, int x1, int y1, int x2, int y2) {
  if (!data_ || !value || !Inside(x1, y1) || !Inside(x2, y2)) return 0;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) PutCell(x, y, value);
  return 1;
}

int CBArray::VFillFromLine(const void* value, const void* stop, int x1, int y1, int x2, int y2, int up,
                           int truncate) {
  if (!data_ || !value || !stop || !Inside(x1, y1) || !Inside(x2, y2)) return 0;
  if (x2 < x1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  int dir = up ? -1 : 1;
  for (int x = x1; x <= x2; ++x) {
    int y = std::clamp(LineMinor(y1, y2 - y1, x2 - x1, x - x1, truncate, 0.0f), 0, height_ - 1);
    PutCell(x, y, value);
    for (int next = y + dir; next >= 0 && next < height_ && !SameCell(CellAt(x, next), stop); next += dir)
      PutCell(x, next, value);
  }
  return 1;
}

int CBArray::HFillFromLine(const void* value, const void* stop, int x1, int y1, int x2, int y2, int left,
                           int truncate) {
  if (!data_ || !value || !stop || !Inside(x1, y1) || !Inside(x2, y2)) return 0;
  if (y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  int dir = left ? -1 : 1;
  for (int y = y1; y <= y2; ++y) {
    int x = std::clamp(LineMinor(x1, x2 - x1, y2 - y1, y - y1, truncate, 0.0f), 0, width_ - 1);
    PutCell(x, y, value);
    for (int next = x + dir; next >= 0 && next < width_ && !SameCell(CellAt(next, y), stop); next += dir)
      PutCell(next, y, value);
  }
  return 1;
}

int CBArray::HFillFromColumn(const void* value, const void* stop, int x, int y1, int y2, int mode) {
  if (!data_ || !value || !stop || !Inside(x, y1) || !Inside(x, y2) || mode < 0 || mode > 2) return 0;
  if (y2 < y1) std::swap(y1, y2);
  auto pass = [&](int dir) {
    for (int y = y1; y <= y2; ++y) {
      PutCell(x, y, value);
      for (int next = x + dir; next >= 0 && next < width_ && !SameCell(CellAt(next, y), stop); next += dir)
        PutCell(next, y, value);
    }
  };
  if (mode == 0 || mode == 2) pass(1);
  if (mode == 1 || mode == 2) pass(-1);
  return 1;
}

int CBArray::DotPatternBox(int x, int y, int w, int h, const void* value, std::uint8_t colStep,
                           std::uint8_t rowStep, std::uint8_t colSkip, std::uint8_t rowSkip) {
  if (!data_ || !value || !Inside(x, y) || w < 0 || h < 0) return 0;
  if (static_cast<long long>(x) + w - 1 >= width_ || static_cast<long long>(y) + h - 1 >= height_) return 0;
  for (int row = rowSkip; row < h; row += rowStep + 1)
    for (int col = colSkip; col < w; col += colStep + 1) PutCell(x + col, y + row, value);
  return 1;
}

int CBArray::DotPatternBoxScaled(int x, int y, int w, int h, const void* value, std::uint8_t colStep,
                                 std::uint8_t rowStep, std::uint8_t colSkip, std::uint8_t rowSkip, float scaleX,
                                 float scaleY) {
  if (!data_ || !value || !Inside(x, y) || w < 0 || h < 0) return 0;
  if (!(x + w * scaleX - 1 < static_cast<float>(width_)) || !(y + h * scaleY - 1 < static_cast<float>(height_)))
    return 0;
  int blockW = std::max(1, TruncToInt(scaleX));
  int blockH = std::max(1, TruncToInt(scaleY));
  for (int row = rowSkip; row < h; row += rowStep + 1) {
    long long top = y + static_cast<long long>(TruncToInt(scaleY * static_cast<float>(row)));
    for (int col = colSkip; col < w; col += colStep + 1) {
      long long left = x + static_cast<long long>(TruncToInt(scaleX * static_cast<float>(col)));
      // A negative scale can walk off the array; such cells are dropped.
      for (long long by = top; by < top + blockH; ++by)
        for (long long bx = left; bx < left + blockW; ++bx)
          if (bx >= 0 && by >= 0 && bx < width_ && by < height_)
            PutCell(static_cast<int>(bx), static_cast<int>(by), value);
    }
  }
  return 1;
}
