// The actions the cheat menu's codes run (tools/cheat_codes.cpp), one family to a file:
// cheat_creature_actions.cpp, cheat_world_actions.cpp, cheat_travel_actions.cpp,
// cheat_pc_actions.cpp, cheat_party_actions.cpp, cheat_lists.cpp, cheat_make_actions.cpp,
// cheat_run_script.cpp, cheat_benchmarks.cpp. Each gives 1 done (or cancelled), 0 failed, 2
// answered no.
#pragma once

#include "tools/cheat_codes.h"

// The creature actions' types (CGame::CheatCreatureAction).
enum CheatCreatureType : int {
  kCheatStats = 0,
  kCheatInfo = 1,
  kCheatKill = 2,
  kCheatRemove = 3,
  kCheatBalance = 4,
  kCheatAlly = 5,
  kCheatHP = 6,
  kCheatAnger = 7,
};

// The world: AI, tiles, darkness, light, wind, caches and the display.
int CheatAngerDefenders(CGame& game, CCheatRun& run);
int CheatToggleAI(CGame& game, CCheatRun& run);
int CheatAIMoveType(CGame& game, CCheatRun& run);
int CheatAlterTile(CGame& game, CCheatRun& run);
int CheatDarkness(CGame& game, CCheatRun& run);
int CheatEmptyCSpellCache(CGame& game, CCheatRun& run);
int CheatEncumbrance(CGame& game, CCheatRun& run);
int CheatEmptyZMList(CGame& game, CCheatRun& run);
int CheatSetAI(CGame& game, CCheatRun& run);
int CheatSetLight(CGame& game, CCheatRun& run);
int CheatSetWind(CGame& game, CCheatRun& run);
int CheatAllowSave(CGame& game, CCheatRun& run);
int CheatVisibility(CGame& game, CCheatRun& run);
int CheatTextLines(CGame& game, CCheatRun& run);
int CheatRedraw(CGame& game, CCheatRun& run);
int CheatRefresh(CGame& game, CCheatRun& run);
int CheatRemoveAll(CGame& game, CCheatRun& run);
int CheatZoomEnter(CGame& game, CCheatRun& run);
int CheatZoomWin(CGame& game, CCheatRun& run);
int CheatViewMap(CGame& game, CCheatRun& run);
int CheatMapInfo(CGame& game, CCheatRun& run);
int CheatTileInfo(CGame& game, CCheatRun& run);

// Travel: jumps, teleports, the exit stack, map loads and the reset.
int CheatJumpCenter(CGame& game, CCheatRun& run);
int CheatJumpWest(CGame& game, CCheatRun& run);
int CheatJumpNorth(CGame& game, CCheatRun& run);
int CheatJumpEast(CGame& game, CCheatRun& run);
int CheatJumpSouth(CGame& game, CCheatRun& run);
int CheatJumpUp(CGame& game, CCheatRun& run);
int CheatJumpDown(CGame& game, CCheatRun& run);
int CheatTeleport(CGame& game, CCheatRun& run);
int CheatExit(CGame& game, CCheatRun& run);
int CheatReloadMap(CGame& game, CCheatRun& run);
int CheatLoadMap(CGame& game, CCheatRun& run);
int CheatReset(CGame& game, CCheatRun& run);

// The player character.
int CheatInvincible(CGame& game, CCheatRun& run);
int CheatImprovePC(CGame& game, CCheatRun& run);
int CheatInvincibleSaves(CGame& game, CCheatRun& run);
int CheatFlags(CGame& game, CCheatRun& run);
int CheatSetFlag(CGame& game, CCheatRun& run);
int CheatSetInventory(CGame& game, CCheatRun& run);
int CheatSetStat(CGame& game, CCheatRun& run);
int CheatNameChange(CGame& game, CCheatRun& run);
int CheatClearMorale(CGame& game, CCheatRun& run);
int CheatClearPointMods(CGame& game, CCheatRun& run);
int CheatResurrect(CGame& game, CCheatRun& run);
int CheatRecalcWeight(CGame& game, CCheatRun& run);
int CheatCreationForm(CGame& game, CCheatRun& run);

// The party.
int CheatPartyAdd(CGame& game, CCheatRun& run);
int CheatPartyMax(CGame& game, CCheatRun& run);
int CheatPartySplit(CGame& game, CCheatRun& run);

// Lists and the game's variables.
int CheatListCreatures(CGame& game, CCheatRun& run);
int CheatListItems(CGame& game, CCheatRun& run);
int CheatListLocations(CGame& game, CCheatRun& run);
int CheatListPointMods(CGame& game, CCheatRun& run);
int CheatListResistance(CGame& game, CCheatRun& run);
int CheatListTriggers(CGame& game, CCheatRun& run);
int CheatListVehicles(CGame& game, CCheatRun& run);
int CheatListZMList(CGame& game, CCheatRun& run);
int CheatVariables(CGame& game, CCheatRun& run);

// Objects made at the party's square.
int CheatMakeCreature(CGame& game, CCheatRun& run);
int CheatMakeItem(CGame& game, CCheatRun& run);
int CheatMakeVehicle(CGame& game, CCheatRun& run);
int CheatMakeTrigger(CGame& game, CCheatRun& run);

// Benchmarks ('1' runs CGame::CheatBenchmarks, '4' this one).
int UtilityBenchmark();
