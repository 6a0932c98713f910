/*
 * Holds pointers in an array where nullptr marks a free slot and positions count from 1. Add tries
 * AddFree first and calls Resize only when no slot is free.
 */
#include "framework/vp_list.h"

#include <algorithm>
#include <new>

#include "framework/console.h"

CVPList::~CVPList() { delete[] items; }

int CVPList::Init(int n) {
  if (n < 0) return 0;
  // The trailing () sets every slot to nullptr, which the search for free slots relies on.
  void** fresh = new (std::nothrow) void*[n]();
  if (!fresh) return 0;
  delete[] items;
  items = fresh;
  capacity = n;
  return 1;
}

void* CVPList::Get(int pos) const {
  if (pos < 1 || pos > capacity) {
    PrintMessage("ERROR (CVPList::Get): Position out of range: %d", pos - 1);
    return nullptr;
  }
  return items[pos - 1];
}

int CVPList::SetAt(int pos, void* item) {
  if (pos < 1 || pos > capacity) return 0;
  items[pos - 1] = item;
  return 1;
}

int CVPList::AddFree(int* pos, void* item) {
  void** slot = std::find(items, items + capacity, nullptr);
  if (slot == items + capacity) return 0;
  *slot = item;
  if (pos) *pos = static_cast<int>(slot - items) + 1;
  return 1;
}

int CVPList::Add(int* pos, void* item, int growBy) {
  if (AddFree(pos, item)) return 1;
  // Comparing against the remaining range keeps capacity + growBy from overflowing.
  if (growBy < 1 || growBy > INT32_MAX - capacity) return 0;
  const int oldCapacity = capacity;
  if (!Resize(capacity + growBy)) return 0;
  // The old slots were full, so the first new one is free: growing 4 by 2 puts the item at index
  // 4, position 5.
  items[oldCapacity] = item;
  if (pos) *pos = oldCapacity + 1;
  return 1;
}

int CVPList::Resize(int n) {
  if (n < 0) return 0;
  void** fresh = new (std::nothrow) void*[n]();
  if (!fresh) return 0;
  std::copy(items, items + std::min(capacity, n), fresh);
  delete[] items;
  items = fresh;
  capacity = n;
  return 1;
}

int CVPList::CountUsed() const {
  return static_cast<int>(std::count_if(items, items + capacity, [](void* p) { return p != nullptr; }));
}
