// The ID-keyed sets of the first-person view (vector frames, vector tiles): typed views over
// the pointer list, with the ring add, look-up and take-out that loaders, scripts and the undo
// list share. The set's owner frees the items.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

template <typename T>
class CVectorSetOf : public CVPIListOf<T> {
 public:
  T* GetByID(std::uint16_t id) { return this->Get(static_cast<std::int16_t>(id)); }

  // The first slot holding id. 1/0.
  int FindSlot(std::uint16_t id, int* slot) const { return this->FindPos(static_cast<std::int16_t>(id), slot); }

  // The first empty slot of the ring from the add position on (wrapping to the ring's start),
  // which then moves past it; 0 when every slot is taken: nothing is overwritten.
  int AddFree(std::uint16_t id, T* item) {
    if (!item) return 0;
    const int ringSize = this->capacity - this->wrapStart;
    int slot = this->next;
    for (int probe = 0; probe < ringSize; ++probe) {
      if (slot < this->wrapStart || slot >= this->capacity) slot = this->wrapStart;
      if (!this->items[slot]) {
        this->SetAt(slot, static_cast<std::int16_t>(id), item);
        this->next = slot + 1 >= this->capacity ? this->wrapStart : slot + 1;
        return 1;
      }
      ++slot;
    }
    return 0;
  }

  // Empties a slot and hands its item to the caller; nullptr for an empty slot or outside.
  T* TakeAt(int slot) {
    T* item = this->GetAt(slot);
    if (item) this->RemoveAt(slot);
    return item;
  }
};
