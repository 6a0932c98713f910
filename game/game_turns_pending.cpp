// Steps of later modules that the turns, the player commands and the inventory call:
// encounters and zoom maps. Each answers through the marker; those a turn must get past give
// the design's answer for "nothing there".
#include "framework/console.h"
#include "framework/not_built_yet.h"
#include "game/game.h"

// No encounter comes.
int CGame::CheckRandomEnc() {
  NothingThereYet("CGame::CheckRandomEnc");
  return 1;
}

