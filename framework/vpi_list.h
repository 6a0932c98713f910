// A table of untyped pointers keyed by 16-bit IDs, in 0-based slots: scripts, sound sets,
// vector frame and tile sets, terrain and class tables. Add fills a ring of slots from
// wrapStart up and then starts again at wrapStart, overwriting; slots below wrapStart are
// set only by SetAt. Get remembers the last ID found. The items are not owned.
#pragma once
#include <cstdint>

class CVPIList {
 public:
  CVPIList() = default;
  ~CVPIList();
  CVPIList(const CVPIList&) = delete;
  CVPIList& operator=(const CVPIList&) = delete;

  // capacity empty slots; Add starts at wrapStart. A failure leaves its line in the
  // last-error text. Arrays of an earlier Init are freed (not the items). 1/0.
  int Init(int capacity, int wrapStart);
  int GetCount() const { return capacity; }

  int SetAt(int slot, std::int16_t id, void* item);
  // Writes the next slot of the ring whether it is empty or not; never grows.
  int Add(std::int16_t id, void* item);
  // The first slot holding id (ID 0 finds the first empty slot); slot is optional. 1/0.
  int FindPos(std::int16_t id, int* slot) const;
  void* Get(std::int16_t id);
  void* GetAt(int slot) const;
  std::int16_t GetIDAt(int slot) const;
  // Empties the slot without freeing its item.
  int RemoveAt(int slot);
  // Linear searches from start, upwards or downwards. 1/0.
  int GetPosLSForward(std::int16_t id, int* slot, int start) const;
  int GetPosLSBackward(std::int16_t id, int* slot, int start) const;
  // n more empty slots; the ring and the cache stay as they were.
  int Grow(int n);

  void** items = nullptr;
  std::int16_t* ids = nullptr;
  std::int32_t capacity = 0;
  std::int32_t wrapStart = 0;
  std::int32_t next = 0;
  void* cachedItem = nullptr;
  std::int16_t cachedId = 0;

 private:
  void DropCache();
};
