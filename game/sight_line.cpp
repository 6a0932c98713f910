// CSightLine: start, stepping and wrapping of a line over a grid.
#include "game/sight_line.h"

#include <cstdlib>

#include "data/map.h"
#include "data/map_border.h"

namespace {

bool EdgeWraps(const CMap* map, int edge) {
  const CMapBorder* border = map ? map->borders[edge] : nullptr;
  return border && border->edgeType == kEdgeWrap;
}

}  // namespace

void CSightLine::SetGrid(int width, int height, bool wrapN, bool wrapE, bool wrapS, bool wrapW) {
  width_ = width;
  height_ = height;
  wrapN_ = wrapN;
  wrapE_ = wrapE;
  wrapS_ = wrapS;
  wrapW_ = wrapW;
}

void CSightLine::SetMapGrid(const CMap* map, int width, int height) {
  SetGrid(width, height, EdgeWraps(map, kEdgeN), EdgeWraps(map, kEdgeE), EdgeWraps(map, kEdgeS),
          EdgeWraps(map, kEdgeW));
}

int CSightLine::Start(int x1, int y1, int x2, int y2) {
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
  const int ax = std::abs(dx), ay = std::abs(dy);
  const int n = ax > ay ? ax : ay;
  stepX_ = stepY_ = 0;
  if (n == 0) return 0;
  if (ax >= ay) {
    stepX_ = dx > 0 ? 1.0f : -1.0f;
    stepY_ = static_cast<float>(ay) / static_cast<float>(ax) * (dy < 0 ? -1.0f : 1.0f);
  } else {
    stepY_ = dy > 0 ? 1.0f : -1.0f;
    stepX_ = static_cast<float>(ax) / static_cast<float>(ay) * (dx < 0 ? -1.0f : 1.0f);
  }
  return n;
}

bool CSightLine::Wrap(float* pos, int* cell, int size, bool wrapLow, bool wrapHigh) {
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

bool CSightLine::Cell(int* col, int* row) {
  int cx = Round(x_), cy = Round(y_);
  if (!Wrap(&x_, &cx, width_, wrapW_, wrapE_) || !Wrap(&y_, &cy, height_, wrapN_, wrapS_)) return false;
  *col = cx;
  *row = cy;
  return true;
}
