// CVFRenderer: small frames drawn into small images and checked by their pixels, the debug
// prints, and the draw budget that stops frames which fan out.
#include "display/vframe_renderer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "display/vframe.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "framework/cell_array.h"
#include "framework/pixel.h"
#include "support/console_fixture.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Lets unique_ptr release a set through FreeVFrameSet and not with a plain delete.
struct SetFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
};
using FrameSet = std::unique_ptr<CVFrameSet, SetFree>;

// Pixels lie in memory as blue, green, red and a fourth byte that is left out, so the bytes 0, 0,
// 255 give 0xFF0000. A cell outside the image gives 0xDEADBEEF, which no 24-bit colour can equal.
std::uint32_t PixelAt(const CBArray& image, int x, int y) {
  std::uint8_t cell[4] = {};
  if (!image.GetCell(cell, x, y)) return 0xDEADBEEF;
  return (std::uint32_t{cell[2]} << 16) | (std::uint32_t{cell[1]} << 8) | cell[0];
}

// Counting over the whole image catches stray cells that a list of single checks would miss.
int LitCount(const CBArray& image) {
  int w = 0, h = 0, n = 0;
  image.GetSize(&w, &h, nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += PixelAt(image, x, y) != 0;
  return n;
}

// Tests hand Load the text of their frames, draw with renderer and read the result from image. The
// renderer gets plain pointers to the set and the image, so the set that Load returns must be kept
// while it draws.
class VFrameRendererTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    std::filesystem::create_directories("V");
    // 2 x 2, red but for a black (transparent) bottom-left cell.
    CBArray holes;
    ASSERT_EQ(holes.Create(2, 2, 4), 1);
    std::uint8_t red[4];
    holes.FillPattern(MakePixel(red, 255, 0, 0), 4);
    const std::uint8_t black[4] = {};
    holes.SetCell(black, 0, 0);
    ASSERT_EQ(holes.Save("V/holes.til"), 1);
  }

  // The frames of text (the lines after "FS:") loaded as a set, and image made w x h, black,
  // as the renderer's target.
  FrameSet Load(const std::string& frames, int w, int h) {
    // Image names in the text, such as holes.til, are looked up beside this file in V.
    WriteTextFile("V/VFSET.dat", "FS: 40\n" + frames);
    FrameSet set(LoadCreateVFrameSet("V", "VFSET.dat", nullptr));
    // ASSERT cannot be used in a function that returns a value, so a failed load goes on and
    // returns a null set.
    EXPECT_NE(set, nullptr) << AllText();
    // Frees the previous image, so SetTarget has to follow before the next draw.
    image = std::make_unique<CBArray>();
    EXPECT_EQ(image->Create(w, h, 4), 1);
    image->Fill(0);
    EXPECT_EQ(renderer.SetTarget(image.get()), 1);
    renderer.SetFrameSet(set.get());
    return set;
  }

  std::unique_ptr<CBArray> image;
  CVFRenderer renderer;
};

struct Lit {
  int x, y;
  std::uint32_t rgb;  // 0: must stay black
};

// One draw of frame 1 and what it must leave behind. result is the draw's return value; as
// litCount is exact, cells need only name telling places, such as the last lit cell and the first
// dark one.
struct Case {
  const char* name;
  const char* frames;  // frame 1 is drawn
  int w, h;
  int originX, originY;
  float scale;
  int result;
  int litCount;  // cells not black afterwards
  std::vector<Lit> cells;
};

