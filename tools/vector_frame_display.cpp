// The vector-frame display tool (special options A) and VFDisplay.cfg, its layout of walls,
// test frame and animation.
#include "tools/vector_frame_display.h"

#include <algorithm>
#include <string>

#include "display/scaled_image.h"
#include "display/vector_file_reader.h"
#include "display/vframe_renderer.h"
#include "display/vframe_set.h"
#include "display/vframe_set_loader.h"
#include "framework/auto_pause_scope.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/file_utils.h"
#include "framework/line_cursor.h"
#include "framework/number_reader.h"
#include "framework/owned_by.h"
#include "framework/pixel.h"
#include "framework/shell.h"
#include "platform/keys.h"
#include "tools/dev_tools.h"

namespace {

// Draws a data set's vector frames as a corridor and shows the picture enlarged in the window.
// Each Show reads VFDisplay.cfg through the keyword table into a fresh CVFDisplayConfig, loads the
// frame set, then composes and displays one picture per animation step. The key loop in
// UIVectorFrameDisplay keeps the data set and a depth change between calls, so an edited file
// takes effect at the next display. Size and position stay in CVFTestDisplay after Show, because
// Clear needs them to cover the same area.
constexpr int kScale = 3;
constexpr std::int64_t kIntMax = 0x7FFFFFFF;

// What each line handler receives. config is the caller's object, not owned, and handlers write
// straight into it, so a read that fails halfway leaves the values of earlier lines there.
struct CVFDisplayRead {
  CTextReader* file = nullptr;
  CVFDisplayConfig* config = nullptr;
};

// Takes the next number of the line; out keeps its value when the number is unreadable or out of
// range.
bool ReadInt(CLineCursor& values, std::int64_t lo, std::int64_t hi, int* out) {
  FileNumber n;
  if (!values.Number(&n) || !n.InRange(lo, hi)) return false;
  *out = static_cast<int>(n.value);
  return true;
}

bool ReadFrameId(CLineCursor& values, std::uint16_t* id) {
  FileNumber n;
  if (!values.Number(&n)) return false;
  *id = n.U16();
  return true;
}

bool ReadFlag(CLineCursor& values, std::uint8_t* flag) {
  FileNumber n;
  if (!values.Number(&n)) return false;
  *flag = n.bits != 0 ? 1 : 0;
  return true;
}

// Also puts the test frames at the last wall segment: a distance of 4 gives depth 3, and 0 gives
// 0. A DIST line handled after TESTFRDIST therefore replaces that line's range.
int DistLine(CVFDisplayRead& r, CLineCursor& values) {
  CVFDisplayConfig& c = *r.config;
  if (!ReadInt(values, 0, kVFDisplayMaxDepth, &c.dist)) return 0;
  c.testFrom = c.testTo = std::max(0, c.dist - 1);
  return 1;
}

int ShowLeftLine(CVFDisplayRead& r, CLineCursor& values) { return ReadFlag(values, &r.config->showLeft); }
int ShowRightLine(CVFDisplayRead& r, CLineCursor& values) { return ReadFlag(values, &r.config->showRight); }
int ShowCentreLine(CVFDisplayRead& r, CLineCursor& values) { return ReadFlag(values, &r.config->showCentre); }
int TestFrameLine(CVFDisplayRead& r, CLineCursor& values) { return ReadFrameId(values, &r.config->testFrame); }
int CentreWallLine(CVFDisplayRead& r, CLineCursor& values) { return ReadFrameId(values, &r.config->centreWall); }
int BorderLine(CVFDisplayRead& r, CLineCursor& values) { return ReadFrameId(values, &r.config->border); }

int TestDepthsLine(CVFDisplayRead& r, CLineCursor& values) {
  CVFDisplayConfig& c = *r.config;
  if (!ReadInt(values, 0, kVFDisplayMaxDepth, &c.testFrom) || !ReadInt(values, 0, kVFDisplayMaxDepth, &c.testTo))
    return 0;
  // A reversed range shrinks to its first depth: 5 2 becomes 5 to 5.
  c.testTo = std::max(c.testTo, c.testFrom);
  return 1;
}

int LeftWallLine(CVFDisplayRead& r, CLineCursor& values) {
  return ReadFrameId(values, &r.config->leftWall) && ReadFrameId(values, &r.config->leftEnd);
}

int RightWallLine(CVFDisplayRead& r, CLineCursor& values) {
  return ReadFrameId(values, &r.config->rightWall) && ReadFrameId(values, &r.config->rightEnd);
}

// The count comes first, then that many IDs, as in 3 10 11 12. The list is replaced only once
// every ID has been read.
int AnimFramesLine(CVFDisplayRead& r, CLineCursor& values) {
  int n = 0;
  if (!ReadInt(values, 0, kVFDisplayMaxAnimFrames, &n)) return 0;
  std::vector<std::uint16_t> frames(static_cast<std::size_t>(n));
  for (std::uint16_t& id : frames)
    if (!ReadFrameId(values, &id)) return 0;
  r.config->animFrames = std::move(frames);
  return 1;
}

int DelayLine(CVFDisplayRead& r, CLineCursor& values) { return ReadInt(values, 0, kIntMax, &r.config->delayMs); }

// Offsets outside the picture are accepted here, since the size may not be known yet; Show resets
// them to 0.
int OffsetLine(CVFDisplayRead& r, CLineCursor& values) {
  return ReadInt(values, -kIntMax, kIntMax, &r.config->offsetX) && ReadInt(values, -kIntMax, kIntMax, &r.config->offsetY);
}

// The minimum of 1 keeps width - 1 and height - 1, which DrawBorder uses as last pixels, from
// going negative.
int SizeLine(CVFDisplayRead& r, CLineCursor& values) {
  return ReadInt(values, 1, kVFDisplayMaxSide, &r.config->width) &&
         ReadInt(values, 1, kVFDisplayMaxSide, &r.config->height);
}

int PosLine(CVFDisplayRead& r, CLineCursor& values) {
  // Any position whose window coordinates (times the scale) fit: the blit clips what lies outside.
  return ReadInt(values, -kIntMax / kScale, kIntMax / kScale, &r.config->screenX) &&
         ReadInt(values, -kIntMax / kScale, kIntMax / kScale, &r.config->screenY);
}

// A further keyword needs a row here and a handler that returns 0 for a bad value.
constexpr VectorFileRule<CVFDisplayRead> kRules[] = {
    {"DIST:", DistLine},           {"SHOWLWALLS:", ShowLeftLine}, {"SHOWRWALLS:", ShowRightLine},
    {"SHOWCWALL:", ShowCentreLine}, {"TESTFRID:", TestFrameLine}, {"TESTFRDIST:", TestDepthsLine},
    {"CWALLID:", CentreWallLine},  {"LWALLID:", LeftWallLine},   {"RWALLID:", RightWallLine},
    {"AFRAMES:", AnimFramesLine},  {"ADELAY:", DelayLine},       {"ROFFSET:", OffsetLine},
    {"SIZE:", SizeLine},           {"POS:", PosLine},            {"BORDER:", BorderLine},
};

}  // namespace

