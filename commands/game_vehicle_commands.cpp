// X-IT and LAUNCH on the game object: the vehicle left on the party's square, and the flight
// of a flying vehicle or the launch of a spacecraft.
#include "data/map_data.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

constexpr std::uint8_t kClassFlying = 3;
constexpr std::uint8_t kClassSpacecraft = 4;
constexpr std::uint8_t kSplitHere = 5;  // every member onto the leader's square

}  // namespace

int CGame::ExitVehicleCommand() {
  if (!turn.running) return 1;
  PrintPrompt("X-IT");
  CGVehicle* vehicle = turn.currentPC ? turn.currentPC->vehicle : nullptr;
  if (!vehicle) {
    PrintMessage(" WHAT?");
    return ShowCommandPrompt();
  }
  if (GetQMapObjectAt(world.partyX, world.partyY, 0, 0)) {
    PrintMessage(" NOT HERE!");
    return ShowCommandPrompt();
  }
  PrintNewLine();
  if (!ExitVehicle()) return 0;
  if (!PlaceVehicle(vehicle, world.partyX, world.partyY)) {
    // Nowhere to leave it: the character stays aboard.
    BoardVehicle(vehicle);
    PrintMessage("ERROR (ExitVehicleCommand): Could not place vehicle");
    return 0;
  }
  if (turn.party && world.mapData && world.mapData->hostile == kMapModeZoom) SplitPartyShow(kSplitHere);
  displays.redrawNeeded = 1;
  return EndPlayerTurn();
}

int CGame::LaunchLand() {
  if (!turn.running) return 1;
  PrintPrompt("LAUNCH--");
  CGVehicle* vehicle = turn.currentPC ? turn.currentPC->vehicle : nullptr;
  const std::uint8_t vehicleClass = vehicle && vehicle->def ? vehicle->def->vehicleClass : 0;
  if (vehicleClass != kClassFlying && vehicleClass != kClassSpacecraft) {
    PrintMessage("WHAT?");
    return ShowCommandPrompt();
  }
  PrintMessage("%s", vehicle->GetName());
  const int done = vehicleClass == kClassFlying ? FlyVehicle(vehicle) : LaunchSpacecraft(vehicle);
  if (!done) return 0;
  // A crash or a launch without the armour ended the game.
  return turn.running ? EndPlayerTurn() : 1;
}
