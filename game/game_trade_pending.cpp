// Steps of later modules that trade results call: the change of one attribute (character
// creation) and boarding a vehicle (vehicles). Each answers through the marker.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::AdjustAttrib(std::uint8_t, std::int16_t) { return NotBuiltYet("CGame::AdjustAttrib"); }

int CGame::BoardVehicle(CGVehicle*) { return NotBuiltYet("CGame::BoardVehicle"); }
