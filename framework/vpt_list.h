// A 1-based list of (item, 16-bit type) pairs: the entities of a vector frame, the stores.
// Fixed size; the items are not owned.
#pragma once
#include <cstdint>

class CVPTList {
 public:
  CVPTList() = default;
  ~CVPTList();
  CVPTList(const CVPTList&) = delete;
  CVPTList& operator=(const CVPTList&) = delete;

  // n empty pairs; arrays of an earlier Init are freed (not the items). 1/0.
  int Init(int n);
  int GetCount() const { return capacity; }
  // The first pair with no item; pos (optional) gets its position. 0 when full.
  int Add(int* pos, void* item, std::int16_t type);
  int SetAt(int pos, void* item, std::int16_t type);
  // Inline: a vector frame's drawing asks for every entity's pair.
  void* GetItem(int pos) const { return pos >= 1 && pos <= capacity ? items[pos - 1] : nullptr; }
  std::int16_t GetType(int pos) const { return pos >= 1 && pos <= capacity ? types[pos - 1] : 0; }

  void** items = nullptr;
  std::int16_t* types = nullptr;
  std::int32_t capacity = 0;
};
