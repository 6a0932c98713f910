/*
 * Draws into headless windows and compares the pixels left on the surface with values worked out
 * in the test. A test makes a window, takes a device context from it, draws, and reads the result
 * back through GetSurface as top-down rows of 32-bit pixels. The clipping and scaling tests carry
 * their own per-pixel model of the blit, so they hold whatever way the blit takes inside. The
 * context has to be live while drawing: after ReleaseDC, or once its window is destroyed, the
 * calls tried here must report failure. The last test reads dirty rectangles instead of pixels.
 */
#include "platform/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/window.h"
#include "support/headless_fixture.h"

namespace {

// A new surface and a fill with Color{} are both expected to read as this value, so it serves
// tests that clear the window and tests that don't.
constexpr std::uint32_t kBackground = 0x00000000u;

// A bottom-up bitmap whose pixel at (column, row from the top) says where it came from.
std::vector<std::uint32_t> BottomUpBitmap(int width, int height) {
  // The width is widened before the multiplication, so the product is not computed in int.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (int top = 0; top < height; ++top) {
    for (int x = 0; x < width; ++x) {
      // Rows are stored last first: with height 3, top 0 goes to stored row 2. Row 2, column 3
      // gets 0x00010203; the bit at 0x00010000 keeps pixel (0, 0) different from the background.
      // Width and height may be at most 256, or a column would spill into the row's byte.
      pixels[static_cast<std::size_t>(height - 1 - top) * width + x] = 0x00010000u | (top << 8) | x;
    }
  }
  return pixels;
}

class DrawingTest : public HeadlessTest {
 protected:
  // Also refreshes width_ and height_. A loop bounded by them must come after this call, since
  // both start at 0 and the loop would check nothing.
  std::uint32_t* Surface(plat::WindowHandle window) { return plat::GetSurface(window, &width_, &height_); }
  int width_ = 0, height_ = 0;
};

TEST_F(DrawingTest, ScaledBlitCoversExactlyItsRectangle) {
  // Larger than the rectangle on each side: it ends at column 778 of 800 and row 404 of 420, so a
  // blit that draws too far in any direction is seen.
  plat::WindowHandle window = MakeWindow(800, 420);
  std::vector<std::uint32_t> bitmap = BottomUpBitmap(256, 128);
  plat::DcHandle dc = plat::GetDC(window);
  ASSERT_NE(dc, nullptr);
  // The result expected is the 128 source rows, not the 384 rows drawn.
  EXPECT_EQ(plat::StretchBits(dc, 10, 20, 768, 384, 0, 0, 256, 128, bitmap.data(), 256, 128), 128);
  plat::ReleaseDC(window, dc);

  const std::uint32_t* surface = Surface(window);
  // Mismatches are counted and checked once, so a broken blit gives one failure instead of up to
  // 336,000.
  int wrong = 0;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      bool inside = x >= 10 && x < 10 + 768 && y >= 20 && y < 20 + 384;
      // Each source pixel covers 3 x 3 destination pixels: (15, 26) is 5 across and 6 down in the
      // rectangle, so it shows column 1, row 2, which is 0x00010201.
      std::uint32_t expected = inside ? 0x00010000u | (((y - 20) / 3) << 8) | ((x - 10) / 3) : kBackground;
      if (surface[static_cast<std::size_t>(y) * width_ + x] != expected) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
  // The bitmap's top row (stored last) lands on the first row of the rectangle.
  EXPECT_EQ(surface[20 * width_ + 10], 0x00010000u);
}

TEST_F(DrawingTest, TopDownBitmapIsNotFlipped) {
  plat::WindowHandle window = MakeWindow(4, 2);
  const std::uint32_t pixels[] = {1, 2, 3, 4};  // top row 1 2, bottom row 3 4
  plat::DcHandle dc = plat::GetDC(window);
  // The height of -2 marks the bitmap as top-down, so its first stored row lands on top. Only the
  // width is doubled: 1 2 becomes 1 1 2 2.
  EXPECT_EQ(plat::StretchBits(dc, 0, 0, 4, 2, 0, 0, 2, 2, pixels, 2, -2), 2);
  plat::ReleaseDC(window, dc);
  const std::uint32_t* s = Surface(window);
  EXPECT_EQ(std::vector<std::uint32_t>(s, s + 8), (std::vector<std::uint32_t>{1, 1, 2, 2, 3, 3, 4, 4}));
}