int ReadVFDisplayConfig(int dataSet, CVFDisplayConfig* config) {
  if (!config) return 0;
  const std::string dir = DataSetDir(dataSet);
  if (!FileExists(DataSetFile(dataSet, "VFDisplay.cfg").c_str())) return 1;
  CVFDisplayRead r;
  r.config = config;
  return ReadVectorFile("CVFTestDisplay::Show", dir.c_str(), "VFDisplay.cfg", kRules, r);
}

CVFTestDisplay::CVFTestDisplay() = default;
CVFTestDisplay::~CVFTestDisplay() = default;

// With offset (1, 1) and first step (64, 32), depth 1 is drawn at (65, 33) at half size and depth
// 2 at (97, 49) at a quarter. The integer steps run out at 0, so x stops at 128 and y at 64,
// however deep the frame lies.
int CVFTestDisplay::DrawFrameAtDepth(std::uint16_t frameId, int depth) {
  if (!renderer_) return 0;
  int x = offsetX_, y = offsetY_, stepX = stepX_, stepY = stepY_;
  float scale = 1.0f;
  for (int i = 0; i < depth; ++i) {
    scale *= 0.5f;
    x += stepX;
    y += stepY;
    stepX /= 2;
    stepY /= 2;
  }
  return renderer_->DrawFrameByID(frameId, x, y, scale, scale);
}

