// CGMapData: the game data of one current or buffered map, read from the keyword header of
// its map file (darkness, scripts, AI settings, links, buffering, the counters kept in saves).
#pragma once
#include <cstdint>

// Bits of CGMapData::flags.
constexpr std::uint8_t kMapDataInitDone = 0x01;
constexpr std::uint8_t kMapDataNoExitMapIsc = 0x02;
constexpr std::uint8_t kMapDataDoTriggers = 0x04;
constexpr std::uint8_t kMapDataNoGroupRetreat = 0x08;
constexpr std::uint8_t kMapDataZmcBack = 0x10;

// NOVM without a value.
constexpr std::uint8_t kMapDataNoViewMapAll = 255;
// FOOD when the map has no food rate.
constexpr std::int16_t kMapDataNoFood = -1;

// Map modes (the hostile value): 0 and 4 ordinary, 1 never split, 2 hostile, 3 zoom map.
constexpr std::uint8_t kMapModeZoom = 3;

class CGMapData {
 public:
  CGMapData() = default;
  ~CGMapData();  // frees the border-start text
  CGMapData(const CGMapData&) = delete;
  CGMapData& operator=(const CGMapData&) = delete;

  std::uint8_t flags = 0;
  std::uint8_t darkness = 0;  // DARK:
  std::uint8_t wind = 0;      // WIND:
  std::int16_t food = kMapDataNoFood;  // FOOD:
  std::uint16_t encTable = 0;          // ENCTABLE:
  std::uint8_t egTable = 0;            // EGTABLE:
  std::uint16_t triggerList = 0;       // TRIGGERLIST: number of the map's trigger files
  std::uint16_t startScript = 0;       // STARTSCRIPT:
  std::uint16_t exitScript = 0;        // EXITSCRIPT:
  std::uint16_t turnScript = 0;        // TURNSCRIPT:
  std::uint8_t aiMoveType = 0;         // AIMOVETYPE:
  std::uint8_t aiAttackType = 0;       // AIATTACKTYPE:
  std::uint8_t aiAttackMapVehicle = 0;  // AIATTACKMAPVEHICLE:
  std::uint8_t rangedAttack = 0;       // RANGEDATTACK:
  std::uint8_t noViewMap = 0;          // NOVM: view-map limit
  std::uint8_t noRepGroup = 0;         // NOREPGROUP:
  std::uint8_t rangedRetreat = 0;      // RANGEDRETREAT
  std::uint8_t security = 0;           // SECURITY:
  std::uint16_t zmFloor = 0;           // ZMFLOOR: zoom-map floor tile
  std::uint16_t zmWall = 0;            // ZMWALL:
  std::uint8_t zmValue = 0;            // ZMCWOS:
  std::uint16_t zmStartScript = 0;     // ZMSTARTSCRIPT:
  char* borderStart = nullptr;         // BSTART: owned AllocString copy
  std::uint8_t upEntryType = 0;        // UPMAP: a location entry type, or
  std::uint16_t upMap = 0;             //        the map
  std::uint8_t downEntryType = 0;      // DOWNMAP:
  std::uint16_t downMap = 0;
  std::uint16_t exitMap = 0;  // EXITMAP:
  std::uint16_t exitX = 0;
  std::uint16_t exitY = 0;
  std::uint16_t exitObj = 0;         // EXITOBJ:
  std::uint8_t saveAllowed = 0;      // SAVE: 0 forbids saving on the map
  std::uint16_t group = 0;           // GROUP: map group for group buffering
  std::uint8_t memBuffer = 0;        // MBUFFER:
  std::uint8_t fileBuffer = 0;       // FBUFFER:
  std::uint8_t cellBuffering = 0;    // USECBUFFERING:
  std::int32_t encCount = 0;         // ENCCOUNT:
  std::int16_t creatureTurn = 0;     // CRTURN:
  std::int16_t reputation = 0;       // PCREP:
  std::uint8_t hostile = 0;          // HOSTILE (2)
  std::uint16_t postTrigger = 0;     // PSTTRIGGER:
};
