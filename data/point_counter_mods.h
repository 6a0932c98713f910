// Point-counter modifiers of a PC: small signed counters bound to a roll target and a group,
// spent up to their use maximum per roll.
#pragma once
#include <cstdint>

class CPointCounterMod {
 public:
  std::uint8_t type = 0;  // NONE 0, ALL 1, AC 2, AB 3, FORT 4, REF 5, WILL 6
  std::uint16_t group = 0;
  std::int16_t points = 0;  // positive a bonus, negative a penalty
  std::uint8_t useMax = 0;  // per roll
  CPointCounterMod* next = nullptr;
};

// Singly linked; owns its nodes.
class CPointCounterModList {
 public:
  CPointCounterModList() = default;
  ~CPointCounterModList();
  CPointCounterModList(const CPointCounterModList&) = delete;
  CPointCounterModList& operator=(const CPointCounterModList&) = delete;

  void RemoveAll();

  CPointCounterMod* head = nullptr;
};
