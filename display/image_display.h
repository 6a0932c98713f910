// CImageDisplay: shows one picture (an image array of 4-byte pixels) at a position of the
// main window, scaled by whole pixels.
#pragma once
#include <cstdint>

class CBArray;

class CImageDisplay {
 public:
  CImageDisplay();

  int Init(int x, int y, int scale);
  // Position in picture pixels: the window position becomes (a, b) times the scale.
  int SetPosScaled(int a, int b);
  // The image stays the caller's; the display keeps its size and pixel pointer. 1 when it
  // has pixels.
  int SetImage(CBArray* image);
  int Draw();

 private:
  CBArray* image_;  // not owned
  std::uint8_t* pixels_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t bytesPerPixel_;
  std::int32_t x_;
  std::int32_t y_;
  std::int32_t scale_;
};
