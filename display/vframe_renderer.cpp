// CVFRenderer: the per-entity drawing of vector frames, in single precision and truncated
// toward zero, as the frames were drawn when they were made.
#include "display/vframe_renderer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "display/vframe.h"
#include "display/vframe_set.h"
#include "framework/cell_array.h"
#include "framework/console.h"

namespace {

// Far outside any image, yet safe to add to and mirror.
constexpr std::int64_t kFar = std::int64_t{1} << 40;

// trunc(v); NaN and values beyond any image become kFar (or -kFar).
std::int64_t TruncFar(float v) {
  // NaN has to be caught first: it fails both comparisons below and would reach the cast, which is
  // undefined for NaN and for values outside the 64-bit range.
  if (std::isnan(v)) return -kFar;
  if (v >= 1e12f) return kFar;
  if (v <= -1e12f) return -kFar;
  return static_cast<std::int64_t>(v);
}

// A far place ends at the edge of int instead of wrapping: 2^40 becomes 2147483647.
int PinInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); }

// Reflects within 0..size - 1: in a side of 100, place 12 becomes 87. Working in 64 bits lets even
// -kFar be mirrored without overflow.
std::int64_t Mirrored(std::int64_t v, int size, std::uint8_t mirror) { return mirror ? size - 1 - v : v; }

// Dots of a pattern row or column: the first skip cells are left out, then one in step + 1.
std::int64_t DotCount(int size, int skip, int step) { return size > skip ? (size - skip + step) / (step + 1) : 0; }

// A block side of trunc(v), at least 1 and at most limit.
std::int64_t BlockSide(float v, int limit) { return std::clamp<std::int64_t>(TruncFar(v), 1, std::max(limit, 1)); }

}  // namespace

// Indexed by entity type - 1, so the order must follow VFEntityType: kVFPixels is 19 and sits at
// index 18. A type without an entry here would leave a null member pointer for DrawFrame to call.
const CVFRenderer::EntityHandler CVFRenderer::kHandlers[kVFEntityTypeCount] = {
    &CVFRenderer::Line,     &CVFRenderer::Image,   &CVFRenderer::ImageRef, &CVFRenderer::VFill,
    &CVFRenderer::HFill,    &CVFRenderer::HFillFVL, &CVFRenderer::Box,     &CVFRenderer::Frame,
    &CVFRenderer::Color,    &CVFRenderer::Rev,     &CVFRenderer::Scale,    &CVFRenderer::Offset,
    &CVFRenderer::RA,       &CVFRenderer::RA2,     &CVFRenderer::Type,
    &CVFRenderer::Nothing,  // CSCALE, CEND and CELSE steer the loop in DrawFrame
    &CVFRenderer::Nothing,  &CVFRenderer::Nothing, &CVFRenderer::Pixels,   &CVFRenderer::CLine,
    &CVFRenderer::PatBox,   &CVFRenderer::DbgOn,   &CVFRenderer::Dbg,      &CVFRenderer::Nothing,
};

CVFRenderer::CVFRenderer() { ResetState(); }

// The old target is dropped before the checks, so a refused image leaves none and DrawFrame gives
// 0. The size is cached for mirroring and clipping; an image resized later must be set again.
int CVFRenderer::SetTarget(CBArray* image) {
  target_ = nullptr;
  width_ = height_ = bytesPerPixel_ = 0;
  int w = 0, h = 0, cellSize = 0;
  std::uint8_t* data = nullptr;
  if (!image || !image->GetSize(&w, &h, &cellSize) || !image->GetDataOut(&data) || !data || cellSize != 4) return 0;
  target_ = image;
  width_ = w;
  height_ = h;
  bytesPerPixel_ = cellSize;
  return 1;
}

void CVFRenderer::ResetState() {
  ResetPosition();
  ResetStyle();
}

void CVFRenderer::ResetPosition() {
  originX_ = originY_ = 0;
  scaleX_ = scaleY_ = 1.0f;
}

