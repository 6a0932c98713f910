// png_pixels SHOT.png X Y [X Y ...]: prints the colour of each pixel of a screen shot as
// RRGGBB in hex, one line each. Exit 0, or 2 when the file cannot be read or a pixel lies
// outside it.
#include <cstdio>
#include <cstdlib>

#include "shot_image.h"

int main(int argc, char** argv) {
  if (argc < 4 || argc % 2 != 0) {
    std::fprintf(stderr, "usage: png_pixels SHOT.png X Y [X Y ...]\n");
    return 2;
  }
  ShotImage shot;
  if (!ReadShot(argv[1], &shot)) {
    std::fprintf(stderr, "png_pixels: cannot read %s\n", argv[1]);
    return 2;
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    const int x = std::atoi(argv[i]), y = std::atoi(argv[i + 1]);
    if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) {
      std::fprintf(stderr, "png_pixels: %d, %d lies outside %s\n", x, y, argv[1]);
      return 2;
    }
    const unsigned char* p = shot.At(x, y);
    std::printf("%02X%02X%02X\n", p[0], p[1], p[2]);
  }
  return 0;
}
