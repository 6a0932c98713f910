// The scenario's rules as scenario1.dat sets them: one record the game object holds, with the
// defaults a scenario gets for every key it leaves out.
#pragma once
#include <cstdint>
#include <memory>

// Bits of CGameSettings::flags.
constexpr std::uint8_t kGameFlagNoEvilXP = 1;          // no experience for killing peaceful creatures
constexpr std::uint8_t kGameFlagTurnScriptDelete = 2;  // the per-turn script is deleted when cleared
constexpr std::uint8_t kGameFlagZMScreenLock = 4;      // zoom maps lock the screen

// Bits of CGameSettings::aiFlags.
constexpr std::uint8_t kAIFlagGroupRetreat = 1;
constexpr std::uint8_t kAIFlagGroupDisband = 2;
constexpr std::uint8_t kAIFlagAttackersDefended = 4;

// Win conditions (winMode).
constexpr std::uint8_t kWinKill = 1;  // winValue: a creature definition ID
constexpr std::uint8_t kWinFlag = 2;  // winValue: a game flag number

struct CGameSettings {
  std::uint8_t flags = 0;  // kGameFlag* bits
  std::uint16_t startMap = 1;
  std::uint8_t cheatsEnabled = 0;
  std::uint8_t cfSave = 1;  // named saves as one combined file
  std::uint8_t party = 0;   // party slots; 0 plays a single character

  // Win condition.
  std::uint8_t winMode = 0;
  std::uint16_t winValue = 0;

  // Character creation and derived values.
  std::int32_t ccPoints = 0;
  std::int16_t ccMinAttrib = 1;
  std::int16_t ccMaxAttrib = 0;
  float ccAbMult = 1.0f;
  float ccDdbMult = 1.0f;
  std::int16_t ccSaveMod = 0;
  std::int16_t ccWeightMult = 0;
  std::uint8_t weightsInUse = 0;  // set with a non-zero ccWeightMult
  std::int16_t pcAttribMod = 0;

  // Messages, menus and the status panel.
  std::uint8_t messageLevel = 2;  // 1 minimum .. 4 advanced
  std::uint8_t textPause = 0;
  std::uint8_t statsLayout = 0;
  std::uint8_t sbField4 = 0;  // status-field codes of panel lines 4 and 5
  std::uint8_t sbField5 = 0;
  std::unique_ptr<char[]> strReady;  // menu texts of the ready and wear commands
  std::unique_ptr<char[]> strWear;
  std::uint8_t equipType = 0;
  std::uint8_t offer = 100;  // multiplier of the gold offer prompt

  // Displays and effects.
  std::uint8_t animate = 1;
  std::uint8_t vmAnimate = 1;
  std::uint8_t visibility = 0;
  std::uint8_t vmType = 0;
  std::uint16_t vmCharTile = 0;
  std::int32_t fxAttack = 2;
  std::int32_t fxDelay = 1000;  // ms
  std::uint8_t fpTurningFree = 0;

  // Creature AI.
  std::uint8_t aiFlags = kAIFlagGroupRetreat | kAIFlagGroupDisband;
  std::uint8_t aiDiagonal = 1;
  std::uint8_t aiMoveType = 1;
  std::uint8_t aiNoWanderFreq = 4;
  std::uint8_t aiRetreatType = 0;
  std::uint8_t aiAttackType = 0;  // NORMAL 1, CLOSEST 2, ZOOM 3
  std::int16_t findEnemyDist = 1;
  std::uint8_t groupRetreat = 25;

  // Zoom maps and retreats.
  std::uint8_t zoomEnemies[3] = {1, 0, 0};  // a count, or dice count, sides and addend
  std::uint8_t retreatCheckDelay = 255;
  std::int16_t retreatCheckXP = 0;
  std::int16_t retreatCheckBaseXP = 0;
  std::int16_t retreatCheckDistInc = -1;

  // World rates.
  std::int16_t food = 0;
  std::uint8_t noFoodDamage = 0;
  std::uint8_t wind = 0;
  std::uint8_t windCalm = 20;
  std::uint8_t lightRate = 0;
  std::uint8_t lightPointRate = 1;
  std::uint8_t poisonDurationRate = 0;
  std::uint8_t poisonDamageRate = 1;
  std::int16_t itemTerrainCap = 0;  // 0: the PC's movement class
  std::uint8_t trapUnskilled = 0;
};
