// The game object's saves: the whole game written into the current save, the quit-and-save
// command, the save-as command that makes a named save beside the old one, and the names
// offered by the save and load prompts.
#include <memory>
#include <string>

#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_file_paths.h"
#include "data/map_saver.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/save_dirs.h"
#include "data/save_manifest.h"
#include "data/save_swap.h"
#include "data/save_version.h"
#include "data/trigger_save.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/file_errors.h"
#include "framework/text_utils.h"
#include "game/game.h"
#include "game/qmap_trigger_cells.h"
#include "game/save_setup.h"
#include "rules/zm_enc_list.h"

namespace {

// With CFSAVE the named save is one file: ".cf" unless the name ends in exactly that.
std::string NamedSavePath(const std::string& path, int combined) {
  if (!combined) return path;
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("\\/");
  const bool hasCf = dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
                     path.compare(dot + 1, std::string::npos, "cf") == 0;
  return hasCf ? path : path + ".cf";
}

}  // namespace

std::string CGame::SaveFilePath(const char* name) const {
  const std::string dir = services.saveBuild ? services.saveBuild->Dir() : std::string();
  return (dir.empty() ? MakeSaveSlotPath(dataSet) : dir) + "\\" + (name ? name : "");
}

int CGame::SaveGame() {
  DebugMessage("Saving map %d", world.map ? world.map->mapId : 0);
  // The whole save is built beside the current one and made current in one step: a kill at
  // any moment leaves the one before or this one, never a mix of the two.
  const std::string current = MakeSaveSlotPath(dataSet);
  auto build = std::make_unique<CSaveBuild>();
  if (!VerifyCreateBaseDirs() || !build->Begin(current.c_str(), 1, "SaveGame")) return 0;
  services.saveBuild = std::move(build);
  const int written = WriteSaveFiles();
  const std::unique_ptr<CSaveBuild> done = std::move(services.saveBuild);
  if (!written || !WriteSaveManifest(done->Dir().c_str(), "SaveGame")) return 0;
  return done->Install(0);
}

int CGame::WriteSaveFiles() {
  const std::string dir = services.saveBuild->Dir();
  if (scenario.saveVersion && !SaveVersionFileDir(dir.c_str(), scenario.saveVersion.get())) return 0;
  CGPC* pc = turn.currentPC;
  if (pc && pc->creature) {
    pc->map = world.map ? world.map->mapId : pc->map;
    pc->creature->x = static_cast<std::int16_t>(world.partyX);
    pc->creature->y = static_cast<std::int16_t>(world.partyY);
    pc->creature->facing = world.facing;
  }
  if (!SaveGameDat()) return 0;
  if (turn.party) {
    if (!SaveParty(turn.party.get())) return 0;
  } else {
    if (!pc || !SavePC(pc, SaveFilePath(GetPCFileName()).c_str())) return 0;
    if (settings.party && !DeletePartyFiles()) return 0;
  }
  const std::uint16_t mapId = world.map ? world.map->mapId : 0;
  const std::string id = std::to_string(mapId);
  if (world.mapModified && !SaveMapToFile(world.map.get(), SaveFilePath((id + ".map").c_str()).c_str())) return 0;
  if (!SaveMapState()) return 0;
  if (world.triggers && world.mapData && world.mapData->triggerList) {
    const CTriggerCells cells = QMapTriggerCells(world.qmap.get());
    const std::string name = "trigsave" + std::to_string(world.mapData->triggerList) + ".dat";
    if (!SaveTriggerListToFile(SaveFilePath(name.c_str()).c_str(), world.triggers.get(), &cells)) return 0;
  }
  if (!SaveQMapStackOrder()) return 0;
  return SaveZMEncListToFile(SaveFilePath(("egsave" + id + ".dat").c_str()).c_str(), turn.zmEncInfo.get());
}

int CGame::AskSaveOnQuit() {
  if (world.mapData && !world.mapData->saveAllowed) {
    if (settings.messageLevel == 1)
      PrintMessage("SAVE: ONLY OUTDOORS!");
    else if (settings.messageLevel >= 2)
      PrintMessage("SAVE: NOT HERE!");
    return 1;
  }
  if (turn.splitTurn) {
    PrintMessage("SAVE: NOT WHEN PARTY SPLIT!");
    return 1;
  }
  if (turn.dangerCheck && IsDangerNearby(0)) {
    PrintMessage("SAVE: NOT WHEN DANGER NEARBY!");
    return 1;
  }
  PrintPrompt("Do you wish to save the game? ");
  if (!AskYesNo()) return 1;
  return SaveGame();
}

int CGame::SaveNamedGame() {
  auto done = [this](int result) {
    ShowCommandPrompt();
    return result;
  };
  // A game without map data may save.
  if (world.mapData && !world.mapData->saveAllowed) {
    PrintMessage("NOT HERE!");
    return done(2);
  }
  if (turn.splitTurn) {
    PrintMessage("NOT WHEN PARTY SPLIT!");
    return done(2);
  }
  if (turn.dangerCheck && IsDangerNearby(0)) {
    PrintMessage("NOT WHEN DANGER NEARBY!");
    return done(2);
  }
  std::string name = services.saveName ? services.saveName.get() : "";
  char path[kSavePathSize];
  if (!PromptSaveName(path, sizeof path, 0, &name)) return done(2);
  SetSaveName(name.c_str());
  // One name, one save: a directory save and a combined save of the name are the same save,
  // whichever form it has now.
  const std::string target = NamedSavePath(path, settings.cfSave);
  const std::string other = NamedSavePath(path, !settings.cfSave);
  // An earlier save of this name that never finished is put right first.
  if (!RestoreSave(target.c_str(), "SaveNamedGame") || !RestoreSave(other.c_str(), "SaveNamedGame")) return done(0);
  if (SaveExists(target.c_str()) || SaveExists(other.c_str())) {
    PrintPrompt("Save exists, overwrite? ");
    if (!AskYesNo()) return done(2);
  }
  if (!SaveGame()) {
    PrintMessage("ERROR (SaveNamedGame): Could not save game");
    return done(0);
  }
  if (!MakeNamedSave(MakeSaveSlotPath(dataSet).c_str(), target.c_str(), settings.cfSave)) return done(0);
  // The other form is older now; gone, it can never be loaded in this one's place.
  if (other != target && !RetireSave(other.c_str()))
    PrintMessage("ERROR (SaveNamedGame): Could not delete %s", ShownPath(other.c_str()).c_str());
  if (!services.loadName) SetLoadName(name.c_str());
  return done(1);
}

int CGame::SetSaveAllowed(int flag) {
  if (world.mapData) world.mapData->saveAllowed = static_cast<std::uint8_t>(flag);
  return 1;
}

int CGame::SetLoadName(const char* name) { return name ? UpdateAllocString(&services.loadName, name) : 0; }

int CGame::SetSaveName(const char* name) { return name ? UpdateAllocString(&services.saveName, name) : 0; }

const char* CGame::GetSaveName() { return services.saveName.get(); }