// Style set by one entity lasts until another replaces it, a FRAME entity resets it or the next
// frame starts. No entity handler sets key_, so images keep the black key.
void CVFRenderer::ResetStyle() {
  colour_[0] = colour_[1] = colour_[2] = 255;
  colour_[3] = 0;
  key_[0] = key_[1] = key_[2] = key_[3] = 0;
  offsetX_ = offsetY_ = 0;
  mirrorX1_ = mirrorX2_ = mirrorY1_ = mirrorY2_ = 0;
  raX1_ = raY1_ = raX2_ = raY2_ = 0.0f;
  drawType_ = 0;
  debug_ = 0;
  entityScaleX_ = entityScaleY_ = 1.0f;
}

// Starting at depth 0 gives each call fresh entity and cell budgets.
int CVFRenderer::DrawFrameByID(std::uint16_t id, int originX, int originY, float scaleX, float scaleY) {
  const VFrame* frame = frameSet_ ? frameSet_->GetByID(id) : nullptr;
  return frame ? DrawFrame(frame, originX, originY, scaleX, scaleY, 0) : 0;
}

// Walks the entity list in order, sending each entity to its handler while the style members carry
// settings from one to the next. A 0 from a nested frame passes up through Frame, so a failure at
// any depth ends the whole draw.
int CVFRenderer::DrawFrame(const VFrame* frame, int originX, int originY, float scaleX, float scaleY, int depth) {
  // The depth limit also stops cycles: a frame that names itself is refused at depth 32, and the
  // outer calls then give 0 as well.
  if (!frame || !target_ || depth < 0 || depth >= kVFMaxDepth) return 0;
  // Nested frames draw on what is left of the top-level budgets; refilling at each depth would
  // undo the limits.
  if (depth == 0) {
    entitiesLeft_ = kVFMaxDrawEntities;
    cellsLeft_ = kVFMaxDrawCells;
  }
  // A nested frame starts from the default style and does not inherit its parent's colour, offset
  // or mirrors.
  ResetState();
  originX_ = originX;
  originY_ = originY;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  // 0 drawing, 1 skipping a branch whose scale was not reached, 2 skipping an else branch.
  int skip = 0;
  // The entities end at the first empty pair.
  for (int pos = 1; pos <= frame->capacity && frame->items[pos - 1]; ++pos) {
    // Skipped entities count too. The 65536th still runs and the next one ends the draw.
    if (--entitiesLeft_ < 0) return 0;
    const int type = frame->GetType(pos);
    // Nothing runs while skipping, so conditions do not nest: a CSCALE inside a skipped branch
    // goes unseen, and the first CEND ends the skip.
    if (skip == 0) {
      if (type == kVFCScale) {
        const CVFPair* at = frame->Record<CVFPair>(pos);
        // Tests the frame's scale without the SCALE entity's factor, and both axes must reach the
        // record: for 2, 2 a scale of 2 by 1.5 skips. Written as a negated >= so that a NaN scale
        // skips too.
        if (at && !(scaleX_ >= at->x && scaleY_ >= at->y)) skip = 1;
      } else if (type == kVFCElse) {
        // A CELSE met while drawing means the branch before it was drawn, so what follows is left
        // out up to CEND.
        skip = 2;
      } else if (type >= 1 && type <= kVFEntityTypeCount && !(this->*kHandlers[type - 1])(*frame, pos, depth)) {
        // A type outside the table is passed over without failing; a 0 from a handler ends the
        // frame.
        return 0;
      }
    }
    // For CSCALE 2 2, LINE, CELSE, BOX, CEND: at scale 1 skip is 1 and CELSE clears it, so BOX is
    // drawn. At scale 2 LINE is drawn, CELSE has just set skip to 2 above and must not clear it
    // here, and CEND does.
    if (type == kVFCEnd || (type == kVFCElse && skip != 2)) skip = 0;
  }
  return 1;
}

