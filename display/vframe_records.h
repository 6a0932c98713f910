// The entity types of a vector frame and the records they carry. Each
// record type serves the entity types of one kind; the kind table frees and copies them.
#pragma once
#include <cstddef>
#include <cstdint>

#include "framework/data_buffer.h"

class CBArray;

// Entity types, as stored beside each record.
enum VFEntityType : std::int16_t {
  kVFLine = 1,
  kVFImage = 2,
  kVFImageRef = 3,
  kVFVFill = 4,
  kVFHFill = 5,
  kVFHFillFVL = 6,
  kVFBox = 7,
  kVFFrame = 8,
  kVFColor = 9,
  kVFRev = 10,
  kVFScale = 11,
  kVFOffset = 12,
  kVFRA = 13,
  kVFRA2 = 14,
  kVFType = 15,
  kVFCScale = 16,
  kVFCEnd = 17,
  kVFCElse = 18,
  kVFPixels = 19,
  kVFCLine = 20,
  kVFPPatBox = 21,
  kVFDbgOn = 22,
  kVFDbg = 23,
  kVFTest = 24,
};
constexpr int kVFEntityTypeCount = 24;

// Mirror bits of REV: which end coordinates are mirrored.
constexpr std::uint8_t kVFMirrorX1 = 1;
constexpr std::uint8_t kVFMirrorY1 = 2;
constexpr std::uint8_t kVFMirrorX2 = 4;
constexpr std::uint8_t kVFMirrorY2 = 8;

// PPATBOX flag: dots drawn unscaled.
constexpr std::uint8_t kVFPatBoxFast = 1;

// LINE, VFILL, HFILL, BOX.
struct CVFLine {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct CVFImageRef {
  std::uint16_t frameId = 0;  // 0: the frame being drawn
  std::uint16_t entity = 0;   // 1-based position of an IMAGE entity
};

// HFILLFVL: mode 1 left, 2 both ways, anything else right.
struct CVFFillVL {
  std::int16_t x = 0, y1 = 0, y2 = 0;
  std::uint8_t mode = 0;
};

struct CVFFrameRef {
  std::uint16_t frameId = 0;
};

struct CVFColor {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct CVFRev {
  std::uint8_t bits = 0;  // kVFMirror*
};

// SCALE, RA, RA2, CSCALE.
struct CVFPair {
  float x = 1.0f, y = 1.0f;
};

struct CVFOffset {
  std::int16_t x = 0, y = 0;
};

struct CVFDrawType {
  std::uint8_t type = 0;
};

// PIXELS: count 16-bit values, x and y of each point in turn.
class CVFPixels : public CDataBuffer {
 public:
  int PointCount() const { return count / 2; }
  const std::int16_t* Values() const { return static_cast<const std::int16_t*>(data); }
};
// Most points a PIXELS line may give.
constexpr int kVFMaxPixelPoints = 32767;

struct CVFCLine {
  std::int16_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::uint8_t truncate = 0;
  float offset = 0.0f;
};

struct CVFPatBox {
  std::uint8_t flags = 0;  // kVFPatBoxFast
  std::int16_t w = 0, h = 0;
  std::uint8_t colStep = 0, rowStep = 0, colSkip = 0, rowSkip = 0;
};

// What an entity type carries: the record kinds.
enum class VFRecordKind : std::uint8_t {
  kNone,  // the no-record marker
  kLine,
  kImage,
  kImageRef,
  kFillVL,
  kFrameRef,
  kColor,
  kRev,
  kPair,
  kOffset,
  kDrawType,
  kPixels,
  kCLine,
  kPatBox,
};

template <typename T>
struct VFRecordKindOf;
template <> struct VFRecordKindOf<CVFLine> { static constexpr VFRecordKind kind = VFRecordKind::kLine; };
template <> struct VFRecordKindOf<CBArray> { static constexpr VFRecordKind kind = VFRecordKind::kImage; };
template <> struct VFRecordKindOf<CVFImageRef> { static constexpr VFRecordKind kind = VFRecordKind::kImageRef; };
template <> struct VFRecordKindOf<CVFFillVL> { static constexpr VFRecordKind kind = VFRecordKind::kFillVL; };
template <> struct VFRecordKindOf<CVFFrameRef> { static constexpr VFRecordKind kind = VFRecordKind::kFrameRef; };
template <> struct VFRecordKindOf<CVFColor> { static constexpr VFRecordKind kind = VFRecordKind::kColor; };
template <> struct VFRecordKindOf<CVFRev> { static constexpr VFRecordKind kind = VFRecordKind::kRev; };
template <> struct VFRecordKindOf<CVFPair> { static constexpr VFRecordKind kind = VFRecordKind::kPair; };
template <> struct VFRecordKindOf<CVFOffset> { static constexpr VFRecordKind kind = VFRecordKind::kOffset; };
template <> struct VFRecordKindOf<CVFDrawType> { static constexpr VFRecordKind kind = VFRecordKind::kDrawType; };
template <> struct VFRecordKindOf<CVFPixels> { static constexpr VFRecordKind kind = VFRecordKind::kPixels; };
template <> struct VFRecordKindOf<CVFCLine> { static constexpr VFRecordKind kind = VFRecordKind::kCLine; };
template <> struct VFRecordKindOf<CVFPatBox> { static constexpr VFRecordKind kind = VFRecordKind::kPatBox; };

// By entity type - 1.
inline constexpr VFRecordKind kVFTypeKinds[kVFEntityTypeCount] = {
    VFRecordKind::kLine,     VFRecordKind::kImage,   VFRecordKind::kImageRef, VFRecordKind::kLine,
    VFRecordKind::kLine,     VFRecordKind::kFillVL,  VFRecordKind::kLine,     VFRecordKind::kFrameRef,
    VFRecordKind::kColor,    VFRecordKind::kRev,     VFRecordKind::kPair,     VFRecordKind::kOffset,
    VFRecordKind::kPair,     VFRecordKind::kPair,    VFRecordKind::kDrawType, VFRecordKind::kPair,
    VFRecordKind::kNone,     VFRecordKind::kNone,    VFRecordKind::kPixels,   VFRecordKind::kCLine,
    VFRecordKind::kPatBox,   VFRecordKind::kNone,    VFRecordKind::kNone,     VFRecordKind::kNone,
};

// The kind an entity type carries; kNone for the record-less types and unknown ones. Inline, as
// every entity drawn asks for it.
inline VFRecordKind VFRecordKindOfType(int type) {
  return type >= 1 && type <= kVFEntityTypeCount ? kVFTypeKinds[type - 1] : VFRecordKind::kNone;
}

// The marker that record-less entities carry (a frame's list refuses empty items). Never freed.
inline char vfNoRecordMarker;
inline void* VFNoRecord() { return &vfNoRecordMarker; }

// Frees a record by its kind; the marker and nullptr are left alone.
void FreeVFRecord(int type, void* record);
// A deep copy of a record (images copied); the marker stays the marker. nullptr when memory
// is short or the kind is unknown.
void* CopyVFRecord(int type, const void* record);
