/*
 * Keeps a linked stack of numbered entries and a trigger ID for each map cell. Entries share one
 * list; a cell's top and an entry's next hold 1-based list numbers, with 0 ending the chain, so
 * the links do not depend on where the list keeps its slots. Init has to succeed before anything
 * can be placed. NewEntry fills a slot, PushEntry links it into a cell, and removal by position
 * runs through Unlink. Cells are allocated on first use, so a null cell inside the map counts as
 * empty and without a trigger.
 */
#include "game/qmap.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "framework/cell_array.h"

namespace {

// Entry numbers live in 16-bit fields.
constexpr int kMaxEntries = UINT16_MAX;

}  // namespace

CQMap::CQMap() = default;
CQMap::~CQMap() { FreeAll(); }

void CQMap::FreeAll() {
  for (int i = 0; i < entries_.capacity; ++i) {
    delete entries_.At(i + 1);
    // At counts from 1 and items from 0, so both lines mean the same slot. Nulling it keeps a
    // second FreeAll, from Init or the destructor, from freeing the entry twice.
    entries_.items[i] = nullptr;
  }
  if (cells_) {
    const int count = width_ * height_;
    for (int i = 0; i < count; ++i) delete cells_[i];
  }
  cells_ = nullptr;
  cellArray_.reset();
  width_ = 0;
  height_ = 0;
  growStep_ = 0;
  freeHint_ = 0;
}

int CQMap::Init(int width, int height, int capacity) {
  if (width < 1 || width > INT16_MAX || height < 1 || height > INT16_MAX) return 0;
  if (capacity < 1 || capacity > kMaxEntries) return 0;
  auto fresh = std::make_unique<CBArray>();
  std::uint8_t* data = nullptr;
  if (!fresh->Create(width, height, sizeof(CQMapCell*)) || !fresh->Fill(0) || !fresh->GetDataOut(&data)) return 0;
  // The new array is complete before the old content goes, so a failure above leaves the earlier
  // map usable; one below leaves an empty map.
  FreeAll();
  if (!entries_.Init(capacity)) return 0;
  cellArray_ = std::move(fresh);
  cells_ = reinterpret_cast<CQMapCell**>(data);
  width_ = static_cast<std::int16_t>(width);
  height_ = static_cast<std::int16_t>(height);
  growStep_ = static_cast<std::int16_t>(std::min(capacity, 256));
  return 1;
}

void CQMap::GetSize(int* widthOut, int* heightOut) const {
  if (widthOut) *widthOut = width_;
  if (heightOut) *heightOut = height_;
}

// Testing cells_ too makes positions fail before Init as they do outside the map.
bool CQMap::Inside(int x, int y) const { return cells_ && x >= 0 && y >= 0 && x < width_ && y < height_; }

CQMapCell* CQMap::CellAt(int x, int y) const { return Inside(x, y) ? cells_[y * width_ + x] : nullptr; }

CQMapCell* CQMap::MakeCellAt(int x, int y) {
  if (!Inside(x, y)) return nullptr;
  // A reference to the array's element, so the new cell is stored in the map itself. Cells lie row
  // by row: at width 10, (3, 2) is element 23.
  CQMapCell*& cell = cells_[y * width_ + x];
  if (!cell) cell = new (std::nothrow) CQMapCell();
  return cell;
}

CQMapEntry* CQMap::EntryAt(int number) const {
  return entries_.At(number);
}

void CQMap::EmptySlot(int number) {
  entries_.SetAt(number, nullptr);
  // Emptying number 5 frees index 4, so the hint drops to 4 unless it is lower already.
  freeHint_ = std::min(freeHint_, number - 1);
}

CQMapEntry* CQMap::NewEntry(int* number, int kind, int index) {
  auto* entry = new (std::nothrow) CQMapEntry();
  if (!entry) return nullptr;
  entry->kind = static_cast<std::uint16_t>(kind);
  entry->index = static_cast<std::uint16_t>(index);
  int pos = 0;
  for (int i = freeHint_; i < entries_.capacity && pos == 0; ++i)
    if (!entries_.items[i]) pos = i + 1;
  if (pos == 0) {
    // A full list grows, but never past the numbers a 16-bit field can name.
    const int oldCapacity = entries_.capacity;
    // At 65500 slots a step of 256 is cut to 35; at 65535 it is 0 and the call fails.
    const int growBy = std::min<int>(growStep_, kMaxEntries - oldCapacity);
    if (growBy < 1 || !entries_.Resize(oldCapacity + growBy)) {
      delete entry;
      return nullptr;
    }
    pos = oldCapacity + 1;
  }
  entries_.SetAt(pos, entry);
  // As a 0-based index, pos is the slot after the one just filled; the search found none free
  // before that.
  freeHint_ = pos;
  if (number) *number = pos;
  return entry;
}

CQMapEntry* CQMap::GetEntry(int number, int kind, int takeOut) {
  CQMapEntry* entry = EntryAt(number);
  if (!entry || (kind != 0 && entry->kind != kind)) return nullptr;
  // Cell chains are not touched: an entry still in a stack has to be unlinked first, or walks stop
  // at its number.
  if (takeOut) EmptySlot(number);
  return entry;
}