struct ClipCase {
  const char* name;
  // The destination rectangle, then the source rectangle scaled into it. Either may reach past its
  // surface or bitmap.
  int dstX, dstY, dstW, dstH, srcX, srcY, srcW, srcH;
};

// Blits a 4 x 3 bitmap onto an 8 x 6 surface and compares with a per-pixel model:
// destination pixel (x, y) shows the source pixel at srcX + (x - dstX) * srcW / dstW and
// (rows counted from the bitmap's bottom for srcY) when both land inside surface and bitmap.
TEST_F(DrawingTest, BlitClipsAtEveryEdge) {
  const ClipCase cases[] = {
      {"inside", 1, 1, 8, 6, 0, 0, 4, 3},       {"negative origin", -3, -2, 8, 6, 0, 0, 4, 3},
      {"off right and bottom", 5, 4, 8, 6, 0, 0, 4, 3}, {"wholly left", -20, 0, 8, 6, 0, 0, 4, 3},
      {"wholly below", 0, 6, 8, 6, 0, 0, 4, 3},  {"wholly right", 8, 0, 4, 3, 0, 0, 4, 3},
      {"source wider than bitmap", 0, 0, 8, 3, 2, 0, 4, 3}, {"source below bitmap", 0, 0, 4, 6, 0, -1, 4, 4},
      {"source part", 0, 0, 4, 4, 1, 1, 2, 2},   {"shrunk", 0, 0, 2, 1, 0, 0, 4, 3},
  };
  const int bw = 4, bh = 3;
  std::vector<std::uint32_t> bitmap = BottomUpBitmap(bw, bh);
  plat::WindowHandle window = MakeWindow(8, 6);
  for (const auto& c : cases) {
    plat::DcHandle dc = plat::GetDC(window);
    // All cases share one window, so the pixels of the case before must be cleared first.
    plat::FillRect(dc, 0, 0, 8, 6, plat::Color{});
    int rows = plat::StretchBits(dc, c.dstX, c.dstY, c.dstW, c.dstH, c.srcX, c.srcY, c.srcW, c.srcH,
                                 bitmap.data(), bw, bh);
    plat::ReleaseDC(window, dc);
    // Clipping is no error, even when nothing of the rectangle is left to draw.
    EXPECT_GE(rows, 0) << c.name;
    const std::uint32_t* surface = Surface(window);
    for (int y = 0; y < 6; ++y) {
      for (int x = 0; x < 8; ++x) {
        std::uint32_t expected = kBackground;
        // Inside the rectangle x - dstX and y - dstY are not negative, so the integer divisions
        // below round down.
        if (x >= c.dstX && x < c.dstX + c.dstW && y >= c.dstY && y < c.dstY + c.dstH) {
          // For "source wider than bitmap" this is 2 + x * 4 / 8: column 3 shows source column 3,
          // but column 4 gives 4, which is off the bitmap and stays background.
          int sx = c.srcX + (x - c.dstX) * c.srcW / c.dstW;
          int fromTopOfRect = (y - c.dstY) * c.srcH / c.dstH;
          // Turns the bottom-based srcY into a row from the top. For "source below bitmap" it is 3
          // - (-1 + 4) + y * 4 / 6: surface row 4 shows bitmap row 2, and row 5 gives 3, which is
          // off the bitmap.
          int top = bh - (c.srcY + c.srcH) + fromTopOfRect;
          if (sx >= 0 && sx < bw && top >= 0 && top < bh) expected = 0x00010000u | (top << 8) | sx;
        }
        EXPECT_EQ(surface[y * 8 + x], expected) << c.name << " at " << x << "," << y;
      }
    }
  }
}

