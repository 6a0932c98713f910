// The game object's loads: the current save read into the game, a named save swapped in as
// the current save first, the restart of a running game from a save, the in-game load
// command, the version check and the conversion of an old save.
#include <string>

#include "commands/party_list.h"
#include "commands/status_panel.h"
#include "data/creature.h"
#include "data/map_data.h"
#include "data/map_file_paths.h"
#include "data/pc.h"
#include "data/save_conversion.h"
#include "data/save_dirs.h"
#include "data/save_manifest.h"
#include "data/save_swap.h"
#include "data/save_version.h"
#include "data/buffer_dirs.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "game/map_buffer.h"
#include "game/save_setup.h"
#include "rules/inventory_order.h"

namespace {

// The files of the current save into the game; 0 at the first that fails.
int ReadCurrentSave(CGame& g) {
  // A save without save.dat or party.dat is no error; one that is there but damaged ends the
  // load, as a damaged map file does, rather than playing half a save.
  int damaged = 0;
  g.LoadGameDat(&damaged);
  if (damaged) return 0;
  if (g.settings.party) {
    if (CPartyList* party = g.LoadParty(&damaged)) g.turn.party.reset(party);
    if (damaged) return 0;
  }
  if (!g.turn.party && !g.CreatePC()) return 0;
  CGPC* pc = g.turn.currentPC;
  if (!pc || !pc->creature || !g.LoadMap(pc->map)) return 0;
  g.world.arrivalCode = kArrivalLoad;
  if (!g.LoadGameDefaultsLastFile(nullptr)) PrintMessage("ERROR (LoadCurrentGame): Failed to load game defaults");
  if (g.turn.invOrder && !CheckInvOrderList(g.turn.invOrder.get(), g.scenario.itemDefs.get()))
    PrintMessage("ERROR (LoadCurrentGame): CheckInvOrderList failed");
  const CGCreature* self = pc->creature;
  if (self->x >= 0) g.world.partyX = self->x;
  if (self->y >= 0) g.world.partyY = self->y;
  if (self->facing != 255) g.world.facing = self->facing;
  return g.DisplayMove(g.world.partyX, g.world.partyY);
}

// What a game carries from one load to the next goes back to the start.
void ResetGameState(CGame& g) {
  g.SetStepSound();
  g.turn.invOrder.reset();
  g.turn.invOrderFlags = 0;
  for (CExitMap& exit : g.world.exitMaps) exit = CExitMap{};
  g.turn.foodCounter = 0;
  g.turn.foodRate = g.settings.food;
  g.turn.lightPoints = 0;
  g.turn.lightStrength = 0;
  g.turn.lightCounter = 0;
  g.turn.terrainEffect = 0;
  g.turn.terrainEffectCounter = 0;
  g.turn.terrainStepCount = 0;
  g.turn.pendingTerrainSteps = 0;
  g.turn.terrainEffectRate = 0;
  g.turn.won = 0;
  g.turn.extraTurns = 0;
  FreeMapBuffers(g.world.memoryBuffers.get());
  if (g.world.groupBuffer && g.world.groupBufferMade) DeleteBufferDir(g.world.groupBuffer);
  g.world.groupBuffer = 0;
  g.world.groupBufferMade = 0;
  // The active character goes with the list when it is a member.
  if (g.turn.currentPC != g.turn.soloPC.get()) g.turn.currentPC = nullptr;
  g.turn.party.reset();
  g.turn.splitTurn = 0;
  g.turn.savedActiveSlot = 0;
}

// A load that failed after the reset leaves nothing to play: the end menu, without saving.
int StopPlay(CGame& g) {
  g.turn.running = 0;
  if (g.displays.control) {
    g.displays.control->endMenuRequest = 1;
    g.displays.control->endMenuSaveAllowed = 0;
  }
  return 0;
}

}  // namespace