namespace {

// trunc(at), mirrored in an image side of size, pinned to int. A place inside the ints' half
// range (every place in an image) takes the short way; NaN and far places the long one.
inline int Place(float at, int size, std::uint8_t mirror) {
  if (at > -1e9f && at < 1e9f) {
    // Truncation comes before mirroring: 12.9 in a side of 100 gives 12, then 87. Mirroring first
    // would give 86.1 and so 86.
    const int v = static_cast<int>(at);
    return mirror ? size - 1 - v : v;
  }
  return PinInt(Mirrored(TruncFar(at), size, mirror));
}

}  // namespace

// The offset is added unscaled here, unlike in AnchorX. With v 10, scale 1.5, origin 100, offset 3
// and ra 0.5 the sum is 15 + 103.5, placed at 118, or at 201 when mirrored in a width of 320.
// Origin and offset are added in 64 bits so they cannot overflow. Regrouping the float terms can
// change the rounding and move a pixel.
int CVFRenderer::PlaceX(int v, float ra, std::uint8_t mirror) const {
  const float at = static_cast<float>(v) * TotalScaleX() + (static_cast<float>(std::int64_t{originX_} + offsetX_) + ra);
  return Place(at, width_, mirror);
}

int CVFRenderer::PlaceY(int v, float ra, std::uint8_t mirror) const {
  const float at = static_cast<float>(v) * TotalScaleY() + (static_cast<float>(std::int64_t{originY_} + offsetY_) + ra);
  return Place(at, height_, mirror);
}

// Each end has its own RA and mirror values, so REV can mirror one end of a line and leave the
// other.
CVFRenderer::Ends CVFRenderer::PlaceEnds(int x1, int y1, int x2, int y2) const {
  return {PlaceX(x1, raX1_, mirrorX1_), PlaceY(y1, raY1_, mirrorY1_), PlaceX(x2, raX2_, mirrorX2_),
          PlaceY(y2, raY2_, mirrorY2_)};
}

// The offset is scaled by the frame's scale alone, and mirrors play no part. The origin is added
// after truncation, which matters below zero: origin 10 with offset -1 at scale 1.5 gives 10 - 1 =
// 9, where truncating the sum 8.5 would give 8.
int CVFRenderer::AnchorX() const {
  return PinInt(originX_ + TruncFar(static_cast<float>(offsetX_) * scaleX_ + raX1_));
}

int CVFRenderer::AnchorY() const {
  return PinInt(originY_ + TruncFar(static_cast<float>(offsetY_) * scaleY_ + raY1_));
}

// A charge that does not fit takes nothing, so the budget stays at zero or above as long as cells
// is not negative.
bool CVFRenderer::Charge(std::int64_t cells) {
  if (cells > cellsLeft_) return false;
  cellsLeft_ -= cells;
  return true;
}

// --- Entities. Each gives 0 to end the frame's drawing. ---

int CVFRenderer::Line(const VFrame& frame, int pos, int) {
  const CVFLine* line = frame.Record<CVFLine>(pos);
  if (!line) return 0;
  const Ends e = PlaceEnds(line->x1, line->y1, line->x2, line->y2);
  // DBGON arms a print for one LINE, which disarms it here. A FRAME entity in between disarms it
  // too, through ResetStyle.
  if (debug_) {
    PrintLineDebug(pos, e, line->x1, line->y1, line->x2, line->y2);
    debug_ = 0;
  }
  // The drawing call's result is the handler's own, so a 0 from the image ends the frame.
  return drawType_ == 1 ? target_->DrawLineEx(colour_, e.x1, e.y1, e.x2, e.y2, 1)
                        : target_->DrawLine(colour_, e.x1, e.y1, e.x2, e.y2);
}

// SCALE changes the size of the image but not its anchor, which follows the frame's scale alone.
int CVFRenderer::DrawImage(const CBArray* image) {
  if (!image) return 0;
  const float sx = scaleX_ * entityScaleX_;
  const float sy = scaleY_ * entityScaleY_;
  return drawType_ == 1 ? target_->ScaledBlitEx(image, AnchorX(), AnchorY(), sx, sy, key_, 1)
                        : target_->ScaledBlit(image, AnchorX(), AnchorY(), sx, sy, key_);
}

