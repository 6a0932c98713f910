// Lists of 16-bit values of the data and save files: CWList, a fixed list (the IDs of a MULTI
// effect, the custom inventory order), and CWArray, a growable array (known complex spells).
// Item blocks are heap blocks freed with std::free.
#pragma once
#include <cstdint>
#include <cstdio>

class CWList {
 public:
  CWList() = default;
  ~CWList();
  CWList(const CWList&) = delete;
  CWList& operator=(const CWList&) = delete;

  int Init(int n);  // n zero values (an earlier list is freed); 1/0
  // Takes over a block of n values.
  int Adopt(std::uint16_t* values, int n);
  int GetCount() const { return count; }
  std::uint16_t* GetItems() const { return items; }

  std::uint16_t* items = nullptr;
  std::int16_t count = 0;
};

class CWArray {
 public:
  CWArray() = default;
  ~CWArray();
  CWArray(const CWArray&) = delete;
  CWArray& operator=(const CWArray&) = delete;

  // Takes over an existing block of capacity values, count of them in use.
  int Init(std::uint16_t* items, int capacity, int count);
  // Room for n more values: by 8 when n is below 9, else by n; new slots are 0. 1/0.
  int Reserve(int n);
  int Add(std::uint16_t value);
  int AddMany(const std::uint16_t* values, int n);
  int Contains(std::uint16_t value) const;
  int GetCount() const { return count; }
  int GetCapacity() const { return capacity; }
  std::uint16_t* GetItems() const { return items; }

  std::uint16_t* items = nullptr;
  std::int16_t capacity = 0;
  std::int16_t count = 0;
};

// The words to the line end as numbers, at most max (a surplus is reported and dropped); a
// new block of exactly the values read (none for an empty line). 1/0.
int LoadCreateWORDArrayOpenFile(std::FILE* file, int max, std::uint16_t** values, int* count);
CWList* LoadCreateWORDListOpenFile(std::FILE* file, int max);
// A list of size entries: the values of the line, then 0 values (a size of 0 is read first).
CWList* LoadCreateWListSWOpenFile(std::FILE* file, int size);
// The tag as it is, then "%d " per value and a line break; nothing for an empty list.
int WriteSizedWordArraySW(std::FILE* file, const CWList* list, const char* tag);
