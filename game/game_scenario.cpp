// The game object's load and unload of a whole scenario in their fixed orders, and the
// defaults a loaded game takes from DefaultsLast.dat.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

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
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/file_utils.h"
#include "framework/out_ptr.h"
#include "framework/sound_set.h"
#include "framework/text_reader.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "rules/inventory_order.h"
#include "rules/stores_loader.h"
#include "rules/treasure_loader.h"
#include "script/undo_list.h"

CScenarioTables::CScenarioTables() = default;
CScenarioTables::~CScenarioTables() = default;
CScenarioTables::CScenarioTables(CScenarioTables&&) noexcept = default;
CScenarioTables& CScenarioTables::operator=(CScenarioTables&&) noexcept = default;

int CGame::LoadScenarioData() {
  services.scenarioLoading = true;
  ReadConfigFile();
  ReadVersionFile();
  LoadCreateDefs<CGCreatureDef>(Into(scenario.creatureDefs), dataSet);
  LoadCreateDefs<CGNPCDef>(Into(scenario.npcDefs), dataSet);
  LoadCreateDefs<CGLocationDef>(Into(scenario.locationDefs), dataSet);
  LoadCreateDefs<CGVehicleDef>(Into(scenario.vehicleDefs), dataSet);
  LoadCreateDefs<CGItemDef>(Into(scenario.itemDefs), dataSet);
  scenario.terrainGroups.reset(LoadTerrainDefsDataSet(dataSet));
  scenario.terrainInfo.reset(LoadTerrainGroupInfo(dataSet));
  LoadStoreListFile(Into(scenario.stores), dataSet);
  LoadTreasureDefsFile(Into(scenario.treasure), dataSet);
  scenario.treasureEx.reset(LoadTreasureExDefsFile(dataSet));
  LoadEffectTableFile(Into(scenario.effects), dataSet);
  scenario.resistances.reset(LoadResistanceListFile(dataSet));
  scenario.classes.reset(LoadClassListFile(dataSet, nullptr));
  scenario.races.reset(LoadClassListFile(dataSet, "RACES"));
  scenario.genders.reset(LoadClassListFile(dataSet, "GENDER"));
  scenario.cspells.reset(LoadCSpellList(dataSet));
  scenario.soundSet.reset(LoadDatasetSoundSet(dataSet));
  services.scenarioLoading = false;
  return 1;
}

int CGame::UnloadScenarioData() {
  settings.strReady.reset();
  settings.strWear.reset();
  // A sound an undo entry saved may still sit in another ID's slot: the entry keeps it.
  LetGoOfSavedSounds(scenario.soundSet.get(), services.undoList.get());
  // The old tables go as their declarations order them; the save version is the scenario's
  // too, which a reset reads again.
  (void)std::exchange(scenario, CScenarioTables{});
  // So is the turn script: its engine lets go of it.
  services.DropTurnScript();
  if (services.turnEngine) services.turnEngine->Reset();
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
      turn.invOrder.reset(LoadInvOrder(reader.GetFile(), scenario.itemDefs.get()));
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
