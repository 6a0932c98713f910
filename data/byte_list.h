// Byte lists of the data and save files: CBList, the 1-based list of a character's game
// flags, and CBListEx, a short byte list used as a set (store item types). Their text forms
// are read from an open file positioned after the keyword.
#pragma once
#include "framework/file_errors.h"
#include <cstdint>
#include <cstdio>

class CBList {
 public:
  CBList() = default;
  ~CBList();
  CBList(const CBList&) = delete;
  CBList& operator=(const CBList&) = delete;

  int Init(int n);  // n zero bytes (an earlier list is freed); 1/0
  int GetCount() const { return count; }
  // Positions 1 .. count; 0 outside.
  int Set(int pos, std::uint8_t value);
  int Get(int pos, std::uint8_t* out) const;
  // A signed 32-bit value, little-endian, in the bytes at positions pos .. pos + 3.
  int SetDword(int pos, std::int32_t value);
  int GetDword(int pos, std::int32_t* out) const;

  std::uint8_t* data = nullptr;
  std::int32_t count = 0;
};

class CBListEx {
 public:
  CBListEx() = default;
  ~CBListEx();
  CBListEx(const CBListEx&) = delete;
  CBListEx& operator=(const CBListEx&) = delete;

  int Init(int n);  // n zero bytes; 1/0
  int GetCount() const { return count; }
  int Contains(std::uint8_t value) const;

  std::uint8_t* data = nullptr;
  std::int16_t count = 0;
};

// Largest game-flag list a file may announce: flag numbers are 16-bit.
constexpr int kMaxBListSize = 65535;

// Every non-zero entry as "pos: value", with its eight bits when asked; "None!" without a list.
void DisplayBList(const CBList* list, int withBits);
// "count; pos value; pos value ..." up to the line end (the line break is left unread). A
// value past a byte is refused with the line of at, and its flag left as it was.
int LoadCreateBListOpenFile(std::FILE* file, CBList** out, const FileSpot& at = {});
// "tag: count" and "; pos value" per non-zero entry; nothing for a null list.
int SaveBListOpenFile(std::FILE* file, const CBList* list, const char* tag);
// A size of 1 to 255, then the values on the same line.
int LoadCreateBListExOpenFile(std::FILE* file, CBListEx** out);
