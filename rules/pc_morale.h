// Morale: a PC's store of bonus points with per-category parts, spent a little on every
// attack and saving roll. The game object holds one CPCMorale with the spending rules; the
// points live in the PC record (the total and a CDataBuffer of 16-bit categories).
#pragma once
#include <cstdint>

class CGPC;

class CPCMorale {
 public:
  // Brings the categories back in line with the total after spending: 1 when they match,
  // 0 when the total had to be reset (with an ERROR line).
  int Update(CGPC* pc);
  // Points to category k (0-based), the category held at cap when cap is above 0. 1/0.
  int Add(CGPC* pc, int category, int points, int cap);
  // Spends the share of the total one roll takes; the points spent.
  int Use(CGPC* pc);
  // "Morale: total (categories)" on one line. 1, 0 for a list without its array.
  int Display(const CGPC* pc);
  int Clear(CGPC* pc);

  std::uint8_t maxUse = 5;       // most points spent on one roll
  std::uint8_t usePercent = 10;  // of the total, per roll
};