int CVFRenderer::Image(const VFrame& frame, int pos, int) { return DrawImage(frame.Record<CBArray>(pos)); }

int CVFRenderer::ImageRef(const VFrame& frame, int pos, int) {
  const CVFImageRef* ref = frame.Record<CVFImageRef>(pos);
  // A frame set is needed even when the reference is to the frame being drawn.
  if (!ref || !frameSet_) return 0;
  const VFrame* from = ref->frameId == 0 ? &frame : frameSet_->GetByID(ref->frameId);
  // The type is checked before the record is read as an image. A reference to another IMAGEREF is
  // refused, so references cannot chain or loop.
  if (!from || from->GetType(ref->entity) != kVFImage) return 0;
  return DrawImage(from->Record<CBArray>(ref->entity));
}

int CVFRenderer::VFill(const VFrame& frame, int pos, int) {
  const CVFLine* line = frame.Record<CVFLine>(pos);
  if (!line) return 0;
  const Ends e = PlaceEnds(line->x1, line->y1, line->x2, line->y2);
  // Draw type 1 fills up, 2 truncates, 3 does both; other values do neither.
  const int up = drawType_ == 1 || drawType_ == 3;
  const int truncate = drawType_ == 2 || drawType_ == 3;
  return target_->VFillFromLine(colour_, colour_, e.x1, e.y1, e.x2, e.y2, up, truncate);
}

int CVFRenderer::HFill(const VFrame& frame, int pos, int) {
  const CVFLine* line = frame.Record<CVFLine>(pos);
  if (!line) return 0;
  const Ends e = PlaceEnds(line->x1, line->y1, line->x2, line->y2);
  // As in VFill, with left in place of up.
  const int left = drawType_ == 1 || drawType_ == 3;
  const int truncate = drawType_ == 2 || drawType_ == 3;
  return target_->HFillFromLine(colour_, colour_, e.x1, e.y1, e.x2, e.y2, left, truncate);
}

int CVFRenderer::HFillFVL(const VFrame& frame, int pos, int) {
  const CVFFillVL* fill = frame.Record<CVFFillVL>(pos);
  if (!fill) return 0;
  const int x = PlaceX(fill->x, raX1_, mirrorX1_);
  const int y1 = PlaceY(fill->y1, raY1_, mirrorY1_);
  const int y2 = PlaceY(fill->y2, raY2_, mirrorY2_);
  // The direction comes from the record, not from TYPE, and an unknown mode becomes 0, right.
  const int mode = fill->mode == 1 || fill->mode == 2 ? fill->mode : 0;
  return target_->HFillFromColumn(colour_, colour_, x, y1, y2, mode);
}

int CVFRenderer::Box(const VFrame& frame, int pos, int) {
  const CVFLine* box = frame.Record<CVFLine>(pos);
  if (!box) return 0;
  const Ends e = PlaceEnds(box->x1, box->y1, box->x2, box->y2);
  // Mirroring can reverse the corners: in a width of 100, x 10 and 20 become 89 and 79, and they
  // are passed on in that order.
  return target_->FillBox(colour_, e.x1, e.y1, e.x2, e.y2);
}

int CVFRenderer::Frame(const VFrame& frame, int pos, int depth) {
  const CVFFrameRef* ref = frame.Record<CVFFrameRef>(pos);
  const VFrame* nested = ref && frameSet_ ? frameSet_->GetByID(ref->frameId) : nullptr;
  // The nested frame gets this frame's origin and scale; a preceding OFFSET or SCALE does not
  // reach it.
  if (!nested || !DrawFrame(nested, originX_, originY_, scaleX_, scaleY_, depth + 1)) return 0;
  // The nested frame wrote to the same style members, so they return to the defaults, not to this
  // frame's earlier style: colour, offset and the rest must be set again after a FRAME. Origin and
  // scale need no restoring, as the nested draw was given the same values and no handler changes
  // them.
  ResetStyle();
  return 1;
}

