// Typed views over the pointer lists: the same layout as the untyped list (a view adds no
// member, so it passes wherever the list does), with typed reads, so records are never cast
// from untyped items at each use. A list is made as its view (new CVPListOf<T>) and deleted
// as it (the untyped list has no virtual destructor); the lists still own nothing.
#pragma once
#include <cstdint>

#include <tuple>

#include "framework/vp_list.h"
#include "framework/vpi_list.h"
#include "framework/vpt_list.h"

template <typename T>
class CVPListOf : public CVPList {
 public:
  // nullptr outside 1 .. capacity, with the list's ERROR line.
  T* Get(int pos) const { return static_cast<T*>(CVPList::Get(pos)); }
  // The same without the ERROR line, for walks and probes.
  T* At(int pos) const { return pos >= 1 && pos <= capacity ? static_cast<T*>(items[pos - 1]) : nullptr; }
};

// A list and every record in it deleted, each through T: for the holders whose lists are the
// records' only owners. Straight over the slots, as a list of a high ID holds tens of
// thousands of empty ones.
template <typename T>
void DeleteListAndItems(CVPListOf<T>* list) {
  if (!list) return;
  for (int i = 0; i < list->capacity; ++i) delete static_cast<T*>(list->items[i]);
  delete list;
}

template <typename T>
class CVPIListOf : public CVPIList {
 public:
  T* Get(std::int16_t id) { return static_cast<T*>(CVPIList::Get(id)); }
  T* GetAt(int slot) const { return static_cast<T*>(CVPIList::GetAt(slot)); }
};

// A list of (item, type) pairs whose type says which record the item is: Records are the
// record types of type 0, 1 ... An item is read only as the record its pair's type names.
template <typename... Records>
class CVPTListOf : public CVPTList {
 public:
  template <std::int16_t Type>
  using Record = std::tuple_element_t<Type, std::tuple<Records...>>;
  // nullptr outside 1 .. capacity, for an empty pair and for a pair of another type.
  template <std::int16_t Type>
  Record<Type>* GetAs(int pos) const {
    return GetType(pos) == Type ? static_cast<Record<Type>*>(GetItem(pos)) : nullptr;
  }
};

// The item at pos of a list that was not made as a view (the definition lists), as T;
// nullptr outside 1 .. capacity or for an empty slot, without an ERROR line.
template <typename T>
T* ListItemAt(const CVPList* list, int pos) {
  return list && pos >= 1 && pos <= list->capacity ? static_cast<T*>(list->items[pos - 1]) : nullptr;
}
