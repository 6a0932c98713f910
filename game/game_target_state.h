// What the target cursor remembers between commands: the last position chosen.
#pragma once
#include <cstdint>

struct CGameTargetState {
  std::int16_t lastTargetX = -1;  // -1: none yet
  std::int16_t lastTargetY = -1;
};
