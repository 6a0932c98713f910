// What the tile set of the display type says about one tile ID: the record the tile look-ups
// of the game object fill.
#pragma once
#include <cstdint>

class CTileInfo {
 public:
  const char* name = nullptr;  // the tile set's text, valid while the set is
  std::uint8_t view = 1;       // UNBLOCKED
  std::int16_t terrain = 0;
  std::uint16_t group = 0;
};

// No name, view UNBLOCKED, terrain 0, group 0.
inline void InitTileInfo(CTileInfo* info) {
  if (info) *info = CTileInfo{};
}
