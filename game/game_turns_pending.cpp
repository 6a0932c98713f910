// Steps of later modules that the turns, the player commands and the inventory call:
// locations and vehicles. Each answers through the marker.
#include "framework/console.h"
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::KlimbDescend(int) { return NotBuiltYet("CGame::KlimbDescend"); }
int CGame::UseLocation(CGLocation*) { return NotBuiltYet("CGame::UseLocation"); }
int CGame::BoardSecondaryCraft(int) { return NotBuiltYet("CGame::BoardSecondaryCraft"); }
