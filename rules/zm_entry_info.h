// CZMEntryInfo: what a predefined zoom map was chosen with, handed to its entry scripts as
// their script object (all 0 on a built map).
#pragma once
#include <cstdint>

class CZMEntryInfo {
 public:
  std::uint16_t partyTerrain = 0;
  std::uint16_t enemyTerrain = 0;
  std::uint16_t targetTile = 0;
};
