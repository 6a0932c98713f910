// CGEncTable: a map's random-encounter table, its weighted entries and the roll of one step,
// one fill or one pick.
#pragma once
#include <cstdint>

#include "rules/entry_table.h"

// Object kinds of an entry.
constexpr std::uint8_t kEncCreature = 1;
constexpr std::uint8_t kEncVehicle = 2;
constexpr std::uint8_t kEncLocation = 3;
constexpr std::uint8_t kEncItem = 4;
constexpr std::uint8_t kEncTrigger = 5;
constexpr std::uint8_t kEncScript = 6;

// Entry flags.
constexpr std::uint8_t kEncTempDef = 0x01;

// Roll modes.
constexpr int kEncRollStep = 0;
constexpr int kEncRollFill = 1;
constexpr int kEncRollPick = 2;

class CGEncEntry {
 public:
  std::int32_t weight = 0;  // cumulative: the table's total weight once this entry was added
  std::uint8_t kind = 0;
  std::uint16_t id = 0;       // creature definition, trigger or script
  std::uint16_t terrain = 0;  // TCAP:; 0 the object's own movement class
  std::uint8_t flags = 0;
};

class CGEncTable : public CGEntryTable<CGEncEntry> {
 public:
  // The entry chosen by one roll of the mode, or nullptr; a chosen entry raises the active count.
  CGEncEntry* Roll(int mode);
  // A new entry of weight w, its cumulative weight stored. w is counted in the total even when
  // the table is full (nullptr then). A negative weight, or one that would take the total past
  // 32 bits, adds nothing and gives nullptr.
  CGEncEntry* AddEntry(std::int32_t w);
  // 1 when w can be added: not negative and the total stays within 32 bits.
  int WeightFits(std::int32_t w) const;
  void DecCount();
  // Stores n after an ERROR line when it lies outside 0 .. maximum; a negative n is stored as 0.
  void SetEncCount(std::int32_t n);
  std::int32_t GetCount() const { return active; }
  std::int32_t GetMax() const { return maxActive; }

  std::int32_t step = 0;
  std::int32_t period = 0;
  std::int32_t maxActive = 0;
  std::int32_t active = 0;
  std::int32_t chance = 0;  // percent
  std::int32_t totalWeight = 0;
  std::uint8_t fill = 0;  // FILL: the map is filled at its first visit
  std::uint8_t agro = 0;  // AGRO: the AI distance of placed creatures
};
