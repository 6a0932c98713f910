/*
 * Keeps a borrowed picture's pixel pointer and size from SetImage, and a window position and
 * scale, which Draw hands to the scaled blit.
 */
#include "display/image_display.h"

#include "framework/cell_array.h"
#include "framework/shell.h"

CImageDisplay::CImageDisplay()
    : image_(nullptr), pixels_(nullptr), width_(0), height_(0), bytesPerPixel_(0), x_(0), y_(0), scale_(1) {}

int CImageDisplay::Init(int x, int y, int scale) {
  x_ = x;
  y_ = y;
  scale_ = scale;
  return 1;
}

int CImageDisplay::SetPosScaled(int a, int b) {
  // At scale 3, (10, 5) becomes (30, 15); Init stores its position unscaled.
  x_ = a * scale_;
  y_ = b * scale_;
  return 1;
}

int CImageDisplay::SetImage(CBArray* image) {
  image_ = image;
  // Cleared first, so a null image leaves nothing for Draw to show.
  pixels_ = nullptr;
  width_ = height_ = bytesPerPixel_ = 0;
  if (!image) return 0;
  image->GetDataOut(&pixels_);
  image->GetSize(&width_, &height_, &bytesPerPixel_);
  return pixels_ ? 1 : 0;
}

int CImageDisplay::Draw() {
  // The blit reads 4 bytes a pixel; any other cell size would read past the image.
  if (!pixels_ || bytesPerPixel_ != 4) return 0;
  return DisplayScaledBitmap(pixels_, width_, height_, x_, y_, scale_, scale_);
}
