// The scenario's definitions and tables as CGame::LoadScenarioData reads them: each is owned,
// and null while its file is missing or failed to load.
#pragma once
#include <memory>

#include "data/class_def.h"
#include "data/def_list_routines.h"
#include "data/effects_loader.h"
#include "data/resistance_groups.h"
#include "data/terrain_defs_loader.h"
#include "framework/owned_by.h"
#include "framework/sound_set.h"
#include "rules/stores_loader.h"
#include "rules/treasure_loader.h"

class CGCSpellList;
class CGTerrainInfo;

// Members free last first, so they stand here in the reverse of the order the scenario is
// unloaded in: the five definition lists, the terrain groups and their info, the stores, the
// treasure tables, the effects, the resistance groups, the sound set, the classes, races and
// genders, the complex spells and the save version.
struct CScenarioTables {
  // Out of line, where the complex spells and the terrain info have their full types.
  CScenarioTables();
  ~CScenarioTables();
  CScenarioTables(CScenarioTables&&) noexcept;
  CScenarioTables& operator=(CScenarioTables&&) noexcept;

  std::unique_ptr<char[]> saveVersion;  // version.dat's SAVE: word; null: the scenario has none
  std::unique_ptr<CGCSpellList> cspells;
  OwnedBy<CClassList, FreeClassList> genders;
  OwnedBy<CClassList, FreeClassList> races;
  OwnedBy<CClassList, FreeClassList> classes;
  OwnedBy<CSoundSet, DeleteSoundSet> soundSet;
  OwnedBy<CResistanceList, FreeResistanceList> resistances;  // each buffer holds CGResistEntry records
  OwnedBy<CEffectList, FreeEffectList> effects;
  OwnedBy<CTreasureExList, FreeTreasureExDefs> treasureEx;  // treasureex.dat: replaces treasure when loaded
  OwnedBy<CTreasureList, FreeTreasureDefs> treasure;        // treasure.dat, by table ID
  OwnedBy<CStoreList, FreeStoreList> stores;   // stores.dat: position = store ID, type 0 buy/sell, 1 repair
  std::unique_ptr<CGTerrainInfo> terrainInfo;  // TerrainInfo.dat
  OwnedBy<CTerrainGroupList, FreeTerrainDefs> terrainGroups;  // Terrain.dat
  // Definition lists: position = definition ID.
  OwnedBy<CItemDefList, FreeItemDefList> itemDefs;
  OwnedBy<CVehicleDefList, FreeVehicleDefList> vehicleDefs;
  OwnedBy<CLocationDefList, FreeLocationDefList> locationDefs;
  OwnedBy<CNPCDefList, FreeNPCDefList> npcDefs;
  OwnedBy<CCreatureDefList, FreeCreatureDefList> creatureDefs;
};
