// The step of the undo list of definition changes that the zoom maps call: a marker until that
// module is built, giving the answer for an empty list.
#include "framework/not_built_yet.h"
#include "game/game.h"

// No undo list.
int CGame::CGProcessTCRevList() {
  NothingThereYet("CGProcessTCRevList");
  return 1;
}
