/*
 * Owns the entry array of a treasure table and turns SELECT weights into running totals as entries
 * arrive. Init comes first, since Add refuses every index while size is 0, and type must be set
 * before Add reads it.
 */
#include "data/treasure_ex.h"

#include <cstdint>
#include <new>

#include "framework/console.h"
#include "framework/keyword_table.h"

CGTreasureTableEx::~CGTreasureTableEx() { delete[] entries; }

int CGTreasureTableEx::Init(int n) {
  if (n < 1 || n > INT16_MAX) return 0;
  auto* fresh = new (std::nothrow) CGTreasureExEntry[n];
  if (!fresh) return 0;
  // Freed only once the new array exists, so a failed Init leaves the table unchanged.
  delete[] entries;
  entries = fresh;
  size = static_cast<std::int16_t>(n);
  totalChance = 0;
  return 1;
}

int CGTreasureTableEx::Add(int index, const CGTreasureExEntry& entry) {
  if (index < 0 || index >= size) {
    PrintMessage("ERROR (Add): Too many entries (increase table size)");
    return 0;
  }
  CGTreasureExEntry stored = entry;
  if (type == kTreasureExSelect) {
    // The running total lives in a 16-bit field: a sum past it would wrap the choice.
    if (entry.chance <= 0 || totalChance + entry.chance > INT16_MAX) {
      PrintMessage("ERROR (Add): Invalid chance for SELECT");
      return 0;
    }
    totalChance = static_cast<std::int16_t>(totalChance + entry.chance);
    // Weights 10, 20, 5 are stored as 10, 30, 35, so entries must be added once each, in index
    // order.
    stored.chance = totalChance;
  }
  entries[index] = stored;
  return 1;
}

CGTreasureExEntry* CGTreasureTableEx::GetEntry(int index) const {
  return entries && index >= 0 && index < size ? &entries[index] : nullptr;
}

int GetTreasureTableType(const char* word) {
  static constexpr KeywordCode kTypes[] = {{"IND", kTreasureExInd}, {"SELECT", kTreasureExSelect}};
  return ParseWordCode(word, kTypes);
}