int CVFTestDisplay::DrawAtDepths(std::uint16_t frameId, int from, int to) {
  if (frameId == 0) return 1;
  // An unknown ID is caught once here, because the results of the draws below are ignored.
  if (!frames_ || !frames_->GetByID(frameId)) return 0;
  // A frame that runs off the picture is drawn as far as it goes: the author sees where.
  for (int depth = from; depth <= to; ++depth) DrawFrameAtDepth(frameId, depth);
  return 1;
}

int CVFTestDisplay::DrawBorder(std::uint16_t borderFrame) {
  if (borderFrame != 0) {
    if (!frames_->GetByID(borderFrame)) return 0;
    renderer_->DrawFrameByID(borderFrame, 0, 0, 1.0f, 1.0f);
    return 1;
  }
  std::uint8_t green[4], purple[4], white[4];
  MakePixel(green, 31, 191, 0);
  MakePixel(purple, 159, 0, 255);
  MakePixel(white, 255, 255, 255);
  // The horizontal lines come after the vertical ones, so the corner pixels end up white.
  image_->VLine(green, 0, 0, height_ - 1);
  image_->VLine(purple, width_ - 1, 0, height_ - 1);
  image_->HLine(white, 0, width_ - 1, 0);
  image_->HLine(white, 0, width_ - 1, height_ - 1);
  return 1;
}

// Later draws cover earlier ones, so the animation frame ends up on top. With walls at 3, side
// walls go at depths 0 to 2, their end frames at 2 and the centre wall at 3. Show must have set
// the image, renderer and frame set first.
int CVFTestDisplay::DrawStep(const CVFDisplayConfig& c, int walls, std::uint16_t animFrame) {
  image_->Fill(0);
  if (!DrawBorder(c.border)) return 0;
  if (c.showLeft && (!DrawAtDepths(c.leftWall, 0, walls - 1) || !DrawAtDepths(c.leftEnd, walls - 1, walls - 1)))
    return 0;
  if (c.showRight && (!DrawAtDepths(c.rightWall, 0, walls - 1) || !DrawAtDepths(c.rightEnd, walls - 1, walls - 1)))
    return 0;
  if (c.showCentre && !DrawAtDepths(c.centreWall, walls, walls)) return 0;
  return DrawAtDepths(c.testFrame, c.testFrom, c.testTo) && DrawAtDepths(animFrame, c.testFrom, c.testTo);
}

