// Steps of the vehicles, the party and the undo list that the zoom maps call. Markers until
// those modules are merged; each gives the answer for one character on foot, where it stands
// for something to do.
#include "framework/not_built_yet.h"
#include "game/game.h"

// Nothing to board.
int CGame::ForceBoard() {
  NothingThereYet("CGame::ForceBoard");
  return 1;
}

// Only a character in a vehicle calls it; the vehicle stays its own.
int CGame::ExitVehicle() { return NotBuiltYet("CGame::ExitVehicle"); }

// One character is not split.
int CGame::SplitParty(std::uint8_t) {
  NothingThereYet("CGame::SplitParty");
  return 2;
}

// No undo list.
int CGame::CGProcessTCRevList() {
  NothingThereYet("CGProcessTCRevList");
  return 1;
}
