// CStandardFX: the standard effects drawn into a work frame and blitted over a cell.
#include "display/standard_fx.h"

#include <cstring>
#include <new>

#include "display/color_ops.h"
#include "display/frame_marks.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/cell_buffer_set.h"
#include "framework/pixel.h"

namespace {

// Types and their default post modes.
constexpr std::uint8_t kTypeCount = 8;
// Indexed by type, so entry 0 is a filler: Apply returns before the lookup for a type outside 1 to
// 8.
constexpr std::uint8_t kDefaultPost[kTypeCount + 1] = {
    kFXPostNone, kFXPostSilhouette, kFXPostShape, kFXPostTile, kFXPostNone, kFXPostNone,
    kFXPostNone, kFXPostNone,       kFXPostNone,
};

}  // namespace

CStandardFX::CStandardFX() = default;
// Restoring goes through the borrowed display pointer, so the display must outlive this object
// unless RestoreAnimate has already run.
CStandardFX::~CStandardFX() { RestoreAnimate(); }

// The frame set is checked and the new work frame allocated before a member changes, so a failed
// Init leaves an earlier setup working. The size limit keeps width and height within their 16-bit
// fields.
int CStandardFX::Init(CMDisplay* display) {
  if (!display) return 0;
  CBArraySet* frames = display->GetFrameSet();
  int w = 0, h = 0, cellSize = 0;
  if (!frames || !frames->GetSize(&w, &h, &cellSize) || w <= 0 || h <= 0 || cellSize != 4 || w > 0x7FFF ||
      h > 0x7FFF)
    return 0;
  auto work = std::unique_ptr<CBArray>(new (std::nothrow) CBArray);
  std::uint8_t* pixels = nullptr;
  if (!work || !work->Create(w, h, cellSize) || !work->GetDataOut(&pixels)) return 0;
  // Must run while display_ still names the earlier display, which is the one owed its flag.
  RestoreAnimate();  // a second Init keeps the flag the first one found
  display_ = display;
  frameSet_ = frames;
  frameW_ = static_cast<std::int16_t>(w);
  frameH_ = static_cast<std::int16_t>(h);
  bytesPerPixel_ = static_cast<std::int16_t>(cellSize);
  frameBytes_ = w * h * cellSize;
  work_ = std::move(work);
  workPixels_ = pixels;
  savedAnimate_ = static_cast<std::uint8_t>(display->GetAnimate());
  display->SetAnimate(0);
  animateHeld_ = true;
  return 1;
}

int CStandardFX::SetType(int t) {
  type_ = static_cast<std::uint8_t>(t);
  return 1;
}

int CStandardFX::SetColor(int r, int g, int b) {
  R_ = static_cast<std::uint8_t>(r);
  G_ = static_cast<std::uint8_t>(g);
  B_ = static_cast<std::uint8_t>(b);
  return 1;
}

int CStandardFX::SetPostMode(int m) {
  postMode_ = static_cast<std::uint8_t>(m);
  return 1;
}

int CStandardFX::SetFrameId(std::uint16_t id) {
  frameId_ = id;
  return 1;
}

// Composes in the work frame: the effect first, then the post step, then one blit. The cell's own
// frame is read as a source and not written, so a repeated Apply starts from the same pixels.
int CStandardFX::Apply(int col, int row) {
  if (!display_ || !work_) return 0;
  const std::uint8_t* cell = display_->GetCellFrame(col, row);
  if (!cell) return 0;
  // An unknown type counts as success with nothing drawn.
  if (type_ < 1 || type_ > kTypeCount) return 1;
  const int count = frameW_ * frameH_;
  const std::uint8_t* other = nullptr;
  // Looked up before the work frame is touched; types 6 to 8 cannot be composed without this
  // second frame.
  if (type_ >= 6) {
    other = static_cast<const std::uint8_t*>(frameSet_->FindById(static_cast<std::int16_t>(frameId_)));
    if (!other) return 0;
  }
  std::uint8_t colour[4];
  MakePixel(colour, R_, G_, B_);
  switch (type_) {
    case 1:
      work_->Fill(0);
      break;
    case 2:
      work_->Fill(0);
      CBAFillRoundMask(work_.get());
      break;
    case 3:
      work_->FillPattern(colour, 4);
      break;
    case 4:
      std::memcpy(workPixels_, cell, frameBytes_);
      MarkFrameDiagonals(*work_, colour);
      break;
    case 5:
      std::memcpy(workPixels_, cell, frameBytes_);
      MarkFrameDots(*work_, colour);
      break;
    case 6:
      std::memcpy(workPixels_, cell, frameBytes_);
      BlendNonBlackOver(workPixels_, other, count);
      break;
    // Types 6 and 7 differ in which frame is the base: here the other frame goes over the cell, in
    // type 7 the cell goes over the other frame.
    case 7:
      std::memcpy(workPixels_, other, frameBytes_);
      BlendNonBlackOver(workPixels_, cell, count);
      break;
    default:  // 8
      std::memcpy(workPixels_, cell, frameBytes_);
      BlendNonBlackDots(workPixels_, other, frameW_, frameH_);
      break;
  }
  // An explicit kFXPostNone differs from the default: type 2 with kFXPostDefault takes
  // kFXPostShape from the table, while kFXPostNone leaves the disc without a post step.
  switch (postMode_ != kFXPostDefault ? postMode_ : kDefaultPost[type_]) {
    case kFXPostSilhouette:
      InvertPixels(workPixels_, cell, count);
      break;
    case kFXPostShape:
      BlackWhereShape(workPixels_, cell, count);
      break;
    case kFXPostTile:
      BlendNonBlackOver(workPixels_, cell, count);
      break;
    default:
      break;
  }
  return display_->DrawCellFrame(workPixels_, col, row);
}

int CStandardFX::RestoreAnimate() {
  if (!animateHeld_) return 1;
  // Cleared before the call, so a later restore, such as the destructor's, does not overwrite a
  // flag the caller has set since.
  animateHeld_ = false;
  return display_ ? display_->SetAnimate(savedAnimate_) : 1;
}

// Apply returns 0 from here until another Init. The display's animation stays off until
// RestoreAnimate or the destructor runs.
int CStandardFX::Free() {
  work_.reset();
  workPixels_ = nullptr;
  return 1;
}
