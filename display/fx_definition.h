// The parameters scripts give the map-display effects: CTileFXParams for a tile's animation
// over a cell or the view, CFXDefinition for an effect spread over the rings around a
// position. Colours are red, green, blue.
#pragma once
#include <cstdint>

struct CTileFXParams {
  std::int16_t delay = -1;  // ms between frames; -1: the default 100
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t skipEmpty = 0;  // the whole-view form leaves cells without a tile alone
};

struct CFXDefinition {
  std::uint8_t fxClass = 0;  // 1: a standard effect object, else a replacement tile
  std::uint8_t type = 0;     // the standard effect's type
  std::uint8_t R = 255;
  std::uint8_t G = 255;
  std::uint8_t B = 255;
  std::uint16_t tileId = 0;  // the tile, or the frame of the standard effect
  std::uint16_t soundId = 0;
  std::uint8_t postMode = 0;  // 0: the type's default
};