// Every path of the blit (straight copy, whole-number enlargements entered mid-group by
// clipping, other scales through the column table, source rectangles partly off the bitmap)
// gives what the nearest-neighbour rule says, pixel by pixel.
struct BlitCase {
  const char* name;
  // A negative bmpH means a top-down bitmap of that many rows, and srcY then counts from the top
  // row instead of the bottom one.
  int dstX, dstY, dstW, dstH, srcX, srcY, srcW, srcH, bmpW, bmpH;
};

TEST_F(DrawingTest, BlitMatchesTheNearestNeighbourRuleOnEveryPath) {
  // Clipping can start the drawing inside a group of equal pixels. In DoubleClippedLeftMidGroup
  // surface column 0 is 3 pixels into the rectangle, the second half of source column 1, so that
  // column shows once and column 2 then shows twice.
  const BlitCase cases[] = {
      {"Straight", 3, 2, 20, 10, 0, 0, 20, 10, 20, 10},
      {"StraightPartOfTheBitmap", 0, 0, 7, 5, 4, 3, 7, 5, 20, 10},
      {"DoubleClippedLeftMidGroup", -3, 0, 40, 20, 0, 0, 20, 10, 20, 10},
      {"TripleClippedBothSides", -4, -2, 60, 30, 0, 0, 20, 10, 20, 10},
      {"Quadruple", 1, 1, 40, 20, 0, 0, 10, 5, 20, 10},
      {"FiveTimesClippedLeft", -7, 0, 50, 25, 0, 0, 10, 5, 20, 10},
      {"ThreeHalves", 0, 0, 30, 15, 0, 0, 20, 10, 20, 10},
      {"Shrunk", 2, 2, 7, 3, 0, 0, 20, 10, 20, 10},
      {"SourceOffTheLeftAndBottom", 0, 0, 24, 14, -4, -2, 12, 7, 20, 10},
      {"SourceOffTheRightDoubled", 0, 0, 24, 12, 14, 0, 12, 6, 20, 10},
      {"TopDown", 0, 0, 40, 20, 0, 0, 20, 10, 20, -10},
      {"TopDownPartTripled", -2, -1, 30, 12, 3, 2, 10, 4, 20, -10},
  };
  constexpr int kW = 48, kH = 28;
  // Not black, so a blit that clears the places its source doesn't cover is told from one that
  // leaves them alone.
  constexpr std::uint32_t kUntouched = 0x00ABCDEFu;
  for (const BlitCase& c : cases) {
    plat::WindowHandle window = MakeWindow(kW, kH);
    // The same pointer is read again after the blit, so the test relies on the surface staying
    // where it is while it is drawn on.
    std::uint32_t* surface = Surface(window);
    std::fill(surface, surface + kW * kH, kUntouched);
    const int rows = c.bmpH < 0 ? -c.bmpH : c.bmpH;
    // Each pixel names its place; the fourth byte is set and must never reach the surface.
    std::vector<std::uint32_t> bitmap(static_cast<std::size_t>(c.bmpW) * rows);
    // The product is shifted right by 8 and its low 24 bits are the colour: index 1 gives
    // 0xFF9E3779, which must show on the surface as 0x009E3779.
    for (std::size_t i = 0; i < bitmap.size(); ++i) bitmap[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    plat::DcHandle dc = plat::GetDC(window);
    plat::StretchBits(dc, c.dstX, c.dstY, c.dstW, c.dstH, c.srcX, c.srcY, c.srcW, c.srcH, bitmap.data(), c.bmpW, c.bmpH);
    plat::ReleaseDC(window, dc);

    // The source rectangle's top row, counted from the bitmap's top row.
    const long long srcTop = c.bmpH > 0 ? rows - (static_cast<long long>(c.srcY) + c.srcH) : c.srcY;
    int wrong = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        std::uint32_t expected = kUntouched;
        const int dx = x - c.dstX, dy = y - c.dstY;
        if (dx >= 0 && dx < c.dstW && dy >= 0 && dy < c.dstH) {
          // srcX is added after the division, so a negative one does not disturb the rounding. In
          // SourceOffTheLeftAndBottom dx 0 to 7 give -4 to -1, off the bitmap, and dx 8 gives
          // column 0.
          const long long sx = c.srcX + static_cast<long long>(dx) * c.srcW / c.dstW;
          // In SourceOffTheLeftAndBottom srcTop is 10 - (-2 + 7) = 5, so dy 10 gives 5 + 10 * 7 /
          // 14 = 10, one past the last row, and the surface keeps its old pixel.
          const long long top = srcTop + static_cast<long long>(dy) * c.srcH / c.dstH;
          if (sx >= 0 && sx < c.bmpW && top >= 0 && top < rows) {
            // A bottom-up bitmap stores its top row last: of 10 rows, row 2 from the top is stored
            // row 7.
            const long long memoryRow = c.bmpH > 0 ? rows - 1 - top : top;
            expected = bitmap[static_cast<std::size_t>(memoryRow * c.bmpW + sx)] & 0x00FFFFFFu;
          }
        }
        if (surface[y * kW + x] != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << c.name;
    plat::DestroyWindow(window);
  }
}

TEST_F(DrawingTest, BlitRefusesBadArguments) {
  plat::WindowHandle window = MakeWindow(8, 8);
  std::uint32_t pixel = 0x00FFFFFFu;
  plat::DcHandle dc = plat::GetDC(window);
  // No pixels, then a bitmap without width, then one without height: each is an error, unlike the
  // empty destination after them.
  EXPECT_EQ(plat::StretchBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, nullptr, 1, 1), plat::kGdiError);
  EXPECT_EQ(plat::StretchBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, 0, 1), plat::kGdiError);
  EXPECT_EQ(plat::StretchBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, 1, 0), plat::kGdiError);
  EXPECT_EQ(plat::StretchBits(dc, 0, 0, 0, 1, 0, 0, 1, 1, &pixel, 1, 1), 1);  // nothing to draw
  plat::ReleaseDC(window, dc);
  // The released handle is used on purpose. StretchBits reports it with kGdiError, FillRect with
  // 0.
  EXPECT_EQ(plat::StretchBits(dc, 0, 0, 1, 1, 0, 0, 1, 1, &pixel, 1, 1), plat::kGdiError);
  EXPECT_EQ(plat::FillRect(dc, 0, 0, 1, 1, plat::Color{}), 0);
  plat::DestroyWindow(window);
  EXPECT_EQ(plat::GetDC(window), nullptr);
}

