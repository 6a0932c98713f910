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

// Why a file was refused, the limit it broke first.
enum class BitmapRefusal : std::uint8_t {
  kNone,
  kUnreadable,  // no regular file that could be read: the last error says why
  kNotBitmap,   // no BMP header
  kNoPixels,    // a side of 0
  kTooWide,     // a side over kMaxBitmapSide
  kTooLarge,    // the file, or its pixels at 4 bytes each, over 64 MB
  kCompressed,  // compressed in a form the decoder does not read (JPEG or PNG data, others)
  kDepth,       // bits per pixel other than 1, 2, 4, 8, 16, 24 and 32
  kCut,         // the file ends inside its header or its rows
  kUndecoded,   // data the decoder refuses (a run-length picture's damaged runs, say)
};

// Reads path (resolved as every path is) as a regular file of at most 64 MB, checks the width
// and height of its header, and decodes it. 1 with out filled; 0 (out emptied, *why set when
// given) when the file cannot be read, is no BMP, has a size out of bounds, or is one the
// decoder refuses.
int LoadBitmapFile(const char* path, BitmapPixels* out, BitmapRefusal* why = nullptr);

}  // namespace plat
