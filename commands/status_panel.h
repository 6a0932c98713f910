// The side-bar status panel's field codes and rows. The routines that draw it are the game
// object's (game/game.h); the codes are those of SBFIELD and of UpdateStatusValue.
#pragma once
#include <cstdint>

enum StatusFieldCode : std::uint8_t {
  kStatusHP = 1,
  kStatusFood = 2,
  kStatusXP = 3,
  kStatusGold = 4,
  kStatusVehicleHull = 5,
  kStatusTorches = 6,
  kStatusWind = 7,
  kStatusSP = 8,
};

// Rows of the panel: the four fixed fields, then the two lines SBFIELD chooses.
constexpr int kStatusRowHP = 0;  // or the vehicle's hull
constexpr int kStatusRowFood = 1;
constexpr int kStatusRowXP = 2;
constexpr int kStatusRowGold = 3;
constexpr int kStatusRowLine4 = 4;
constexpr int kStatusRowLine5 = 5;