TEST_F(VFrameRendererTest, FramesDrawTheirCells) {
  // Both ends are drawn: 0..10 makes 11 cells, and at scale 2 the line runs 0..20, 21 cells.
  const char* redLine = "F: 1 4\nCOLOR 255 0 0\nLINE 0 0 10 0\n";
  // At scale 1.5 the ends come to 1 * 1.5 + 0.5 = 2 and 11 * 1.5 + 0.5 = 17, so 16 cells;
  // truncating before adding would start the line at 1. At scale 1 the shift is not applied and
  // the line covers 1..11.
  const char* raLine = "F: 1 4\nCOLOR 255 0 0\nRA 0.5 0\nLINE 1 0 11 0\n";
  // At scale 0.5 the box's far corner is 3 * 0.5 = 1.5, cut to 1, so the else branch lights 2 x 2
  // = 4 cells.
  const char* branches = "F: 1 8\nCOLOR 255 0 0\nCSCALE 1 1\nLINE 0 0 10 0\nCELSE\nBOX 0 0 3 3\nCEND\n";
  // The two boxes are walls at x 0 and x 8, 3 cells each. The fill starts at x 4 in each of the 3
  // rows and runs right to the wall, adding 4 * 3 = 12 cells to the 6, 18 in all.
  const char* hfill = "F: 1 4\nCOLOR 255 0 0\nBOX 0 0 0 2\nBOX 8 0 8 2\nHFILL 4 0 4 2\n";
  const Case cases[] = {
      {"a red line sets the cells 0..10 of row 0", redLine, 20, 4, 0, 0, 1.0f, 1, 11,
       {{0, 0, kRed}, {10, 0, kRed}, {11, 0, 0}, {0, 1, 0}}},
      {"at scale 2 the line reaches x 20", redLine, 30, 4, 0, 0, 2.0f, 1, 21, {{20, 0, kRed}, {21, 0, 0}}},
      {"the origin moves the line", redLine, 30, 4, 5, 2, 1.0f, 1, 11, {{5, 2, kRed}, {15, 2, kRed}, {4, 2, 0}}},
      {"RA shifts both x ends before truncation when scaled", raLine, 30, 4, 0, 0, 1.5f, 1, 16,
       {{1, 0, 0}, {2, 0, kRed}, {17, 0, kRed}, {18, 0, 0}}},
      {"RA does nothing at scale 1", raLine, 30, 4, 0, 0, 1.0f, 1, 11, {{1, 0, kRed}, {11, 0, kRed}, {12, 0, 0}}},
      {"CSCALE draws its first branch once the scale is reached", branches, 20, 8, 0, 0, 1.0f, 1, 11,
       {{10, 0, kRed}, {0, 1, 0}}},
      {"and its else branch below it", branches, 20, 8, 0, 0, 0.5f, 1, 4, {{1, 1, kRed}, {2, 0, 0}}},
      {"a frame that draws itself stops at depth 32", "F: 1 2\nCOLOR 255 0 0\nFRAME 1\n", 4, 4, 0, 0, 1.0f, 0, 0,
       {}},
      {"an end outside the image fails the frame and keeps what was drawn",
       "F: 1 4\nCOLOR 255 0 0\nLINE 0 0 10 0\nLINE 0 1 200 1\nLINE 0 2 5 2\n", 100, 4, 0, 0, 1.0f, 0, 11,
       {{10, 0, kRed}, {0, 1, 0}, {0, 2, 0}}},
      {"REV 1 0 1 0 mirrors both x ends", "F: 1 4\nCOLOR 255 0 0\nREV 1 0 1 0\nLINE 0 0 9 0\n", 100, 2, 0, 0, 1.0f,
       1, 10, {{99, 0, kRed}, {90, 0, kRed}, {89, 0, 0}, {0, 0, 0}}},
      {"a nested frame's colour stays inside it: the rest of the frame is white again",
       "F: 1 4\nCOLOR 255 0 0\nFRAME 2\nLINE 0 0 5 0\nF: 2 2\nCOLOR 0 255 0\nLINE 0 1 5 1\n", 8, 2, 0, 0, 1.0f,
       1, 12, {{0, 1, kGreen}, {5, 0, kWhite}}},
      {"black image cells are holes", "F: 1 4\nCOLOR 0 0 255\nBOX 0 0 3 3\nIMAGE holes.til\n", 4, 4, 0, 0, 1.0f, 1,
       16, {{0, 0, kBlue}, {1, 0, kRed}, {0, 1, kRed}, {1, 1, kRed}, {2, 0, kBlue}}},
      {"IMAGEREF 0 draws an image of the frame itself", "F: 1 4\nIMAGE holes.til\nOFFSET 2 0\nIMAGEREF 0 1\n", 4, 2,
       0, 0, 1.0f, 1, 6, {{2, 0, 0}, {3, 0, kRed}, {3, 1, kRed}}},
      {"IMAGEREF of an entity that is no image fails", "F: 1 4\nCOLOR 255 0 0\nIMAGEREF 0 1\n", 4, 2, 0, 0, 1.0f,
       0, 0, {}},
      {"IMAGE at scale 2 and mirrored with TYPE 1", "F: 1 4\nTYPE 1\nIMAGE holes.til\n", 4, 4, 0, 0, 2.0f, 1, 12,
       {{0, 0, kRed}, {2, 0, 0}, {3, 1, 0}, {0, 2, kRed}}},
      {"HFILLFVL mode 0 fills right to the stop", "F: 1 8\nCOLOR 255 0 0\nBOX 0 0 0 2\nBOX 8 0 8 2\nHFILLFVL 4 0 2\n",
       9, 3, 0, 0, 1.0f, 1, 18, {{3, 1, 0}, {4, 1, kRed}, {7, 2, kRed}}},
      {"mode 1 fills left", "F: 1 8\nCOLOR 255 0 0\nBOX 0 0 0 2\nBOX 8 0 8 2\nHFILLFVL 4 0 2 1\n", 9, 3, 0, 0, 1.0f,
       1, 18, {{1, 1, kRed}, {4, 1, kRed}, {5, 1, 0}}},
      {"mode 2 fills both ways", "F: 1 8\nCOLOR 255 0 0\nBOX 0 0 0 2\nBOX 8 0 8 2\nHFILLFVL 4 2 0 2\n", 9, 3, 0, 0,
       1.0f, 1, 27, {{1, 0, kRed}, {7, 2, kRed}}},
      {"another mode fills right", "F: 1 8\nCOLOR 255 0 0\nBOX 0 0 0 2\nBOX 8 0 8 2\nHFILLFVL 4 0 2 7\n", 9, 3, 0, 0,
       1.0f, 1, 18, {{3, 1, 0}, {5, 1, kRed}}},
      {"pixels at scale 2 are blocks of 2 x 2", "F: 1 4\nCOLOR 255 0 0\nPIXELS 2 1 1 3 0\n", 10, 10, 0, 0, 2.0f, 1, 8,
       {{2, 2, kRed}, {3, 3, kRed}, {6, 0, kRed}, {7, 1, kRed}, {4, 2, 0}}},
      {"a pixel block at the edge is clipped and one outside draws nothing",
       "F: 1 4\nCOLOR 255 0 0\nPIXELS 3 4 4 -3 0 40 1\n", 9, 9, 0, 0, 2.0f, 1, 1, {{8, 8, kRed}}},
      {"a fast dot pattern", "F: 1 4\nCOLOR 255 0 0\nPPATBOX 5 3 1 1 -FAST\n", 10, 10, 0, 0, 2.0f, 1, 6,
       {{0, 0, kRed}, {4, 2, kRed}, {1, 0, 0}, {0, 1, 0}}},
      {"its skips", "F: 1 4\nCOLOR 255 0 0\nPPATBOX 5 3 1 1 -FAST -OFFSET 1 1\n", 10, 10, 0, 0, 1.0f, 1, 2,
       {{1, 1, kRed}, {3, 1, kRed}}},
      {"a scaled dot pattern", "F: 1 4\nCOLOR 255 0 0\nPPATBOX 5 3 1 1\n", 10, 10, 0, 0, 2.0f, 1, 24,
       {{8, 4, kRed}, {9, 5, kRed}, {2, 0, 0}}},
      {"a dot pattern past the edge fails", "F: 1 4\nCOLOR 255 0 0\nPPATBOX 11 3 1 1 -FAST\n", 10, 10, 0, 0, 1.0f,
       0, 0, {}},
      {"a fill stops at its own colour", hfill, 9, 3, 0, 0, 1.0f, 1, 18, {{4, 1, kRed}, {7, 1, kRed}, {3, 1, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameSet set = Load(c.frames, c.w, c.h);
    if (!set) continue;
    EXPECT_EQ(renderer.DrawFrameByID(1, c.originX, c.originY, c.scale, c.scale), c.result);
    EXPECT_EQ(LitCount(*image), c.litCount);
    for (const Lit& cell : c.cells) EXPECT_EQ(PixelAt(*image, cell.x, cell.y), cell.rgb) << cell.x << ", " << cell.y;
  }
  // Checked once for all cases: even a draw that fails only returns 0 and prints nothing.
  EXPECT_EQ(AllText(), "");
}

TEST_F(VFrameRendererTest, AMissingFrameOrTargetDrawsNothing) {
  FrameSet set = Load("F: 1 2\nCOLOR 255 0 0\nFRAME 9\n", 4, 4);
  EXPECT_EQ(renderer.DrawFrameByID(2, 0, 0, 1.0f, 1.0f), 0);
  EXPECT_EQ(renderer.DrawFrameByID(1, 0, 0, 1.0f, 1.0f), 0);  // FRAME 9 is missing
  EXPECT_EQ(renderer.DrawFrame(nullptr, 0, 0, 1.0f, 1.0f, 0), 0);
  CBArray empty;
  EXPECT_EQ(renderer.SetTarget(&empty), 0);
  EXPECT_EQ(renderer.DrawFrame(set->GetByID(1), 0, 0, 1.0f, 1.0f, 0), 0);
  CBArray tiles;
  ASSERT_EQ(tiles.Create(4, 4, 2), 1);
  EXPECT_EQ(renderer.SetTarget(&tiles), 0);  // pixels are 4 bytes
}

TEST_F(VFrameRendererTest, CLineOptionsReachTheOffsetLine) {
  // -RT 1 and -RAM 0.5 must arrive as the last two arguments of DrawLineOffset, which draws the
  // reference image below.
  FrameSet set = Load("F: 1 2\nCOLOR 255 0 0\nCLINE 0 0 10 5 -RT 1 -RAM 0.5\n", 12, 8);
  ASSERT_EQ(renderer.DrawFrameByID(1, 0, 0, 1.0f, 1.0f), 1);
  CBArray expected;
  ASSERT_EQ(expected.Create(12, 8, 4), 1);
  expected.Fill(0);
  std::uint8_t red[4];
  ASSERT_EQ(expected.DrawLineOffset(MakePixel(red, 255, 0, 0), 0, 0, 10, 5, 1, 0.5f), 1);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(PixelAt(*image, x, y), PixelAt(expected, x, y)) << x << ", " << y;
  // Without options the line is the plain one.
  set = Load("F: 1 2\nCOLOR 255 0 0\nCLINE 0 0 10 5\n", 12, 8);
  ASSERT_EQ(renderer.DrawFrameByID(1, 0, 0, 1.0f, 1.0f), 1);
  // Load gave the renderer a new black image, but the reference is reused and would still hold the
  // offset line.
  expected.Fill(0);
  expected.DrawLine(red, 0, 0, 10, 5);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(PixelAt(*image, x, y), PixelAt(expected, x, y)) << x << ", " << y;
}

// The debug prints go to the console whether or not debug output is on; DBGON serves one
// line only.
TEST_F(VFrameRendererTest, DebugEntitiesPrintHowPointsArePlaced) {
  // For x, the origin 4, the unscaled OFFSET 3 and RA 0.5 add up to 7.5, so x 0 lands on 7 and x
  // 10 on 10 * 2 + 7.5 = 27.5, cut to 27. For y, 2 + 1 + 0.25 = 3.25 gives 3, and 2 * 2 + 3.25 =
  // 7.25 gives 7.
  FrameSet set = Load("F: 1 8\nOFFSET 3 1\nRA 0.5 0.25\nDBG\nDBGON\nLINE 0 0 10 2\nLINE 1 1 2 2\n", 64, 16);
  ASSERT_EQ(renderer.DrawFrameByID(1, 4, 2, 2.0f, 2.0f), 1);
  // The text is compared whole, so a print from the second LINE would fail the test. Entities are
  // numbered from 1, which makes DBG the third.
  EXPECT_EQ(AllText(),
            "*** DBG: E#3\n"
            "X: ST 4  SC 2  ESC 1  OS 3  EOS 6\n"
            "X1: TSC 2  TOS 7.5  RA 0.5  RV 0\n"
            "X2: TSC 2  TOS 7.5  RA 0.5  RV 0\n"
            "Y: ST 2  SC 2  ESC 1  OS 1  EOS 2\n"
            "Y1: TSC 2  TOS 3.25  RA 0.25  RV 0\n"
            "Y2: TSC 2  TOS 3.25  RA 0.25  RV 0\n"
            "*** LINE:  E#5  TP: 7 3 27 7\n"
            "x1: 0 * 2 (0) + 7.5  OS: 4 + 3 + 0.5  R: 0\n"
            "y1: 0 * 2 (0) + 3.25  OS: 2 + 1 + 0.25  R: 0\n"
            "x2: 10 * 2 (20) + 7.5  OS: 4 + 3 + 0.5  R: 0\n"
            "y2: 2 * 2 (4) + 3.25  OS: 2 + 1 + 0.25  R: 0\n");
}

// Frames 1 .. 32 each draw the next one twice: 2^32 draws, unless the budget ends them.
TEST_F(VFrameRendererTest, AFrameThatFansOutFailsWithinASecond) {
  std::string frames;
  // The chain is 32 frames deep, which the depth limit still allows, so it is the draw budget that
  // has to end it.
  for (int id = 1; id < 32; ++id)
    frames += "F: " + std::to_string(id) + " 2\nFRAME " + std::to_string(id + 1) + "\nFRAME " +
              std::to_string(id + 1) + "\n";
  frames += "F: 32 2\nCOLOR 255 0 0\nLINE 0 0 3 0\n";
  FrameSet set = Load(frames, 4, 4);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(renderer.DrawFrameByID(1, 0, 0, 1.0f, 1.0f), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  // Red here shows that frame 32 was reached, and that what was drawn before the budget ran out
  // stays.
  EXPECT_EQ(PixelAt(*image, 3, 0), kRed);
  // A frame within the budget draws, and the next draw has a budget of its own.
  EXPECT_EQ(renderer.DrawFrameByID(20, 0, 0, 1.0f, 1.0f), 1);
  // Each of these calls makes 1 + 2 + 4 + .. + 4096 = 8191 draws, doubling at every level from
  // frame 20 to 32.
  EXPECT_EQ(renderer.DrawFrameByID(20, 0, 0, 1.0f, 1.0f), 1);
}

// Pixel lists and dot patterns whose cells would run into the billions end the draw.
TEST_F(VFrameRendererTest, PointsAndDotsBeyondTheCellBudgetFail) {
  // Without gaps that is 32000 * 32000, about a billion dots, but scaled by 0.0001 the box is only
  // some 3 cells wide. It fits the image, so the failure comes from the budget and not from the
  // edge.
  FrameSet set = Load("F: 1 4\nCOLOR 255 0 0\nSCALE 0.0001 0.0001\nPPATBOX 32000 32000 0 0\n", 64, 32);
  EXPECT_EQ(renderer.DrawFrameByID(1, 0, 0, 1.0f, 1.0f), 0);
  // Each list covers 1000 x 1000 cells: the seventeenth passes 2^24.
  std::string frame = "F: 1 40\nCOLOR 255 0 0\nSCALE 1000 1000\n";
  // 16 lists make 16,000,000 cells, below 2^24 = 16,777,216; the 17th brings them to 17,000,000.
  for (int i = 0; i < 17; ++i) frame += "PIXELS 1 0 0\n";
  set = Load(frame, 1024, 1024);
  EXPECT_EQ(renderer.DrawFrameByID(1, 0, 0, 1.0f, 1.0f), 0);
  EXPECT_EQ(PixelAt(*image, 999, 999), kRed);
}

}  // namespace
