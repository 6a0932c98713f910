// The cheat menu's ways of moving the party: jumps to the map's edges, centre and links,
// teleports, the exit stack, loading a map, reloading the current one from the data set, and
// the reset of the whole game from its current save.
#include <cstdint>
#include <string>

#include "commands/position_line.h"
#include "data/creature.h"
#include "data/map.h"
#include "data/map_data.h"
#include "data/map_saver.h"
#include "data/pc.h"
#include "data/save_dirs.h"
#include "data/save_manifest.h"
#include "data/trigger_save.h"
#include "framework/console.h"
#include "framework/file_ops.h"
#include "game/game.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_input.h"

namespace {

int JumpTo(CGame& game, CCheatRun& run, int x, int y) {
  const CGameMapState& world = game.world;
  if (!world.map) return 0;
  game.PlaceParty(x, y);
  PrintPositionLine(world);
  if (!game.DisplayMoveLocked(x, y)) {
    PrintMessage("ERROR (cheat jump): Display move failed");
    return 0;
  }
  run.redraw = 1;
  return 1;
}

int JumpToLink(CGame& game, std::uint16_t dataMap, const CMapUDBorder* border) {
  const std::uint16_t target = dataMap ? dataMap : border ? static_cast<std::uint16_t>(border->targetMap) : 0;
  if (!target) {
    PrintMessage("NOT HERE!");
    return 1;
  }
  if (!game.MoveToMapPos(target, -1, -1, 0)) {
    PrintMessage("ERROR (cheat jump): Map change failed");
    return 0;
  }
  game.EndFirstTurn();
  return 1;
}

// A map ID typed: 1 with *id, 0 after "Invalid value" for a number that is no map ID; an
// empty line leaves *given 0.
int AskMapId(const char* prompt, std::uint16_t* id, int* given) {
  std::int32_t value = 0;
  *given = CheatAskNumber(prompt, &value);
  if (!*given) return 1;
  if (!CheatValueFits(value, 0, UINT16_MAX)) return 0;
  *id = static_cast<std::uint16_t>(value);
  return 1;
}

}  // namespace

int CheatJumpCenter(CGame& game, CCheatRun& run) {
  return JumpTo(game, run, game.world.Width() / 2, game.world.Height() / 2);
}
int CheatJumpWest(CGame& game, CCheatRun& run) { return JumpTo(game, run, 0, game.world.partyY); }
int CheatJumpNorth(CGame& game, CCheatRun& run) { return JumpTo(game, run, game.world.partyX, 0); }
int CheatJumpEast(CGame& game, CCheatRun& run) {
  return JumpTo(game, run, game.world.Width() - 1, game.world.partyY);
}
int CheatJumpSouth(CGame& game, CCheatRun& run) {
  return JumpTo(game, run, game.world.partyX, game.world.Height() - 1);
}

int CheatJumpUp(CGame& game, CCheatRun&) {
  const CGMapData* data = game.world.mapData.get();
  return JumpToLink(game, data ? data->upMap : 0, game.world.map ? game.world.map->upBorder : nullptr);
}

int CheatJumpDown(CGame& game, CCheatRun&) {
  const CGMapData* data = game.world.mapData.get();
  return JumpToLink(game, data ? data->downMap : 0, game.world.map ? game.world.map->downBorder : nullptr);
}

int CheatTeleport(CGame& game, CCheatRun&) {
  std::uint16_t map = 0;
  int given = 0;
  if (!AskMapId("Map? ", &map, &given)) return 0;
  if (!given) return 1;
  std::int32_t x = 0, y = 0;
  int moved = 0;
  if (CheatAskNumber("X? ", &x)) {
    if (!CheatAskNumber("Y? ", &y)) return 1;
    moved = game.MoveToMapPos(map, x, y, 0);
  } else if (game.world.map && game.world.map->mapId == map) {
    // The same map: its start is known before the move.
    const CMap* current = game.world.map.get();
    const std::uint8_t facing = current->startFacing;
    moved = game.MoveToMapPos(map, current->startX, current->startY, 0);
    if (moved && facing <= 3) game.FaceParty(facing);
  } else {
    // Another map puts the party at its start as it loads.
    moved = game.MoveToMapPos(map, -1, -1, 1);
  }
  if (!moved) return 0;
  game.EndFirstTurn();
  game.VerifyCreatureList();
  return 1;
}

int CheatExit(CGame& game, CCheatRun&) {
  std::uint16_t map = 0, x = 0, y = 0;
  game.GetExitMap(&map, &x, &y);
  if (!map || !game.MoveToMapPos(map, x, y, 0)) return 0;
  return game.PopExitMap();
}

int CheatReloadMap(CGame& game, CCheatRun& run) {
  const CGameMapState& world = game.world;
  if (!world.map) return 0;
  const std::uint16_t mapId = world.map->mapId;
  const int x = world.partyX, y = world.partyY;
  const std::uint8_t facing = world.facing;
  // A whole save stays whole without the map's files: its manifest follows them.
  const std::string current = MakeSaveSlotPath(game.dataSet);
  const bool whole = CheckSaveManifest(current.c_str(), nullptr) == SaveCheck::kWhole;
  std::string path = MakeSaveMapPath(game.dataSet, mapId);
  ARemoveFile(path.c_str());
  MakeSaveMapCellPath(&path, game.dataSet, mapId);
  ARemoveFile(path.c_str());
  if (world.mapData && world.mapData->triggerList) {
    GetTriggerSavePath(&path, game.dataSet, world.mapData->triggerList);
    ARemoveFile(path.c_str());
  }
  path = MakeSaveQMStackPath(game.dataSet, mapId);
  ARemoveFile(path.c_str());
  if (whole) WriteSaveManifest(current.c_str(), "CheatReloadMap");  // prints what failed
  game.DisarmItemSecurityCheck();
  if (!game.LoadMap(mapId)) return 0;
  // A map file made smaller meanwhile: a place beyond it keeps the map's start, so the party
  // never stands outside the map.
  game.PlaceParty(x < world.Width() ? x : world.partyX, y < world.Height() ? y : world.partyY);
  game.FaceParty(facing);
  if (!game.DisplayMove(world.partyX, world.partyY)) return 0;
  if (world.mapData && world.mapData->startScript) game.RunScriptByID(world.mapData->startScript, kScriptTypeStart);
  run.redraw = 1;
  return 1;
}

int CheatLoadMap(CGame& game, CCheatRun&) {
  std::uint16_t map = 0;
  int given = 0;
  if (!AskMapId("ID? ", &map, &given)) return 0;
  if (!map) {
    PrintNewLine();
    return 1;
  }
  return game.GotoMap(map);
}

int CheatReset(CGame& game, CCheatRun&) {
  PrintPrompt("Do you wish to reset the game? ");
  if (!AskYesNo()) return 2;
  if (!game.SaveGame()) return 0;
  game.UnloadScenarioData();
  game.LoadScenarioData();
  // The save was written by this game a moment ago: no version question, which, answered no,
  // would leave the game running on the definitions just freed.
  if (!game.RestartFromSave(nullptr)) return 0;
  game.SetArrival(kArrivalOrdinary);
  return 1;
}
