#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/drawing.h"
#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

constexpr std::uint32_t kUntouched = 0x00123456u;  // no font draws this colour
constexpr plat::Color kRed{255, 0, 0};
constexpr plat::Color kBlue{0, 0, 255};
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
    std::fill(surface, surface + kWidth * kHeight, kUntouched);
  }
  void TearDown() override {
    if (dc_) plat::ReleaseDC(window_, dc_);
    HeadlessTest::TearDown();
  }

  plat::TextMetrics Metrics(plat::FontHandle font) {
    plat::SelectFont(dc_, font);
    plat::TextMetrics m;
    EXPECT_EQ(plat::GetTextMetrics(dc_, &m), 1);
    return m;
  }
  int BlankWidth(plat::FontHandle font) {
    plat::SelectFont(dc_, font);
    int width = 0;
    EXPECT_EQ(plat::GetCharWidth(dc_, ' ', ' ', &width), 1);
    return width;
  }
  std::uint32_t Pixel(int x, int y) { return plat::GetSurface(window_, nullptr, nullptr)[y * kWidth + x]; }
  // The pixels of a rectangle, row by row.
  std::vector<std::uint32_t> Cell(int x, int y, int w, int h) {
    std::vector<std::uint32_t> out;
    for (int row = y; row < y + h; ++row)
      for (int col = x; col < x + w; ++col) out.push_back(Pixel(col, row));
    return out;
  }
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

struct MetricsCase {
  const char* face;
  int height;
  int weight;
  int cellWidth;
  int cellHeight;
};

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
    plat::DeleteFont(font);
  }
}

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
  EXPECT_EQ(plat::GetStockFont(0), nullptr);
  EXPECT_EQ(plat::GetStockFont(15), nullptr);

  // The caller never deletes a stock font; trying leaves it usable.
  plat::FontHandle fixed = plat::GetStockFont(plat::kSystemFixedFont);
  plat::DeleteFont(fixed);
  EXPECT_EQ(DrawRedOnBlue(fixed, 0, 0, "A"), 1);
}

TEST_F(FontsTest, UnknownOrOddFaceNamesFallBackOrFailWithoutCrashing) {
  const char* const faces[] = {"No Such Face 1997", "", "Mono:bold", "Sans-12", nullptr};
  for (const char* face : faces) {
    SCOPED_TRACE(face ? face : "(null)");
    plat::FontHandle font = plat::CreateFont(15, 400, face);
    if (!font) continue;
    plat::TextMetrics m = Metrics(font);
    EXPECT_EQ(m.height, 15);
    EXPECT_GT(m.maxCharWidth, 0);
    EXPECT_EQ(DrawRedOnBlue(font, 0, 0, "Wx"), 1);
  }
}

TEST_F(FontsTest, GlyphDrawsInsideItsOwnCellOverTheBackground) {
  for (const char* face : {"Fixedsys", "Courier New"}) {
    SCOPED_TRACE(face);
    std::uint32_t* surface = plat::GetSurface(window_, nullptr, nullptr);
    std::fill(surface, surface + kWidth * kHeight, kUntouched);
    plat::FontHandle font = plat::CreateFont(15, 0, face);
    ASSERT_NE(font, nullptr);
    plat::TextMetrics m = Metrics(font);
    const int x = 3 * m.maxCharWidth, y = 2 * m.height;
    ASSERT_EQ(DrawRedOnBlue(font, x, y, "W"), 1);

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
      ASSERT_TRUE(smallPixel == kRedPixel || smallPixel == kBluePixel) << col << "," << row;
      ASSERT_EQ(Pixel(16 + col, row), smallPixel) << col << "," << row;
    }
  }
}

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
  ASSERT_EQ(plat::GetCharWidth(dc_, 0xE8, 0xEA, widths), 1);
  EXPECT_EQ(widths[0], 8);
  EXPECT_EQ(widths[2], 8);
}

TEST_F(FontsTest, TextIsClippedToTheSurface) {
  plat::FontHandle font = plat::CreateFont(30, 0, "Fixedsys");
  ASSERT_NE(font, nullptr);
  // Starts left of and ends below the surface; ASan catches any write beyond it.
  ASSERT_EQ(DrawRedOnBlue(font, -20, kHeight - 10, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), 1);
  for (int col = 0; col < kWidth; ++col) {
    EXPECT_EQ(Pixel(col, kHeight - 11), kUntouched);
    EXPECT_NE(Pixel(col, kHeight - 10), kUntouched);
  }
  EXPECT_EQ(DrawRedOnBlue(font, kWidth, 0, "W"), 1);
  EXPECT_EQ(DrawRedOnBlue(font, -1000, -1000, "W"), 1);
  EXPECT_EQ(Pixel(kWidth - 1, 0), kUntouched);
  EXPECT_EQ(Pixel(0, 0), kUntouched);
}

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

  plat::ReleaseDC(window_, dc_);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "A", 1), 0);
  dc_ = plat::GetDC(window_);
  plat::SelectFont(dc_, font);
  plat::DestroyWindow(window_);
  EXPECT_EQ(plat::TextOut(dc_, 0, 0, "A", 1), 0);
  dc_ = nullptr;
  // Fonts left undeleted are freed by the shutdown (the leak check would say otherwise).
}

}  // namespace
