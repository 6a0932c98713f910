/*
 * Checks colour arithmetic done in place on four-byte pixels and the filling of rounded shapes.
 * The colour tests build a one-row image, run one operation and read the pixels back; pixels equal
 * to a given key have to come through unchanged. The shape tests compare small masks with drawn
 * rows, and test a larger disc by its geometry instead.
 */
#include "display/color_ops.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "framework/cell_array.h"
#include "support/console_fixture.h"

namespace {

using Pixel = std::vector<std::uint8_t>;

class ColorOpsTest : public ConsoleTest {
 protected:
  // A one-row image of the given pixels.
  void MakeImage(const std::vector<Pixel>& pixels) {
    // A new array for each call, so no case sees the pixels or the size of the one before.
    image = std::make_unique<CBArray>();
    ASSERT_EQ(image->Create(static_cast<int>(pixels.size()), 1, 4), 1);
    for (size_t i = 0; i < pixels.size(); ++i) image->SetCell(pixels[i].data(), static_cast<int>(i), 0);
  }
  Pixel At(int x) {
    Pixel p(4);
    image->GetCell(p.data(), x, 0);
    return p;
  }
  std::unique_ptr<CBArray> image;
};

// Mode 1 multiplies and mode 0 adds, the fourth byte included. Fractions are cut off, not rounded:
// 101 * 0.5 = 50.5 gives 50, and 3 - 0.9 = 2.1 gives 2. Results outside the byte are held at its
// ends, so 90 * 3 = 270 gives 255 and 80 * -1 gives 0.
TEST_F(ColorOpsTest, AdjustMultipliesOrAddsPerChannelAndClamps) {
  struct Case {
    int mode;
    float values[4];
    Pixel before, after;
  } cases[] = {
      {1, {0.5f, 0.5f, 0.5f, 1.0f}, {200, 101, 7, 9}, {100, 50, 3, 9}},
      {1, {2.0f, 3.0f, -1.0f, 0.0f}, {100, 90, 80, 70}, {200, 255, 0, 0}},
      {0, {100.0f, -50.0f, 0.7f, -0.9f}, {200, 20, 10, 3}, {255, 0, 10, 2}},
  };
  for (const Case& c : cases) {
    MakeImage({c.before});
    EXPECT_EQ(CBAAdjustAllColors(image.get(), c.mode, c.values, nullptr), 1);
    EXPECT_EQ(At(0), c.after) << "mode " << c.mode;
  }
}

TEST_F(ColorOpsTest, KeyCellsAreLeftAlone) {
  const Pixel black{0, 0, 0, 0};
  // The second pixel differs from the key in one channel by one, which is enough for it to be
  // changed.
  MakeImage({black, {0, 0, 1, 0}});
  const float add[4] = {40, 40, 40, 0};
  ASSERT_EQ(CBAAdjustAllColors(image.get(), 2, add, black.data()), 1);
  EXPECT_EQ(At(0), black);
  EXPECT_EQ(At(1), (Pixel{40, 40, 41, 0}));
  // The lower bounds must not lift a key pixel either, or it would stop matching the key.
  const float lower[4] = {10, 10, 10, 0};
  ASSERT_EQ(CBAAdjustAllColorsEx(image.get(), 2, add, black.data(), lower), 1);
  EXPECT_EQ(At(0), black);
}

TEST_F(ColorOpsTest, LowerBoundsHoldEveryNonKeyPixel) {
  const Pixel black{0, 0, 0, 0};
  MakeImage({{255, 255, 255, 0}, {3, 200, 90, 0}, black});
  const float minus[4] = {-255, -255, -255, -255};
  const float lower[4] = {10, 10, 10, 0};
  // 200 - 255 falls below the bound and becomes 10. The fourth byte has a bound of 0 and stays 0.
  ASSERT_EQ(CBAAdjustAllColorsEx(image.get(), 2, minus, black.data(), lower), 1);
  EXPECT_EQ(At(0), (Pixel{10, 10, 10, 0}));
  EXPECT_EQ(At(1), (Pixel{10, 10, 10, 0}));
  EXPECT_EQ(At(2), black);
  // Without lower bounds the floor is 0, and the top is still 255.
  MakeImage({{5, 250, 0, 0}});
  const float mixed[4] = {-10, 10, 0, 0};
  ASSERT_EQ(CBAAdjustAllColorsEx(image.get(), 2, mixed, nullptr, nullptr), 1);
  EXPECT_EQ(At(0), (Pixel{0, 255, 0, 0}));
}

TEST_F(ColorOpsTest, GreyscaleAveragesTheWeightedChannels) {
  // A negative weight leaves its channel out of both the sum and the result. The weighted sum is
  // divided by the three channels used: (10 + 20 + 60) / 3 = 30.
  const float weights[4] = {1, 1, 1, -1};
  MakeImage({{0, 0, 3, 0}, {0, 0, 0, 0}, {10, 20, 60, 77}, {4, 5, 6, 0}});
  ASSERT_EQ(CBASetGreyscale(image.get(), weights, 0), 1);
  EXPECT_EQ(At(0), (Pixel{1, 1, 1, 0}));
  EXPECT_EQ(At(1), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(At(2), (Pixel{30, 30, 30, 77}));  // the fourth byte has a negative weight
  // A grey that would equal the key is raised by one.
  MakeImage({{4, 5, 6, 0}, {5, 5, 5, 0}});
  // (4 + 5 + 6) / 3 = 5 would turn a visible pixel into the key, so it becomes 6. The second pixel
  // is the key itself and stays.
  ASSERT_EQ(CBASetGreyscale(image.get(), weights, 5), 1);
  EXPECT_EQ(At(0), (Pixel{6, 6, 6, 0}));
  EXPECT_EQ(At(1), (Pixel{5, 5, 5, 0}));
  // Weights summing past one keep a bright pixel bright.
  const float heavy[4] = {3, 3, 3, -1};
  MakeImage({{200, 200, 200, 0}});
  // The divisor is the number of channels, not the sum of the weights: 3 * 600 / 3 = 600, held at
  // 255. Cut to a byte it would be 88, a dark pixel.
  ASSERT_EQ(CBASetGreyscale(image.get(), heavy, 0), 1);
  EXPECT_EQ(At(0), (Pixel{255, 255, 255, 0}));
}

TEST_F(ColorOpsTest, MissingArgumentsAndEmptyImagesAreReported) {
  const float v[4] = {1, 1, 1, 1};
  CBArray empty;
  MakeImage({{1, 2, 3, 0}});
  EXPECT_EQ(CBAAdjustAllColors(nullptr, 1, v, nullptr), 0);
  EXPECT_EQ(CBAAdjustAllColors(image.get(), 1, nullptr, nullptr), 0);
  EXPECT_EQ(CBAAdjustAllColors(&empty, 1, v, nullptr), 0);
  EXPECT_EQ(CBAAdjustAllColorsEx(nullptr, 1, v, nullptr, nullptr), 0);
  EXPECT_EQ(CBAAdjustAllColorsEx(&empty, 1, v, nullptr, nullptr), 0);
  EXPECT_EQ(CBASetGreyscale(nullptr, v, 0), 0);
  EXPECT_EQ(CBASetGreyscale(&empty, v, 0), 0);
  // Comparing the whole text also shows that each failing call reports exactly one line.
  EXPECT_EQ(AllText(),
            "ERROR (CBAAdjustAllColors): Missing param(s)\n"
            "ERROR (CBAAdjustAllColors): Missing param(s)\n"
            "ERROR (CBAAdjustAllColors): Could not get array\n"
            "ERROR (CBAAdjustAllColorsEx): Missing param(s)\n"
            "ERROR (CBAAdjustAllColorsEx): Could not get array\n"
            "ERROR (CBASetGreyscale): Missing param(s)\n"
            "ERROR (CBASetGreyscale): Could not get array\n");
}

TEST(ColorVectorTest, IsInPixelOrder) {
  // The 9s show that all four elements are written, the last one with 0. The arguments end up in
  // reverse order, the third one first.
  float v[4] = {9, 9, 9, 9};
  EXPECT_EQ(InitColorVector(v, 0.25f, 0.5f, 0.75f), v);
  EXPECT_EQ(v[0], 0.75f);
  EXPECT_EQ(v[1], 0.5f);
  EXPECT_EQ(v[2], 0.25f);
  EXPECT_EQ(v[3], 0.0f);
}

// Rows of a one-byte mask, top (row 0) first, 'X' where filled.
std::vector<std::string> MaskRows(const CBArray& mask) {
  int w = 0, h = 0;
  mask.GetSize(&w, &h, nullptr);
  std::vector<std::string> rows;
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      std::uint8_t v = 0;
      mask.GetCell(&v, x, y);
      row += v ? 'X' : '.';
    }
    rows.push_back(row);
  }
  return rows;
}

