// Comparing a drawn picture with its golden image. A mismatch leaves the expected, the actual
// and a difference image as PNG files in the tests' output directory and names them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class CBArray;

// Pixels as a window's surface holds them: top row first, 0x00RRGGBB words.
struct TestImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// An area left out of the comparison, in pixels, top row first.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// The engine's images and frames: bottom-up rows of 4-byte cells (blue, green, red, 0).
TestImage ImageOfBottomUpBytes(const std::uint8_t* bytes, int width, int height);
// An array of 4-byte cells; an empty image for any other cell size.
TestImage ImageOfArray(const CBArray& array);
// The width x height area at (x, y) of a surface surfaceWidth pixels wide.
TestImage ImageOfSurface(const std::uint32_t* surface, int surfaceWidth, int x, int y, int width, int height);
// A golden image kept as an array file under tests/fixtures/ (empty when it cannot be read).
TestImage LoadGoldenImage(const std::string& fixture);
// A PNG file as RGB pixels (empty when it cannot be read); large golden sheets are kept so.
TestImage LoadPngImage(const std::string& path);
// Writes image as a PNG file; false when it cannot.
bool SavePngImage(const TestImage& image, const std::string& path);

// Where failed comparisons leave their images.
std::string GoldenOutputDir();

// Success when actual equals expected outside the ignored areas. Otherwise writes
// SUITE.TEST-LABEL-{expected,actual,difference}.png (difference: red where the pixels differ,
// the expected picture dimmed elsewhere, blue over the ignored areas) and says where; a match
// removes the images an earlier failure of the same comparison left.
::testing::AssertionResult ImagesMatch(const TestImage& expected, const TestImage& actual, const std::string& label,
                                       const std::vector<PixelRect>& ignored = {});
