// png_view_diff X Y W H CELL SHOT.png REF.png [REF2.png ...]: compares the rectangle X, Y,
// W x H of two screen shots cell by cell (CELL x CELL pixels). A cell that differs between REF
// and any further REF (taken of the same view a moment later) is animated and left out.
// Prints the cells that differ otherwise; exit 0 when none does, 1 when some do, 2 when a
// file cannot be read or is too small.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "shot_image.h"

namespace {

bool SameCell(const ShotImage& a, const ShotImage& b, int x0, int y0, int cell) {
  for (int y = y0; y < y0 + cell; ++y)
    for (int x = x0; x < x0 + cell; ++x)
      for (int c = 0; c < 3; ++c)
        if (a.At(x, y)[c] != b.At(x, y)[c]) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 8) {
    std::fprintf(stderr, "usage: png_view_diff X Y W H CELL SHOT.png REF.png [REF2.png ...]\n");
    return 2;
  }
  const int x = std::atoi(argv[1]), y = std::atoi(argv[2]), w = std::atoi(argv[3]), h = std::atoi(argv[4]);
  const int cell = std::atoi(argv[5]);
  std::vector<ShotImage> images(static_cast<std::size_t>(argc - 6));
  for (int i = 6; i < argc; ++i) {
    ShotImage& image = images[static_cast<std::size_t>(i - 6)];
    if (!ReadShot(argv[i], &image) || image.width < x + w || image.height < y + h || cell < 1) {
      std::fprintf(stderr, "png_view_diff: cannot compare %s\n", argv[i]);
      return 2;
    }
  }
  const ShotImage& shot = images[0];
  const ShotImage& ref = images[1];
  int differing = 0, animated = 0;
  for (int cy = y; cy + cell <= y + h; cy += cell)
    for (int cx = x; cx + cell <= x + w; cx += cell) {
      bool moving = false;
      for (std::size_t i = 2; i < images.size(); ++i) moving = moving || !SameCell(ref, images[i], cx, cy, cell);
      if (moving) {
        ++animated;
        continue;
      }
      if (!SameCell(shot, ref, cx, cy, cell)) {
        std::printf("cell at %d,%d differs\n", cx, cy);
        ++differing;
      }
    }
  std::printf("%d cells differ, %d animated cells left out\n", differing, animated);
  return differing ? 1 : 0;
}
