/*
 * Checks font creation, metrics and text drawing by reading the pixels a headless window ends up
 * with. Each test starts with a 96 by 80 surface filled with a marker colour, so a pixel that text
 * has touched can be told from one it has not. The helpers select a font into the shared device
 * context and then measure or draw with it, so the font stays selected for the calls that follow.
 * Most of the tests compare cells with fixed sizes or with each other, and one compares them with
 * glyphs that FreeType renders directly. The rest cover clipping, odd face names, dead handles and
 * how many faces stay open.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/detail/font_face.h"
#include "platform/drawing.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// Its green byte is 0x34, while a mix of pure red and pure blue has no green, so a pixel that was
// left alone never passes for text or background.
constexpr std::uint32_t kUntouched = 0x00123456u;  // no font draws this colour
constexpr plat::Color kRed{255, 0, 0};
constexpr plat::Color kBlue{0, 0, 255};
// Surface pixels are packed as 0x00RRGGBB, so the red of a plat::Color lands in bits 16 to 23.
constexpr std::uint32_t kRedPixel = 0x00FF0000u;
constexpr std::uint32_t kBluePixel = 0x000000FFu;

class FontsTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    window_ = MakeWindow(kWidth, kHeight);
    ASSERT_NE(window_, nullptr);
    dc_ = plat::GetDC(window_);
    ASSERT_NE(dc_, nullptr);
    std::uint32_t* surface = plat::GetSurface(window_, nullptr, nullptr);
    // The filling treats rows as packed one after another, kWidth pixels each with no padding, and
    // Pixel relies on the same layout.
    std::fill(surface, surface + kWidth * kHeight, kUntouched);
  }
  void TearDown() override {
    // The handle is null when SetUp stopped early or when a test has already given up its device
    // context; otherwise it is released before the base fixture shuts down.
    if (dc_) plat::ReleaseDC(window_, dc_);
    HeadlessTest::TearDown();
  }

  plat::TextMetrics Metrics(plat::FontHandle font) {
    plat::SelectFont(dc_, font);
    plat::TextMetrics m;
    EXPECT_EQ(plat::GetTextMetrics(dc_, &m), 1);
    return m;
  }
  // The range ' ' to ' ' holds one character, so a single int is room enough for the answer.
  int BlankWidth(plat::FontHandle font) {
    plat::SelectFont(dc_, font);
    int width = 0;
    EXPECT_EQ(plat::GetCharWidth(dc_, ' ', ' ', &width), 1);
    return width;
  }
  // There is no bounds check: x must lie in 0 to 95 and y in 0 to 79, or the read goes outside the
  // surface.
  std::uint32_t Pixel(int x, int y) { return plat::GetSurface(window_, nullptr, nullptr)[y * kWidth + x]; }
  // The pixels of a rectangle, row by row.
  std::vector<std::uint32_t> Cell(int x, int y, int w, int h) {
    std::vector<std::uint32_t> out;
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) out.push_back(Pixel(col, row));
    return out;
  }
  // The length is counted up to the first NUL, so bytes after one are not drawn, and text must not
  // be null. The result is that of TextOut, 1 on success.
  int DrawRedOnBlue(plat::FontHandle font, int x, int y, const char* text) {
    plat::SelectFont(dc_, font);
    plat::SetTextColor(dc_, kRed);
    plat::SetBkColor(dc_, kBlue);
    return plat::TextOut(dc_, x, y, text, static_cast<int>(std::string(text).size()));
  }

  static constexpr int kWidth = 96;
  static constexpr int kHeight = 80;
  plat::WindowHandle window_ = nullptr;
  plat::DcHandle dc_ = nullptr;
};

// One font request and the cell it must give. The outline cases put 0 in cellWidth because that
// test never compares it.
struct MetricsCase {
  const char* face;
  int height;
  int weight;
  int cellWidth;
  int cellHeight;
};

// The bitmap cell is 8 by 16 and grows only by whole factors: a height of 15 or 16 gives it once,
// 30 gives it doubled as 16 by 32, and 45 tripled as 24 by 48. The cell can therefore be taller
// than the height asked for. Weight 700 does not widen it, and the face name matches in either
// case.
TEST_F(FontsTest, FixedBitmapFaceCellsGrowByWholePixels) {
  const MetricsCase cases[] = {
      {"Fixedsys", 15, 0, 8, 16},
      {"Fixedsys", 15, 700, 8, 16},
      {"fixedsys", 16, 0, 8, 16},
      {"Fixedsys", 30, 0, 16, 32},
      {"Fixedsys", 45, 0, 24, 48},
  };
  for (const MetricsCase& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height) + " " + std::to_string(c.weight));
    plat::FontHandle font = plat::CreateFont(c.height, c.weight, c.face);
    ASSERT_NE(font, nullptr);
    plat::TextMetrics m = Metrics(font);
    EXPECT_EQ(m.height, c.cellHeight);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_EQ(m.maxCharWidth, c.cellWidth);
    EXPECT_EQ(m.aveCharWidth, c.cellWidth);
    EXPECT_EQ(m.fixedPitch, 1);
    EXPECT_EQ(BlankWidth(font), c.cellWidth);
    // The font is still selected in dc_ at this point; the next round selects its own font before
    // it measures anything.
    plat::DeleteFont(font);
  }
}

// Outline faces scale freely, so here the cell height equals the height asked for, where the
// bitmap face turns 15 into 16.
TEST_F(FontsTest, OutlineFacesAreSizedToTheCellHeightAsked) {
  const MetricsCase cases[] = {{"Courier New", 15, 700, 0, 15}, {"Courier New", 15, 0, 0, 15}, {"Courier", 13, 700, 0, 13}};
  for (const MetricsCase& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + std::to_string(c.height));
    plat::FontHandle font = plat::CreateFont(c.height, c.weight, c.face);
    ASSERT_NE(font, nullptr);
    plat::TextMetrics m = Metrics(font);
    EXPECT_EQ(m.height, c.cellHeight);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_GT(m.ascent, m.descent);
    EXPECT_EQ(m.fixedPitch, 1);
    // The width is only bounded, not fixed: with integer division, height 15 accepts 5 to 15
    // pixels and height 13 accepts 4 to 13.
    EXPECT_GE(m.maxCharWidth, c.height / 3);
    EXPECT_LE(m.maxCharWidth, c.height);
    EXPECT_EQ(BlankWidth(font), m.maxCharWidth);
  }
}

TEST_F(FontsTest, StockFontsFixedAndProportional) {
  for (int index : {plat::kOemFixedFont, plat::kAnsiFixedFont, plat::kSystemFixedFont}) {
    SCOPED_TRACE(index);
    plat::FontHandle font = plat::GetStockFont(index);
    ASSERT_NE(font, nullptr);
    // Asking twice must give the same handle: a stock font is shared, not made anew for each
    // caller.
    EXPECT_EQ(plat::GetStockFont(index), font);
    plat::TextMetrics m = Metrics(font);
    EXPECT_EQ(m.fixedPitch, 1);
    EXPECT_EQ(m.maxCharWidth, 8);
    EXPECT_EQ(m.height, 16);
  }
  for (int index : {plat::kAnsiVarFont, plat::kSystemFont, plat::kDeviceDefaultFont, plat::kDefaultGuiFont}) {
    SCOPED_TRACE(index);
    plat::FontHandle font = plat::GetStockFont(index);
    ASSERT_NE(font, nullptr);
    plat::TextMetrics m = Metrics(font);
    EXPECT_EQ(m.fixedPitch, 0);
    // The width of a blank is what a proportional font's cell is measured by.
    EXPECT_LT(BlankWidth(font), m.maxCharWidth);
  }
  // An index that stands for no stock font gives null and not some fallback font.
  EXPECT_EQ(plat::GetStockFont(0), nullptr);
  EXPECT_EQ(plat::GetStockFont(15), nullptr);

  // The caller never deletes a stock font; trying leaves it usable.
  plat::FontHandle fixed = plat::GetStockFont(plat::kSystemFixedFont);
  plat::DeleteFont(fixed);
  EXPECT_EQ(DrawRedOnBlue(fixed, 0, 0, "A"), 1);
}

// The height must stay 15 whatever the name holds, so the 12 in "Sans-12" must not be taken as a
// size.
TEST_F(FontsTest, UnknownOrOddFaceNamesFallBackOrFailWithoutCrashing) {
  const char* const faces[] = {"No Such Face 1997", "", "Mono:bold", "Sans-12", nullptr};
  for (const char* face : faces) {
    SCOPED_TRACE(face ? face : "(null)");
    plat::FontHandle font = plat::CreateFont(15, 400, face);
    // Refusing a name is as good as replacing it; only a font that was really returned has to
    // measure and draw.
    if (!font) continue;
    plat::TextMetrics m = Metrics(font);
    EXPECT_EQ(m.height, 15);
    EXPECT_GT(m.maxCharWidth, 0);
    EXPECT_EQ(DrawRedOnBlue(font, 0, 0, "Wx"), 1);
  }
}

// The glyph is placed three cells in and two cells down, so stray pixels on any side of it would
// be seen. For the bitmap face that is x 24 and y 32, a cell of columns 24 to 31 and rows 32 to
// 47.
TEST_F(FontsTest, GlyphDrawsInsideItsOwnCellOverTheBackground) {
  for (const char* face : {"Fixedsys", "Courier New"}) {
    SCOPED_TRACE(face);
    std::uint32_t* surface = plat::GetSurface(window_, nullptr, nullptr);
    // The surface is filled again for each face, or the cell drawn for the previous one could
    // count as changed outside.
    std::fill(surface, surface + kWidth * kHeight, kUntouched);
    plat::FontHandle font = plat::CreateFont(15, 0, face);
    ASSERT_NE(font, nullptr);
    plat::TextMetrics m = Metrics(font);
    const int x = 3 * m.maxCharWidth, y = 2 * m.height;
    ASSERT_EQ(DrawRedOnBlue(font, x, y, "W"), 1);

    // A pixel left untouched inside the cell counts as foreign, which proves that the background
    // is filled all over. A mixed edge that is mostly blue, such as 0x004000BF, raises no counter,
    // since it is allowed but says nothing about text or back.
    int changedOutside = 0, text = 0, back = 0, foreign = 0;
    for (int row = 0; row < kHeight; ++row) {
      for (int col = 0; col < kWidth; ++col) {
        std::uint32_t p = Pixel(col, row);
        bool inside = col >= x && col < x + m.maxCharWidth && row >= y && row < y + m.height;
        if (!inside) {
          changedOutside += p != kUntouched;
          continue;
        }
        // Red text on blue: an antialiased edge mixes the two and nothing else.
        if (p == kBluePixel) ++back;
        else if ((p >> 16) >= 0x80) ++text;  // mostly text colour
        else if ((p & 0x0000FF00u) != 0 || p == kUntouched) ++foreign;
      }
    }
    EXPECT_EQ(changedOutside, 0);
    EXPECT_GT(text, 0);
    EXPECT_GT(back, 0);
    EXPECT_EQ(foreign, 0);
  }
}

// The small W fills columns 0 to 7 and the large one starts at 16, so the two do not overlap. Each
// large pixel is compared with the small one at half its position: column 5, row 9 of the large
// cell must equal column 2, row 4 of the small one.
TEST_F(FontsTest, BitmapFaceIsExactAndDoubledPixelForPixel) {
  plat::FontHandle small = plat::CreateFont(15, 0, "Fixedsys");
  plat::FontHandle large = plat::CreateFont(30, 0, "Fixedsys");
  ASSERT_NE(small, nullptr);
  ASSERT_NE(large, nullptr);
  ASSERT_EQ(DrawRedOnBlue(small, 0, 0, "W"), 1);
  ASSERT_EQ(DrawRedOnBlue(large, 16, 0, "W"), 1);
  for (int row = 0; row < 32; ++row) {
    for (int col = 0; col < 16; ++col) {
      std::uint32_t smallPixel = Pixel(col / 2, row / 2);
      // A bitmap face has no antialiasing, so a blended colour here would mean the glyph had been
      // smoothed or rescaled.
      ASSERT_TRUE(smallPixel == kRedPixel || smallPixel == kBluePixel) << col << "," << row;
      ASSERT_EQ(Pixel(16 + col, row), smallPixel) << col << "," << row;
    }
  }
}

// The demo's face (the fixed bitmap face behind "Fixedsys"), drawn from its cached glyph rows,
// against FreeType's own rendering of each glyph: two strikes, and one doubled pixel for pixel.
// Each colour pair has cells of its own; going back to the first pair after more than the
// cache keeps draws it the same again.
TEST_F(FontsTest, GlyphRowsAreFreeTypesRenderingPixelForPixel) {
  // The path is fixed, and a machine without this font file fails the test and does not skip it.
  const char* path = "/usr/share/fonts/opentype/terminus/terminus-normal.otb";
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, path, 0, &face), 0) << path;
  ASSERT_EQ(FT_Select_Charmap(face, FT_ENCODING_UNICODE), 0);
  std::string text;
  // The text holds the 95 characters 32 to 126 and the 96 from 160 to 255, so n is 191; the
  // control ranges are left out. Unicode numbers these characters as Latin-1 does, so each byte
  // serves as its own code point below.
  for (int c = 32; c < 256; ++c)
    if (c < 127 || c >= 160) text += static_cast<char>(c);
  const int n = static_cast<int>(text.size());

  struct Case {
    int height;  // asked of CreateFont
    int strike;  // the face's bitmap size that serves it
    int scale;
  };
  for (const Case& c : {Case{16, 16, 1}, Case{20, 20, 1}, Case{30, 16, 2}}) {
    SCOPED_TRACE(c.height);
    // FT_Select_Size takes an index into available_sizes, not a height, so the strike has to be
    // looked up first; -1 means the face has none of that height.
    int strike = -1;
    for (int i = 0; i < face->num_fixed_sizes; ++i)
      if (face->available_sizes[i].height == c.strike) strike = i;
    ASSERT_GE(strike, 0);
    ASSERT_EQ(FT_Select_Size(face, strike), 0);
    plat::FontHandle font = plat::CreateFont(c.height, 0, "Fixedsys");
    ASSERT_NE(font, nullptr);
    const plat::TextMetrics m = Metrics(font);
    // FreeType gives the ascender in 1/64 pixel, so the shift by 6 yields whole pixels, 768
    // becoming 12. The clamp works on the unscaled strike and must come before the multiplication.
    const int ascent = std::clamp(static_cast<int>(face->size->metrics.ascender >> 6), 0, c.strike) * c.scale;
    ASSERT_EQ(m.height, c.strike * c.scale);
    ASSERT_EQ(m.ascent, ascent);
    EXPECT_EQ(m.glyphsInCells, 1);

    // What FreeType renders, each bit a scale x scale block at the glyph's place in its cell.
    const int advance = m.maxCharWidth, width = advance * n, height = m.height;
    // One flag for each pixel of the whole line of text, row by row. It holds no colour, so it is
    // worked out once and then serves all the colour pairs.
    std::vector<bool> lit(static_cast<std::size_t>(width) * height, false);
    for (int i = 0; i < n; ++i) {
      ASSERT_EQ(FT_Load_Char(face, static_cast<unsigned char>(text[i]), FT_LOAD_RENDER), 0);
      const FT_GlyphSlot g = face->glyph;
      ASSERT_EQ(g->bitmap.pixel_mode, FT_PIXEL_MODE_MONO);
      // Adding 32 before the shift rounds the 1/64 pixel advance to the nearest pixel: 512 + 32 =
      // 544, and 544 >> 6 is 8, which scale 2 makes 16.
      ASSERT_EQ(static_cast<int>((g->advance.x + 32) >> 6) * c.scale, advance);
      for (unsigned r = 0; r < g->bitmap.rows; ++r)
        for (unsigned b = 0; b < g->bitmap.width; ++b) {
          // Mono bitmaps hold eight pixels to a byte with the leftmost in the high bit, so b = 10
          // is read from byte 1 with the mask 0x20. Rows are pitch bytes apart, which can be more
          // than the width needs.
          if (!(g->bitmap.buffer[r * g->bitmap.pitch + b / 8] & (0x80 >> (b % 8)))) continue;
          for (int dy = 0; dy < c.scale; ++dy)
            for (int dx = 0; dx < c.scale; ++dx) {
              const int x = i * advance + (g->bitmap_left + static_cast<int>(b)) * c.scale + dx;
              // bitmap_top counts upwards from the baseline while y counts downwards from the top
              // of the cell. With ascent 24, bitmap_top 10 and scale 2, bitmap row 1 fills y 6 and
              // 7.
              const int y = ascent - g->bitmap_top * c.scale + static_cast<int>(r) * c.scale + dy;
              // This also guards the write below: a glyph reaching out of its cell would mark its
              // neighbour or index outside lit.
              ASSERT_TRUE(x >= i * advance && x < (i + 1) * advance && y >= 0 && y < height) << text[i];
              lit[static_cast<std::size_t>(y) * width + x] = true;
            }
        }
    }

    // The fixture's window is too narrow for 191 cells, so each case draws in a window exactly as
    // large as its line of text.
    plat::WindowHandle window = MakeWindow(width, height);
    plat::DcHandle dc = plat::GetDC(window);
    plat::SelectFont(dc, font);
    // The pair {1, 2, 3} on {4, 5, 6} has a different value in each channel, so swapped channels
    // would show: fore is 0x010203 and back 0x040506.
    const plat::Color colours[][2] = {{kRed, kBlue}, {kBlue, kRed}, {{0, 255, 0}, {}}, {{1, 2, 3}, {4, 5, 6}},
                                      {{9, 9, 9}, {250, 250, 250}}, {kRed, kBlue}};
    for (const auto& pair : colours) {
      plat::SetTextColor(dc, pair[0]);
      plat::SetBkColor(dc, pair[1]);
      ASSERT_EQ(plat::TextOut(dc, 0, 0, text.data(), n), 1);
      const std::uint32_t* surface = plat::GetSurface(window, nullptr, nullptr);
      const std::uint32_t fore = (pair[0].r << 16) | (pair[0].g << 8) | pair[0].b;
      const std::uint32_t back = (pair[1].r << 16) | (pair[1].g << 8) | pair[1].b;
      for (int i = 0; i < width * height; ++i)
        ASSERT_EQ(surface[i], lit[static_cast<std::size_t>(i)] ? fore : back)
            << "x " << i % width << ", y " << i / width << ": " << text[static_cast<std::size_t>(i % width / advance)];
    }
    plat::ReleaseDC(window, dc);
    plat::DeleteFont(font);
  }
  // The face goes before its library, because FT_Done_FreeType also destroys the faces still open
  // in it.
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// Faces are shared while fonts hold them and a few are kept after: fonts made and deleted at
// many heights, as data can ask, do not keep a face open for each. One in use stays and still draws.
TEST_F(FontsTest, FacesOfDeletedFontsAreNotKeptWithoutBound) {
  plat::FontHandle held = plat::CreateFont(16, 0, "Fixedsys");
  ASSERT_NE(held, nullptr);
  // Odd heights ask for the bitmap face and even ones for an outline face, 96 fonts of each kind.
  for (int height = 8; height < 200; ++height) {
    plat::FontHandle font = plat::CreateFont(height, 0, height % 2 ? "Fixedsys" : "DejaVu Sans");
    ASSERT_NE(font, nullptr) << height;
    plat::DeleteFont(font);
  }
  // The 96 outline heights alone would go far beyond this limit if each left a face open.
  EXPECT_LE(plat::CountSharedFaces(), 17u);
  plat::WindowHandle window = MakeWindow(64, 32);
  plat::DcHandle dc = plat::GetDC(window);
  plat::SelectFont(dc, held);
  plat::SetTextColor(dc, kRed);
  plat::SetBkColor(dc, kBlue);
  ASSERT_EQ(plat::TextOut(dc, 0, 0, "W", 1), 1);
  const std::uint32_t* surface = plat::GetSurface(window, nullptr, nullptr);
  EXPECT_NE(std::count(surface, surface + 64 * 32, kRedPixel), 0) << "the glyph drawn in its colour";
  plat::ReleaseDC(window, dc);
  plat::DeleteFont(held);
}

// The literal is split before its last e because a hex escape takes in every hex digit that
// follows, and e is one.
TEST_F(FontsTest, TextRunsCellAfterCellAndLatin1BytesHaveTheirOwnGlyphs) {
  plat::FontHandle font = plat::CreateFont(15, 0, "Fixedsys");
  ASSERT_NE(font, nullptr);
  // e, e acute (0xE9), e grave (0xE8), then e again: each cell starts 8 pixels on.
  ASSERT_EQ(DrawRedOnBlue(font, 0, 0, "e\xE9\xE8" "e"), 1);
  std::vector<std::uint32_t> cells[4];
  for (int i = 0; i < 4; ++i) cells[i] = Cell(i * 8, 0, 8, 16);
  EXPECT_EQ(cells[0], cells[3]);
  EXPECT_NE(cells[0], cells[1]);
  EXPECT_NE(cells[1], cells[2]);
  EXPECT_EQ(Pixel(32, 0), kUntouched);  // the run ends after its fourth cell
  int widths[3] = {};
  // Both ends of the range count, so 0xE8 to 0xEA fills three widths.
  ASSERT_EQ(plat::GetCharWidth(dc_, 0xE8, 0xEA, widths), 1);
  EXPECT_EQ(widths[0], 8);
  EXPECT_EQ(widths[2], 8);
}

// Cells are 16 by 32 here. From x -20 the first lies wholly off the surface and the second covers
// -4 to 11, so it is cut by the left edge; from y 70 only the top 10 rows can show.
TEST_F(FontsTest, TextIsClippedToTheSurface) {
  plat::FontHandle font = plat::CreateFont(30, 0, "Fixedsys");
  ASSERT_NE(font, nullptr);
  // Starts left of and ends below the surface; ASan catches any write beyond it.
  ASSERT_EQ(DrawRedOnBlue(font, -20, kHeight - 10, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 1);
  for (int col = 0; col < kWidth; ++col) {
    EXPECT_EQ(Pixel(col, kHeight - 11), kUntouched);
    EXPECT_NE(Pixel(col, kHeight - 10), kUntouched);
  }
  // Text that misses the surface altogether still counts as drawn and returns 1. The column just
  // past the right edge and a place far up and to the left are both tried.
  EXPECT_EQ(DrawRedOnBlue(font, kWidth, 0, "W"), 1);
  EXPECT_EQ(DrawRedOnBlue(font, -1000, -1000, "W"), 1);
  EXPECT_EQ(Pixel(kWidth - 1, 0), kUntouched);
  EXPECT_EQ(Pixel(0, 0), kUntouched);
}

// A new device context has no font selected, so measuring and drawing return 0 until SelectFont is
// called. With a font, a reversed range, null text or a negative length still fail, while an empty
// text succeeds.
TEST_F(FontsTest, CallsWithoutAFontOrALiveDcFail) {
  plat::TextMetrics m;
  int width = 0;
  EXPECT_EQ(plat::GetTextMetrics(dc_, &m), 0);
  EXPECT_EQ(plat::GetCharWidth(dc_, 'a', 'a', &width), 0);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "A", 1), 0);

  plat::FontHandle font = plat::CreateFont(15, 0, "Fixedsys");
  ASSERT_NE(font, nullptr);
  plat::SelectFont(dc_, font);
  int widths[2] = {};
  EXPECT_EQ(plat::GetCharWidth(dc_, 'b', 'a', widths), 0);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, nullptr, 1), 0);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "A", -1), 0);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "", 0), 1);

  // The old handle is used on purpose after its release, and again after its window is destroyed:
  // both must be noticed and give 0.
  plat::ReleaseDC(window_, dc_);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "A", 1), 0);
  dc_ = plat::GetDC(window_);
  plat::SelectFont(dc_, font);
  plat::DestroyWindow(window_);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "A", 1), 0);
  // The window is gone and the device context with it, so TearDown must not release it again.
  dc_ = nullptr;
  // Fonts left undeleted are freed by the shutdown (the leak check would say otherwise).
}

}  // namespace
