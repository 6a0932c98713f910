// A loaded font: one FreeType face at one pixel size, its metrics and its glyphs, rendered once
// and shared by every font made for the same face and size.
// Used by fonts.cpp and font_face.cpp only; never included outside platform/.
#pragma once
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/drawing.h"

namespace plat {

struct Glyph {
  int advance = 0;  // pen movement in pixels
  int left = 0;     // bitmap's left edge from the pen
  int top = 0;      // bitmap's top row above the baseline
  int width = 0;
  int rows = 0;
  std::vector<std::uint8_t> coverage;  // width x rows, 0 (background) .. 255 (text)
  // Every pixel lies in the glyph's own cell (pen .. pen + advance, the text's top .. its
  // height), so the cell alone says what the glyph draws.
  bool inCell = false;
};

// One face at one pixel size. Bytes 0..255 are Latin-1, which is also their Unicode code point.
class FaceSize {
 public:
  FaceSize() = default;
  FaceSize(const FaceSize&) = delete;
  FaceSize& operator=(const FaceSize&) = delete;
  ~FaceSize();

  // Inline: text drawing asks for every character's glyph.
  const Glyph& GlyphFor(unsigned char c) { return glyphs_[c] ? *glyphs_[c] : LoadSlot(c); }
  int Advance(unsigned codePoint);
  // Each glyph of the text drawn over its cell in one pair of colours (advance x height
  // pixels, top row first) into out[0 .. n-1]; false when a glyph is not inCell or its cell is
  // too large to keep.
  bool ColouredCells(const unsigned char* text, int n, std::uint32_t fore, std::uint32_t back,
                     const std::uint32_t** out);

  FT_Face face = nullptr;  // owned
  int scale = 1;           // whole-pixel enlargement of a bitmap strike
  TextMetrics metrics;

 private:
  // The cells of the glyphs in one pair of colours, each made the first time it is drawn.
  struct Colours {
    std::uint32_t fore = 0, back = 0;
    std::uint64_t lastUse = 0;
    std::array<std::unique_ptr<std::uint32_t[]>, 256> cells;
  };
  int LoadGlyph(unsigned codePoint, Glyph* out);
  const Glyph& LoadSlot(unsigned char c);
  Colours& ColoursFor(std::uint32_t fore, std::uint32_t back);
  const std::uint32_t* MakeCell(Colours& pair, unsigned char c);

  std::array<std::unique_ptr<Glyph>, 256> glyphs_;
  std::vector<std::unique_ptr<Colours>> colours_;  // the pairs used last, a few at most
  std::uint64_t uses_ = 0;
};

struct Font {
  std::shared_ptr<FaceSize> size;
  bool stock = false;  // owned by the platform, never deleted by the caller
};

// Antialiased edges mix the text colour into the background.
std::uint32_t BlendPixel(std::uint32_t back, std::uint32_t text, unsigned coverage);

// A font for a face name, height in pixels (cell height; 0 for the default) and weight
// (0 or 100..900). nullptr when no usable font file is found.
std::unique_ptr<Font> LoadFont(int height, int weight, const char* face);
// The fonts behind the stock indices of drawing.h; nullptr for any other index.
std::unique_ptr<Font> LoadStockFont(int index);
// Test access: the faces and sizes kept open, in use or not.
std::size_t CountSharedFaces();
// Frees the shared faces, FreeType and fontconfig; every Font must be gone before.
void ReleaseFontLibraries();

}  // namespace plat
