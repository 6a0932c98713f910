// A special power: owned by a creature definition, or by an effect of the effects table.
#pragma once
#include <climits>
#include <cstdint>

#include "data/script_file.h"

// Power kinds.
constexpr std::uint16_t kPowerLParalyze = 1;
constexpr std::uint16_t kPowerAParalyze = 2;
constexpr std::uint16_t kPowerTheft = 3;
constexpr std::uint16_t kPowerDarkness = 4;
constexpr std::uint16_t kPowerDamage = 5;
constexpr std::uint16_t kPowerPoison = 6;
constexpr std::uint16_t kPowerSleep = 7;
constexpr std::uint16_t kPowerStun = 8;
constexpr std::uint16_t kPowerHealSelf = 9;
constexpr std::uint16_t kPowerTransferHP = 10;
constexpr std::uint16_t kPowerSleepEx = 11;
constexpr std::uint16_t kPowerPenalty = 12;
constexpr std::uint16_t kPowerScript = 13;

// Saving throws (a definition stores its saves REF, FORT, WILL).
constexpr std::uint8_t kSaveFort = 1;
constexpr std::uint8_t kSaveRef = 2;
constexpr std::uint8_t kSaveWill = 3;
// What CGame::GetPowerSave gives for a bad save type or no power: below every roll, so a
// caller that only compares still sees a failed save.
constexpr int kPowerSaveError = INT_MIN;

// Power flags.
constexpr std::uint8_t kPowerDoInitialFX = 0x01;
constexpr std::uint8_t kPowerDoSave = 0x02;

class CGPower {
 public:
  CGPower() = default;
  ~CGPower();
  CGPower(const CGPower&) = delete;
  CGPower& operator=(const CGPower&) = delete;

  // 1 when a percent roll is at most the chance.
  int RollChance() const;
  // Replaces the ID ranges with count zeroed (low, high) pairs; 1/0.
  int InitIdRanges(int count);

  std::uint16_t effectId = 0;  // the owning effect; 0 for a creature's power
  char* name = nullptr;        // owned
  std::uint16_t kind = 0;      // power kind, LPARALYZE 1 .. SCRIPT 13
  std::uint16_t range = 0;
  std::uint8_t checkLos = 0;
  std::uint16_t duration = 0;
  std::uint8_t level = 0;
  std::uint8_t saveType = 0;  // FORT 1, REF 2, WILL 3, NONE 0
  std::uint8_t frequency = 0;
  std::uint8_t turnRate = 0;
  std::uint8_t save = 0;  // non-zero allows a save
  std::uint16_t resItem = 0;
  std::uint16_t repItem = 0;
  std::int16_t resItemCount = 0;
  std::uint16_t rid = 0;                  // resistance type
  std::uint16_t dice[3] = {0, 0, 0};      // count, sides, addend
  std::uint16_t fx[2] = {0, 0};           // effect colours
  std::uint16_t rifx[2] = {0, 0};         // shown when resisted
  std::uint16_t rangeColor = 0;
  // IDRANGE low and high, WPARAM; SAVERED (first) and MODTYPE (second) for the kinds that use them.
  std::uint16_t param[2] = {0, 0};
  std::uint16_t idRangeCount = 0;
  // Owned: idRangeCount (low, high) pairs. Kept apart from the script so that what the
  // destructor frees never depends on the kind.
  std::uint16_t* idRanges = nullptr;
  CScript* script = nullptr;   // owned, kind SCRIPT
  std::uint8_t chance = 0;     // percent
  char* message = nullptr;     // owned
  std::uint8_t flags = 0;      // 1 DOINITIALFX, 2 DOSAVE
};

// A deep copy: texts, ID ranges and script of its own. nullptr for nullptr or out of memory.
CGPower* CopyPower(const CGPower* source);
