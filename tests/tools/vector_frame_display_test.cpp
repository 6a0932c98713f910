// The vector-frame display: the border alone without VFDisplay.cfg, the corridor moved by Up and
// Down, a missing frame, offsets outside the picture, and the limits of the file's values.
#include "tools/vector_frame_display.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/text_display.h"
#include "platform/headless.h"
#include "platform/window.h"
#include "support/console_fixture.h"
#include "tools/dev_tools.h"

namespace {

constexpr std::uint32_t kGreen = 0x1FBF00;   // red 31, green 191, blue 0 as a surface word
constexpr std::uint32_t kPurple = 0x9F00FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// Frames 1 to 6: a centre wall, a left and a right wall with their ends, a test frame.
constexpr const char* kFrames =
    "FS: 8\n"
    "F: 1 2\nCOLOR 200 0 0\nBOX 0 0 63 31\n"
    "F: 2 2\nCOLOR 0 200 0\nLINE 0 0 63 31\n"
    "F: 3 2\nCOLOR 0 0 200\nLINE 0 31 63 0\n"
    "F: 4 2\nCOLOR 0 200 200\nLINE 10 0 10 31\n"
    "F: 5 2\nCOLOR 200 200 0\nLINE 50 0 50 31\n"
    "F: 6 2\nCOLOR 90 90 90\nBOX 20 10 30 20\n";

constexpr const char* kCorridor =
    "LWALLID: 2 4\nRWALLID: 3 5\nCWALLID: 1\nTESTFRID: 6\nSIZE: 258 130\n";

class VectorFrameDisplayTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    WriteTextFile("DATA1/VFSET.dat", kFrames);
  }
  // The picture as the window shows it at POS (10, 30) times 3: w x h image pixels, top row first.
  std::vector<std::uint32_t> Picture(int w, int h) const {
    int sw = 0, sh = 0;
    const std::uint32_t* surface = plat::GetSurface(window, &sw, &sh);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels.push_back(surface[(90 + 3 * y) * sw + 30 + 3 * x]);
    return pixels;
  }
  // The tool on keys; the picture after the last of them (before Escape).
  std::vector<std::uint32_t> Shown(const std::string& keys, int w = 258, int h = 130) {
    display->Clear();
    std::vector<std::uint32_t> picture;
    ScriptKeys(keys);
    plat::ScriptCheck([&] { picture = Picture(w, h); });
    ScriptKeys("{ESCAPE}");
    EXPECT_EQ(UIVectorFrameDisplay(1), 1);
    return picture;
  }
  std::string Said() const { return Flat(AllText()); }
};

TEST_F(VectorFrameDisplayTest, WithoutItsFileOnlyTheBorderIsDrawn) {
  const std::vector<std::uint32_t> picture = Shown("{RETURN}", 258, 128);
  EXPECT_NE(Said().find("*** Vector Frame Display *** RETURN: Display ESCAPE: Exit Displaying"), std::string::npos)
      << Said();
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 258; ++x) {
      const std::uint32_t edge = (y == 0 || y == 127) ? kWhite : x == 0 ? kGreen : x == 257 ? kPurple : 0;
      ASSERT_EQ(picture[y * 258 + x], edge) << x << ", " << y;
    }
  // Escape covers the picture with black.
  EXPECT_EQ(Picture(258, 128), std::vector<std::uint32_t>(258 * 128, 0));
}

TEST_F(VectorFrameDisplayTest, UpTwiceShowsTheCorridorTwoSegmentsDeeper) {
  WriteTextFile("DATA1/VFDisplay.cfg", std::string(kCorridor) + "DIST: 1\n");
  const std::vector<std::uint32_t> moved = Shown("{UP}{UP}{RETURN}");
  EXPECT_NE(Said().find("POS: +1 POS: +2 Displaying"), std::string::npos) << Said();
  WriteTextFile("DATA1/VFDisplay.cfg", std::string(kCorridor) + "DIST: 3\n");
  const std::vector<std::uint32_t> deep = Shown("{RETURN}");
  EXPECT_EQ(moved, deep);
  const std::vector<std::uint32_t> near = Shown("{DOWN}{DOWN}");
  EXPECT_NE(near, deep);
  EXPECT_NE(Said().find("POS: +-2"), std::string::npos) << Said();
  // The centre wall at depth 1 (3 - 2): a box from (1 + 64, 1 + 32) at half size.
  EXPECT_EQ(near[(130 - 1 - 33) * 258 + 65], 0xC80000u);
}

TEST_F(VectorFrameDisplayTest, AMissingFrameOrAnUnreadableValueFailsTheDisplay) {
  const char* bad[] = {"CWALLID: 9\n",     "BORDER: 9\n",      "DIST: 33\n",          "DIST: -1\n",
                       "DIST: x\n",        "SIZE: 0 10\n",     "SIZE: 4097 10\n",     "TESTFRDIST: 0 33\n",
                       "LWALLID: 2\n",     "ADELAY: -5\n",     "POS: 10\n",           "AFRAMES: 2 6\n",
                       "AFRAMES: 257 6\n", "SHOWCWALL:\n"};
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    WriteTextFile("DATA1/VFDisplay.cfg", line);
    Shown("{RETURN}");
    EXPECT_NE(Said().find("Displaying ERROR"), std::string::npos) << Said();
    EXPECT_NE(Said().find("ERROR in display"), std::string::npos) << Said();
  }
  std::string frames = "AFRAMES: 256";
  for (int i = 0; i < 256; ++i) frames += " 6";
  // A picture partly off the window's left and top is shown as far as it lies inside.
  WriteTextFile("DATA1/VFDisplay.cfg", frames + "\nADELAY: 0\nSIZE: 4096 2\nPOS: -5 -1\n");
  Shown("{RETURN}");
  EXPECT_EQ(Said().find("ERROR"), std::string::npos) << Said();
}

TEST_F(VectorFrameDisplayTest, OffsetsOutsideThePictureAreReset) {
  WriteTextFile("DATA1/VFDisplay.cfg", std::string(kCorridor) + "ROFFSET: 258 -1\n");
  Shown("{RETURN}");
  EXPECT_NE(Said().find("ERROR: Invalid X offset of 258, resetting to 0 ERROR: Invalid Y offset of -1, resetting to 0"),
            std::string::npos)
      << Said();
  EXPECT_EQ(Said().find("ERROR in display"), std::string::npos) << Said();
}

TEST_F(VectorFrameDisplayTest, DataIdsOutside16BitsAreRefused) {
  WriteTextFile("DATA2/VFSET.dat", kFrames);
  WriteTextFile("DATA2/VFDisplay.cfg", "CWALLID: 9\n");
  Shown("D0{RETURN}D70000{RETURN}{RETURN}D2{RETURN}{RETURN}");
  EXPECT_NE(Said().find("Data ID? 0 ERROR: Data ID 0 refused: data IDs are 1 to 65535"), std::string::npos) << Said();
  EXPECT_NE(Said().find("ERROR: Data ID 70000 refused"), std::string::npos);
  // Data set 1 still after the refusals; data set 2 then names a frame it lacks.
  EXPECT_NE(Said().find("65535 Displaying Data ID? 2 Displaying ERROR"), std::string::npos) << Said();
}

}  // namespace
