// Fonts and text drawing into a window's surface: stock and created fonts, metrics,
// character widths and TextOut. The same code serves every backend.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include "platform/detail/font_face.h"
#include "platform/detail/platform_state.h"
#include "platform/vector_clones.h"

namespace plat {

namespace {

// Every font the platform holds: stock fonts for the life of the backend, created ones
// until DeleteFont. ShutdownFonts frees what the caller left.
struct FontRegistry {
  std::map<int, std::unique_ptr<Font>> stock;
  std::vector<std::unique_ptr<Font>> created;
};

FontRegistry& Registry() {
  static FontRegistry registry;
  return registry;
}

Window* DrawableWindow(DcHandle dc) {
  Window* window = DcWindow(dc);
  if (!window || window->width <= 0 || window->height <= 0) return nullptr;
  if (window->surface.size() < static_cast<size_t>(window->width) * window->height) return nullptr;
  return window;
}

}  // namespace

FontHandle GetStockFont(int index) {
  FontRegistry& registry = Registry();
  auto it = registry.stock.find(index);
  if (it != registry.stock.end()) return it->second.get();
  std::unique_ptr<Font> font = LoadStockFont(index);
  if (!font) return nullptr;
  font->stock = true;
  FontHandle handle = font.get();
  registry.stock.emplace(index, std::move(font));
  return handle;
}

FontHandle CreateFont(int height, int weight, const char* face) {
  std::unique_ptr<Font> font = LoadFont(height, weight, face);
  if (!font) return nullptr;
  FontHandle handle = font.get();
  Registry().created.push_back(std::move(font));
  return handle;
}

void DeleteFont(FontHandle font) {
  if (!font || font->stock) return;
  auto& created = Registry().created;
  auto it = std::find_if(created.begin(), created.end(), [font](const auto& f) { return f.get() == font; });
  if (it != created.end()) created.erase(it);
}

int GetTextMetrics(DcHandle dc, TextMetrics* out) {
  if (!dc || !dc->font || !out) return 0;
  *out = dc->font->size->metrics;
  return 1;
}

int GetCharWidth(DcHandle dc, unsigned first, unsigned last, int* widths) {
  if (!dc || !dc->font || !widths || last < first) return 0;
  for (unsigned c = first;; ++c) {
    widths[c - first] = dc->font->size->Advance(c);
    if (c == last) break;
  }
  return 1;
}

namespace {

// Glyph cells copied onto the surface, rows top to bottom: the cells of n glyphs of width
// kWidth side by side, their rows first .. first + rows - 1. The usual widths are copied
// inline: a call of memcpy per glyph row would cost more than the row.
template <int kWidth>
inline __attribute__((always_inline)) void CopyCells(std::uint32_t* out, int stride, const std::uint32_t* const* cells,
                                                     int n, int first, int rows) {
  for (int row = first; row < first + rows; ++row, out += stride) {
    const int offset = row * kWidth;
    for (int i = 0; i < n; ++i) __builtin_memcpy(out + i * kWidth, cells[i] + offset, kWidth * sizeof *out);
  }
}
PLAT_VECTOR_CLONES void CopyCells8(std::uint32_t* out, int stride, const std::uint32_t* const* cells, int n, int first,
                                   int rows) {
  CopyCells<8>(out, stride, cells, n, first, rows);
}
PLAT_VECTOR_CLONES void CopyCells16(std::uint32_t* out, int stride, const std::uint32_t* const* cells, int n, int first,
                                    int rows) {
  CopyCells<16>(out, stride, cells, n, first, rows);
}

// The same for any width, and glyphs cut at the text's clipped edges: the cell of glyph i
// starts at pen[i]; only columns left .. right - 1 are drawn.
void CopyCellsClipped(std::uint32_t* surface, int stride, const std::uint32_t* const* cells, const long* pens,
                      const int* advances, int n, long left, long right, long top, long bottom, long y) {
  for (int i = 0; i < n; ++i) {
    const long c0 = std::max(left, pens[i]), c1 = std::min(right, pens[i] + advances[i]);
    if (c0 >= c1) continue;
    const std::uint32_t* in = cells[i] + (c0 - pens[i]) + (top - y) * advances[i];
    std::uint32_t* out = surface + top * stride + c0;
    const std::size_t bytes = static_cast<std::size_t>(c1 - c0) * sizeof *out;
    for (long row = top; row < bottom; ++row, in += advances[i], out += stride) std::memcpy(out, in, bytes);
  }
}

// Glyphs that spill out of their cells: the background first, then each glyph's covered
// pixels over it, in order.
void DrawOverlapping(FaceSize& font, std::uint32_t* surface, int stride, long x, long y, const unsigned char* bytes,
                     int n, long left, long top, long right, long bottom, std::uint32_t fore, std::uint32_t back) {
  for (long row = top; row < bottom; ++row) std::fill(surface + row * stride + left, surface + row * stride + right, back);
  // Glyphs land on the freshly filled background, so each coverage value maps to one colour.
  std::uint32_t shade[256];
  for (unsigned c = 0; c < 256; ++c) shade[c] = BlendPixel(back, fore, c);
  long pen = x;
  const long baseline = y + font.metrics.ascent;
  for (int i = 0; i < n; ++i) {
    const Glyph& glyph = font.GlyphFor(bytes[i]);
    long gx = pen + glyph.left;
    long gy = baseline - glyph.top;
    long r0 = std::max(top, gy), r1 = std::min(bottom, gy + glyph.rows);
    long c0 = std::max(left, gx), c1 = std::min(right, gx + glyph.width);
    for (long row = r0; row < r1; ++row) {
      const std::uint8_t* src = &glyph.coverage[static_cast<size_t>(row - gy) * glyph.width];
      std::uint32_t* dst = surface + row * stride;
      for (long col = c0; col < c1; ++col) {
        unsigned coverage = src[col - gx];
        if (coverage) dst[col] = shade[coverage];
      }
    }
    pen += glyph.advance;
  }
}

}  // namespace

int TextOut(DcHandle dc, int x, int y, const char* text, int n) {
  Window* window = DrawableWindow(dc);
  if (!window || !dc->font || n < 0 || (n > 0 && !text)) return 0;
  FaceSize& font = *dc->font->size;
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  long extent = 0;
  const int width = n > 0 ? font.GlyphFor(bytes[0]).advance : 0;
  bool oneWidth = true;  // every glyph advances the same
  for (int i = 0; i < n; ++i) {
    const int advance = font.GlyphFor(bytes[i]).advance;
    extent += advance;
    oneWidth = oneWidth && advance == width;
  }

  // The text's cell extent, clipped to the surface: the background fills it and no
  // glyph draws outside it.
  long left = std::max<long>(x, 0);
  long top = std::max<long>(y, 0);
  long right = std::min<long>(static_cast<long>(x) + extent, window->width);
  long bottom = std::min<long>(static_cast<long>(y) + font.metrics.height, window->height);
  if (left >= right || top >= bottom) return 1;
  FlushDeferredPaintsOver(window, left, top, right, bottom);
  NoteDrawn(*window, left, top, right, bottom);

  std::uint32_t* surface = window->surface.data();
  const int stride = window->width;
  const std::uint32_t back = PixelOfColor(dc->back);
  const std::uint32_t fore = PixelOfColor(dc->text);
  // Kept between calls: text is drawn line after line.
  static std::vector<const std::uint32_t*> cells;
  cells.resize(static_cast<std::size_t>(n));
  if (font.ColouredCells(bytes, n, fore, back, cells.data())) {
    // Each cell is its glyph over the background already: copied row by row, it draws the
    // same pixels as the glyphs drawn over a filled background.
    const bool uncut = oneWidth && left == x && right == static_cast<long>(x) + extent;
    const int first = static_cast<int>(top - y), rows = static_cast<int>(bottom - top);
    std::uint32_t* out = surface + top * stride + left;
    if (uncut && width == 8) {
      CopyCells8(out, stride, cells.data(), n, first, rows);
    } else if (uncut && width == 16) {
      CopyCells16(out, stride, cells.data(), n, first, rows);
    } else {
      static std::vector<long> pens;
      static std::vector<int> advances;
      pens.resize(static_cast<std::size_t>(n));
      advances.resize(static_cast<std::size_t>(n));
      long pen = x;
      for (int i = 0; i < n; ++i) {
        pens[static_cast<std::size_t>(i)] = pen;
        pen += advances[static_cast<std::size_t>(i)] = font.GlyphFor(bytes[i]).advance;
      }
      CopyCellsClipped(surface, stride, cells.data(), pens.data(), advances.data(), n, left, right, top, bottom, y);
    }
  } else {
    DrawOverlapping(font, surface, stride, x, y, bytes, n, left, top, right, bottom, fore, back);
  }
  if (State().textOutObserver) State().textOutObserver(window, x, y, n);
  return 1;
}

void ShutdownFonts() {
  FontRegistry& registry = Registry();
  registry.created.clear();
  registry.stock.clear();
  ReleaseFontLibraries();
}

}  // namespace plat
