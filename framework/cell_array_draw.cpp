// CBArray drawing: lines, boxes, fills that run to a stop value, dot patterns.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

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

// The minor coordinates of a line's steps as LineMinor gives them without an offset, walked in
// integers: step i lies at the exact quotient (num0 + i * numStep) / den, and that quotient is
// never within the double's rounding distance of a whole number other than itself, so the
// result is LineMinor's to the cell. The line's cells lie between its two ends, inside the
// array, so the quotient is never negative and truncation is the floor.
class CLineSteps {
 public:
  CLineSteps(int minorStart, int minorDiff, int majorDiff, int truncate) {
    if (majorDiff == 0) {
      // A single step: the start, rounded as LineMinor rounds it.
      den_ = 1;
      step_ = 0;
      quotient_ = minorStart;
      rest_ = 0;
      return;
    }
    // truncate: start + d i / M; else start + d i / M + 0.5 = (2 M start + 2 d i + M) / 2 M.
    const std::int64_t m = majorDiff, d = minorDiff;
    den_ = truncate ? m : 2 * m;
    step_ = truncate ? d : 2 * d;
    const std::int64_t num0 = truncate ? m * minorStart : 2 * m * minorStart + m;
    quotient_ = num0 / den_;
    rest_ = num0 % den_;
  }
  int Minor() const { return static_cast<int>(quotient_); }
  // Plots cells words of a line along its major axis, from at (the cell of the first step):
  // each step moves major words on, and one minor word on or back when the quotient crosses a
  // whole number, which it does at most once a step as the minor slope is at most 1. The sign
  // of the step is the line's, so only one of the two can occur; it is taken without a branch,
  // as the crossings follow the slope, not a pattern.
  void PlotWords(std::uint32_t* at, std::ptrdiff_t major, std::ptrdiff_t minor, int cells, std::uint32_t word) {
    std::int64_t rest = rest_;
    const std::int64_t den = den_, step = step_;
    const std::ptrdiff_t back = step >= 0 ? minor : -minor;
    for (int i = 1; i < cells; ++i) {
      *at = word;
      rest += step;
      const bool cross = step >= 0 ? rest >= den : rest < 0;
      rest += cross ? (step >= 0 ? -den : den) : 0;
      at += major + (cross ? back : 0);
    }
    *at = word;
    rest_ = rest;
  }
  void Next() {
    // One correction for a line along its major axis; a fill's steep line takes more.
    rest_ += step_;
    while (rest_ >= den_) {
      rest_ -= den_;
      ++quotient_;
    }
    while (rest_ < 0) {
      rest_ += den_;
      --quotient_;
    }
  }

 private:
  std::int64_t den_, step_, quotient_, rest_;
};

// The line's minor coordinates for the major steps first .. last, handed to fill (first step
// of the chunk, count, coordinates) kFillColumns at a time.
template <typename F>
void ByChunks(CLineSteps& line, int first, int last, F fill) {
  int minors[kFillColumns];
  for (int from = first; from <= last; from += kFillColumns) {
    const int n = std::min(kFillColumns, last - from + 1);
    for (int i = 0; i < n; ++i, line.Next()) minors[i] = line.Minor();
    fill(from, n, minors);
  }
}

}  // namespace

