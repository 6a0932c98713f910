// Drawing into a window's surface: device contexts, fonts and text, fills, the scaled blit.
#pragma once
#include <cstdint>

#include "platform/messages.h"

namespace plat {

struct DeviceContext;
using DcHandle = DeviceContext*;
struct Font;
using FontHandle = Font*;

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
};

// nullptr when the window is gone. Each GetDC is paired with a ReleaseDC.
DcHandle GetDC(WindowHandle window);
void ReleaseDC(WindowHandle window, DcHandle dc);

// Stock font indices the design uses. The fixed ones map to the Terminus bitmap face.
enum StockFontIndex : int {
  kOemFixedFont = 10,
  kAnsiFixedFont = 11,
  kAnsiVarFont = 12,
  kSystemFont = 13,
  kDeviceDefaultFont = 14,
  kSystemFixedFont = 16,
  kDefaultGuiFont = 17,
};
// Stock fonts are owned by the platform: never deleted by the caller. nullptr when the
// index is unknown or no font file can be found.
FontHandle GetStockFont(int index);
// A font matched by face name through fontconfig; "Fixedsys" and other fixed bitmap faces
// map to Terminus, scaled by whole pixels for larger heights. nullptr when nothing matches.
FontHandle CreateFont(int height, int weight, const char* face);
void DeleteFont(FontHandle font);

FontHandle SelectFont(DcHandle dc, FontHandle font);  // returns the previous one
Color SetTextColor(DcHandle dc, Color color);          // returns the previous one
Color SetBkColor(DcHandle dc, Color color);

struct TextMetrics {
  int height = 0;        // cell height in pixels
  int ascent = 0;
  int descent = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;  // widest character
  int fixedPitch = 0;    // 1 when every character has the same advance
  // 1 when every character 0..255 draws inside its own cell (its advance, the text's height):
  // what a cell shows then depends on its character and colours alone.
  int glyphsInCells = 0;
};
int GetTextMetrics(DcHandle dc, TextMetrics* out);  // 0 without a font
// Advances of the characters first..last into widths (last - first + 1 entries); 1/0.
int GetCharWidth(DcHandle dc, unsigned first, unsigned last, int* widths);

// Draws n characters (bytes are Latin-1) with the top-left of the text at (x, y), over an
// opaque background in the background colour, clipped to the surface. 1/0.
int TextOut(DcHandle dc, int x, int y, const char* text, int n);

int FillRect(DcHandle dc, int x, int y, int width, int height, Color color);

// Moves the pixel rows of a rectangle (clipped to the surface) by dy rows within it: up when
// dy < 0, down when dy > 0. The rows it uncovers keep what they held. 1/0.
int ScrollRect(DcHandle dc, int x, int y, int width, int height, int dy);

// A region an owner keeps drawn (a text display's area). Every drawing call into the window
// that touches it adds the part it touched to the region's dirty rectangle, until the owner
// takes that: the owner then knows which of its pixels are no longer what it drew. Watching
// again moves the region and empties its dirty rectangle.
void WatchRegion(WindowHandle window, void* owner, int x, int y, int width, int height);
void UnwatchRegion(WindowHandle window, void* owner);
// The bounding rectangle of what was drawn over the owner's region since it last took it
// (and an empty one from then on); 0 when nothing was, or the region is not watched.
int TakeDirtyRect(WindowHandle window, void* owner, int* x, int* y, int* width, int* height);

constexpr int kGdiError = -1;
// Copies the source rectangle of a 32-bit bitmap (bmpHeight > 0: bottom-up rows; < 0:
// top-down) onto the destination rectangle, scaled by nearest neighbour and clipped to
// the surface. In a bottom-up bitmap srcY counts rows from its bottom row; either way the
// top of the source rectangle lands on the top of the destination. Parts of the source
// rectangle outside the bitmap draw nothing. Returns the number of source rows that lie in
// the bitmap, or kGdiError (no DC or window, no pixels, an empty bitmap, a negative size).
int StretchBits(DcHandle dc, int dstX, int dstY, int dstWidth, int dstHeight, int srcX, int srcY,
                int srcWidth, int srcHeight, const void* pixels, int bmpWidth, int bmpHeight);

}  // namespace plat
