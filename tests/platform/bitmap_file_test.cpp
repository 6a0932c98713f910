// The BMP decoder: each pixel form of the fixtures (scripts/make_test_bitmaps.py) read pixel for
// pixel into the engine's layout, and the files it refuses.
#include "platform/bitmap_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace {

using Rgb = std::array<int, 3>;
using Picture = std::array<std::array<Rgb, 3>, 2>;  // top row first

constexpr Picture kPicture = {{{{{200, 100, 50}, {0, 255, 0}, {12, 34, 56}}},
                               {{{255, 255, 255}, {0, 0, 0}, {90, 10, 160}}}}};
// PURE of the fixture script read from 5-6-5: full five-bit channels widen to 255, a full
// six-bit green to 254, as the decoder widens them.
constexpr Picture kPure565 = {{{{{255, 0, 0}, {0, 254, 0}, {0, 0, 255}}},
                               {{{255, 254, 255}, {0, 0, 0}, {255, 254, 0}}}}};
constexpr Picture kTwoColours = {{{{{10, 20, 30}, {240, 230, 220}, {10, 20, 30}}},
                                  {{{240, 230, 220}, {240, 230, 220}, {10, 20, 30}}}}};

// The bytes the decoder must give: bottom row first, blue, green, red, 0.
std::vector<std::uint8_t> Expected(const Picture& picture) {
  std::vector<std::uint8_t> bytes;
  for (int row = 1; row >= 0; --row)
    for (const Rgb& p : picture[row]) bytes.insert(bytes.end(), {std::uint8_t(p[2]), std::uint8_t(p[1]), std::uint8_t(p[0]), 0});
  return bytes;
}

std::string Bitmap(const char* name) { return FixturePath(std::string("bitmaps/") + name); }

class BitmapFileTest : public HeadlessTest {};

TEST_F(BitmapFileTest, EachPixelFormIsReadBottomRowFirstWithAZeroFourthByte) {
  const struct {
    const char* file;
    const Picture* picture;
  } cases[] = {
      {"rgb24.bmp", &kPicture},  {"topdown24.bmp", &kPicture}, {"bgrx32.bmp", &kPicture},
      {"rgb565.bmp", &kPure565}, {"pal8.bmp", &kPicture},      {"pal4.bmp", &kPicture},
      {"pal1.bmp", &kTwoColours},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    plat::BitmapPixels image;
    ASSERT_EQ(plat::LoadBitmapFile(Bitmap(c.file).c_str(), &image), 1);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.pixels, Expected(*c.picture));
  }
}

// Each refusal names the limit the file broke first.
TEST_F(BitmapFileTest, RefusesWhatIsNoBitmapOrOutOfBoundsAndSaysWhy) {
  using plat::BitmapRefusal;
  ASSERT_EQ(mkfifo("pipe.bmp", 0600), 0);
  WriteTextFile("empty.bmp", "");
  WriteTextFile("header.bmp", "BM and no more");
  WriteTextFile("large.bmp", "BM");
  std::filesystem::resize_file("large.bmp", (std::uintmax_t{64} << 20) + 1);
  const struct {
    std::string path;
    BitmapRefusal why;
  } cases[] = {
      {Bitmap("width0.bmp"), BitmapRefusal::kNoPixels},  {Bitmap("wide20000.bmp"), BitmapRefusal::kTooWide},
      {Bitmap("big8192.bmp"), BitmapRefusal::kTooLarge}, {"large.bmp", BitmapRefusal::kTooLarge},
      {Bitmap("jpeg.bmp"), BitmapRefusal::kCompressed},
      {Bitmap("depth7.bmp"), BitmapRefusal::kDepth},     {Bitmap("cutshort.bmp"), BitmapRefusal::kCut},
      {"header.bmp", BitmapRefusal::kCut},               {Bitmap("notbmp.bmp"), BitmapRefusal::kNotBitmap},
      {"empty.bmp", BitmapRefusal::kNotBitmap},          {"pipe.bmp", BitmapRefusal::kUnreadable},
      {"missing.bmp", BitmapRefusal::kUnreadable},       {".", BitmapRefusal::kUnreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    plat::BitmapPixels image;
    image.width = 7;
    BitmapRefusal why = BitmapRefusal::kNone;
    EXPECT_EQ(plat::LoadBitmapFile(c.path.c_str(), &image, &why), 0);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(image.width, 0);
    EXPECT_TRUE(image.pixels.empty());
  }
  EXPECT_EQ(plat::LoadBitmapFile(nullptr, nullptr), 0);
}

// A file cut inside its rows is refused, whole it loads; a header that claims a huge picture
// over a few bytes is refused too (before the picture is made).
TEST_F(BitmapFileTest, CutRowsAndHugeClaimsAreRefused) {
  std::ifstream in(Bitmap("rgb24.bmp"), std::ios::binary);
  const std::vector<char> whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_EQ(whole.size(), 78u);  // 54 header bytes, two rows of 9 pixel bytes and 3 padding
  const struct {
    std::size_t cut;
    int loads;
  } cases[] = {{0, 1}, {4, 0}, {12, 0}, {20, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    {
      std::ofstream out("cut.bmp", std::ios::binary | std::ios::trunc);
      out.write(whole.data(), static_cast<std::streamsize>(whole.size() - c.cut));
    }
    plat::BitmapPixels image;
    EXPECT_EQ(plat::LoadBitmapFile("cut.bmp", &image), c.loads);
    if (c.loads) {
      EXPECT_EQ(image.pixels, Expected(kPicture));
    }
  }
  std::vector<char> huge(whole.begin(), whole.begin() + 60);
  huge[18] = 0;  // 4096 x 4096
  huge[19] = 0x10;
  huge[22] = 0;
  huge[23] = 0x10;
  {
    std::ofstream out("huge.bmp", std::ios::binary | std::ios::trunc);
    out.write(huge.data(), static_cast<std::streamsize>(huge.size()));
  }
  plat::BitmapPixels image;
  EXPECT_EQ(plat::LoadBitmapFile("huge.bmp", &image), 0);
}

}  // namespace
