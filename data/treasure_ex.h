// A treasure (Ex) table: an independent list (IND) or a weighted single choice (SELECT)
// whose entries may call other tables. A CONTAINER item may own one.
#pragma once
#include <cstdint>

// Entry kinds.
constexpr std::uint8_t kTreasureExItemChance = 1;  // E: an item with its own chance
constexpr std::uint8_t kTreasureExItemAlways = 2;  // A: an item always given
constexpr std::uint8_t kTreasureExSubTable = 3;    // S: another table

// Table types.
constexpr std::uint8_t kTreasureExInd = 1;
constexpr std::uint8_t kTreasureExSelect = 2;

class CGTreasureExEntry {
 public:
  std::uint8_t kind = 0;     // 0 an empty slot
  std::int16_t chance = 0;   // in a SELECT table the running total up to this entry
  std::uint16_t id = 0;      // item definition, or the table of an S entry
  std::int32_t base = 0;     // base amount
  std::uint8_t diceCount = 0;
  std::uint8_t diceSides = 0;

  // The rolls (rules/treasure_ex_rolls.cpp). The units given: the dice on the base, else the
  // base, else 1.
  int GetAmount() const;
  // 1 when given: always for chance 0, else when a percent roll is at most the chance.
  int RollChance() const;
};

class CGTreasureTableEx {
 public:
  CGTreasureTableEx() = default;
  ~CGTreasureTableEx();
  CGTreasureTableEx(const CGTreasureTableEx&) = delete;
  CGTreasureTableEx& operator=(const CGTreasureTableEx&) = delete;

  // size empty entries (1 .. 32767: the size is a signed 16-bit field). 1/0.
  int Init(int size);
  // Stores entry at index (0-based). In a SELECT table the chance is a weight: the total
  // rises by it and the entry keeps the running total. 0 with the reason printed.
  int Add(int index, const CGTreasureExEntry& entry);
  CGTreasureExEntry* GetEntry(int index) const;  // nullptr outside
  // SELECT: the first entry whose running total reaches a roll of 1 .. total; nullptr for a
  // table without weights (rules/treasure_ex_rolls.cpp).
  CGTreasureExEntry* SelectEntry() const;

  CGTreasureExEntry* entries = nullptr;  // owned, new[] of size entries
  std::int16_t size = 0;
  std::int16_t totalChance = 0;  // SELECT
  std::uint8_t type = 0;  // kTreasureExInd or kTreasureExSelect
};

// "IND" 1, "SELECT" 2, else the number written.
int GetTreasureTableType(const char* word);
