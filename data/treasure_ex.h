// A treasure (Ex) table: an independent list (IND) or a weighted single choice (SELECT)
// whose entries may call other tables. A CONTAINER item may own one.
#pragma once
#include <cstdint>

class CGTreasureExEntry {
 public:
  std::uint8_t kind = 0;     // E 1 item with chance, A 2 item always, S 3 sub-table
  std::int16_t chance = 0;   // in a SELECT table the running total up to this entry
  std::uint16_t id = 0;      // item definition, or the table of an S entry
  std::int32_t base = 0;     // base amount
  std::uint8_t diceCount = 0;
  std::uint8_t diceSides = 0;
};

class CGTreasureTableEx {
 public:
  CGTreasureTableEx() = default;
  ~CGTreasureTableEx();
  CGTreasureTableEx(const CGTreasureTableEx&) = delete;
  CGTreasureTableEx& operator=(const CGTreasureTableEx&) = delete;

  CGTreasureExEntry* entries = nullptr;  // owned, new[] of size entries
  std::int16_t size = 0;
  std::int16_t totalChance = 0;  // SELECT
  std::uint8_t type = 0;         // IND 1, SELECT 2
};
