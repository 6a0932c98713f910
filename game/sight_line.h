// CSightLine: the stepping shared by the line-of-sight tests and the missile's flight over a
// grid of cells whose edges may wrap: n steps for the longer delta, that axis by 1 a step and
// the other by the ratio of the deltas in single precision, each position taken at the cell
// it rounds to. Inline: the sight lines run for every cell of a view, many times a turn.
#pragma once

class CMap;

class CSightLine {
 public:
  // A grid of width x height cells; an edge that wraps joins the opposite side.
  void SetGrid(int width, int height, bool wrapN, bool wrapE, bool wrapS, bool wrapW) {
    width_ = width;
    height_ = height;
    wrapN_ = wrapN;
    wrapE_ = wrapE;
    wrapS_ = wrapS;
    wrapW_ = wrapW;
  }
  // A map of that size: the edges whose edge type is WRAP wrap.
  void SetMapGrid(const CMap* map, int width, int height);

  // From (x1, y1) towards (x2, y2), each delta turned across a wrapping edge when that way is
  // no longer. The number of steps to the end.
  int Start(int x1, int y1, int x2, int y2) {
    int dx = x2 - x1, dy = y2 - y1;
    // Turned when the way round is no longer; on an odd size the middle stays on this side.
    if (2 * dx >= width_ && wrapE_)
      dx -= width_;
    else if (2 * dx <= -width_ && wrapW_)
      dx += width_;
    if (2 * dy >= height_ && wrapS_)
      dy -= height_;
    else if (2 * dy <= -height_ && wrapN_)
      dy += height_;
    x_ = static_cast<float>(x1);
    y_ = static_cast<float>(y1);
    const int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    stepX_ = stepY_ = 0;
    if (ax == 0 && ay == 0) return 0;
    if (ax >= ay) {
      stepX_ = dx > 0 ? 1.0f : -1.0f;
      stepY_ = static_cast<float>(ay) / static_cast<float>(ax) * (dy < 0 ? -1.0f : 1.0f);
      return ax;
    }
    stepY_ = dy > 0 ? 1.0f : -1.0f;
    stepX_ = static_cast<float>(ax) / static_cast<float>(ay) * (dx < 0 ? -1.0f : 1.0f);
    return ay;
  }
  void Step() {
    x_ += stepX_;
    y_ += stepY_;
  }
  // The cell of the current position (the start before the first step), put back into the
  // grid through a wrapping edge together with the position; false when it lies beyond an
  // edge that does not wrap (the cell is then left unset).
  bool Cell(int* col, int* row) {
    int cx = Round(x_), cy = Round(y_);
    if (!Wrap(&x_, &cx, width_, wrapW_, wrapE_) || !Wrap(&y_, &cy, height_, wrapN_, wrapS_)) return false;
    *col = cx;
    *row = cy;
    return true;
  }

 private:
  static int Round(float v) {
    // Half up on both sides of 0, so a line runs the same way across the west and north edges.
    const float shifted = v + 0.5f;
    const int cut = static_cast<int>(shifted);
    return shifted < static_cast<float>(cut) ? cut - 1 : cut;
  }
  static bool Wrap(float* pos, int* cell, int size, bool wrapLow, bool wrapHigh) {
    if (*cell < 0 && wrapLow) {
      *cell += size;
      *pos += static_cast<float>(size);
    } else if (*cell >= size && wrapHigh) {
      *cell -= size;
      *pos -= static_cast<float>(size);
    }
    // Once only: a start far off the grid stays off it.
    return *cell >= 0 && *cell < size;
  }

  int width_ = 0, height_ = 0;
  bool wrapN_ = false, wrapE_ = false, wrapS_ = false, wrapW_ = false;
  float x_ = 0, y_ = 0, stepX_ = 0, stepY_ = 0;
};
