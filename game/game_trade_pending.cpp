// A step of a later module that trade results call: boarding a vehicle (vehicles). It
// answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::BoardVehicle(CGVehicle*) { return NotBuiltYet("CGame::BoardVehicle"); }
