// LoadCreateVFrameSet: every keyword and image command of a CR LF fixture, each fault and
// bound (the load's own set freed, a caller's kept), refused image names, and files read
// into a caller's set and frame as scripts read them.
#include "display/vframe_set_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "display/vframe.h"
#include "display/vframe_set.h"
#include "framework/cell_array.h"
#include "framework/pixel.h"
#include "framework/text_display.h"
#include "support/console_fixture.h"

namespace {

namespace fs = std::filesystem;

struct SetFree {
  void operator()(CVFrameSet* set) const { FreeVFrameSet(set); }
};
using FrameSet = std::unique_ptr<CVFrameSet, SetFree>;

void SaveImage(const std::string& path, int w, int h, int cellSize, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  CBArray image;
  ASSERT_EQ(image.Create(w, h, cellSize), 1);
  std::uint8_t pixel[4];
  image.FillPattern(MakePixel(pixel, r, g, b), cellSize);
  ASSERT_EQ(image.Save(path.c_str()), 1);
}

std::uint32_t PixelAt(const CBArray* image, int x, int y) {
  std::uint8_t cell[4] = {};
  if (!image || !image->GetCell(cell, x, y)) return 0xDEADBEEF;
  return (std::uint32_t{cell[2]} << 16) | (std::uint32_t{cell[1]} << 8) | cell[0];
}

class VFrameSetLoaderTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    fs::create_directories("V");
    fs::copy_file(FixturePath("vframes/VFSET.dat"), "V/VFSET.dat");
    SaveImage("V/img.til", 4, 4, 4, 255, 0, 0);
    SaveImage("V/patch.til", 2, 2, 4, 255, 255, 255);
    SaveImage("V/cells2.til", 2, 2, 2, 1, 1, 1);
  }
  FrameSet LoadText(const std::string& text) {
    WriteTextFile("V/bad.dat", text);
    return FrameSet(LoadCreateVFrameSet("V", "bad.dat", nullptr));
  }
};

TEST_F(VFrameSetLoaderTest, ReadsEveryKeywordOfTheFixture) {
  FrameSet set(LoadCreateVFrameSet("V", "VFSET.dat", nullptr));
  ASSERT_NE(set, nullptr) << AllText();
  EXPECT_EQ(AllText(), "");
  const VFrame* frame = set->GetByID(1);
  ASSERT_NE(frame, nullptr);
  const std::int16_t types[] = {kVFLine,  kVFImage, kVFImageRef, kVFVFill, kVFHFill,  kVFHFillFVL, kVFHFillFVL,
                                kVFBox,   kVFFrame, kVFColor,    kVFRev,   kVFScale,  kVFOffset,   kVFRA,
                                kVFRA2,   kVFType,  kVFCScale,   kVFCEnd,  kVFCElse,  kVFPixels,   kVFCLine,
                                kVFPPatBox, kVFDbgOn, kVFDbg,    kVFTest};
  ASSERT_EQ(frame->EntityCount(), static_cast<int>(std::size(types)));
  for (int pos = 1; pos <= frame->EntityCount(); ++pos) EXPECT_EQ(frame->GetType(pos), types[pos - 1]) << pos;

  auto line = [&](int pos) { return frame->Record<CVFLine>(pos); };
  ASSERT_NE(line(1), nullptr);
  EXPECT_EQ(line(1)->x1 + 10 * line(1)->y1 + 100 * line(1)->x2 + 1000 * line(1)->y2, 4321);
  int w = 0, h = 0;
  ASSERT_NE(frame->Record<CBArray>(2), nullptr);
  frame->Record<CBArray>(2)->GetSize(&w, &h, nullptr);
  EXPECT_EQ(w * 10 + h, 44);
  EXPECT_EQ(frame->Record<CVFImageRef>(3)->entity, 2);
  EXPECT_EQ(line(4)->y2, 8);
  EXPECT_EQ(line(5)->x1, 9);
  EXPECT_EQ(frame->Record<CVFFillVL>(6)->mode, 0);
  EXPECT_EQ(frame->Record<CVFFillVL>(7)->mode, 2);
  EXPECT_EQ(frame->Record<CVFFillVL>(7)->y2, 6);
  EXPECT_EQ(line(8)->y2, -4);
  EXPECT_EQ(frame->Record<CVFFrameRef>(9)->frameId, 2);
  const CVFColor* colour = frame->Record<CVFColor>(10);
  EXPECT_EQ(colour->r + colour->g, 30);
  EXPECT_EQ(colour->b, 44);  // 300 kept in its byte
  EXPECT_EQ(frame->Record<CVFRev>(11)->bits, kVFMirrorX1 | kVFMirrorY2);
  EXPECT_EQ(frame->Record<CVFPair>(12)->y, 2.0f);
  EXPECT_EQ(frame->Record<CVFOffset>(13)->x, -7);
  EXPECT_EQ(frame->Record<CVFPair>(14)->x, 0.25f);
  EXPECT_EQ(frame->Record<CVFPair>(15)->y, 2.5f);
  EXPECT_EQ(frame->Record<CVFDrawType>(16)->type, 3);
  EXPECT_EQ(frame->Record<CVFPair>(17)->y, 0.25f);
  EXPECT_EQ(frame->GetItem(18), VFNoRecord());
  const CVFPixels* pixels = frame->Record<CVFPixels>(20);
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(pixels->PointCount(), 3);
  EXPECT_EQ(pixels->Values()[3], 4);
  EXPECT_EQ(pixels->Values()[5], -6);
  const CVFCLine* cline = frame->Record<CVFCLine>(21);
  EXPECT_EQ(cline->truncate, 1);
  EXPECT_EQ(cline->offset, 0.5f);
  EXPECT_EQ(cline->y2, 4);
  const CVFPatBox* box = frame->Record<CVFPatBox>(22);
  EXPECT_EQ(box->flags, kVFPatBoxFast);
  EXPECT_EQ(box->w * 1000 + box->h * 100 + box->colStep * 10 + box->rowStep, 8621);
  EXPECT_EQ(box->colSkip * 10 + box->rowSkip, 12);
  // The wrong record type is no record.
  EXPECT_EQ(frame->Record<CVFColor>(1), nullptr);
}

