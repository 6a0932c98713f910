// Decodes the input as a BMP file: whatever decodes has a size within the loader's bounds, its
// pixels fill it exactly, and every fourth byte is 0.
#include <cstdint>

#include "fuzz/fuzz_console.h"
#include "platform/bitmap_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartFuzzWindow();
  if (!WriteFuzzInput("fuzz_input.bmp", data, size)) return 0;
  plat::BitmapPixels image;
  if (!plat::LoadBitmapFile("fuzz_input.bmp", &image)) {
    if (image.width != 0 || !image.pixels.empty()) __builtin_trap();
    return 0;
  }
  if (image.width < 1 || image.width > plat::kMaxBitmapSide || image.height < 1 ||
      image.height > plat::kMaxBitmapSide)
    __builtin_trap();
  if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height * 4) __builtin_trap();
  for (std::size_t i = 3; i < image.pixels.size(); i += 4)
    if (image.pixels[i] != 0) __builtin_trap();
  return 0;
}
