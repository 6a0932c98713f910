// The scenario's definitions and tables as CGame::LoadScenarioData reads them: every pointer
// is owned and null while its file is missing or failed to load.
#pragma once

class CGCSpellList;
class CGTerrainInfo;
class CVPIList;
class CVPList;

struct CScenarioTables {
  CVPList* creatureDefs = nullptr;  // definition lists: position = definition ID
  CVPList* npcDefs = nullptr;
  CVPList* locationDefs = nullptr;
  CVPList* vehicleDefs = nullptr;
  CVPList* itemDefs = nullptr;
  CVPIList* terrainGroups = nullptr;     // Terrain.dat
  CGTerrainInfo* terrainInfo = nullptr;  // TerrainInfo.dat
  CVPList* stores = nullptr;
  CVPList* treasure = nullptr;
  CVPList* treasureEx = nullptr;
  CVPList* effects = nullptr;
  CVPList* resistances = nullptr;
  CVPIList* classes = nullptr;
  CVPIList* races = nullptr;
  CVPIList* genders = nullptr;
  CGCSpellList* cspells = nullptr;
  CVPIList* soundSet = nullptr;
  char* saveVersion = nullptr;  // version.dat's SAVE: word; null: the scenario has none
};