int CVFRenderer::Color(const VFrame& frame, int pos, int) {
  const CVFColor* c = frame.Record<CVFColor>(pos);
  if (!c) return 0;
  // The record holds red first and the pixel blue first: 255, 128, 0 is stored as 0, 128, 255, 0.
  colour_[0] = c->b;
  colour_[1] = c->g;
  colour_[2] = c->r;
  colour_[3] = 0;
  return 1;
}

int CVFRenderer::Rev(const VFrame& frame, int pos, int) {
  const CVFRev* rev = frame.Record<CVFRev>(pos);
  if (!rev) return 0;
  // All four mirrors are replaced, so a clear bit turns an earlier mirror off. Bits of 5 (1 + 4)
  // mirror both x ends and neither y.
  mirrorX1_ = (rev->bits & kVFMirrorX1) ? 1 : 0;
  mirrorY1_ = (rev->bits & kVFMirrorY1) ? 1 : 0;
  mirrorX2_ = (rev->bits & kVFMirrorX2) ? 1 : 0;
  mirrorY2_ = (rev->bits & kVFMirrorY2) ? 1 : 0;
  return 1;
}

int CVFRenderer::Scale(const VFrame& frame, int pos, int) {
  const CVFPair* scale = frame.Record<CVFPair>(pos);
  if (!scale) return 0;
  // Replaces the earlier entity scale instead of multiplying into it.
  entityScaleX_ = scale->x;
  entityScaleY_ = scale->y;
  return 1;
}

int CVFRenderer::Offset(const VFrame& frame, int pos, int) {
  const CVFOffset* offset = frame.Record<CVFOffset>(pos);
  if (!offset) return 0;
  // Replaces the earlier offset; offsets do not add up.
  offsetX_ = offset->x;
  offsetY_ = offset->y;
  return 1;
}

// RA adjusts only scaled drawing: at scale 1 a frame is drawn exactly as written.
int CVFRenderer::RA(const VFrame& frame, int pos, int) {
  const CVFPair* ra = frame.Record<CVFPair>(pos);
  if (!ra) return 0;
  // Each axis is tested by itself. The frame's scale is fixed while it is drawn, so on an axis at
  // scale 1 the RA values stay at the 0 that ResetStyle gave them.
  if (scaleX_ != 1.0f) raX1_ = raX2_ = ra->x;
  if (scaleY_ != 1.0f) raY1_ = raY2_ = ra->y;
  return 1;
}

// Changes the second end alone. It must come after RA, which sets both ends and would overwrite
// it.
int CVFRenderer::RA2(const VFrame& frame, int pos, int) {
  const CVFPair* ra = frame.Record<CVFPair>(pos);
  if (!ra) return 0;
  if (scaleX_ != 1.0f) raX2_ = ra->x;
  if (scaleY_ != 1.0f) raY2_ = ra->y;
  return 1;
}

int CVFRenderer::Type(const VFrame& frame, int pos, int) {
  const CVFDrawType* type = frame.Record<CVFDrawType>(pos);
  if (!type) return 0;
  // Stored unchecked, as each handler reads it in its own way: 2 changes the fills but leaves LINE
  // and images drawn as for 0.
  drawType_ = type->type;
  return 1;
}

