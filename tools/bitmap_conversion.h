// The bitmap conversion tool's routine: a BMP file as an image of 4-byte pixels.
#pragma once
#include <memory>

class CBArray;

// path (a BMP file) decoded, previewed at four times its size at the window's top left, and
// given as an image of its width x height (bottom row first; blue, green, red, 0). nullptr when
// the file is missing, no BMP the decoder takes, or larger than it takes.
std::unique_ptr<CBArray> ConvertBitmapFile(const char* path);
