// CBArraySet: a fixed-capacity table of same-size cell buffers under 16-bit IDs (the frame
// images of a data set, the small temporary sets of the effects). The set owns its buffers:
// it takes them over from CBArrays and lends them to CBArrays, both without copying.
#pragma once
#include <cstdint>
#include <vector>

class CBArray;

// Buffers are std::malloc'd (as CBArray allocates them) and freed with std::free. An empty
// slot holds ID 0, so looking up ID 0 finds the first empty slot when one comes first.
class CBArraySet {
 public:
  CBArraySet();
  ~CBArraySet();
  CBArraySet(const CBArraySet&) = delete;
  CBArraySet& operator=(const CBArraySet&) = delete;

  // Slots below firstRingSlot are filled only by position (SetAt, SetArrayAt).
  int Init(int width, int height, int cellSize, int capacity, int firstRingSlot);
  int GetSize(int* width, int* height, int* cellSize) const;
  int GetCapacity() const { return capacity_; }

  int Append(std::int16_t id, void* buffer);
  int AddRing(std::int16_t id, void* buffer);
  int SetAt(int index, std::int16_t id, void* buffer);
  void* FindById(std::int16_t id) const;
  int GetById(std::int16_t id, void** buffer) const;
  int FindIndex(std::int16_t id, int* index) const;  // the first slot holding id; 1/0
  int RemoveById(std::int16_t id, int free);
  int RemoveAt(int index, int free);

  // Takes over the array's buffer (detaching it) only when it is stored; otherwise the
  // array keeps it.
  int AddArray(std::int16_t id, CBArray* array, int append);
  int SetArrayAt(int index, std::int16_t id, CBArray* array);
  // Lends a slot's buffer to an empty array, which must Detach it before it is destroyed
  // or reused; the slot must not be freed while the array is in use.
  int GetArrayAt(int index, CBArray* array);

 private:
  void Release();
  int FindSlot(std::int16_t id) const;
  void Store(int index, std::int16_t id, void* buffer);
  void Relabel(int index, std::int16_t id);
  bool CanTakeOver(const CBArray* array) const;

  void** buffers_;
  std::int16_t* ids_;
  std::int32_t capacity_;
  std::int32_t firstRingSlot_;
  std::int32_t cursor_;
  std::int32_t width_;
  std::int32_t height_;
  std::int32_t cellSize_;
  // By ID (as an unsigned 16-bit index): 1 + the first slot holding it, or 0. Keeps the
  // lookups of a frame set of thousands of frames from scanning every slot.
  std::vector<std::int32_t> firstSlot_;
};
