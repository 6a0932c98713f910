// The rolls of the treasure (Ex) tables: an entry's chance and amount, a SELECT table's choice.
#include "data/treasure_ex.h"
#include "framework/random.h"
#include "rules/dice_roll.h"

int CGTreasureExEntry::GetAmount() const {
  if (diceCount) return DiceRoll(diceCount, diceSides, base);
  return base ? base : 1;
}

int CGTreasureExEntry::RollChance() const { return chance == 0 || RandomInt(1, 100) <= chance ? 1 : 0; }

CGTreasureExEntry* CGTreasureTableEx::SelectEntry() const {
  if (!entries || totalChance < 1) return nullptr;
  const int roll = RandomInt(1, totalChance);
  for (int i = 0; i < size; ++i) {
    CGTreasureExEntry& entry = entries[i];
    if (entry.kind != 0 && entry.chance >= roll) return &entry;
  }
  return nullptr;
}
