// CFrameMemo: each distinct tile of a view looked up once per redraw, in passes.
#include "display/frame_memo.h"

#include <algorithm>
#include <new>

#include "display/tile.h"
#include "display/tile_set.h"
#include "framework/cell_buffer_set.h"

namespace {

constexpr std::size_t kTileIds = 0x10000;
constexpr std::uint32_t kStampStep = 0x10000;  // the stamp lives in the high half
constexpr std::uint32_t kPlaceMask = 0xFFFF;

}  // namespace

int CFrameMemo::Reserve(int cells) {
  if (cells < 0) return 0;
  if (!slotOf_) {
    slotOf_.reset(new (std::nothrow) std::uint32_t[kTileIds]());
    if (!slotOf_) return 0;
  }
  // Every cell may show a tile of its own, but no more than every tile ID is distinct.
  const std::size_t places = std::min<std::size_t>(static_cast<std::size_t>(cells), kTileIds - 1) + 1;
  if (places <= places_) return 1;
  ids_.reset(new (std::nothrow) std::uint16_t[places]);
  frameIds_.reset(new (std::nothrow) std::uint16_t[places]);
  shown_.reset(new (std::nothrow) Shown[places]);
  places_ = ids_ && frameIds_ && shown_ ? places : 0;
  return places_ != 0;
}

int CFrameMemo::Resolve(const std::uint16_t* ids, int count, CTileSet* tileSet, CBArraySet* frameSet, int counter,
                        const std::uint8_t* blank, const std::uint8_t** pixelsOut, CTile** tilesOut) {
  if (!slotOf_ || count < 0 || places_ < std::min<std::size_t>(static_cast<std::size_t>(count), kTileIds - 1) + 1)
    return 0;
  stamp_ += kStampStep;
  if (stamp_ == 0) {  // the stamp wrapped: an old stamp could pass for this one
    std::fill(slotOf_.get(), slotOf_.get() + kTileIds, 0u);
    stamp_ = kStampStep;
  }
  std::uint32_t* slotOf = slotOf_.get();
  slotOf[0] = stamp_;
  Shown* shown = shown_.get();
  shown[0] = Shown{nullptr, blank};

  // The distinct IDs, in the order they first appear.
  std::uint32_t distinct = 1;
  for (int i = 0; i < count; ++i) {
    const std::uint16_t id = ids[i];
    if ((slotOf[id] & ~kPlaceMask) == stamp_) continue;
    slotOf[id] = stamp_ | distinct;
    ids_[distinct++] = id;
  }

  // One pass per link of the chain tile -> frame ID -> frame.
  for (std::uint32_t j = 1; j < distinct; ++j) shown[j].tile = tileSet->Get(ids_[j]);
  for (std::uint32_t j = 1; j < distinct; ++j) {
    const CTile* tile = shown[j].tile;
    // nullptr: a frame ID to look up in the next pass.
    shown[j].pixels = tile && tile->GetFrame(counter, &frameIds_[j]) ? nullptr : blank;
  }
  for (std::uint32_t j = 1; j < distinct; ++j) {
    if (shown[j].pixels) continue;
    const void* frame = frameSet->FindById(static_cast<std::int16_t>(frameIds_[j]));
    shown[j].pixels = frame ? static_cast<const std::uint8_t*>(frame) : blank;
  }

  for (int i = 0; i < count; ++i) {
    const Shown& cell = shown[slotOf[ids[i]] & kPlaceMask];
    pixelsOut[i] = cell.pixels;
    tilesOut[i] = cell.tile;
  }
  return 1;
}
