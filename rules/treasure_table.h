// CGTreasureTable: an ordinary treasure table of treasure.dat, whose entries each roll their
// own chance and dice.
#pragma once
#include <cstdint>
#include <memory>

#include "rules/entry_table.h"

class CGTreasureEntry {
 public:
  std::int32_t chance = 0;  // percent
  std::int32_t item = 0;    // item definition ID
  std::int32_t diceCount = 0;
  std::int32_t diceSides = 0;
  std::int32_t diceAdd = 0;
};

class CGTreasureTable : public CGEntryTable<CGTreasureEntry> {
 public:
  // A copy of entry in the next slot; nullptr when the table is full.
  CGTreasureEntry* AddEntry(const CGTreasureEntry& entry);
  // The units one entry gives: 0 when a percent roll is above the chance, else its dice.
  static int Roll(const CGTreasureEntry& entry);
};