TEST_F(VFrameSetLoaderTest, ImageCommandsEditTheLastImageLoadedOrCopied) {
  FrameSet set(LoadCreateVFrameSet("V", "VFSET.dat", nullptr));
  ASSERT_NE(set, nullptr) << AllText();
  const VFrame* frame = set->GetByID(2);
  ASSERT_NE(frame, nullptr);
  const CBArray* image = GetFrameImage(frame, 1);
  const CBArray* copy = GetFrameImage(frame, 2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(GetFrameImage(frame, 3), nullptr);
  constexpr std::uint32_t B = 0x0000FF, G = 0x00FF00, Y = 0xFFFF00, W = 0xFFFFFF;
  const std::uint32_t expected[4][4] = {{B, B, Y, B}, {Y, Y, Y, B}, {G, G, W, W}, {G, G, W, W}};  // by row
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      EXPECT_EQ(PixelAt(image, x, y), expected[y][x]) << x << ", " << y;
      // The copy was taken before the last box.
      EXPECT_EQ(PixelAt(copy, x, y), x == 0 && y == 0 ? 0x090909u : expected[y][x]) << x << ", " << y;
    }
}

// Each fault prints its lines and gives no set; the set the load made is freed (ASan would
// find it otherwise).
TEST_F(VFrameSetLoaderTest, EachFaultFailsTheLoad) {
  const std::string frame = "FS: 2\nF: 1 4\n";
  struct Case {
    std::string text;
    const char* line;  // (the start of) a line before the common ones, or nullptr
    int lineNo;
  };
  const Case cases[] = {
      {"LINE 1 2 3 4\n", nullptr, 1},
      {"F: 1 2\n", nullptr, 1},
      {"FS: 2\nFS: 2\n", nullptr, 2},
      {"FS: 65536\n", nullptr, 1},
      {"FS: -1\n", nullptr, 1},
      {"FS: 1\nF: 1 65536\n", nullptr, 2},
      {"FS: 1\nF: 1 1\nF: 2 1\n", nullptr, 3},
      {"FS: 1\nF: 1 1\nLINE 1 2 3 4\nLINE 1 2 3 4\n", nullptr, 4},
      {frame + "LINE 1 2 3\n", nullptr, 3},
      {frame + "COLOR 1 2\nLINE 1 2 3 4\n", nullptr, 3},
      {frame + "SCALE 1\n", nullptr, 3},
      {frame + "PIXELS 32768\n", nullptr, 3},
      {frame + "PIXELS -1\n", nullptr, 3},
      {frame + "PIXELS 2 1 2 3\nLINE 1 2 3 4\n", nullptr, 3},
      {frame + "CLINE 1 2 3 4 -XX\n", "ERROR (LoadCreateVFrameSet/CLINE): Invalid option: -XX", 3},
      {frame + "CLINE 1 2 3 4 -RT\n", "ERROR (LoadCreateVFrameSet/CLINE/RT): Missing param", 3},
      {frame + "CLINE 1 2 3 4 -RAM x\n", "ERROR (LoadCreateVFrameSet/CLINE/RAM): Missing param", 3},
      {frame + "PPATBOX 1 2 3 4 -OFFSET\n", "ERROR (LoadCreateVFrameSet/PPATBOX/OFFSET): Missing param X", 3},
      {frame + "PPATBOX 1 2 3 4 -OFFSET 1\n", "ERROR (LoadCreateVFrameSet/PPATBOX/OFFSET): Missing param Y", 3},
      {frame + "PPATBOX 1 2 3 4 -SLOW\n", "ERROR (LoadCreateVFrameSet/PPATBOX): Invalid option: -SLOW", 3},
      {frame + "IMAGE\n", nullptr, 3},
      {frame + "IMAGE ..\\x.til\n", "ERROR (LoadCreateVFrameSet/IMAGE): Invalid file name: ..\\x.til", 3},
      {frame + "IMAGE /tmp/x.til\n", "ERROR (LoadCreateVFrameSet/IMAGE): Invalid file name: /tmp/x.til", 3},
      {frame + "IMAGE " + std::string(600, 'a') + "\n", "ERROR (LoadCreateVFrameSet/IMAGE): Invalid file name: aaa", 3},
      {frame + "IMAGE none.til\n",
       "ERROR (LoadCreateVFrameSet/IMAGE): Could not load V/none.til (CBArray::Load: Failed to open file", 3},
      {frame + "IMAGE cells2.til\n", "ERROR (LoadCreateVFrameSet/IMAGE): V/cells2.til has cells of 2 bytes, not 4", 3},
      {frame + "ICCOPYIMAGE patch.til 0 0 0 0 1 1\n", "ERROR (ICCOPYIMAGE): Failed", 3},
      {frame + "IMAGE img.til\nICCOPYIMAGE cells2.til 0 0 0 0 1 1\n", "ERROR (ICCOPYIMAGE): Failed", 4},
      {frame + "IMAGE img.til\nICCOPYIMAGE ../patch.til 0 0 0 0 1 1\n", "ERROR (ICCOPYIMAGE): Failed", 4},
      {frame + "IMAGE img.til\nICCOPYIMAGE patch.til 0 0 0 0 1\n", nullptr, 4},
      {frame + "ICIMAGEBOX 0 0 1 1\n", "ERROR (ICIMAGEBOX): Failed", 3},
      {frame + "IMAGE img.til\nICIMAGEBOX 0 0 4 1\n", "ERROR (ICIMAGEBOX): Failed", 4},
      {frame + "IMAGE img.til\nICIMAGELINE 0 0 1 9\n", "ERROR (ICIMAGELINE): Failed", 4},
      {frame + "IMAGE img.til\nICIMAGEVFILL 9 0 1 1\n", "ERROR (ICIMAGEVFILL): Failed", 4},
      {"FS: 1\nICCOLOR 1 2 3\n", nullptr, 2},
      {"FS: 1\nICREPIMAGECOLOR 1 2 3\n", "ERROR (ICREPIMAGECOLOR): Failed", 2},
      {frame + "IMAGEREFCOPY 7 1\n", "ERROR (IMAGEREFCOPY): Could not get frame 7", 3},
      {frame + "IMAGEREFCOPY 1 1\n", "ERROR (IMAGEREFCOPY): Could not get image 1", 3},
      {"FS: 1\nF: 1 1\nIMAGE img.til\nIMAGEREFCOPY 1 1\n",
       "ERROR (IMAGEREFCOPY): Could not create add new image to frame", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 80));
    display->Clear();
    EXPECT_EQ(LoadText(c.text), nullptr);
    const std::string text = Flat(AllText());
    if (c.line) {
      EXPECT_NE(text.find(Flat(c.line)), std::string::npos) << text;
    }
    EXPECT_NE(text.find("ERROR (LoadCreateVFrameSet): Failed ERROR (LoadCreateVFrameSet): Could not load V/bad.dat, line " +
                        std::to_string(c.lineNo)),
              std::string::npos)
        << text;
  }
}

