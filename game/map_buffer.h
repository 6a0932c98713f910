// CGMapBuffer: a map kept in memory after the party left it, with everything that belongs to
// it, keyed by map ID in the game's memory-buffer list; and the routine that frees them all.
#pragma once
#include <cstdint>
#include <memory>

#include "game/game_map_state.h"

class CBArray;
class CGEncTable;
class CGMapData;
class CMap;
class CQMap;
class CVPIList;
class CVPILinkedList;

// Every member is owned; the destructor frees what is still held (a restored record has given
// everything back and frees nothing).
class CGMapBuffer {
 public:
  CGMapBuffer();
  ~CGMapBuffer();
  CGMapBuffer(const CGMapBuffer&) = delete;
  CGMapBuffer& operator=(const CGMapBuffer&) = delete;

  std::unique_ptr<CMap> map;
  std::unique_ptr<CGMapData> mapData;
  std::unique_ptr<CQMap> qmap;
  std::unique_ptr<CBArray> overlay;  // detached from the display
  CCreatureListPtr creatures;
  CVehicleListPtr vehicles;
  CLocationListPtr locations;
  CItemListPtr items;
  std::unique_ptr<CGEncTable> encounters;
  CGTriggerListOwner triggers;
  CGTriggerZoneListOwner triggerZones;
  CVPILinkedList* zmEncInfo = nullptr;  // freed with FreeZMEncList
  std::uint8_t mapModified = 0;
};

// Frees every record of the list with all it owns and empties its slots; the list stays.
void FreeMapBuffers(CVPIList* list);
