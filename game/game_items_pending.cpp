// Steps of later modules that the inventory rules call: ground items (containers), the
// status panel and the world's turn. Each answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::CreateGroundItem(int, int) { return NotBuiltYet("CGame::CreateGroundItem"); }

int CGame::UpdateStatusForItem(CGItem*) { return NothingThereYet("CGame::UpdateStatusForItem"); }

int CGame::EndPlayerTurn() { return NotBuiltYet("CGame::EndPlayerTurn"); }
