/*
 * Rolls entries by cumulative weight: AddEntry stores the running total, and Roll takes the first
 * entry that reaches a drawn number. Each hit raises active, which stops step and fill rolls at
 * maxActive until DecCount or SetEncCount lowers it.
 */
#include "rules/enc_table.h"

#include <cstdint>
#include <memory>

#include "framework/console.h"
#include "framework/random.h"

CGEncEntry* CGEncTable::Roll(int mode) {
  if (mode < kEncRollStep || mode > kEncRollPick) return nullptr;
  if (mode == kEncRollStep) {
    // With period 3, two calls only count up and the third goes on to roll.
    if (std::int64_t{step} < std::int64_t{period} - 1) {
      ++step;
      return nullptr;
    }
    step = 0;
  }
  if (mode != kEncRollPick && active >= maxActive) return nullptr;
  if (mode == kEncRollStep && RandomInt(1, 100) > chance) return nullptr;
  // A table of no weight has nothing to pick; drawing from 1 .. 0 would only print an error.
  if (totalWeight < 1) return nullptr;
  const int p = RandomInt(1, totalWeight);
  CGEncEntry* chosen = nullptr;
  for (int i = 0; i < GetEntryCount() && !chosen; ++i) {
    CGEncEntry* entry = GetEntry(i);
    // Weights 10, 0, 30 are stored as 10, 10, 40: p 1-10 takes the first, 11-40 the third.
    if (entry && entry->weight >= p) chosen = entry;
  }
  // Weight counted for an entry that found no room can leave p unmatched.
  if (!chosen) return nullptr;
  if (active < INT32_MAX) ++active;
  return chosen;
}

int CGEncTable::WeightFits(std::int32_t w) const {
  return w >= 0 && std::int64_t{totalWeight} + w <= INT32_MAX ? 1 : 0;
}

CGEncEntry* CGEncTable::AddEntry(std::int32_t w) {
  if (!WeightFits(w)) return nullptr;
  totalWeight += w;
  std::unique_ptr<CGEncEntry> entry(new (std::nothrow) CGEncEntry);
  if (!entry) return nullptr;
  entry->weight = totalWeight;
  return Append(std::move(entry));
}

void CGEncTable::DecCount() {
  if (active > 0) --active;
}

void CGEncTable::SetEncCount(std::int32_t n) {
  if (n < 0 || n > maxActive)
    PrintMessage("ERROR (SetEncCount): Value outside limits (%d not in 0-%d)", n, maxActive);
  active = n < 0 ? 0 : n;
}
