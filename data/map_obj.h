// The head of the creature, location and vehicle instances.
#pragma once
#include <cstdint>

class CGMapObj {
 public:
  std::uint16_t id = 0;     // position in its object list
  std::uint8_t state = 0;   // 1 off or gone
  std::int16_t x = -1;      // -1 not placed
  std::int16_t y = -1;
  std::uint8_t facing = 255;  // 255 none
};
