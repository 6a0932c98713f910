// A plain grid of position-trigger IDs behind a CTriggerCells view, for the trigger readers'
// tests without a game. Cells follow the quality map's rules: a cell is made by its first
// non-zero ID and stays made when cleared. failAfter lets that many more cells be made; the
// next that must be made fails, as one the quality map cannot allocate would.
#pragma once
#include <cstdint>
#include <vector>

#include "data/trigger_cells.h"

class TriggerGrid {
 public:
  TriggerGrid(int width, int height)
      : width_(width), height_(height), ids_(width * height, 0), made_(width * height, false) {}

  CTriggerCells View() {
    return {this, [](const void* g, int* w, int* h) { static_cast<const TriggerGrid*>(g)->Size(w, h); },
            [](void* g, std::uint16_t id, int x1, int y1, int x2, int y2) {
              return static_cast<TriggerGrid*>(g)->SetRect(id, x1, y1, x2, y2);
            },
            [](const void* g, int x, int y) { return static_cast<const TriggerGrid*>(g)->At(x, y); },
            [](void* g) { static_cast<TriggerGrid*>(g)->Clear(); }};
  }

  std::uint16_t At(int x, int y) const { return Inside(x, y) ? ids_[y * width_ + x] : 0; }
  const std::vector<std::uint16_t>& Ids() const { return ids_; }
  int failAfter = -1;  // cells that may still be made; -1 no limit

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  void Size(int* w, int* h) const {
    *w = width_;
    *h = height_;
  }
  int SetRect(std::uint16_t id, int x1, int y1, int x2, int y2) {
    if (!Inside(x1, y1) || x2 >= width_ || y2 >= height_) return 0;
    if (x2 < 0) x2 = x1;
    if (y2 < 0) y2 = y1;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) {
        const int i = y * width_ + x;
        if (id != 0 && !made_[i]) {
          if (failAfter == 0) return 0;
          if (failAfter > 0) --failAfter;
          made_[i] = true;
        }
        ids_[i] = id;
      }
    return 1;
  }
  void Clear() { ids_.assign(ids_.size(), 0); }

  int width_;
  int height_;
  std::vector<std::uint16_t> ids_;
  std::vector<bool> made_;
};
