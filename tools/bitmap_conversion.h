// The bitmap conversion tool's routine: a BMP file as an image of 4-byte pixels.
#pragma once
#include <memory>

#include "platform/bitmap_file.h"

class CBArray;

// path (a BMP file) decoded, previewed at the window's top left at up to four times its size,
// and given as an image of its width x height (bottom row first; blue, green, red, 0). nullptr
// when the file is missing, no BMP the decoder takes, or larger than it takes; *why (when
// given) says which.
std::unique_ptr<CBArray> ConvertBitmapFile(const char* path, plat::BitmapRefusal* why = nullptr);
