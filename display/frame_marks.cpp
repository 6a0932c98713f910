// Marks and pixel blends of the overlay cursor and the map-display effects.
#include "display/frame_marks.h"

#include <cstring>

#include "framework/cell_array.h"

namespace {

constexpr std::uint32_t kColourBits = 0x00FFFFFFu;  // blue, green, red of a little-endian pixel word
// The fourth byte is 0, so inverted pixels carry 0 there whether they turn white or black.
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

// Copies the bytes instead of casting the pointer, so p needs no 4-byte alignment.
std::uint32_t Word(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

void Put(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

// The mask drops the fourth byte: 0xFF000000 counts as black, 0x00000001 does not.
bool Black(std::uint32_t v) { return (v & kColourBits) == 0; }

// Returns the width and stores the height through h, so callers get both from one call.
int Width(const CBArray& frame, int* h) {
  int w = 0, cellSize = 0;
  frame.GetSize(&w, h, &cellSize);
  return w;
}

}  // namespace

void MarkFrameBorder(CBArray& frame, const std::uint8_t* px) {
  int h = 0;
  const int w = Width(frame, &h);
  frame.HLine(px, 0, w - 1, 0);
  frame.HLine(px, 0, w - 1, h - 1);
  frame.VLine(px, 0, 0, h - 1);
  frame.VLine(px, w - 1, 0, h - 1);
}

void MarkFrameDiagonals(CBArray& frame, const std::uint8_t* px) {
  int h = 0;
  const int w = Width(frame, &h);
  frame.DrawLine(px, 0, 0, w - 1, h - 1);
  frame.DrawLine(px, w - 1, 0, 0, h - 1);
}

void MarkFrameDots(CBArray& frame, const std::uint8_t* px) {
  int h = 0;
  const int w = Width(frame, &h);
  // A 5 x 5 frame gets four dots, at columns 1 and 3 of rows 1 and 3; a frame one cell wide or
  // high gets none.
  for (int y = 1; y < h; y += 2)
    for (int x = 1; x < w; x += 2) frame.SetCell(px, x, y);
}

void BlendNonBlackOver(std::uint8_t* dst, const std::uint8_t* src, int count) {
  for (int i = 0; i < count; ++i, dst += 4, src += 4)
    if (!Black(Word(src))) std::memcpy(dst, src, 4);
}

void BlendNonBlackDots(std::uint8_t* dst, const std::uint8_t* src, int w, int h) {
  for (int y = 1; y < h; y += 2)
    for (int x = 1; x < w; x += 2) {
      // Byte offset of the pixel in rows without padding: with w 8, column 3 of row 1 is pixel 11,
      // at byte 44.
      const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
      if (!Black(Word(src + at))) std::memcpy(dst + at, src + at, 4);
    }
}

void BlackWhereShape(std::uint8_t* dst, const std::uint8_t* shape, int count) {
  // The whole word is cleared, so the fourth byte of dst goes to 0 along with the colour.
  for (int i = 0; i < count; ++i, dst += 4, shape += 4)
    if (!Black(Word(shape))) Put(dst, 0);
}

void InvertPixels(std::uint8_t* dst, const std::uint8_t* src, int count) {
  // Each source pixel is read in full before its place in dst is written, which is what lets both
  // be the same block.
  for (int i = 0; i < count; ++i, dst += 4, src += 4) Put(dst, Black(Word(src)) ? kWhite : 0);
}
