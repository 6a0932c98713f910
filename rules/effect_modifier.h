// What a caster adds to an effect it aims at a creature: points on the save difficulty and
// turns on the duration (the script command that hits a selected target fills it).
#pragma once
#include <cstdint>

struct CEffectModifier {
  std::uint8_t saveMod = 0;
  std::uint8_t durationMod = 0;
};