int CBArray::PlotLine(const void* value, int x1, int y1, int x2, int y2, int truncate, float offset) {
  if (!data_ || !value || !Inside(x1, y1) || !Inside(x2, y2)) return 0;
  bool xMajor = std::abs(x2 - x1) >= std::abs(y2 - y1);
  if ((xMajor && x2 < x1) || (!xMajor && y2 < y1)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  if (offset != 0.0f) {
    if (xMajor) {
      for (int i = 0; i <= x2 - x1; ++i) PutClipped(x1 + i, LineMinor(y1, y2 - y1, x2 - x1, i, truncate, offset), value);
    } else {
      for (int i = 0; i <= y2 - y1; ++i) PutClipped(LineMinor(x1, x2 - x1, y2 - y1, i, truncate, offset), y1 + i, value);
    }
    return 1;
  }
  if (y1 == y2) {
    PutRun(x1, x2, y1, value);
  } else if (cellSize_ == 4) {
    std::uint32_t word;
    std::memcpy(&word, value, 4);
    const std::ptrdiff_t row = width_;
    if (xMajor) {
      CLineSteps minor(y1, y2 - y1, x2 - x1, truncate);
      minor.PlotWords(reinterpret_cast<std::uint32_t*>(CellAt(x1, minor.Minor())), 1, row, x2 - x1 + 1, word);
    } else {
      CLineSteps minor(x1, x2 - x1, y2 - y1, truncate);
      minor.PlotWords(reinterpret_cast<std::uint32_t*>(CellAt(minor.Minor(), y1)), row, 1, y2 - y1 + 1, word);
    }
  } else if (xMajor) {
    CLineSteps minor(y1, y2 - y1, x2 - x1, truncate);
    for (int x = x1; x <= x2; ++x, minor.Next()) PutCell(x, minor.Minor(), value);
  } else {
    CLineSteps minor(x1, x2 - x1, y2 - y1, truncate);
    for (int y = y1; y <= y2; ++y, minor.Next()) PutCell(minor.Minor(), y, value);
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
  if (x1 <= x2) PutRun(x1, x2, y, value);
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
  if (cellSize_ == 4) {
    std::uint32_t word;
    std::memcpy(&word, value, 4);
    FillWordRows(reinterpret_cast<std::uint32_t*>(CellAt(x1, y1)), width_, static_cast<std::size_t>(x2 - x1 + 1),
                 y2 - y1 + 1, word);
    return 1;
  }
  for (int y = y1; y <= y2; ++y) PutRun(x1, x2, y, value);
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
  CLineSteps line(y1, y2 - y1, x2 - x1, truncate);
  if (cellSize_ == 4) {
    // The columns are filled side by side, row after row: a column walked alone takes a cache
    // line per cell, and those of one column fall into a few cache sets.
    std::uint32_t word, until;
    std::memcpy(&word, value, 4);
    std::memcpy(&until, stop, 4);
    ByChunks(line, x1, x2, [&](int from, int n, const int* start) {
      FillColumnsFromLine(reinterpret_cast<std::uint32_t*>(CellAt(from, 0)), width_, height_, n, start, dir, word,
                          until);
    });
    return 1;
  }
  for (int x = x1; x <= x2; ++x, line.Next()) {
    const int y = line.Minor();
    PutCell(x, y, value);
    FillRun(x, y, 0, dir, dir > 0 ? height_ - 1 - y : y, value, stop);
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
  CLineSteps line(x1, x2 - x1, y2 - y1, truncate);
  if (cellSize_ == 4) {
    std::uint32_t word, until;
    std::memcpy(&word, value, 4);
    std::memcpy(&until, stop, 4);
    ByChunks(line, y1, y2, [&](int from, int n, const int* xs) {
      FillRowsFromLine(reinterpret_cast<std::uint32_t*>(CellAt(0, from)), width_, width_, xs, n, dir, word, until);
    });
    return 1;
  }
  for (int y = y1; y <= y2; ++y, line.Next()) {
    const int x = line.Minor();
    PutCell(x, y, value);
    FillRun(x, y, dir, 0, dir > 0 ? width_ - 1 - x : x, value, stop);
  }
  return 1;
}

int CBArray::HFillFromColumn(const void* value, const void* stop, int x, int y1, int y2, int mode) {
  if (!data_ || !value || !stop || !Inside(x, y1) || !Inside(x, y2) || mode < 0 || mode > 2) return 0;
  if (y2 < y1) std::swap(y1, y2);
  auto pass = [&](int dir) {
    for (int y = y1; y <= y2; ++y) {
      PutCell(x, y, value);
      FillRun(x, y, dir, 0, dir > 0 ? width_ - 1 - x : x, value, stop);
    }
  };
  if (mode == 0 || mode == 2) pass(1);
  if (mode == 1 || mode == 2) pass(-1);
  return 1;
}

void CBArray::FillRun(int x, int y, int dx, int dy, int count, const void* value, const void* stop) {
  const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(dy) * width_ + dx;
  if (cellSize_ == 4) {
    std::uint32_t word, until;
    std::memcpy(&word, value, 4);
    std::memcpy(&until, stop, 4);
    auto* cell = reinterpret_cast<std::uint32_t*>(CellAt(x, y));
    // Along a row: the run's end found first, then the run filled at once.
    if (step == 1) {
      FillWords(cell + 1, FindWord(cell + 1, static_cast<std::size_t>(count), until), word);
      return;
    }
    if (step == -1) {
      const auto from = std::make_reverse_iterator(cell);
      const auto end = std::find(from, from + count, until);
      // The cells passed, from the last one found back to the one beside the start.
      FillWords(end.base(), static_cast<std::size_t>(end - from), word);
      return;
    }
    for (int i = 0; i < count; ++i) {
      cell += step;
      if (*cell == until) return;
      *cell = word;
    }
    return;
  }
  for (int i = 1; i <= count; ++i) {
    const int cx = x + i * dx, cy = y + i * dy;
    if (SameCell(CellAt(cx, cy), stop)) return;
    PutCell(cx, cy, value);
  }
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
