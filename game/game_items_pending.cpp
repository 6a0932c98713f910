// Steps of later modules that the item rules call: the status panel, the world's turn, the
// powers' effect on the party and the passability rule. Each answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::UpdateStatusForItem(CGItem*) { return NothingThereYet("CGame::UpdateStatusForItem"); }

int CGame::EndPlayerTurn() { return NotBuiltYet("CGame::EndPlayerTurn"); }

int CGame::DoEffectObj(CGEffect*, CGCreature*) { return NotBuiltYet("CGame::DoEffectObj"); }

// Nothing blocks until the rule is built: overflow and drops then go to the ground.
int CGame::IsPosBlocked(int, int, int) {
  NothingThereYet("CGame::IsPosBlocked");
  return 0;
}

int CGame::IsTileBlocked(int, int, int, int* terrain) {
  if (terrain) *terrain = 0;
  NothingThereYet("CGame::IsTileBlocked");
  return 0;
}
