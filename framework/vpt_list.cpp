/*
 * Keeps items and their types in parallel arrays of a size fixed by Init, with positions counted
 * from 1.
 */
#include "framework/vpt_list.h"

#include <new>

CVPTList::~CVPTList() {
  delete[] items;
  delete[] types;
}

int CVPTList::Init(int n) {
  if (n < 0) return 0;
  void** freshItems = new (std::nothrow) void*[n]();
  if (!freshItems) return 0;
  std::int16_t* freshTypes = new (std::nothrow) std::int16_t[n]();
  if (!freshTypes) {
    delete[] freshItems;
    return 0;
  }
  // Reached only when both allocations succeeded, so a failure keeps the old pairs.
  delete[] items;
  delete[] types;
  items = freshItems;
  types = freshTypes;
  capacity = n;
  return 1;
}

int CVPTList::Add(int* pos, void* item, std::int16_t type) {
  for (int i = 0; i < capacity; ++i) {
    // The item alone decides whether a pair is free; a type left beside a nullptr item is
    // overwritten.
    if (!items[i]) {
      items[i] = item;
      types[i] = type;
      if (pos) *pos = i + 1;
      return 1;
    }
  }
  return 0;
}

int CVPTList::SetAt(int pos, void* item, std::int16_t type) {
  if (pos < 1 || pos > capacity) return 0;
  items[pos - 1] = item;
  types[pos - 1] = type;
  return 1;
}