int CVFTestDisplay::Show(int dataSet, int depthDelta) {
  CVFDisplayConfig c;
  if (!ReadVFDisplayConfig(dataSet, &c)) return 0;
  width_ = c.width;
  height_ = c.height;
  scale_ = kScale;
  screenX_ = c.screenX;
  screenY_ = c.screenY;
  offsetX_ = c.offsetX;
  offsetY_ = c.offsetY;
  if (offsetX_ < 0 || offsetX_ >= width_) {
    PrintMessage("ERROR: Invalid X offset of %d, resetting to 0", offsetX_);
    offsetX_ = 0;
  }
  if (offsetY_ < 0 || offsetY_ >= height_) {
    PrintMessage("ERROR: Invalid Y offset of %d, resetting to 0", offsetY_);
    offsetY_ = 0;
  }
  image_ = std::make_unique<CBArray>();
  if (!image_->Create(width_, height_, 4)) return 0;
  // Owned by this call; renderer_ and frames_ only borrow it.
  OwnedBy<CVFrameSet, FreeVFrameSet> frames(LoadCreateVFrameSet(DataSetDir(dataSet).c_str(), "VFSET.dat", nullptr));
  if (!frames) return 0;
  renderer_ = std::make_unique<CVFRenderer>();
  renderer_->SetFrameSet(frames.get());
  frames_ = frames.get();
  int result = renderer_->SetTarget(image_.get());
  const int walls = std::max(0, c.dist + depthDelta);
  // Only a single test depth moves with the walls: 2 with a delta of 1 becomes 3. A range such as
  // 1 to 4 stays where the file puts it.
  if (c.testFrom == c.testTo) c.testFrom = c.testTo = std::max(0, c.testFrom + depthDelta);
  // At least one step, so that a layout without animation is still drawn once, with frame 0
  // standing for no frame.
  const std::size_t steps = std::max<std::size_t>(1, c.animFrames.size());
  for (std::size_t step = 0; result && step < steps; ++step) {
    // Waits before every step but the first, so there is no delay after the last picture.
    if (step > 0) ASleep(static_cast<unsigned>(c.delayMs));
    const std::uint16_t animFrame = c.animFrames.empty() ? 0 : c.animFrames[step];
    // The position is scaled like the picture: the default (10, 30) lands at window pixel (30,
    // 90), and 258 by 128 covers 774 by 384.
    result = DrawStep(c, walls, animFrame) && CBADisplayScaled(image_.get(), screenX_ * scale_, screenY_ * scale_, scale_);
  }
  // Both refer to the frame set that is freed on return, so they must not outlive this call.
  renderer_.reset();
  frames_ = nullptr;
  return result;
}

int CVFTestDisplay::Clear() {
  if (width_ <= 0 || height_ <= 0) return 1;  // nothing was shown
  CBArray black;
  if (!black.Create(width_, height_, 4) || !black.Fill(0)) return 0;
  return CBADisplayScaled(&black, screenX_ * scale_, screenY_ * scale_, scale_);
}

namespace {

// dataSet keeps its value when the answer is cancelled or refused.
void AskDataSet(int* dataSet) {
  PrintNewLine();
  PrintMessage("Data ID? ");
  std::int32_t n = 0;
  if (!InputInt(&n)) return;
  if (n < 1 || n > 65535) {
    PrintMessage("ERROR: Data ID %d refused: data IDs are 1 to 65535", n);
    return;
  }
  *dataSet = n;
}

}  // namespace

int UIVectorFrameDisplay(int dataSet) {
  CAutoPauseScope pauseOff;
  PrintMessage("*** Vector Frame Display ***");
  PrintMessage("RETURN: Display");
  PrintMessage("ESCAPE: Exit");
  CVFTestDisplay display;
  int delta = 0;
  for (;;) {
    const int key = InputKey();
    bool show = false;
    switch (key) {
      case 0:
        return 1;
      case plat::kVkEscape:
        display.Clear();
        return 1;
      case plat::kVkReturn:
        PrintNewLine();
        PrintMessage("Displaying");
        show = true;
        break;
      case plat::kVkUp:
      case plat::kVkDown:
        delta += key == plat::kVkUp ? 1 : -1;
        PrintNewLine();
        PrintMessage("POS: +%d", delta);
        show = true;
        break;
      case 'D':
        AskDataSet(&dataSet);
        break;
      default:
        break;
    }
    // A failed display does not end the tool, so the layout file can be corrected and shown again.
    if (show && !display.Show(dataSet, delta)) PrintMessage("ERROR in display");
  }
}
