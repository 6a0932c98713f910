// The scenario's definitions and tables as CGame::LoadScenarioData reads them: every pointer
// is owned and null while its file is missing or failed to load.
#pragma once

#include "framework/typed_lists.h"

class CDataBuffer;
class CGClassDef;
class CGCreatureDef;
class CGCSpellList;
class CGEffect;
class CGItemDef;
class CGLocationDef;
class CGNPCDef;
class CGTerrainInfo;
class CGTreasureTable;
class CGTreasureTableEx;
class CGVehicleDef;
class CVPTList;

struct CScenarioTables {
  CVPListOf<CGCreatureDef>* creatureDefs = nullptr;  // definition lists: position = definition ID
  CVPListOf<CGNPCDef>* npcDefs = nullptr;
  CVPListOf<CGLocationDef>* locationDefs = nullptr;
  CVPListOf<CGVehicleDef>* vehicleDefs = nullptr;
  CVPListOf<CGItemDef>* itemDefs = nullptr;
  CVPIListOf<CDataBuffer>* terrainGroups = nullptr;  // Terrain.dat
  CGTerrainInfo* terrainInfo = nullptr;  // TerrainInfo.dat
  CVPTList* stores = nullptr;  // stores.dat: position = store ID, type 0 buy/sell, 1 repair
  CVPListOf<CGTreasureTable>* treasure = nullptr;  // treasure.dat, by table ID
  CVPListOf<CGTreasureTableEx>* treasureEx = nullptr;  // treasureex.dat: replaces treasure when loaded
  CVPListOf<CGEffect>* effects = nullptr;
  CVPListOf<CDataBuffer>* resistances = nullptr;  // each buffer holds CGResistEntry records
  CVPIListOf<CGClassDef>* classes = nullptr;
  CVPIListOf<CGClassDef>* races = nullptr;
  CVPIListOf<CGClassDef>* genders = nullptr;
  CGCSpellList* cspells = nullptr;
  CVPIList* soundSet = nullptr;
  char* saveVersion = nullptr;  // version.dat's SAVE: word; null: the scenario has none
};
