// The map-file reader; this build reads no map files yet, so every map has default game data.
#include "data/map_game_dat.h"

#include "framework/not_built_yet.h"

CGMapData* LoadMapGameDat(const char*, int) {
  NothingThereYet("LoadMapGameDat");
  return nullptr;
}
