// The current map and what belongs to it: its cells, quality map, game data and object
// lists, the maps kept in memory, the exit-map stack and how the party arrived.
#pragma once
#include <cstdint>
#include <memory>

#include "data/def_list_routines.h"
#include "data/map.h"
#include "data/trigger.h"
#include "framework/owned_by.h"
#include "framework/typed_lists.h"

class CGCreature;
class CGEncTable;
class CGItem;
class CGLocation;
class CGMapBuffer;
class CGMapData;
class CGVehicle;
class CQMap;

// The map's four object lists (data/def_list_routines.h), each owned with its objects by one
// pointer whose deleter frees them through the list's free routine.
using CCreatureListPtr = OwnedBy<CCreatureList, FreeCreatureList>;
using CLocationListPtr = OwnedBy<CLocationList, FreeLocationList>;
using CVehicleListPtr = OwnedBy<CVehicleList, FreeVehicleList>;
using CItemListPtr = OwnedBy<CItemList, FreeItemList>;

// The maps kept in memory (CGMapBuffer records) keyed by map ID. Freed with every record and
// all it owns (game/map_buffer.cpp).
using CMapBufferList = CVPIListOf<CGMapBuffer>;
void DeleteMapBufferList(CMapBufferList* list);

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

  // The map's size and its 16-bit tile IDs row by row, read through the map that owns them
  // (a script may give it new cells); 0 and nullptr without a map.
  std::int32_t Width() const { return map ? map->Width() : 0; }
  std::int32_t Height() const { return map ? map->Height() : 0; }
  std::uint16_t* Cells() const { return map ? map->Tiles() : nullptr; }

  std::int32_t qmapCapacity = 256;
  std::int32_t partyX = 0;
  std::int32_t partyY = 0;
  std::uint8_t facing = 0;  // 0 N, 1 E, 2 S, 3 W
  // A new empty object list has objListCapacity slots.
  std::uint16_t objListCapacity = 256;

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

  // The owned map and what belongs to it. Members free last first, so they stand here in the
  // reverse of their free order: the objects before the map they stand on (freeing one reads
  // its definition, not its map), then the map, its quality map and game data, and last the
  // maps kept in memory.
  OwnedBy<CMapBufferList, DeleteMapBufferList> memoryBuffers;
  std::unique_ptr<CGMapData> mapData;
  std::unique_ptr<CQMap> qmap;
  std::unique_ptr<CMap> map;
  std::unique_ptr<CGEncTable> encounters;
  CGTriggerZoneListOwner triggerZones;
  CGTriggerListOwner triggers;
  CItemListPtr items;
  CVehicleListPtr vehicles;
  CLocationListPtr locations;
  CCreatureListPtr creatures;
};