int CGame::LoadCurrentGame() {
  // The current save may be a new one swapped in beside the old: loaded, it stays; else the
  // old one comes back. A save that does not match its manifest is not read at all.
  const std::string current = MakeSaveSlotPath(dataSet);
  if (VerifySave(current.c_str(), ShownPath(current.c_str()).c_str()) && ReadCurrentSave(*this)) {
    CommitCurrentSave(dataSet, "LoadCurrentGame");
    return 1;
  }
  RestoreCurrentSave(dataSet, "LoadCurrentGame");
  return 0;
}

int CGame::LoadNamedGame(const char* directory) {
  if (!directory || !StageSaveDir(directory, dataSet, "LoadNamedGame")) return 0;
  return LoadCurrentGame();
}

int CGame::LoadGame(const char* directory) { return directory ? LoadNamedGame(directory) : LoadCurrentGame(); }

int CGame::RestartFromSave(const char* directory) {
  // The save is in place before anything of the running game changes: a copy that fails
  // leaves the game as it was.
  if (directory && !StageSaveDir(directory, dataSet, "LoadNamedGame")) return 0;
  ResetGameState(*this);
  if (!LoadCurrentGame()) return StopPlay(*this);
  CGPC* pc = turn.currentPC;
  CGCreature* self = pc->creature;
  self->x = static_cast<std::int16_t>(world.partyX);
  self->y = static_cast<std::int16_t>(world.partyY);
  self->facing = world.facing;
  const CGMapData* data = world.mapData.get();
  if (settings.wind && data) turn.currentWind = data->wind;
  SetMapUIMode();
  DrawStatusPanel();
  if (pc->maxSp <= 0) ClearStatusLine(kStatusSP);
  if (data && data->startScript) RunScriptByID(data->startScript, kScriptTypeStart);
  CheckRunTurnScript();
  if (!RedrawAll()) return 0;
  // A game that had ended plays again.
  turn.running = 1;
  turn.cheatMode = 0;
  CheckBMapTriggers(self);
  CheckObjectTriggers(self);
  CheckRegionTriggers(self);
  if (displays.dark) PrintMessage("IT'S DARK!");
  StartPlayerTurn();
  return 1;
}

int CGame::ReloadCurrentGame() {
  if (CheckSaveVersion(nullptr) == 2) return ShowCommandPrompt();
  return RestartFromSave(nullptr);
}

int CGame::PromptLoadNamedGame() {
  char path[kSavePathSize];
  std::string name = services.loadName ? services.loadName.get() : "";
  const int chosen = PromptSetupLoad(path, sizeof path, &name, dataSet);
  if (!name.empty()) SetLoadName(name.c_str());
  if (chosen != 1 && chosen != 2) return ShowCommandPrompt();
  const char* directory = chosen == 1 ? path : nullptr;
  if (CheckSaveVersion(directory) == 2) return ShowCommandPrompt();
  if (!RestartFromSave(directory)) return 0;
  if (!services.saveName && services.loadName) SetSaveName(services.loadName.get());
  return 1;
}

int CGame::CheckSaveVersion(const char* directory) {
  const std::string current = MakeSaveSlotPath(dataSet);
  const int answer = WarnSaveVersion(directory ? directory : current.c_str(), scenario.saveVersion.get());
  // Cancelled: a save swapped in for this load goes back out.
  if (answer == 2) RestoreCurrentSave(dataSet, "CheckSaveVersion");
  return answer;
}

int CGame::ConvertAndLoadOldSave(const char* directory) {
  const std::string current = MakeSaveSlotPath(dataSet);
  const int converted = CheckConvertSave(directory ? directory : current.c_str(), scenario.saveVersion.get(), dataSet);
  if (converted != 1) {
    RestoreCurrentSave(dataSet, "ConvertAndLoadOldSave");
    return converted == 0 ? 0 : 2;
  }
  PrintPrompt("Do you wish to load the game? ");
  if (AskYesNo()) return LoadCurrentGame();
  // Not loaded now, the converted save is the current save all the same.
  CommitCurrentSave(dataSet, "ConvertAndLoadOldSave");
  return 2;
}