// Points are blocks of about one scaled unit; a block is clipped to the image, so a point
// outside it draws nothing and the frame goes on.
int CVFRenderer::Pixels(const VFrame& frame, int pos, int) {
  const CVFPixels* pixels = frame.Record<CVFPixels>(pos);
  if (!pixels) return 0;
  const float sx = TotalScaleX();
  const float sy = TotalScaleY();
  // A scale of 2.6 with no RA gives blocks 2 wide; 0.2 truncates to 0 and is raised to 1, so
  // points do not vanish at small scales.
  const std::int64_t bw = std::max<std::int64_t>(1, TruncFar(sx + raX1_));
  const std::int64_t bh = std::max<std::int64_t>(1, TruncFar(sy + raY1_));
  // The same start as AnchorX but kept in 64 bits, so that far places can still be added to below
  // without overflow.
  const std::int64_t baseX = originX_ + TruncFar(raX1_ + scaleX_ * static_cast<float>(offsetX_));
  const std::int64_t baseY = originY_ + TruncFar(raY1_ + scaleY_ * static_cast<float>(offsetY_));
  // A list of no points is loaded without a buffer; the loop then runs zero times and never reads
  // the values.
  const std::int16_t* values = pixels->Values();
  const int points = pixels->PointCount();
  for (int i = 0; i < points; ++i) {
    // With base 100, scale 2.5 and no RA, value 3 starts at 107 and value 4 at 110. Blocks there
    // are 2 wide, so column 109 stays empty between them.
    const std::int64_t left = baseX + TruncFar(static_cast<float>(values[2 * i]) * sx + raX1_);
    const std::int64_t bottom = baseY + TruncFar(static_cast<float>(values[2 * i + 1]) * sy + raY1_);
    // The ends are exclusive: a block 3 wide starting at -1 is cut to columns 0 and 1. After this
    // cut the coordinates fit in int for SetCell.
    const std::int64_t x0 = std::max<std::int64_t>(left, 0), x1 = std::min<std::int64_t>(left + bw, width_);
    const std::int64_t y0 = std::max<std::int64_t>(bottom, 0), y1 = std::min<std::int64_t>(bottom + bh, height_);
    const std::int64_t cells = x0 < x1 && y0 < y1 ? (x1 - x0) * (y1 - y0) : 0;
    // A point outside the image still costs one cell, so long lists of unseen points use up the
    // budget as well.
    if (!Charge(std::max<std::int64_t>(cells, 1))) return 0;
    for (std::int64_t y = y0; y < y1; ++y)
      for (std::int64_t x = x0; x < x1; ++x) target_->SetCell(colour_, static_cast<int>(x), static_cast<int>(y));
  }
  return 1;
}

int CVFRenderer::CLine(const VFrame& frame, int pos, int) {
  const CVFCLine* line = frame.Record<CVFCLine>(pos);
  if (!line) return 0;
  const Ends e = PlaceEnds(line->x1, line->y1, line->x2, line->y2);
  // Truncation and offset come from the record; TYPE has no effect here.
  return target_->DrawLineOffset(colour_, e.x1, e.y1, e.x2, e.y2, line->truncate, line->offset);
}

int CVFRenderer::PatBox(const VFrame& frame, int pos, int) {
  const CVFPatBox* box = frame.Record<CVFPatBox>(pos);
  if (!box) return 0;
  const int x = AnchorX();
  const int y = AnchorY();
  // A width of 10 with skip 2 and step 2 has (10 - 2 + 2) / 3 = 3 dots, at columns 2, 5 and 8. A
  // side no larger than its skip, or a negative one, gives no dots and costs nothing.
  const std::int64_t dots = DotCount(box->w, box->colSkip, box->colStep) * DotCount(box->h, box->rowSkip, box->rowStep);
  if (box->flags & kVFPatBoxFast) {
    // Unscaled dots cost one cell each.
    if (!Charge(dots)) return 0;
    return target_->DotPatternBox(x, y, box->w, box->h, colour_, box->colStep, box->rowStep, box->colSkip,
                                  box->rowSkip);
  }
  // Each dot becomes a block here: 100 dots at scale 2.5 are charged as 2 by 2 blocks, 400 cells.
  // BlockSide keeps a side between 1 and the image's own.
  const float sx = TotalScaleX();
  const float sy = TotalScaleY();
  // Charged before drawing: a tiny scale would lay a huge pattern onto a few cells.
  if (!Charge(dots * BlockSide(sx, width_) * BlockSide(sy, height_))) return 0;
  return target_->DotPatternBoxScaled(x, y, box->w, box->h, colour_, box->colStep, box->rowStep, box->colSkip,
                                      box->rowSkip, sx, sy);
}

int CVFRenderer::DbgOn(const VFrame&, int, int) {
  debug_ = 1;
  return 1;
}

int CVFRenderer::Dbg(const VFrame&, int pos, int) {
  PrintState(pos);
  return 1;
}

