// CBArraySet: slots, the ring of reusable slots, and lending buffers to CBArrays.
#include "framework/cell_buffer_set.h"

#include <cstdlib>

#include "framework/cell_array.h"
#include "framework/shared_buffers.h"

namespace {
constexpr std::size_t kIdCount = 65536;
// Going through the unsigned type keeps negative IDs inside the table: -1 becomes 65535.
std::size_t IdIndex(std::int16_t id) { return static_cast<std::uint16_t>(id); }
}  // namespace

CBArraySet::CBArraySet()
    : buffers_(nullptr), ids_(nullptr), capacity_(0), firstRingSlot_(0), cursor_(0), width_(0), height_(0),
      cellSize_(0) {}

CBArraySet::~CBArraySet() { Release(); }

void CBArraySet::Release() {
  for (int i = 0; buffers_ && i < capacity_; ++i) std::free(buffers_[i]);
  std::free(buffers_);
  std::free(ids_);
  buffers_ = nullptr;
  ids_ = nullptr;
  capacity_ = firstRingSlot_ = cursor_ = width_ = height_ = cellSize_ = 0;
  firstSlot_.clear();
}

// Bad arguments return before Release, so the set keeps its contents. Past that check the old
// buffers are freed, and a failed allocation leaves an empty set of capacity 0.
int CBArraySet::Init(int width, int height, int cellSize, int capacity, int firstRingSlot) {
  if (width <= 0 || height <= 0 || cellSize <= 0 || capacity <= 0 || firstRingSlot < 0 || firstRingSlot >= capacity)
    return 0;
  Release();
  buffers_ = static_cast<void**>(std::calloc(static_cast<std::size_t>(capacity), sizeof(void*)));
  if (!buffers_) {
    SetLastErrorText("ERROR (CBArraySet::Init): Failed to create container array");
    return 0;
  }
  ids_ = static_cast<std::int16_t*>(std::calloc(static_cast<std::size_t>(capacity), sizeof(std::int16_t)));
  if (!ids_) {
    std::free(buffers_);
    buffers_ = nullptr;
    SetLastErrorText("ERROR (CBArraySet::Init): Failed to create IDs array");
    return 0;
  }
  capacity_ = capacity;
  firstRingSlot_ = firstRingSlot;
  cursor_ = firstRingSlot;
  width_ = width;
  height_ = height;
  cellSize_ = cellSize;
  firstSlot_.assign(kIdCount, 0);
  firstSlot_[0] = 1;  // every slot is empty, under ID 0
  return 1;
}

int CBArraySet::GetSize(int* width, int* height, int* cellSize) const {
  if (width) *width = width_;
  if (height) *height = height_;
  if (cellSize) *cellSize = cellSize_;
  return 1;
}

// Gives -1 both before Init, when the table is empty, and for an ID no slot holds, whose entry is
// 0.
int CBArraySet::FindSlot(std::int16_t id) const {
  if (firstSlot_.empty()) return -1;
  return firstSlot_[IdIndex(id)] - 1;
}

// Gives slot index the ID id and keeps the first-slot table in step.
void CBArraySet::Relabel(int index, std::int16_t id) {
  std::int16_t old = ids_[index];
  // Needed for more than speed: for a first slot given its own ID again, the search below would
  // start past it and lose it from the table.
  if (old == id) return;
  ids_[index] = id;
  std::int32_t& first = firstSlot_[IdIndex(id)];
  if (first == 0 || index < first - 1) first = index + 1;
  std::int32_t& oldFirst = firstSlot_[IdIndex(old)];
  if (oldFirst - 1 == index) {
    oldFirst = 0;
    // The slot was the first with the old ID, so only later ones can replace it. With ID 7 in
    // slots 2 and 5 the entry is 3; relabelling slot 2 makes it 6, while relabelling slot 5 leaves
    // it at 3.
    for (int i = index + 1; i < capacity_; ++i)
      if (ids_[i] == old) {
        oldFirst = i + 1;
        break;
      }
  }
}

// An empty slot keeps ID 0 whatever ID came with a nullptr buffer.
void CBArraySet::Store(int index, std::int16_t id, void* buffer) {
  buffers_[index] = buffer;
  Relabel(index, buffer ? id : 0);
}