TEST_F(VFrameSetLoaderTest, TheLargestCountsLoad) {
  FrameSet set = LoadText("FS: 65535\nF: 1 65535\nPIXELS 2 1 2 3 4\nF: 2 0\n");
  ASSERT_NE(set, nullptr) << AllText();
  EXPECT_EQ(set->capacity, 65535);
  EXPECT_EQ(set->GetByID(1)->capacity, 65535);
  EXPECT_EQ(set->GetByID(2)->EntityCount(), 0);
  std::string pixels = "FS: 1\nF: 1 1\nPIXELS 32767\n";
  for (int i = 0; i < 32767; ++i) pixels += "1 2\n";
  set = LoadText(pixels);
  ASSERT_NE(set, nullptr) << AllText();
  EXPECT_EQ(set->GetByID(1)->Record<CVFPixels>(1)->PointCount(), 32767);
  // No "FS:" line: nothing to give.
  EXPECT_EQ(LoadText("# nothing\n"), nullptr);
  EXPECT_EQ(AllText(), "");
}

TEST_F(VFrameSetLoaderTest, AMissingFileIsSilentAndAFileNameThatClimbsOutIsRefused) {
  EXPECT_EQ(LoadCreateVFrameSet("V", "missing.dat", nullptr), nullptr);
  EXPECT_EQ(AllText(), "");
  EXPECT_EQ(LoadCreateVFrameSet("V", "../VFSET.dat", nullptr), nullptr);
  EXPECT_EQ(AllText(), "ERROR (LoadCreateVFrameSet): Invalid file name: ../VFSET.dat\n");
}