TEST_F(DrawingTest, DrawingIntoADestroyedWindowFails) {
  plat::WindowHandle window = MakeWindow(8, 8);
  // Taken before the window goes, so the context outlives its window.
  plat::DcHandle dc = plat::GetDC(window);
  plat::DestroyWindow(window);
  // White, so a fill that went through in spite of its result would show in the pixel check at the
  // end.
  EXPECT_EQ(plat::FillRect(dc, 0, 0, 8, 8, plat::Color{255, 255, 255}), 0);
  plat::ReleaseDC(window, dc);
  int w = 0, h = 0;
  const std::uint32_t* surface = plat::GetSurface(window, &w, &h);  // the last frame stays readable
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface[0], kBackground);
}

TEST_F(DrawingTest, FillRectIsClippedAndDcKeepsItsState) {
  plat::WindowHandle window = MakeWindow(4, 3);
  plat::DcHandle dc = plat::GetDC(window);
  // Columns -2 to 1 and rows 1 to 10 are cut to columns 0 to 1 and rows 1 to 2. Red ends up in the
  // highest of the three colour bytes.
  EXPECT_EQ(plat::FillRect(dc, -2, 1, 4, 10, plat::Color{0x12, 0x34, 0x56}), 1);
  // Wholly outside the surface: nothing is drawn, yet the call succeeds.
  EXPECT_EQ(plat::FillRect(dc, 10, 10, 2, 2, plat::Color{255, 0, 0}), 1);
  const std::uint32_t* s = Surface(window);
  EXPECT_EQ(std::vector<std::uint32_t>(s, s + 12),
            (std::vector<std::uint32_t>{0, 0, 0, 0, 0x123456, 0x123456, 0, 0, 0x123456, 0x123456, 0, 0}));

  plat::Color red{255, 0, 0};
  plat::Color old = plat::SetTextColor(dc, red);
  EXPECT_EQ(old.r, 255);  // white text, black background at first
  EXPECT_EQ(plat::SetTextColor(dc, old).r, 255);
  EXPECT_EQ(plat::SetBkColor(dc, red).r, 0);
  // A setter hands back the colour it replaces, here the red set by the call before.
  EXPECT_EQ(plat::SetBkColor(dc, red).r, 255);
  // No font was selected before this, so the one handed back is null.
  EXPECT_EQ(plat::SelectFont(dc, nullptr), nullptr);
  plat::ReleaseDC(window, dc);
}

