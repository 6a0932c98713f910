// CTileSet: slots as the design has them, plus an index by ID so that a look-up does not
// scan every slot; the index always names the first slot holding an ID.
#include "display/tile_set.h"

#include <new>

#include "display/tile.h"
#include "framework/shared_buffers.h"

namespace {
constexpr std::size_t kIdCount = 65536;
}

CTileSet::~CTileSet() { Release(); }

void CTileSet::Release() {
  if (entries_) {
    for (int i = 0; i < capacity_; ++i) delete entries_[i];
  }
  delete[] entries_;
  delete[] ids_;
  entries_ = nullptr;
  ids_ = nullptr;
  capacity_ = 0;
  cachedTile_ = nullptr;
  cachedId_ = 0;
  firstSlot_.clear();
}

int CTileSet::Init(int capacity, int firstRingSlot, std::uint16_t defaultTileId) {
  if (capacity <= 0 || firstRingSlot < 0 || firstRingSlot >= capacity) return 0;
  Release();
  entries_ = new (std::nothrow) CTile*[static_cast<std::size_t>(capacity)]();
  if (!entries_) {
    SetLastErrorText("ERROR (CTileSet::Init): Failed to create container array");
    return 0;
  }
  ids_ = new (std::nothrow) std::uint16_t[static_cast<std::size_t>(capacity)]();
  if (!ids_) {
    delete[] entries_;
    entries_ = nullptr;
    SetLastErrorText("ERROR (CTileSet::Init): Failed to create IDs array");
    return 0;
  }
  firstSlot_.assign(kIdCount, 0);
  capacity_ = capacity;
  firstRingSlot_ = firstRingSlot;
  cursor_ = firstRingSlot;
  largestId_ = 0;
  defaultTileId_ = defaultTileId;
  cachedTile_ = nullptr;
  cachedId_ = 0;
  return 1;
}

int CTileSet::FindSlot(std::uint16_t id) const {
  if (firstSlot_.empty()) return -1;
  return firstSlot_[id] - 1;
}

// The cache may hold a slot's tile under another ID (the default tile cached for an unknown
// ID), so it is dropped by tile as well as by ID.
void CTileSet::ForgetCached(int index) {
  if ((entries_[index] && cachedTile_ == entries_[index]) || (cachedTile_ && cachedId_ == ids_[index])) {
    cachedTile_ = nullptr;
    cachedId_ = 0;
  }
}

void CTileSet::Store(int index, std::uint16_t id, CTile* tile) {
  entries_[index] = tile;
  ids_[index] = id;
  if (id > largestId_) largestId_ = id;
  // A stored ID may have been cached as the default tile: the new tile must win.
  if (cachedTile_ && cachedId_ == id) {
    cachedTile_ = nullptr;
    cachedId_ = 0;
  }
  const int first = firstSlot_[id] - 1;
  if (first < 0 || index < first) firstSlot_[id] = index + 1;
}

void CTileSet::Clear(int index) {
  ForgetCached(index);
  const std::uint16_t id = ids_[index];
  const bool wasStored = entries_[index] != nullptr;
  entries_[index] = nullptr;
  ids_[index] = 0;
  if (!wasStored || firstSlot_[id] != index + 1) return;
  firstSlot_[id] = 0;
  for (int i = index + 1; i < capacity_; ++i) {
    if (entries_[i] && ids_[i] == id) {
      firstSlot_[id] = i + 1;
      break;
    }
  }
}

int CTileSet::Append(std::uint16_t id, CTile* tile) {
  if (!entries_ || !tile || cursor_ >= capacity_) return 0;
  Store(cursor_, id, tile);
  ++cursor_;
  return 1;
}

int CTileSet::Add(std::uint16_t id, CTile* tile) {
  if (!entries_ || !tile || cursor_ >= capacity_) return 0;
  for (int probes = capacity_ - firstRingSlot_; probes > 0; --probes) {
    const int slot = cursor_;
    cursor_ = cursor_ + 1 >= capacity_ ? firstRingSlot_ : cursor_ + 1;
    if (!entries_[slot]) {
      Store(slot, id, tile);
      return 1;
    }
  }
  return 0;
}

int CTileSet::SetAt(int index, std::uint16_t id, CTile* tile) {
  if (!entries_ || index < 0 || index >= capacity_) return 0;
  CTile* old = entries_[index];
  Clear(index);
  if (old != tile) delete old;  // putting a slot's own tile back keeps it
  if (tile) Store(index, id, tile);
  return 1;
}

CTile* CTileSet::Get(std::uint16_t id) {
  if (id == cachedId_) return cachedTile_;
  int slot = FindSlot(id);
  if (slot < 0 && defaultTileId_ != 0) slot = FindSlot(defaultTileId_);
  if (slot < 0) return nullptr;
  cachedTile_ = entries_[slot];
  cachedId_ = id;
  return cachedTile_;
}

int CTileSet::FindIndex(std::uint16_t id, int* index) const {
  const int slot = FindSlot(id);
  if (slot < 0 || !index) return 0;
  *index = slot;
  return 1;
}

int CTileSet::Remove(std::uint16_t id, int destroy) {
  const int slot = FindSlot(id);
  if (slot < 0) return 1;
  return RemoveAt(slot, destroy);
}

CTile* CTileSet::GetAt(int index) const {
  if (!entries_ || index < 0 || index >= capacity_) return nullptr;
  return entries_[index];
}

int CTileSet::RemoveAt(int index, int destroy) {
  if (!entries_ || index < 0 || index >= capacity_) return 0;
  CTile* tile = entries_[index];
  if (!tile) return 1;
  Clear(index);
  if (destroy) delete tile;
  return 1;
}
