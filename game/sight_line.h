// CSightLine: the stepping shared by the line-of-sight tests and the missile's flight over a
// grid of cells whose edges may wrap: n steps for the longer delta, that axis by 1 a step and
// the other by the ratio of the deltas in single precision, each position taken at the cell
// it rounds to.
#pragma once

class CMap;

class CSightLine {
 public:
  // A grid of width x height cells; an edge that wraps joins the opposite side.
  void SetGrid(int width, int height, bool wrapN, bool wrapE, bool wrapS, bool wrapW);
  // A map of that size: the edges whose edge type is WRAP wrap.
  void SetMapGrid(const CMap* map, int width, int height);
  // From (x1, y1) towards (x2, y2), each delta turned across a wrapping edge when that way is
  // no longer. The number of steps to the end.
  int Start(int x1, int y1, int x2, int y2);
  // The cell of the current position (the start before the first step), put back into the
  // grid through a wrapping edge together with the position; false when it lies beyond an
  // edge that does not wrap (the cell is then left unset).
  bool Cell(int* col, int* row);
  void Step() {
    x_ += stepX_;
    y_ += stepY_;
  }

 private:
  static int Round(float v) {
    // Half up on both sides of 0, so a line runs the same way across the west and north edges.
    const float shifted = v + 0.5f;
    const int cut = static_cast<int>(shifted);
    return shifted < static_cast<float>(cut) ? cut - 1 : cut;
  }
  static bool Wrap(float* pos, int* cell, int size, bool wrapLow, bool wrapHigh);

  int width_ = 0, height_ = 0;
  bool wrapN_ = false, wrapE_ = false, wrapS_ = false, wrapW_ = false;
  float x_ = 0, y_ = 0, stepX_ = 0, stepY_ = 0;
};
