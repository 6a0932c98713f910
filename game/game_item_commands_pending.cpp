// Steps of the vehicles, being built beside the item commands, that those commands call:
// placing a carried craft and readying a vehicle's ammunition. Each answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::PlaceVehicle(CGVehicle*, int, int) { return NotBuiltYet("CGame::PlaceVehicle"); }
int CGame::ReadyVehicleAmmo() { return NotBuiltYet("CGame::ReadyVehicleAmmo"); }
