// CGMapData: the game data of one map (the keyword header of its map file), with the
// defaults a map without a header gets.
#pragma once
#include <cstdint>

// Bits of CGMapData::flags.
constexpr std::uint8_t kMapDataInitDone = 1;
constexpr std::uint8_t kMapDataNoExitMapIsc = 2;
constexpr std::uint8_t kMapDataDoTriggers = 4;
constexpr std::uint8_t kMapDataNoGroupRetreat = 8;
constexpr std::uint8_t kMapDataZMCBack = 16;

// Map modes (hostile): 0 and 4 ordinary, 1 never split, 2 hostile, 3 zoom map.
constexpr std::uint8_t kMapModeZoom = 3;

class CGMapData {
 public:
  CGMapData() = default;
  ~CGMapData() { delete[] borderStart; }
  CGMapData(const CGMapData&) = delete;
  CGMapData& operator=(const CGMapData&) = delete;

  std::uint8_t flags = 0;
  std::uint8_t darkness = 0;
  std::uint8_t wind = 0;
  std::int16_t food = -1;  // -1: none
  std::uint16_t encounterTable = 0;
  std::uint8_t enemyGroupTable = 0;
  std::uint16_t triggerList = 0;
  std::uint16_t startScript = 0;
  std::uint16_t exitScript = 0;
  std::uint16_t turnScript = 0;
  std::uint8_t aiMoveType = 0;
  std::uint8_t aiAttackType = 0;
  std::uint8_t aiAttackMapVehicle = 0;
  std::uint8_t rangedAttack = 0;
  std::uint8_t noVM = 0;
  std::uint8_t noRepGroup = 0;
  std::uint8_t rangedRetreat = 0;
  std::uint8_t security = 0;
  std::uint16_t zmFloor = 0;
  std::uint16_t zmWall = 0;
  std::uint8_t zmValue = 0;
  std::uint16_t zmStartScript = 0;
  char* borderStart = nullptr;  // BSTART text, owned (new[])
  std::uint8_t upEntryType = 0;
  std::uint16_t upMap = 0;
  std::uint8_t downEntryType = 0;
  std::uint16_t downMap = 0;
  std::uint16_t exitMap = 0;
  std::uint16_t exitX = 0;
  std::uint16_t exitY = 0;
  std::uint16_t exitObject = 0;
  std::uint8_t saveAllowed = 0;
  std::uint16_t group = 0;
  std::uint8_t memoryBuffering = 0;
  std::uint8_t fileBuffering = 0;
  std::uint8_t cellBuffering = 0;
  std::int32_t encounterCount = 0;
  std::int16_t creatureTurn = 0;  // the interrupted creature pass resumes here
  std::int16_t reputation = 0;
  std::uint8_t hostile = 0;  // the map mode
  std::uint16_t postTrigger = 0;
};
