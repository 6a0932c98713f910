// Steps of modules being built beside the item commands that those commands call: combat's
// provocation and reputation, and the vehicles' placing and ammunition. Each answers through
// the marker; an owner group provoked by taking its item must not stop the command.
#include "framework/not_built_yet.h"
#include "game/game.h"

int CGame::ProvokeGroup(std::uint8_t, int) { return NothingThereYet("CGame::ProvokeGroup"); }
int CGame::AddReputation(std::uint8_t, int) { return NothingThereYet("CGame::AddReputation"); }
int CGame::PlaceVehicle(CGVehicle*, int, int) { return NotBuiltYet("CGame::PlaceVehicle"); }
int CGame::ReadyVehicleAmmo() { return NotBuiltYet("CGame::ReadyVehicleAmmo"); }
