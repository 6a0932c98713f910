// The game object's load and unload of a whole scenario in their fixed orders, and the
// defaults a loaded game takes from DefaultsLast.dat.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "data/class_def.h"
#include "data/classes_loader.h"
#include "data/cspell.h"
#include "data/cspells_loader.h"
#include "data/effects_loader.h"
#include "data/objdefs_loader.h"
#include "data/resistance_groups.h"
#include "data/script_file.h"
#include "data/terrain_defs_loader.h"
#include "data/terrain_info.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/sound_set.h"
#include "framework/text_reader.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "rules/inventory_order.h"
#include "rules/stores_loader.h"
#include "rules/treasure_loader.h"

int CGame::LoadScenarioData() {
  ReadConfigFile();
  ReadVersionFile();
  LoadCreateDefs(&scenario.creatureDefs, dataSet);
  LoadCreateDefs(&scenario.npcDefs, dataSet);
  LoadCreateDefs(&scenario.locationDefs, dataSet);
  LoadCreateDefs(&scenario.vehicleDefs, dataSet);
  LoadCreateDefs(&scenario.itemDefs, dataSet);
  scenario.terrainGroups = LoadTerrainDefsDataSet(dataSet);
  scenario.terrainInfo = LoadTerrainGroupInfo(dataSet);
  LoadStoreListFile(&scenario.stores, dataSet);
  LoadTreasureDefsFile(&scenario.treasure, dataSet);
  scenario.treasureEx = LoadTreasureExDefsFile(dataSet);
  LoadEffectTableFile(&scenario.effects, dataSet);
  scenario.resistances = LoadResistanceListFile(dataSet);
  scenario.classes = LoadClassListFile(dataSet, nullptr);
  scenario.races = LoadClassListFile(dataSet, "RACES");
  scenario.genders = LoadClassListFile(dataSet, "GENDER");
  scenario.cspells = LoadCSpellList(dataSet);
  scenario.soundSet = LoadDatasetSoundSet(dataSet);
  return 1;
}

int CGame::UnloadScenarioData() {
  CScenarioTables& t = scenario;
  delete[] settings.strReady;
  settings.strReady = nullptr;
  delete[] settings.strWear;
  settings.strWear = nullptr;
  FreeDefList(t.creatureDefs, 'C');
  FreeDefList(t.npcDefs, 'N');
  FreeDefList(t.locationDefs, 'L');
  FreeDefList(t.vehicleDefs, 'V');
  FreeDefList(t.itemDefs, 'I');
  t.creatureDefs = nullptr;
  t.npcDefs = nullptr;
  t.locationDefs = nullptr;
  t.vehicleDefs = nullptr;
  t.itemDefs = nullptr;
  FreeTerrainDefs(t.terrainGroups);
  t.terrainGroups = nullptr;
  delete t.terrainInfo;
  t.terrainInfo = nullptr;
  FreeStoreList(t.stores);
  t.stores = nullptr;
  FreeTreasureDefs(t.treasure);
  t.treasure = nullptr;
  FreeTreasureExDefs(t.treasureEx);
  t.treasureEx = nullptr;
  FreeEffectList(t.effects);
  t.effects = nullptr;
  FreeResistanceList(t.resistances);
  t.resistances = nullptr;
  DeleteSoundSet(t.soundSet);
  t.soundSet = nullptr;
  FreeClassList(t.classes);
  FreeClassList(t.races);
  FreeClassList(t.genders);
  t.classes = nullptr;
  t.races = nullptr;
  t.genders = nullptr;
  delete t.cspells;
  t.cspells = nullptr;
  DeleteScript(services.turnScript);
  services.turnScript = nullptr;
  // The save version is the scenario's too: a reset reads it again.
  delete[] t.saveVersion;
  t.saveVersion = nullptr;
  return 1;
}

int CGame::LoadGameDefaultsLastFile(const char* filter) {
  const std::string pathText = DataSetFile(dataSet, "DefaultsLast.dat");
  const char* path = pathText.c_str();
  CTextReader reader;
  // Only a missing file means "no defaults": one that is there but unreadable is a failure,
  // so that a restore of the default order keeps the player's order.
  if (!reader.Open(path)) return ReportUnreadableFile("LoadGameDefaultsLastFile", path) ? 0 : 1;
  while (const char* token = reader.NextToken()) {
    if (filter && std::strcmp(token, filter) != 0) {
      reader.SkipLine();
      continue;
    }
    if (std::strcmp(token, "INVORDER:") == 0 && !turn.invOrder) {
      turn.invOrder = LoadInvOrder(reader.GetFile(), scenario.itemDefs);
      if (!turn.invOrder) {
        PrintMessage("ERROR (LoadGameDefaultsLastFile): Could not load inventory order");
        ReportFileNotLoaded("LoadGameDefaultsLastFile", reader.GetPath(), reader.GetLine());
        return 0;
      }
    }
    reader.SkipLine();
  }
  return 1;
}