// As scripts read files: entity lines go into the caller's frame, "F:" sections add frames to
// the caller's set; a fault keeps both with what they got, and an "FS:" line is a fault.
TEST_F(VFrameSetLoaderTest, AFileReadIntoACallersSetAndFrame) {
  FrameSet set(new CVFrameSet);
  ASSERT_EQ(set->Init(4, 0), 1);
  auto* frame = new VFrame;
  ASSERT_EQ(frame->Init(2), 1);
  ASSERT_EQ(set->AddFree(9, frame), 1);
  VFLoadTarget target{set.get(), frame};
  WriteTextFile("V/more.dat", "COLOR 1 2 3\nF: 10 1\nLINE 1 2 3 4\n");
  EXPECT_EQ(LoadCreateVFrameSet("V", "more.dat", &target), set.get());
  EXPECT_EQ(frame->GetType(1), kVFColor);
  ASSERT_NE(set->GetByID(10), nullptr);
  EXPECT_EQ(set->GetByID(10)->GetType(1), kVFLine);

  WriteTextFile("V/worse.dat", "LINE 1 2 3 4\nF: 11 1\nFS: 3\n");
  EXPECT_EQ(LoadCreateVFrameSet("V", "worse.dat", &target), nullptr);
  EXPECT_EQ(frame->GetType(2), kVFLine);
  EXPECT_NE(set->GetByID(11), nullptr);
  EXPECT_NE(AllText().find("Could not load V/worse.dat, line 3"), std::string::npos) << AllText();

  // The ring is full now: another frame is refused, not written over the first.
  WriteTextFile("V/full.dat", "F: 12 1\nF: 13 1\n");
  EXPECT_EQ(LoadCreateVFrameSet("V", "full.dat", &target), nullptr);
  EXPECT_EQ(set->GetByID(9), frame);
  EXPECT_EQ(set->GetByID(13), nullptr);

  VFLoadTarget noSet{nullptr, frame};
  EXPECT_EQ(LoadCreateVFrameSet("V", "more.dat", &noSet), nullptr);
}

}  // namespace
