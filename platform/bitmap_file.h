// A BMP file decoded to the engine's image layout, over SDL2's own BMP loader.
#pragma once
#include <cstdint>
#include <vector>

namespace plat {

// Sides and size the loader accepts: anything larger is refused before it is decoded.
constexpr int kMaxBitmapSide = 16384;
constexpr std::int64_t kMaxBitmapBytes = std::int64_t{64} << 20;  // width x height x 4

struct BitmapPixels {
  int width = 0;
  int height = 0;
  // width x height pixels of the bytes blue, green, red, 0, the picture's bottom row first.
  std::vector<std::uint8_t> pixels;
};

// Reads path (resolved as every path is) as a regular file of at most 64 MB, checks the width
// and height of its header, and decodes it. 1 with out filled; 0 (out emptied) when the file
// cannot be read, is no BMP, has a size out of bounds, or is one the decoder refuses.
int LoadBitmapFile(const char* path, BitmapPixels* out);

}  // namespace plat
