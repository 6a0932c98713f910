/*
 * Copies entries into a treasure table and rolls them: at chance 30, a roll of 30 still gives the
 * dice, 31 gives 0.
 */
#include "rules/treasure_table.h"

#include <new>

#include "framework/random.h"
#include "rules/dice_roll.h"

CGTreasureEntry* CGTreasureTable::AddEntry(const CGTreasureEntry& entry) {
  std::unique_ptr<CGTreasureEntry> copy(new (std::nothrow) CGTreasureEntry(entry));
  return copy ? Append(std::move(copy)) : nullptr;
}

int CGTreasureTable::Roll(const CGTreasureEntry& entry) {
  const int roll = RandomInt(1, 100);
  return entry.chance < roll ? 0 : DiceRoll(entry.diceCount, entry.diceSides, entry.diceAdd);
}
