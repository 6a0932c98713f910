// The record kinds of the entity types of vector frames, and freeing and copying their records by kind.
#include "display/vframe_records.h"

#include <cstring>
#include <memory>
#include <new>

#include "framework/cell_array.h"

namespace {

// Gives each record kind its own way to be freed and copied. The public functions map an entity
// type to its kind and use that as the index into kKinds, whose functions cast the untyped record
// back to its real class. Passing a type that does not match the record would therefore run the
// wrong destructor or copy.
template <typename T>
void FreeAs(void* record) {
  delete static_cast<T*>(record);
}

// Relies on the copy constructor of T; images and pixel runs have their own functions below.
template <typename T>
void* CopyAs(const void* record) {
  return new (std::nothrow) T(*static_cast<const T*>(record));
}

// The frame takes the copy; a failed copy goes with its owner here.
void* CopyImage(const void* record) {
  std::unique_ptr<CBArray> copy(new (std::nothrow) CBArray);
  if (!copy || !copy->CopyFrom(static_cast<const CBArray*>(record))) return nullptr;
  return copy.release();
}

void* CopyPixels(const void* record) {
  const auto* from = static_cast<const CVFPixels*>(record);
  std::unique_ptr<CVFPixels> copy(new (std::nothrow) CVFPixels);
  if (!copy) return nullptr;
  // An empty run is copied as a freshly constructed record without a buffer. Otherwise 3 values
  // copy 6 bytes.
  if (from->count > 0) {
    if (!copy->Init(from->count, sizeof(std::int16_t))) return nullptr;
    std::memcpy(copy->data, from->data, static_cast<std::size_t>(from->count) * sizeof(std::int16_t));
  }
  return copy.release();
}

struct VFKindRow {
  void (*free)(void*);
  void* (*copy)(const void*);
};

// By VFRecordKind.
constexpr VFKindRow kKinds[] = {
    {nullptr, nullptr},
    {FreeAs<CVFLine>, CopyAs<CVFLine>},
    {FreeAs<CBArray>, CopyImage},
    {FreeAs<CVFImageRef>, CopyAs<CVFImageRef>},
    {FreeAs<CVFFillVL>, CopyAs<CVFFillVL>},
    {FreeAs<CVFFrameRef>, CopyAs<CVFFrameRef>},
    {FreeAs<CVFColor>, CopyAs<CVFColor>},
    {FreeAs<CVFRev>, CopyAs<CVFRev>},
    {FreeAs<CVFPair>, CopyAs<CVFPair>},
    {FreeAs<CVFOffset>, CopyAs<CVFOffset>},
    {FreeAs<CVFDrawType>, CopyAs<CVFDrawType>},
    {FreeAs<CVFPixels>, CopyPixels},
    {FreeAs<CVFCLine>, CopyAs<CVFCLine>},
    {FreeAs<CVFPatBox>, CopyAs<CVFPatBox>},
};
// Catches a missing or extra row, but not two rows in the wrong order.
static_assert(sizeof kKinds / sizeof kKinds[0] == static_cast<std::size_t>(VFRecordKind::kPatBox) + 1);

}  // namespace

void FreeVFRecord(int type, void* record) {
  // The marker is one shared value and not an allocation, so it must not reach delete.
  if (!record || record == VFNoRecord()) return;
  const VFKindRow& row = kKinds[static_cast<int>(VFRecordKindOfType(type))];
  if (row.free) row.free(record);
}

void* CopyVFRecord(int type, const void* record) {
  if (!record) return nullptr;
  if (record == VFNoRecord()) return VFNoRecord();
  const VFKindRow& row = kKinds[static_cast<int>(VFRecordKindOfType(type))];
  // A kind without a copy function gives nullptr, which InitByCopyVFrame treats as a failed
  // entity.
  return row.copy ? row.copy(record) : nullptr;
}
