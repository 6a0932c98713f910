// CGMapBuffer: a map kept in memory after the party left it, with everything that belongs to
// it, keyed by map ID in the game's memory-buffer list; and the routine that frees them all.
#pragma once
#include <cstdint>
#include <memory>

#include "game/game_map_state.h"
#include "rules/zm_enc_list.h"

class CBArray;
class CGEncTable;
class CGMapData;
class CQMap;
class CVPILinkedList;

// Every member is owned (a restored record has given everything back and frees nothing).
// Members free last first, so they stand here in the reverse of their free order: the objects
// before the map they stand on.
class CGMapBuffer {
 public:
  CGMapBuffer();
  ~CGMapBuffer();
  CGMapBuffer(const CGMapBuffer&) = delete;
  CGMapBuffer& operator=(const CGMapBuffer&) = delete;

  std::uint8_t mapModified = 0;
  std::unique_ptr<CMap> map;
  std::unique_ptr<CGMapData> mapData;
  std::unique_ptr<CQMap> qmap;
  std::unique_ptr<CBArray> overlay;  // detached from the display
  std::unique_ptr<CGEncTable> encounters;
  CGTriggerListOwner triggers;
  CGTriggerZoneListOwner triggerZones;
  OwnedBy<CVPILinkedList, FreeZMEncList> zmEncInfo;
  CItemListPtr items;
  CLocationListPtr locations;
  CVehicleListPtr vehicles;
  CCreatureListPtr creatures;
};

// Frees every record of the list with all it owns and empties its slots; the list stays.
void FreeMapBuffers(CMapBufferList* list);
