// A 1-based list of untyped pointers: definition lists and map-object lists, where the
// position is the ID. It does not own the items; the holder frees them first.
#pragma once
#include <cstdint>

class CVPList {
 public:
  CVPList() = default;
  ~CVPList();
  CVPList(const CVPList&) = delete;
  CVPList& operator=(const CVPList&) = delete;

  // n empty slots; an array from an earlier Init is freed (not its items). 1/0.
  int Init(int n);
  int GetCount() const { return capacity; }
  // nullptr outside 1 .. capacity, with an ERROR line.
  void* Get(int pos) const;
  int SetAt(int pos, void* item);
  // The first empty slot; pos (optional) gets its position. 0 when every slot is used.
  int AddFree(int* pos, void* item);
  // AddFree; a full list grows by growBy empty slots when growBy >= 1.
  int Add(int* pos, void* item, int growBy);
  // n slots keeping the first min(capacity, n) items.
  int Resize(int n);
  int CountUsed() const;

  void** items = nullptr;
  std::int32_t capacity = 0;
};
