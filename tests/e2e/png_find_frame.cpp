// png_find_frame SHOT.png FRAME.til X Y W H: looks for a tile's frame image (an array file of
// 4-byte pixels, blue, green, red, 0, bottom-up) in the rectangle X, Y, W x H of a screen
// shot, on the grid of cells of the frame's size. Prints the cells that show it; exit 0 when
// one does, 1 when none does, 2 when a file cannot be read or the rectangle does not fit.
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/cell_array.h"
#include "shot_image.h"

namespace {

// The frame as top-down RGBA, read by the engine's own array-file reader.
bool ReadFrame(const char* path, ShotImage* image) {
  CBArray frame;
  int cellSize = 0;
  std::uint8_t* data = nullptr;
  if (!frame.Load(path) || !frame.GetSize(&image->width, &image->height, &cellSize) || cellSize != 4 ||
      !frame.GetDataOut(&data) || !data)
    return false;
  image->rgba.resize(static_cast<std::size_t>(image->width) * image->height * 4);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      const std::uint8_t* bgr0 = data + (static_cast<std::size_t>(image->height - 1 - y) * image->width + x) * 4;
      unsigned char* rgba = &image->rgba[(static_cast<std::size_t>(y) * image->width + x) * 4];
      rgba[0] = bgr0[2];
      rgba[1] = bgr0[1];
      rgba[2] = bgr0[0];
      rgba[3] = 255;
    }
  return true;
}

bool ShowsFrame(const ShotImage& shot, const ShotImage& frame, int x0, int y0) {
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x)
      for (int c = 0; c < 3; ++c)
        if (shot.At(x0 + x, y0 + y)[c] != frame.At(x, y)[c]) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: png_find_frame SHOT.png FRAME.til X Y W H\n");
    return 2;
  }
  ShotImage shot, frame;
  const int x = std::atoi(argv[3]), y = std::atoi(argv[4]), w = std::atoi(argv[5]), h = std::atoi(argv[6]);
  if (!ReadShot(argv[1], &shot) || !ReadFrame(argv[2], &frame) || frame.width < 1 || frame.height < 1 || x < 0 ||
      y < 0 || shot.width < x + w || shot.height < y + h) {
    std::fprintf(stderr, "png_find_frame: cannot look for %s in %s\n", argv[2], argv[1]);
    return 2;
  }
  int found = 0;
  for (int cy = y; cy + frame.height <= y + h; cy += frame.height)
    for (int cx = x; cx + frame.width <= x + w; cx += frame.width)
      if (ShowsFrame(shot, frame, cx, cy)) {
        std::printf("shown in the cell at %d,%d\n", cx, cy);
        ++found;
      }
  if (!found) std::printf("not shown\n");
  return found ? 0 : 1;
}