int CQMap::PushEntry(int x, int y, int number, CQMapEntry* entry) {
  if (!Inside(x, y)) return 0;
  // A given entry is not checked against number, so the two must belong together.
  if (!entry) entry = EntryAt(number);
  if (!entry || number < 1 || number > kMaxEntries) return 0;
  CQMapCell* cell = MakeCellAt(x, y);
  if (!cell) return 0;
  // With top 7, pushing 12 sets its next to 7 and top to 12.
  entry->next = cell->top;
  cell->top = static_cast<std::uint16_t>(number);
  return 1;
}

int CQMap::PopEntry(int x, int y, int del) {
  CQMapCell* cell = CellAt(x, y);
  const CQMapEntry* top = cell ? EntryAt(cell->top) : nullptr;
  if (!top) return 0;
  return Unlink(nullptr, x, y, top, 0, 0, del);
}

int CQMap::RemoveEntry(int* depth, int x, int y, const CQMapEntry* entry, int del) {
  if (!entry) return 0;
  return Unlink(depth, x, y, entry, 0, 0, del);
}

int CQMap::RemoveObjectEntry(int* depth, int x, int y, int kind, int index, int del) {
  return Unlink(depth, x, y, nullptr, kind, index, del);
}

// Finds entry (or, without one, the first of that kind and index) in the cell's stack and
// takes it out of the chain.
int CQMap::Unlink(int* depth, int x, int y, const CQMapEntry* entry, int kind, int index, int del) {
  CQMapCell* cell = CellAt(x, y);
  if (!cell) return 0;
  CQMapEntry* above = nullptr;
  int number = cell->top;
  // No stack is deeper than the entry list, so a damaged chain cannot loop forever.
  for (int level = 0; number != 0 && level < entries_.capacity; ++level) {
    CQMapEntry* current = EntryAt(number);
    if (!current) return 0;
    // A given entry is matched by address alone, ignoring kind and index.
    const bool match = entry ? current == entry
                             : (kind == 0 || current->kind == kind) && current->index == index;
    if (match) {
      // In the stack 12, 7, 3, removing 7 makes 12 point to 3 and gives depth 1; removing 12 makes
      // 7 the top.
      if (above)
        above->next = current->next;
      else
        cell->top = current->next;
      current->next = 0;
      if (depth) *depth = level;
      // Without del the entry keeps its slot and number and can be pushed again.
      if (del) {
        EmptySlot(number);
        delete current;
      }
      return number;
    }
    above = current;
    number = current->next;
  }
  return 0;
}

CQMapEntry* CQMap::AddAt(int x, int y, int kind, int index) {
  if (!Inside(x, y)) return nullptr;
  int number = 0;
  CQMapEntry* entry = NewEntry(&number, kind, index);
  if (!entry) return nullptr;
  if (!PushEntry(x, y, number, entry)) {
    // The slot is emptied before the delete so that the list never holds a freed entry.
    EmptySlot(number);
    delete entry;
    return nullptr;
  }
  return entry;
}

int CQMap::RemoveTop(int x, int y) { return PopEntry(x, y, 1) != 0 ? 1 : 0; }

int CQMap::IsEmpty(int x, int y) const {
  // Separates a position outside (0) from a cell not made yet (1), both null from CellAt.
  if (!Inside(x, y)) return 0;
  const CQMapCell* cell = CellAt(x, y);
  return !cell || cell->top == 0 ? 1 : 0;
}

CQMapEntry* CQMap::GetHead(int x, int y, int kind) const {
  const CQMapCell* cell = CellAt(x, y);
  if (!cell) return nullptr;
  CQMapEntry* entry = EntryAt(cell->top);
  // Looks at the top alone: a matching entry further down is not found.
  if (!entry || (kind != 0 && entry->kind != kind)) return nullptr;
  return entry;
}

int CQMap::SetTriggerRect(std::uint16_t id, int x1, int y1, int x2, int y2) {
  if (!Inside(x1, y1) || x2 >= width_ || y2 >= height_) return 0;
  // From (4, 2), x2 = -1 and y2 = 3 cover column 4, rows 2 and 3. A non-negative x2 below x1
  // covers nothing and still returns 1.
  if (x2 < 0) x2 = x1;
  if (y2 < 0) y2 = y1;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      // Clearing needs no cell where none was made.
      CQMapCell* cell = id != 0 ? MakeCellAt(x, y) : CellAt(x, y);
      // A null cell with a nonzero id means allocation failed; cells set earlier in the rectangle
      // keep the new ID.
      if (cell)
        cell->trigger = id;
      else if (id != 0)
        return 0;
    }
  }
  return 1;
}

std::uint16_t CQMap::GetTrigger(int x, int y) const {
  const CQMapCell* cell = CellAt(x, y);
  return cell ? cell->trigger : 0;
}

void CQMap::ClearTriggers() {
  if (!cells_) return;
  const int count = width_ * height_;
  for (int i = 0; i < count; ++i)
    if (cells_[i]) cells_[i]->trigger = 0;
}
