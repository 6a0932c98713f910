// CQMap: which map objects stand on each cell of the current map. Every cell holds a stack of
// entries naming (kind, list position), newest on top, and the ID of its position trigger.
// The object at a position is always the top entry of its cell.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/typed_lists.h"

class CBArray;

// Map-object kinds of CQMapEntry::kind.
constexpr std::uint16_t kQMapCreature = 1;
constexpr std::uint16_t kQMapVehicle = 2;
constexpr std::uint16_t kQMapLocation = 3;
constexpr std::uint16_t kQMapItem = 4;

class CQMapEntry {
 public:
  std::uint16_t kind = 0;
  std::uint16_t index = 0;  // position in that kind's object list
  std::uint16_t next = 0;   // number of the entry below; 0 at the bottom
  std::uint8_t trigger = 0;  // the object fires its trigger when the party stands on it
};

class CQMapCell {
 public:
  std::uint16_t top = 0;      // entry number; 0 an empty stack
  std::uint16_t trigger = 0;  // position-trigger ID; 0 none
};

// Entry numbers are positions in the 1-based entry list and are stored in 16 bits, so the
// list never holds more than 65535 slots. Positions outside the map give 0 or nullptr.
class CQMap {
 public:
  CQMap();
  ~CQMap();  // frees every entry, every cell and the array
  CQMap(const CQMap&) = delete;
  CQMap& operator=(const CQMap&) = delete;

  // An entry list of capacity slots (1 .. 65535) that grows by min(capacity, 256), and a
  // width x height array of empty cells. Whatever an earlier Init made is freed. 1/0.
  int Init(int width, int height, int capacity);
  void GetSize(int* widthOut, int* heightOut) const;

  // A new entry in the first free slot, the list growing when full; number gets its number.
  CQMapEntry* NewEntry(int* number, int kind, int index);
  // The entry numbered number when its kind is kind (0: any kind). takeOut empties its slot
  // without freeing it: the caller owns the entry then.
  CQMapEntry* GetEntry(int number, int kind, int takeOut);
  // Puts entry number (entry, or nullptr to look it up) on top of the cell's stack. 1/0.
  int PushEntry(int x, int y, int number, CQMapEntry* entry);
  // Unlinks the top entry, freeing it and its slot with del. Its number, or 0.
  int PopEntry(int x, int y, int del);
  // Unlinks entry from wherever it lies in the cell's stack; depth (optional) gets its depth,
  // 0 for the top. Its number, or 0 when the stack does not hold it.
  int RemoveEntry(int* depth, int x, int y, const CQMapEntry* entry, int del);
  // The same for the first entry from the top with that kind (0: any) and index.
  int RemoveObjectEntry(int* depth, int x, int y, int kind, int index, int del);
  // NewEntry and PushEntry; nothing is left behind on failure.
  CQMapEntry* AddAt(int x, int y, int kind, int index);
  int RemoveTop(int x, int y);  // PopEntry with del; 1/0
  int IsEmpty(int x, int y) const;  // 1 for an empty stack, 0 also outside the map
  // The top entry when its kind is kind (0: any).
  CQMapEntry* GetHead(int x, int y, int kind) const;

  // Sets the trigger ID of every cell from (x1, y1) to (x2, y2); a negative x2 (y2) means
  // column x1 (row y1) alone. 0 when (x1, y1) is outside or x2 or y2 lies past the map.
  int SetTriggerRect(std::uint16_t id, int x1, int y1, int x2, int y2);
  std::uint16_t GetTrigger(int x, int y) const;
  void ClearTriggers();

 private:
  bool Inside(int x, int y) const;
  CQMapCell* CellAt(int x, int y) const;     // nullptr outside or not made yet
  CQMapCell* MakeCellAt(int x, int y);        // nullptr outside or out of memory
  CQMapEntry* EntryAt(int number) const;      // nullptr for a number without an entry
  void EmptySlot(int number);                 // the entry is not freed
  int Unlink(int* depth, int x, int y, const CQMapEntry* entry, int kind, int index, int del);
  void FreeAll();

  std::unique_ptr<CBArray> cellArray_;  // one CQMapCell pointer per cell
  CQMapCell** cells_ = nullptr;          // cellArray_'s data
  CVPListOf<CQMapEntry> entries_;        // owns its items
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  std::int16_t growStep_ = 0;
  int freeHint_ = 0;  // no slot below this 0-based index is free
};
