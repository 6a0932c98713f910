// CVFRenderer: draws vector frames into an image of 4-byte pixels at an origin and a scale.
// Frames are interpreted from their entity lists on every draw; nothing is kept between
// draws and nothing is allocated while drawing.
#pragma once
#include <cstdint>

class CBArray;
class CVFrameSet;
class VFrame;

// Nesting through FRAME entities ends at this depth.
constexpr int kVFMaxDepth = 32;
// A top-level draw runs at most this many entities, nested ones included: frames that name
// each other twice over would otherwise fan out to 2^32 draws.
constexpr int kVFMaxDrawEntities = 65536;
// And writes at most this many cells through pixel lists and dot patterns, whose cost grows
// with their point counts and block sizes rather than with the image.
constexpr std::int64_t kVFMaxDrawCells = std::int64_t{1} << 24;

class CVFRenderer {
 public:
  CVFRenderer();
  CVFRenderer(const CVFRenderer&) = delete;
  CVFRenderer& operator=(const CVFRenderer&) = delete;

  // The image drawn into, borrowed; it must have data and 4-byte cells. 1/0 (0 forgets the
  // old target).
  int SetTarget(CBArray* image);
  // The set FRAME and IMAGEREF entities look frames up in, borrowed.
  void SetFrameSet(CVFrameSet* set) { frameSet_ = set; }
  CVFrameSet* GetFrameSet() const { return frameSet_; }

  // 1 when every entity was drawn; 0 at the first that failed (what was drawn stays), for no
  // frame or target, at depth kVFMaxDepth and past the draw's budgets.
  int DrawFrame(const VFrame* frame, int originX, int originY, float scaleX, float scaleY, int depth);
  // The set's frame of id at depth 0; 0 when the set has no such frame.
  int DrawFrameByID(std::uint16_t id, int originX, int originY, float scaleX, float scaleY);

  void ResetState();
  void ResetPosition();  // origin 0, 0; scale 1, 1
  void ResetStyle();     // white, black key, no offsets, mirrors or RA, draw type 0, no debug, entity scale 1

 private:
  using EntityHandler = int (CVFRenderer::*)(const VFrame& frame, int pos, int depth);
  static const EntityHandler kHandlers[];

  struct Ends {
    int x1, y1, x2, y2;
  };

  float TotalScaleX() const { return entityScaleX_ * scaleX_; }
  float TotalScaleY() const { return entityScaleY_ * scaleY_; }
  // v x total scale + (origin + offset + ra), truncated toward zero, then mirrored when asked.
  int PlaceX(int v, float ra, std::uint8_t mirror) const;
  int PlaceY(int v, float ra, std::uint8_t mirror) const;
  Ends PlaceEnds(int x1, int y1, int x2, int y2) const;
  // Where images, pixel lists and dot patterns start: origin + trunc(offset x scale + RA1).
  int AnchorX() const;
  int AnchorY() const;
  bool Charge(std::int64_t cells);
  int DrawImage(const CBArray* image);
  void PrintState(int pos) const;
  void PrintLineDebug(int pos, const Ends& placed, int x1, int y1, int x2, int y2) const;

  int Line(const VFrame& frame, int pos, int depth);
  int Image(const VFrame& frame, int pos, int depth);
  int ImageRef(const VFrame& frame, int pos, int depth);
  int VFill(const VFrame& frame, int pos, int depth);
  int HFill(const VFrame& frame, int pos, int depth);
  int HFillFVL(const VFrame& frame, int pos, int depth);
  int Box(const VFrame& frame, int pos, int depth);
  int Frame(const VFrame& frame, int pos, int depth);
  int Color(const VFrame& frame, int pos, int depth);
  int Rev(const VFrame& frame, int pos, int depth);
  int Scale(const VFrame& frame, int pos, int depth);
  int Offset(const VFrame& frame, int pos, int depth);
  int RA(const VFrame& frame, int pos, int depth);
  int RA2(const VFrame& frame, int pos, int depth);
  int Type(const VFrame& frame, int pos, int depth);
  int Pixels(const VFrame& frame, int pos, int depth);
  int CLine(const VFrame& frame, int pos, int depth);
  int PatBox(const VFrame& frame, int pos, int depth);
  int DbgOn(const VFrame& frame, int pos, int depth);
  int Dbg(const VFrame& frame, int pos, int depth);
  int Nothing(const VFrame& frame, int pos, int depth);

  CBArray* target_ = nullptr;
  std::int32_t width_ = 0;
  std::int32_t height_ = 0;
  std::int32_t bytesPerPixel_ = 0;
  std::uint8_t colour_[4] = {};  // blue, green, red, 0
  std::uint8_t key_[4] = {};     // black: image cells of this value are not drawn
  std::int32_t originX_ = 0;
  std::int32_t originY_ = 0;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  std::int32_t offsetX_ = 0;
  std::int32_t offsetY_ = 0;
  float entityScaleX_ = 1.0f;
  float entityScaleY_ = 1.0f;
  std::uint8_t mirrorX1_ = 0;
  std::uint8_t mirrorX2_ = 0;
  std::uint8_t mirrorY1_ = 0;
  std::uint8_t mirrorY2_ = 0;
  float raX1_ = 0.0f;
  float raY1_ = 0.0f;
  float raX2_ = 0.0f;
  float raY2_ = 0.0f;
  std::uint8_t drawType_ = 0;
  std::uint8_t debug_ = 0;
  CVFrameSet* frameSet_ = nullptr;
  // What the top-level draw in progress may still run and write.
  std::int32_t entitiesLeft_ = 0;
  std::int64_t cellsLeft_ = 0;
};
