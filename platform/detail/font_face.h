// A loaded font: one FreeType face at one pixel size, its metrics and its glyph cache.
// Used by fonts.cpp only; never included outside platform/.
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
};

struct Font {
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // Bytes 0..255 are Latin-1, which is also their Unicode code point.
  const Glyph& GlyphFor(unsigned char c);
  int Advance(unsigned codePoint);

  FT_Face face = nullptr;  // owned
  int scale = 1;           // whole-pixel enlargement of a bitmap strike
  bool stock = false;      // owned by the platform, never deleted by the caller
  TextMetrics metrics;

 private:
  int LoadGlyph(unsigned codePoint, Glyph* out);
  std::array<std::unique_ptr<Glyph>, 256> glyphs_;
};

// A font for a face name, height in pixels (cell height; 0 for the default) and weight
// (0 or 100..900). nullptr when no usable font file is found.
std::unique_ptr<Font> LoadFont(int height, int weight, const char* face);
// The fonts behind the stock indices of drawing.h; nullptr for any other index.
std::unique_ptr<Font> LoadStockFont(int index);
// Frees FreeType and fontconfig; every Font must be gone before.
void ReleaseFontLibraries();

}  // namespace plat
