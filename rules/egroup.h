// CEGroup: an enemy group of egroup%d.dat (how many creatures of which kinds a zoom map
// holds) and the roll that turns it into creature counts.
#pragma once
#include <cstdint>
#include <vector>

#include "rules/enc_spec.h"

// Entry types.
constexpr std::uint8_t kEGroupFixed = 1;
constexpr std::uint8_t kEGroupDice = 2;
constexpr std::uint8_t kEGroupPercent = 3;  // of the primary's amount; secondary entries only

class CEGroupEntry {
 public:
  std::uint8_t type = 0;
  std::uint8_t subtractive = 0;  // taken out of the primary's amount
  std::uint16_t chance = 0;      // percent; 0 and 100 always
  std::uint16_t defId = 0;
  std::int16_t add = 0;  // the amount of a FIXED entry
  std::int16_t count = 0;
  std::int16_t sides = 0;
};

class CEGroup {
 public:
  std::vector<CEGroupEntry> entries;  // the first is the primary entry
  int slots = 0;                      // the room the file gave
  // Total adjustment: a fixed value (add alone) or dice; all 0 means none.
  std::int16_t adjAdd = 0;
  std::int16_t adjCount = 0;
  std::int16_t adjSides = 0;
};

class CEGroupState {
 public:
  // The amount of one entry into *amount. The primary's amount is remembered for the
  // PERCENT entries after it. 1; 0 (amount 0, after an ERROR line) for a type not allowed.
  int GetAmount(const CEGroupEntry& entry, int isPrimary, int* amount);

  int primaryAmount = 0;
  bool primaryDone = false;
};

// Largest group total: group sizes are kept in 16 bits.
constexpr int kMaxEGroupTotal = 32767;

// Rolls the group: *specs gets a new list with a spec per kind and amount (the caller frees
// it with FreeEncSpecList), *total the group size. The primary's definition is its own ID,
// else defaultDef. 1; 0 (nothing given) when the group rolls no creature or fails.
int ProcessEGroup(CEncSpecList** specs, int* total, const CEGroup* group, std::uint16_t defaultDef);
