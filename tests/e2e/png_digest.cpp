// png_digest SHOT.png ...: one line per shot, "W x H" and a 64-bit FNV-1a digest of its red,
// green and blue values, so that a transcript can hold what the screen showed. Exit 0, or 2
// when a file cannot be read.
#include <png.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: png_digest SHOT.png ...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    png_image png = {};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, argv[i])) {
      std::fprintf(stderr, "png_digest: cannot read %s\n", argv[i]);
      return 2;
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) {
      png_image_free(&png);
      std::fprintf(stderr, "png_digest: cannot read %s\n", argv[i]);
      return 2;
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : rgb) hash = (hash ^ c) * 1099511628211ull;
    std::printf("%u x %u %016" PRIx64 "\n", png.width, png.height, hash);
  }
  return 0;
}