// Gives 1 because 0 would end the frame. TEST comes here, and so does a CEND met while drawing;
// DrawFrame handles CSCALE and CELSE before the table is reached.
int CVFRenderer::Nothing(const VFrame&, int, int) { return 1; }

// --- Debug prints: on the console whether or not debug output is on. ---

// EOS is the offset as images, pixel lists and dot patterns place it (offset x scale).
void CVFRenderer::PrintState(int pos) const {
  const double sx = TotalScaleX(), sy = TotalScaleY();
  PrintMessage("*** DBG: E#%d", pos);
  PrintMessage("X: ST %d  SC %g  ESC %g  OS %d  EOS %d", originX_, static_cast<double>(scaleX_),
               static_cast<double>(entityScaleX_), offsetX_, PinInt(TruncFar(static_cast<float>(offsetX_) * scaleX_)));
  // TOS is summed in float just as PlaceX does it and widened afterwards, so the print shows the
  // rounded value used for placing.
  PrintMessage("X1: TSC %g  TOS %g  RA %g  RV %d", sx,
               static_cast<double>(static_cast<float>(std::int64_t{originX_} + offsetX_) + raX1_),
               static_cast<double>(raX1_), mirrorX1_);
  PrintMessage("X2: TSC %g  TOS %g  RA %g  RV %d", sx,
               static_cast<double>(static_cast<float>(std::int64_t{originX_} + offsetX_) + raX2_),
               static_cast<double>(raX2_), mirrorX2_);
  PrintMessage("Y: ST %d  SC %g  ESC %g  OS %d  EOS %d", originY_, static_cast<double>(scaleY_),
               static_cast<double>(entityScaleY_), offsetY_, PinInt(TruncFar(static_cast<float>(offsetY_) * scaleY_)));
  PrintMessage("Y1: TSC %g  TOS %g  RA %g  RV %d", sy,
               static_cast<double>(static_cast<float>(std::int64_t{originY_} + offsetY_) + raY1_),
               static_cast<double>(raY1_), mirrorY1_);
  PrintMessage("Y2: TSC %g  TOS %g  RA %g  RV %d", sy,
               static_cast<double>(static_cast<float>(std::int64_t{originY_} + offsetY_) + raY2_),
               static_cast<double>(raY2_), mirrorY2_);
}

void CVFRenderer::PrintLineDebug(int pos, const Ends& placed, int x1, int y1, int x2, int y2) const {
  // TP shows the final places as Line computed them, after truncation and mirroring.
  PrintMessage("*** LINE:  E#%d  TP: %d %d %d %d", pos, placed.x1, placed.y1, placed.x2, placed.y2);
  struct Coordinate {
    const char* name;
    int value;
    float scale;
    std::int32_t origin, offset;
    float ra;
    std::uint8_t mirror;
  };
  const Coordinate coordinates[] = {
      {"x1", x1, TotalScaleX(), originX_, offsetX_, raX1_, mirrorX1_},
      {"y1", y1, TotalScaleY(), originY_, offsetY_, raY1_, mirrorY1_},
      {"x2", x2, TotalScaleX(), originX_, offsetX_, raX2_, mirrorX2_},
      {"y2", y2, TotalScaleY(), originY_, offsetY_, raY2_, mirrorY2_},
  };
  for (const Coordinate& c : coordinates) {
    // Repeats the arithmetic of PlaceX and PlaceY in the same order and precision; a change there
    // must be made here too, or the terms will no longer explain TP. For the example at PlaceX it
    // prints "x1: 10 * 1.5 (15) + 103.5  OS: 100 + 3 + 0.5  R: 0".
    const float product = static_cast<float>(c.value) * c.scale;
    const float sum = static_cast<float>(std::int64_t{c.origin} + c.offset) + c.ra;
    PrintMessage("%s: %d * %g (%g) + %g  OS: %d + %d + %g  R: %d", c.name, c.value, static_cast<double>(c.scale),
                 static_cast<double>(product), static_cast<double>(sum), c.origin, c.offset,
                 static_cast<double>(c.ra), c.mirror);
  }
}
