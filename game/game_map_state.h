// The current map and what belongs to it: its cells, quality map, game data and object
// lists, the maps kept in memory, the exit-map stack and how the party arrived.
#pragma once
#include <cstdint>
#include <memory>

#include "framework/typed_lists.h"

#include "data/trigger.h"

class CBArray;
class CGCreature;
class CGEncTable;
class CGItem;
class CGLocation;
class CGMapData;
class CGVehicle;
class CMap;
class CQMap;
class CVPIList;

// The map's four object lists (position = instance ID) as typed views, each owned with its
// objects by one pointer whose deleter frees them through the list's free routine.
using CCreatureList = CVPListOf<CGCreature>;
using CLocationList = CVPListOf<CGLocation>;
using CVehicleList = CVPListOf<CGVehicle>;
using CItemList = CVPListOf<CGItem>;
struct CCreatureListFree {
  void operator()(CCreatureList* list) const;
};
struct CLocationListFree {
  void operator()(CLocationList* list) const;
};
struct CVehicleListFree {
  void operator()(CVehicleList* list) const;
};
struct CItemListFree {
  void operator()(CItemList* list) const;
};
using CCreatureListPtr = std::unique_ptr<CCreatureList, CCreatureListFree>;
using CLocationListPtr = std::unique_ptr<CLocationList, CLocationListFree>;
using CVehicleListPtr = std::unique_ptr<CVehicleList, CVehicleListFree>;
using CItemListPtr = std::unique_ptr<CItemList, CItemListFree>;

// Bits of CGameMapState::mapFlags.
constexpr std::uint8_t kMapFlagKeepUndo = 1;
constexpr std::uint8_t kMapFlagFromBuffer = 2;
constexpr std::uint8_t kMapFlagPosTriggers = 4;
constexpr std::uint8_t kMapFlagCreaturesMove = 8;

// Arrival codes.
constexpr std::uint8_t kArrivalOrdinary = 0;
constexpr std::uint8_t kArrivalLoad = 1;
constexpr std::uint8_t kArrivalNewGame = 2;
constexpr std::uint8_t kArrivalMapChange = 3;
constexpr std::uint8_t kArrivalTriggers = 4;

struct CExitMap {
  std::uint16_t map = 0;  // 0: the entry is empty
  std::uint16_t x = 0;
  std::uint16_t y = 0;
};

struct CGameMapState {
  // Out of line: the owners of the quality map and the game data need their full types.
  CGameMapState();
  ~CGameMapState();
  CGameMapState(const CGameMapState&) = delete;
  CGameMapState& operator=(const CGameMapState&) = delete;

  CMap* map = nullptr;           // owned
  CBArray* cellArray = nullptr;  // the map's
  std::uint16_t* cells = nullptr;
  std::unique_ptr<CQMap> qmap;
  std::int32_t qmapCapacity = 256;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t partyX = 0;
  std::int32_t partyY = 0;
  std::uint8_t facing = 0;  // 0 N, 1 E, 2 S, 3 W
  std::unique_ptr<CGMapData> mapData;

  // Object lists of the map; a new empty list has objListCapacity slots.
  std::uint16_t objListCapacity = 256;
  CCreatureListPtr creatures;
  CLocationListPtr locations;
  CVehicleListPtr vehicles;
  CItemListPtr items;
  CGTriggerListOwner triggers;
  CGTriggerZoneListOwner triggerZones;
  std::unique_ptr<CGEncTable> encounters;

  // Maps kept in memory after the party left them (CGMapBuffer records), keyed by map ID;
  // owned with the records.
  CVPIList* memoryBuffers = nullptr;
  std::uint16_t groupBuffer = 0;  // ID of the current group's buffer directory, 0 none
  std::uint8_t groupBufferMade = 0;
  std::uint8_t skipGroupCheck = 0;
  std::uint8_t mapFlags = 0;     // kMapFlag* bits
  std::uint8_t mapModified = 0;  // the cells go with the next save

  CExitMap exitMaps[3];  // EXITMAP, EXITMAP2, EXITMAP3, bottom to top
  std::uint8_t borderDirection = 255;  // 0-3, 4 up, 5 down, 255 none
  std::uint8_t stepDirection = 0;      // last step's direction + 1, 0 none
  std::uint8_t arrivalCode = kArrivalOrdinary;
  std::uint8_t firstTurn = 1;
  std::uint8_t exitBorder = 0;  // arrival side + 1 through which a split party's first members left
  // Set by a position trigger's script that moved the party: the triggers at the new position
  // run after that script. The depth counts those re-checks inside each other.
  std::uint8_t triggerRecheck = 0;
  std::uint8_t triggerRecheckDepth = 0;
  std::uint8_t itemSecurityArmed = 0;  // the next map start checks item security
};