// Appending over a taken slot (the cursor can meet one after AddRing wrapped) would lose
// its buffer, so that fails too.
int CBArraySet::Append(std::int16_t id, void* buffer) {
  if (!buffers_ || !buffer || cursor_ >= capacity_ || buffers_[cursor_]) return 0;
  Store(cursor_, id, buffer);
  // Filling the last slot leaves the cursor at capacity_, after which both Append and AddRing
  // return 0.
  ++cursor_;
  return 1;
}

int CBArraySet::AddRing(std::int16_t id, void* buffer) {
  if (!buffers_ || !buffer || cursor_ >= capacity_) return 0;
  // One lap at most, stepping over taken slots without freeing them. With capacity 8 and
  // firstRingSlot 5, a cursor at 6 tries 6, 7 and 5; if all are taken it returns 0, the cursor is
  // back at 6 and the caller still owns the buffer.
  for (int probe = 0; probe < capacity_ - firstRingSlot_; ++probe) {
    int slot = cursor_;
    cursor_ = cursor_ + 1 >= capacity_ ? firstRingSlot_ : cursor_ + 1;
    if (!buffers_[slot]) {
      Store(slot, id, buffer);
      return 1;
    }
  }
  return 0;
}

int CBArraySet::SetAt(int index, std::int16_t id, void* buffer) {
  if (!buffers_ || index < 0 || index >= capacity_) return 0;
  // The set owns what it stores, so a replaced buffer is freed here. Storing the same pointer
  // again, perhaps under a new ID, must not free it.
  if (buffers_[index] != buffer) std::free(buffers_[index]);
  Store(index, id, buffer);
  return 1;
}

void* CBArraySet::FindById(std::int16_t id) const {
  int slot = FindSlot(id);
  // Can be nullptr even for a slot that was found, since ID 0 also matches empty slots.
  return slot < 0 ? nullptr : buffers_[slot];
}

int CBArraySet::GetById(std::int16_t id, void** buffer) const {
  if (!buffer) return 0;
  *buffer = FindById(id);
  return *buffer ? 1 : 0;
}

int CBArraySet::FindIndex(std::int16_t id, int* index) const {
  const int slot = FindSlot(id);
  if (slot < 0 || !index) return 0;
  *index = slot;
  return 1;
}

int CBArraySet::RemoveById(std::int16_t id, int free) {
  int slot = FindSlot(id);
  // An ID that is not there counts as removed. Otherwise only the first slot holding it is
  // cleared, and a later one with the same ID is found next.
  if (slot < 0) return 1;
  return RemoveAt(slot, free);
}

int CBArraySet::RemoveAt(int index, int free) {
  if (!buffers_ || index < 0 || index >= capacity_) return 0;
  // With free at 0 the buffer passes to the caller, who needs its pointer beforehand because the
  // slot forgets it.
  if (free) std::free(buffers_[index]);
  Store(index, 0, nullptr);
  return 1;
}

// Only a buffer of the set's byte size that the array owns can be taken over: a lent one
// already belongs to a set.
bool CBArraySet::CanTakeOver(const CBArray* array) const {
  return array && array->data_ && !array->lent_ && buffers_ &&
         array->ByteSize() == static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                  static_cast<std::size_t>(cellSize_);
}

int CBArraySet::AddArray(std::int16_t id, CBArray* array, int append) {
  if (!CanTakeOver(array)) return 0;
  int stored = append ? Append(id, array->data_) : AddRing(id, array->data_);
  // Detached only after the store succeeded, so the buffer has one owner at each outcome: the set
  // on 1, the array on 0.
  if (stored) array->Detach();
  return stored;
}

int CBArraySet::SetArrayAt(int index, std::int16_t id, CBArray* array) {
  if (!CanTakeOver(array) || index < 0 || index >= capacity_) return 0;
  // The result needs no test: CanTakeOver has checked buffers_ and the line above the index, the
  // two things SetAt can fail on.
  SetAt(index, id, array->data_);
  array->Detach();
  return 1;
}

int CBArraySet::GetArrayAt(int index, CBArray* array) {
  if (!array || !buffers_ || index < 0 || index >= capacity_ || !buffers_[index] || array->data_) return 0;
  array->SetSize(width_, height_, cellSize_);
  array->data_ = static_cast<std::uint8_t*>(buffers_[index]);
  // The slot keeps its pointer as well; this flag makes CanTakeOver refuse the array, so one
  // buffer cannot end up in two slots.
  array->lent_ = true;
  return 1;
}