// The ends are rounded across the shorter side and the middle stays straight. At this size each
// corner loses one cell.
TEST(RoundedFillTest, StadiumAlongTheLongerAxis) {
  const std::uint8_t one = 1;
  struct Case {
    int w, h;
    std::vector<std::string> rows;
  } cases[] = {
      {4, 4, {".XX.", "XXXX", "XXXX", ".XX."}},
      {8, 4, {".XXXXXX.", "XXXXXXXX", "XXXXXXXX", ".XXXXXX."}},
      {4, 8, {".XX.", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX", "XXXX", ".XX."}},
  };
  for (const Case& c : cases) {
    CBArray mask;
    ASSERT_EQ(mask.Create(c.w, c.h, 1), 1);
    mask.Fill(0);
    ASSERT_EQ(CBAFillRounded(&mask, &one, c.w / 2, c.h / 2), 1);
    EXPECT_EQ(MaskRows(mask), c.rows) << c.w << " x " << c.h;
  }
}

TEST(RoundedFillTest, RoundMaskOfAFrameIsADiscTouchingEachEdge) {
  CBArray frame;
  ASSERT_EQ(frame.Create(32, 32, 4), 1);
  frame.Fill(0);
  ASSERT_EQ(CBAFillRoundMask(&frame), 1);
  // Besides telling whether a cell is filled, this checks that a filled one holds exactly FF FF FF
  // 00. The explicit length 4 is needed because of the zero byte.
  auto filled = [&](int x, int y) {
    std::uint8_t p[4];
    frame.GetCell(p, x, y);
    if (p[0] == 0) return false;
    EXPECT_EQ(std::memcmp(p, "\xFF\xFF\xFF\x00", 4), 0) << x << "," << y;
    return true;
  };
  for (int y = 0; y < 32; ++y) {
    int first = -1, last = -1, count = 0;
    for (int x = 0; x < 32; ++x) {
      if (!filled(x, y)) continue;
      if (first < 0) first = x;
      last = x;
      ++count;
      // Within about a cell of the circle through the edge middles.
      const double dx = x + 0.5 - 16, dy = y + 0.5 - 16;
      // The 0.5 measures from the middle of the cell, the centre is at 16, and 17 is the radius of
      // 16 plus one cell.
      EXPECT_LE(dx * dx + dy * dy, 17.0 * 17.0) << x << "," << y;
    }
    // An empty row fails here too: the count is 0, while -1 - -1 + 1 is 1.
    EXPECT_EQ(count, last - first + 1) << "row " << y << " has a gap";
    // Columns x and 31 - x mirror each other, so the two ends of a centred row add up to 31.
    EXPECT_EQ(first + last, 31) << "row " << y << " is off centre";
  }
  // A side of 32 has two middle cells, 15 and 16, and both must reach each edge.
  for (int i : {15, 16}) {
    EXPECT_TRUE(filled(0, i) && filled(31, i) && filled(i, 0) && filled(i, 31));
  }
  // On the diagonal, (4, 4) is 11.5 * 1.414 = 16.3 from the centre, outside the radius of 16, and
  // (5, 5) is 14.8, inside it.
  EXPECT_FALSE(filled(0, 0) || filled(31, 0) || filled(0, 31) || filled(31, 31) || filled(4, 4));
  EXPECT_TRUE(filled(5, 5) || filled(6, 6));
}

}  // namespace
