/*
 * Stores pointers and their 16-bit IDs in two parallel arrays that share slot numbers. Add writes
 * through SetAt at next and moves next round the ring, while Get searches from slot 0 and
 * remembers its last hit. SetAt and RemoveAt drop that memory when they touch the remembered ID,
 * so slot changes have to go through them for Get to stay right.
 */
#include "framework/vpi_list.h"

#include <algorithm>
#include <new>

#include "framework/console.h"
#include "framework/shared_buffers.h"

CVPIList::~CVPIList() {
  delete[] items;
  delete[] ids;
}

int CVPIList::Init(int newCapacity, int newWrapStart) {
  void** freshItems = newCapacity >= 0 ? new (std::nothrow) void*[newCapacity]() : nullptr;
  if (!freshItems) {
    SetLastErrorText("CVPIList::Init: Failed to create container list");
    return 0;
  }
  std::int16_t* freshIds = new (std::nothrow) std::int16_t[newCapacity]();
  if (!freshIds) {
    delete[] freshItems;
    SetLastErrorText("CVPIList::Init: Failed to create ID list");
    return 0;
  }
  // The old arrays go only after both new ones exist, so a failed Init leaves the table as it was.
  delete[] items;
  delete[] ids;
  items = freshItems;
  ids = freshIds;
  capacity = newCapacity;
  wrapStart = newWrapStart;
  next = newWrapStart;
  DropCache();
  return 1;
}

// The reset state pairs ID 0 with nullptr, so a Get(0) right after it returns nullptr without a
// search.
void CVPIList::DropCache() {
  cachedItem = nullptr;
  cachedId = 0;
}

int CVPIList::SetAt(int slot, std::int16_t id, void* item) {
  if (slot < 0 || slot >= capacity) return 0;
  // A new copy of the cached ID in an earlier slot would be the one FindPos sees.
  if (ids[slot] == cachedId || id == cachedId) DropCache();
  ids[slot] = id;
  items[slot] = item;
  return 1;
}

int CVPIList::Add(std::int16_t id, void* item) {
  // A refused write leaves next where it was.
  if (!SetAt(next, id, item)) return 0;
  // With capacity 10 and wrapStart 3, slot 9 is followed by slot 3, and slots 0 to 2 are never
  // reached from there.
  if (++next >= capacity) next = wrapStart;
  return 1;
}

int CVPIList::FindPos(std::int16_t id, int* slot) const {
  for (int i = 0; i < capacity; ++i) {
    if (ids[i] == id) {
      if (slot) *slot = i;
      return 1;
    }
  }
  return 0;
}

void* CVPIList::Get(std::int16_t id) {
  if (id == cachedId) return cachedItem;
  int slot = 0;
  if (!FindPos(id, &slot)) return nullptr;
  // Only hits are remembered; a missing ID is searched for again each time.
  cachedId = id;
  cachedItem = items[slot];
  return cachedItem;
}

void* CVPIList::GetAt(int slot) const { return slot >= 0 && slot < capacity ? items[slot] : nullptr; }

std::int16_t CVPIList::GetIDAt(int slot) const { return slot >= 0 && slot < capacity ? ids[slot] : 0; }

int CVPIList::RemoveAt(int slot) {
  if (slot < 0 || slot >= capacity) return 0;
  // Compares IDs, not slots: when a duplicate remains in another slot, the next Get searches and
  // finds it.
  if (ids[slot] == cachedId) DropCache();
  ids[slot] = 0;
  items[slot] = nullptr;
  return 1;
}

int CVPIList::GetPosLSForward(std::int16_t id, int* slot, int start) const {
  if (start < 0 || start >= capacity) {
    PrintMessage("DBG (CVPIList::GetPosLSForward): Invalid start position %d", start);
    return 0;
  }
  for (int i = start; i < capacity; ++i) {
    if (ids[i] == id) {
      if (slot) *slot = i;
      return 1;
    }
  }
  return 0;
}

int CVPIList::GetPosLSBackward(std::int16_t id, int* slot, int start) const {
  if (start < 0 || start >= capacity) return 0;
  for (int i = start; i >= 0; --i) {
    if (ids[i] == id) {
      if (slot) *slot = i;
      return 1;
    }
  }
  return 0;
}

int CVPIList::Grow(int n) {
  // Checked by subtraction, so that capacity + n cannot overflow.
  if (n < 0 || n > INT32_MAX - capacity) return 0;
  const int grown = capacity + n;
  void** freshItems = new (std::nothrow) void*[grown]();
  if (!freshItems) return 0;
  std::int16_t* freshIds = new (std::nothrow) std::int16_t[grown]();
  if (!freshIds) {
    delete[] freshItems;
    return 0;
  }
  // Items keep their slot numbers, so next and the remembered hit still hold. If next has already
  // wrapped to 3, the following Add writes slot 3, not the first new slot.
  std::copy(items, items + capacity, freshItems);
  std::copy(ids, ids + capacity, freshIds);
  delete[] items;
  delete[] ids;
  items = freshItems;
  ids = freshIds;
  capacity = grown;
  return 1;
}
