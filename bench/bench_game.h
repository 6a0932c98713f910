// The game the benchmarks of the world run on: a headless backend, one hostile creature
// definition (a rat) and an empty square overhead map of side cells.
#pragma once

#include "data/creature_def.h"
#include "data/def_list_routines.h"
#include "data/map.h"
#include "display/map_display.h"
#include "framework/cell_array.h"
#include "framework/shell.h"
#include "game/game.h"
#include "platform/backend.h"

struct BenchGame {
  CMDisplay display;
  CGame game;
  CGCreatureDef* rat = nullptr;  // the game's

  explicit BenchGame(int side) {
    plat::ShutdownBackend();
    ResetShellState();
    plat::StartBackend(plat::BackendKind::kHeadless);
    auto* defs = new CCreatureDefList;
    defs->Init(1);
    rat = new CGCreatureDef;
    rat->id = 1;
    rat->tile = 40;
    rat->aiMode = 3;
    rat->hp = 6;
    defs->SetAt(1, rat);
    game.scenario.creatureDefs.reset(defs);
    game.displays.overhead = &display;
    auto* map = new CMap;
    map->mapId = 1;
    map->CreateArray()->Create(side, side, 2);
    map->startX = map->startY = 0;
    game.SetMap(map);
  }
  ~BenchGame() {
    game.displays.overhead = nullptr;
    plat::ShutdownBackend();
  }
};
