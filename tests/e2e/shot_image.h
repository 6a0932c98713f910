// A screen shot read from a PNG file as top-down rows of red, green, blue and alpha, for the
// end-to-end tools that compare what the screen showed.
#pragma once
#include <png.h>

#include <cstddef>
#include <vector>

struct ShotImage {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// false when the file is no readable PNG.
inline bool ReadShot(const char* path, ShotImage* image) {
  png_image png = {};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path)) return false;
  png.format = PNG_FORMAT_RGBA;
  image->width = static_cast<int>(png.width);
  image->height = static_cast<int>(png.height);
  image->rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image->rgba.data(), 0, nullptr)) {
    png_image_free(&png);
    return false;
  }
  return true;
}
