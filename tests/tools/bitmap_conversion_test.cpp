// The bitmap conversion tool and the image viewer: a BMP turned into a .til that holds its
// pixels and shows at (0, 0) four times over, and what each tool refuses.
#include "tools/bitmap_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "framework/cell_array.h"
#include "framework/text_display.h"
#include "platform/bitmap_file.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/console_fixture.h"
#include "tools/dev_tools.h"

namespace fs = std::filesystem;

namespace {

class PictureToolTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    // Text below the pictures, as in play, where the map view takes the window's top left.
    display->SetWindow(window, 0, 200);
    fs::copy_file(FixturePath("bitmaps/crest.bmp"), "crest.bmp");
    fs::copy_file(FixturePath("bitmaps/notbmp.bmp"), "text.bmp");
  }
  std::string Said() const { return Flat(AllText()); }
  // Whether the window shows image at (0, 0) four times over (every 4th pixel).
  bool ShowsFourTimes(const CBArray& image) const {
    int sw = 0, sh = 0, w = 0, h = 0, cell = 0;
    const std::uint32_t* surface = plat::GetSurface(window, &sw, &sh);
    image.GetSize(&w, &h, &cell);
    std::uint8_t* pixels = nullptr;
    image.GetDataOut(&pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixels + 4 * ((h - 1 - y) * w + x), 4);
        for (int dy = 0; dy < 4; ++dy)
          if (surface[(4 * y + dy) * sw + 4 * x + 3] != word) return false;
      }
    return true;
  }
};

TEST_F(PictureToolTest, AConvertedBitmapIsSavedAsItsPixelsAndShownFourTimesOver) {
  bool shown = false;
  ScriptKeys("crest{RETURN} ");
  plat::ScriptCheck([&] {
    CBArray image;
    shown = image.Load("crest.til") && ShowsFourTimes(image);
  });
  ScriptKeys("{RETURN}");
  EXPECT_EQ(UIBitmapConversion(), 1);
  EXPECT_TRUE(shown);
  EXPECT_NE(Said().find("*** Bitmap Conversion *** Enter filename (no extension) > crest Converting bitmap ... DONE "
                        "Displaying converted image ... DONE *** Bitmap Conversion ***"),
            std::string::npos)
      << Said();
  plat::BitmapPixels decoded;
  ASSERT_EQ(plat::LoadBitmapFile("crest.bmp", &decoded), 1);
  CBArray saved;
  ASSERT_EQ(saved.Load("crest.til"), 1);
  int w = 0, h = 0, cell = 0;
  saved.GetSize(&w, &h, &cell);
  EXPECT_EQ(w, 40);
  EXPECT_EQ(h, 24);
  EXPECT_EQ(cell, 4);
  std::uint8_t* pixels = nullptr;
  saved.GetDataOut(&pixels);
  EXPECT_EQ(std::memcmp(pixels, decoded.pixels.data(), decoded.pixels.size()), 0);

  // The viewer shows the same file the same way.
  display->Clear();
  shown = false;
  ScriptKeys("crest.til{RETURN}");
  plat::ScriptCheck([&] { shown = ShowsFourTimes(saved); });
  ScriptKeys("{RETURN}");
  EXPECT_EQ(UIImageViewer(), 1);
  EXPECT_TRUE(shown);
}

TEST_F(PictureToolTest, TheConverterRefusesWhatItCannotReadOrWouldReplace) {
  WriteTextFile("crest.til", "earlier");
  ScriptKeys("crest{RETURN}missing{RETURN}text{RETURN}../crest{RETURN}{RETURN}");
  EXPECT_EQ(UIBitmapConversion(), 1);
  for (const char* line : {"> crest ERROR: Could not save converted image File exists: crest.til",
                           "> missing Converting bitmap ... ERROR: Could not convert missing.bmp",
                           "> text Converting bitmap ... ERROR: Could not convert text.bmp",
                           "> ../crest ERROR: Could not convert ../crest.bmp"})
    EXPECT_NE(Said().find(line), std::string::npos) << line << "\n" << Said();
  EXPECT_EQ(ReadTextFile("crest.til"), "earlier");
  EXPECT_FALSE(fs::exists("missing.til"));
  EXPECT_FALSE(fs::exists("text.til"));
}

TEST_F(PictureToolTest, TheViewerShowsOnlyPixelImages) {
  CBArray cells;
  ASSERT_EQ(cells.Create(4, 4, 2), 1);
  ASSERT_EQ(cells.Fill(7), 1);
  ASSERT_EQ(cells.Save("cells.map"), 1);
  ScriptKeys("cells.map{RETURN}missing.til{RETURN}../cells.map{RETURN}%s{RETURN}{RETURN}");
  EXPECT_EQ(UIImageViewer(), 1);
  EXPECT_NE(Said().find("> cells.map ERROR: Could not display image Enter filename"), std::string::npos) << Said();
  EXPECT_NE(Said().find("> missing.til ERROR: Could not load missing.til *** Image Viewer ***"), std::string::npos);
  EXPECT_NE(Said().find("ERROR: Could not load ../cells.map"), std::string::npos);
  EXPECT_NE(Said().find("ERROR: Could not load %s"), std::string::npos);
}

}  // namespace
