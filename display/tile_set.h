// CTileSet: the tiles of a data set by 16-bit tile ID, in a fixed number of slots, with the
// default tile for unknown IDs and a one-entry cache in front of the look-up (it runs for
// every visible cell on every redraw).
#pragma once
#include <cstdint>
#include <vector>

class CTile;

// The set owns the tiles it holds. A store that fails leaves the tile with the caller.
class CTileSet {
 public:
  CTileSet() = default;
  ~CTileSet();
  CTileSet(const CTileSet&) = delete;
  CTileSet& operator=(const CTileSet&) = delete;

  // capacity > 0 and 0 <= firstRingSlot < capacity. Failures leave their line in the
  // last-error text. defaultTileId 0: unknown IDs find nothing.
  int Init(int capacity, int firstRingSlot, std::uint16_t defaultTileId);
  int GetCapacity() const { return capacity_; }
  std::uint16_t GetLargestId() const { return largestId_; }
  std::uint16_t GetDefaultTileId() const { return defaultTileId_; }

  // At the cursor, which then advances; 0 once the cursor has reached the capacity.
  int Append(std::uint16_t id, CTile* tile);
  // The first empty slot from the cursor on, wrapping from the last slot to firstRingSlot.
  int Add(std::uint16_t id, CTile* tile);
  // Replaces a slot, destroying the tile it held. 0 outside.
  int SetAt(int index, std::uint16_t id, CTile* tile);

  // The tile of id, else the default tile, else nullptr.
  CTile* Get(std::uint16_t id);
  int FindIndex(std::uint16_t id, int* index) const;  // the first slot holding id
  // Empties the slot holding id, destroying its tile when asked; 1 also when absent.
  int Remove(std::uint16_t id, int destroy);
  CTile* GetAt(int index) const;  // nullptr outside
  // Empties a slot, destroying its tile when asked; 1 for an empty slot, 0 outside.
  int RemoveAt(int index, int destroy);

 private:
  void Release();
  void Store(int index, std::uint16_t id, CTile* tile);
  void Clear(int index);
  int FindSlot(std::uint16_t id) const;
  void ForgetCached(int index);

  CTile** entries_ = nullptr;
  std::uint16_t* ids_ = nullptr;
  std::int32_t capacity_ = 0;
  std::int32_t firstRingSlot_ = 0;
  std::int32_t cursor_ = 0;
  std::uint16_t largestId_ = 0;
  std::uint16_t defaultTileId_ = 0;
  CTile* cachedTile_ = nullptr;  // borrowed from a slot; dropped whenever that slot changes
  std::uint16_t cachedId_ = 0;
  // By ID: 1 + the first slot holding that ID, or 0.
  std::vector<std::int32_t> firstSlot_;
};
