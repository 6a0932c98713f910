// Morale: the settings of how much of a PC's morale a roll spends. A PC's morale categories
// are a CDataBuffer of 16-bit points (data/pc.h).
#pragma once
#include <cstdint>

class CPCMorale {
 public:
  std::uint8_t maxUse = 5;       // most points spent on one roll
  std::uint8_t usePercent = 10;  // of the total, per roll
};
