// The bitmap conversion tool and the image viewer: a BMP turned into a .til that holds its
// pixels and shows at (0, 0) four times over, and what each tool refuses.
#include "tools/bitmap_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/cell_array.h"
#include "framework/text_display.h"
#include "platform/bitmap_file.h"
#include "platform/faults.h"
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
  // Whether the window shows image at (0, 0) at scale times its size (every scale-th pixel).
  bool ShowsAt(const CBArray& image, int scale) const {
    int sw = 0, sh = 0, w = 0, h = 0, cell = 0;
    const std::uint32_t* surface = plat::GetSurface(window, &sw, &sh);
    image.GetSize(&w, &h, &cell);
    std::uint8_t* pixels = nullptr;
    image.GetDataOut(&pixels);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint32_t word = 0;
        std::memcpy(&word, pixels + 4 * ((h - 1 - y) * w + x), 4);
        for (int dy = 0; dy < scale; ++dy)
          if (surface[(scale * y + dy) * sw + scale * x + scale - 1] != word) return false;
      }
    return true;
  }
  bool ShowsFourTimes(const CBArray& image) const { return ShowsAt(image, 4); }
};

// A w x h picture whose pixels tell their place, into image and as a 24-bit BMP at bmpPath.
void MakePicture(int w, int h, CBArray* image, const std::string& bmpPath) {
  std::vector<std::uint8_t> pixels;  // bottom row first, blue, green, red, 0
  std::string rows;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t b = static_cast<std::uint8_t>(x * 7), g = static_cast<std::uint8_t>(y * 5), r = 99;
      pixels.insert(pixels.end(), {b, g, r, 0});
      rows += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
    }
    rows.append((4 - w * 3 % 4) % 4, '\0');
  }
  ASSERT_EQ(image->Create(w, h, 4), 1);
  ASSERT_EQ(image->SetData(pixels.data()), 1);
  const auto le = [](std::uint32_t v, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += static_cast<char>(v >> (8 * i));
    return out;
  };
  WriteTextFile(bmpPath, "BM" + le(54 + rows.size(), 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(w, 4) + le(h, 4) +
                             le(1, 2) + le(24, 2) + le(0, 4) + le(rows.size(), 4) + std::string(16, '\0') + rows);
}

// A picture shows whole above the console (at y 200 of a 1024 wide window), in the viewer and
// in the converter's preview and display: at four times its size where that fits, else at the
// largest scale that does.
TEST_F(PictureToolTest, PicturesShowWholeAboveTheConsole) {
  const struct {
    int w, h, scale;
  } cases[] = {{40, 24, 4}, {60, 60, 3}, {90, 90, 2}, {160, 160, 1}, {300, 10, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    CBArray image;
    MakePicture(c.w, c.h, &image, "p.bmp");
    ASSERT_EQ(image.Save("p.til"), 1);
    bool viewed = false, previewed = false, converted = false;
    ScriptKeys("p.til{RETURN}");
    plat::ScriptCheck([&] { viewed = ShowsAt(image, c.scale); });
    ScriptKeys("{RETURN}");
    EXPECT_EQ(UIImageViewer(), 1);
    fs::remove("p.til");
    ScriptKeys("p{RETURN}");
    plat::ScriptCheck([&] { previewed = ShowsAt(image, c.scale); });
    ScriptKeys(" ");
    plat::ScriptCheck([&] { converted = ShowsAt(image, c.scale); });
    ScriptKeys("{RETURN}");
    EXPECT_EQ(UIBitmapConversion(), 1);
    EXPECT_TRUE(viewed);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(converted) << Said();
    fs::remove("p.til");
  }
}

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

// Each refusal says what was wrong with the file, and the tool waits for a key before it asks
// for the next name, which that key does not start.
TEST_F(PictureToolTest, TheConverterSaysWhyItRefusesAndWaitsBeforeTheNextName) {
  for (const char* fixture : {"wide20000", "big8192", "jpeg", "depth7", "cutshort", "width0"})
    fs::copy_file(FixturePath(std::string("bitmaps/") + fixture + ".bmp"), std::string(fixture) + ".bmp");
  WriteTextFile("crest.til", "earlier");
  const struct {
    const char* name;
    const char* says;
  } cases[] = {
      {"crest", "> crest ERROR: Could not save converted image File exists: crest.til"},
      {"missing", "> missing Converting bitmap ... ERROR: Could not convert missing.bmp No such file or directory"},
      {"text", "> text Converting bitmap ... ERROR: Could not convert text.bmp Not a BMP file"},
      {"../crest", "> ../crest ERROR: Could not convert ../crest.bmp"},
      {"wide20000", "ERROR: Could not convert wide20000.bmp Over 16384 pixels a side"},
      {"big8192", "ERROR: Could not convert big8192.bmp Over 64 MB"},
      {"jpeg", "ERROR: Could not convert jpeg.bmp Compressed data"},
      {"depth7", "ERROR: Could not convert depth7.bmp Unsupported depth"},
      {"cutshort", "ERROR: Could not convert cutshort.bmp Cut short"},
      {"width0", "ERROR: Could not convert width0.bmp No pixels: a side of 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    display->Clear();
    ScriptKeys(std::string(c.name) + "{RETURN}X{RETURN}");
    EXPECT_EQ(UIBitmapConversion(), 1);
    EXPECT_NE(Said().find(std::string(c.says) + " *** Bitmap Conversion *** Enter filename (no extension) > "),
              std::string::npos)
        << Said();
    EXPECT_EQ(Said().find("> X"), std::string::npos) << Said();
  }
  // No refusal left a file behind: the earlier crest.til is the only one.
  int written = 0;
  for (const auto& entry : fs::directory_iterator("."))
    written += entry.path().extension() == ".til" || entry.path().extension() == ".tmp";
  EXPECT_EQ(written, 1);
  EXPECT_EQ(ReadTextFile("crest.til"), "earlier");
}

// A kill at any file step of a conversion leaves no .til, or the whole one; what it leaves
// does not stop the next conversion of the name.
TEST_F(PictureToolTest, AKillAtAnyStepLeavesTheImageWholeOrNone) {
  plat::BitmapPixels decoded;
  ASSERT_EQ(plat::LoadBitmapFile("crest.bmp", &decoded), 1);
  const auto whole = [&] {
    CBArray saved;
    std::uint8_t* pixels = nullptr;
    return saved.Load("crest.til") && saved.GetDataOut(&pixels) &&
           std::memcmp(pixels, decoded.pixels.data(), decoded.pixels.size()) == 0;
  };
  const auto convert = [] {
    ScriptKeys("crest{RETURN} {RETURN}");
    return UIBitmapConversion();
  };
  plat::ResetFaults();
  ASSERT_EQ(convert(), 1);
  const int steps = plat::FaultPasses(plat::FaultSite::kFileStep);
  ASSERT_TRUE(whole()) << Said();
  ASSERT_GE(steps, 2);
  for (int n = 0; n < steps; ++n) {
    SCOPED_TRACE("killed after step " + std::to_string(n));
    fs::remove("crest.til");
    EXPECT_EXIT(
        {
          plat::ArmFault(plat::FaultSite::kFileStep, n + 1, plat::FaultAction::kStop);
          convert();
          std::_Exit(0);
        },
        ::testing::ExitedWithCode(plat::kFaultStopStatus), "");
    if (fs::exists("crest.til")) {
      EXPECT_TRUE(whole());
      continue;
    }
    display->Clear();
    EXPECT_EQ(convert(), 1);
    EXPECT_TRUE(whole()) << Said();
  }
  EXPECT_FALSE(fs::exists("crest.til.tmp"));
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
