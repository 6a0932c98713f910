// The zoom-map fight in progress: the main map's creature that stands for the enemy group,
// the group's make-up, and what the entry chose and put aside. The group size, the defeated
// count and the retreat threshold are the turns' (CGameTurnState); the kept vehicle too.
#pragma once
#include <cstdint>

#include "rules/enc_spec.h"
#include "rules/enemy_placement.h"
#include "rules/zm_entry_info.h"

class CGCreatureDef;
class CGEncEntry;
class CGEncTable;
class ZMEncInfo;
struct CZMOffset;

// What a script's entry asks of it (CZMScriptSpec::flags).
constexpr std::uint8_t kZMSpecRedraw = 0x01;  // redraw right after the entry scripts

// Given by the script commands that open a zoom map; automatic fights give none.
struct CZMScriptSpec {
  std::uint8_t flags = 0;
  std::uint16_t enemyTerrain = 0;  // 0: the terrain under the enemy
};

// How a fight opens (StartZoomMap's mode).
constexpr int kZMEntryPartyAttack = 1;
constexpr int kZMEntryCreatureAttack = 2;

struct CGameZoomState {
  std::uint16_t encounterCreature = 0;  // instance ID on the main map; 0 none
  std::int16_t kinds = 0;               // definitions in the group
  std::int16_t initialTotal = 0;        // the group's size at its first fight
  std::uint8_t facing = 255;            // the first-person facing at entry; 255 none
  CZMEntryInfo entryInfo;
  CZMPlaceOptions placement;  // the main map's, for every group placed on the zoom map
};

// What an entry has decided before it leaves the main map.
struct CZMEntryPlan {
  std::uint16_t enemyDef = 0;  // whose group is placed (the entry's override applied); 0 none
  int enemySide = 0;
  std::uint8_t splitDirection = 0;
  const CZMScriptSpec* spec = nullptr;
  CZMEntryInfo info;
  // Of the main map, which the entry leaves before it needs them.
  std::uint8_t groupFile = 0;
  CZMPlaceOptions placement;
  std::uint16_t zmStartScript = 0;
};