// A 3 x 6 surface whose pixel in row r is r + 1, scrolled inside the rectangle of columns 1..2
// and rows 1..4: the table gives each row's value in column 1 afterwards (column 0 never moves).
TEST_F(DrawingTest, ScrollRectMovesRowsWithinItsRectangle) {
  struct Case {
    const char* name;
    // A negative dy moves rows up, a positive one down.
    int y, height, dy;
    // Rows the scroll uncovers keep their old pixels. In UpOne rows 1 to 4 hold 2 3 4 5 and become
    // 3 4 5 5; in ClippedAtTheTop only rows 0 and 1 are left of the rectangle, so row 0's 1 is
    // copied to row 1.
    std::vector<std::uint32_t> column1;
  };
  const Case cases[] = {
      {"UpOne", 1, 4, -1, {1, 3, 4, 5, 5, 6}},
      {"UpTwo", 1, 4, -2, {1, 4, 5, 4, 5, 6}},
      {"DownOne", 1, 4, 1, {1, 2, 2, 3, 4, 6}},
      {"AsFarAsItIsHighMovesNothing", 1, 4, -4, {1, 2, 3, 4, 5, 6}},
      {"ClippedAtTheBottom", 4, 10, -1, {1, 2, 3, 4, 6, 6}},
      {"ClippedAtTheTop", -3, 5, 1, {1, 1, 3, 4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::WindowHandle window = MakeWindow(3, 6);
    std::uint32_t* s = Surface(window);
    for (int i = 0; i < 18; ++i) s[i] = static_cast<std::uint32_t>(i / 3 + 1);
    plat::DcHandle dc = plat::GetDC(window);
    EXPECT_EQ(plat::ScrollRect(dc, 1, c.y, 2, c.height, c.dy), 1);
    plat::ReleaseDC(window, dc);
    s = Surface(window);
    std::vector<std::uint32_t> column0, column1, column2;
    for (int row = 0; row < 6; ++row) {
      column0.push_back(s[row * 3]);
      column1.push_back(s[row * 3 + 1]);
      column2.push_back(s[row * 3 + 2]);
    }
    EXPECT_EQ(column1, c.column1);
    EXPECT_EQ(column2, c.column1);
    EXPECT_EQ(column0, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  }
  plat::WindowHandle window = MakeWindow(3, 3);
  plat::DcHandle dc = plat::GetDC(window);
  // A negative width is refused, while a rectangle that merely reaches past the surface is
  // clipped.
  EXPECT_EQ(plat::ScrollRect(dc, 0, 0, -1, 3, 1), 0);
  plat::ReleaseDC(window, dc);
  EXPECT_EQ(plat::ScrollRect(dc, 0, 0, 3, 3, 1), 0) << "a released DC";
}

// What each drawing call touched of a watched region, clipped to it, gathered into one
// rectangle per owner until the owner takes it.
TEST_F(DrawingTest, DrawingOverAWatchedRegionMakesItsDirtyRectangle) {
  plat::WindowHandle window = MakeWindow(32, 32);
  plat::WindowHandle other = MakeWindow(32, 32);
  plat::DcHandle dc = plat::GetDC(window);
  const std::uint32_t pixel = 0x00FFFFFFu;
  // Only the addresses matter, as keys that tell the owners apart.
  int a = 0, b = 0;  // two owners
  plat::WatchRegion(window, &a, 8, 8, 16, 8);
  plat::WatchRegion(window, &b, 0, 24, 32, 8);
  struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
  };
  auto take = [&](void* owner) {
    // Starts at -1, so a field that a successful call leaves unwritten fails the comparison. An
    // owner with nothing to take gives zeros, which is what {} means in the cases.
    Rect r{-1, -1, -1, -1};
    if (!plat::TakeDirtyRect(window, owner, &r.x, &r.y, &r.w, &r.h)) return Rect{0, 0, 0, 0};
    return r;
  };
  EXPECT_EQ(take(&a), (Rect{0, 0, 0, 0})) << "nothing drawn yet";

  struct Case {
    const char* name;
    std::function<void()> draw;
    Rect a, b;
  };
  // The first fill covers columns 4 to 9 and rows 10 to 11; region a begins at column 8, so 2 x 2
  // pixels at (8, 10) remain.
  const Case cases[] = {
      {"FillRect overlapping a's left edge", [&] { plat::FillRect(dc, 4, 10, 6, 2, plat::Color{}); }, {8, 10, 2, 2}, {}},
      {"StretchBits outside both", [&] { plat::StretchBits(dc, 0, 0, 2, 2, 0, 0, 1, 1, &pixel, 1, 1); }, {}, {}},
      // Cells of 8 x 16: the text covers 20 .. 44 across, 14 .. 30 down.
      {"TextOut over both",
       [&] {
         // The cell size the expected rectangles count on comes from this font.
         plat::SelectFont(dc, plat::GetStockFont(plat::kSystemFixedFont));
         plat::TextOut(dc, 20, 14, "abc", 3);
       },
       {20, 14, 4, 2},
       {20, 24, 12, 6}},
      {"ScrollRect of the whole window", [&] { plat::ScrollRect(dc, 0, 0, 32, 32, -1); }, {8, 8, 16, 8}, {0, 24, 32, 8}},
      {"reading and DC state", [&] {
         plat::GetSurface(window, nullptr, nullptr);
         plat::SetTextColor(dc, plat::Color{1, 2, 3});
       }, {}, {}},
      {"drawing into another window", [&] {
         plat::DcHandle otherDc = plat::GetDC(other);
         plat::FillRect(otherDc, 0, 0, 32, 32, plat::Color{});
         plat::ReleaseDC(other, otherDc);
       }, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.draw();
    // Taking also empties the rectangle, so a case does not see what the one before it drew.
    EXPECT_EQ(take(&a), c.a);
    EXPECT_EQ(take(&b), c.b);
  }

  // Two draws make their bounding rectangle; watching again empties it.
  plat::FillRect(dc, 8, 8, 1, 1, plat::Color{});
  plat::FillRect(dc, 20, 12, 2, 2, plat::Color{});
  // From (8, 8) to the second fill's far corner at (22, 14): 14 wide and 6 high, including the
  // pixels between that neither fill touched.
  EXPECT_EQ(take(&a), (Rect{8, 8, 14, 6}));
  plat::FillRect(dc, 8, 8, 1, 1, plat::Color{});
  plat::WatchRegion(window, &a, 0, 0, 4, 4);
  EXPECT_EQ(take(&a), (Rect{0, 0, 0, 0}));
  plat::UnwatchRegion(window, &b);
  // Covers the whole window, so b would have a dirty rectangle if it were still watched.
  plat::FillRect(dc, 0, 0, 32, 32, plat::Color{});
  EXPECT_EQ(take(&b), (Rect{0, 0, 0, 0})) << "no longer watched";
  plat::ReleaseDC(window, dc);
}

}  // namespace
