// ENTER, KLIMB and DESCEND on the game object: the location on the party's square used, or
// its sign read; up and down through a location or the tile's up-down effect.
#include <cstdint>

#include "data/location.h"
#include "data/location_def.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

constexpr std::uint8_t kStepEntered = 7;  // the last step was into a location

}  // namespace

int CGame::Enter() {
  if (!turn.running) return 1;
  PrintPrompt("ENTER");
  CGLocation* location = GetLocationAt(world.partyX, world.partyY, 1);
  if (!location) {
    PrintMessage(" WHAT?");
    return ShowCommandPrompt();
  }
  if (!CheckVehicleUseLocation(location)) return ShowCommandPrompt();
  const CGLocationDef* def = location->def;
  const std::uint16_t kind = def ? def->kind : 0;
  if (kind == 0 || kind == kLocKindNormal) {
    PrintMessage("-%s", def && def->name ? def->name : "");
    // The use may change the map: the location is not looked at again.
    if (!UseLocation(location)) return 0;
    world.stepDirection = kStepEntered;
    return EndPlayerTurn();
  }
  if (kind == kLocKindSign) {
    PrintMessage("-The sign reads:");
    if (location->message) {
      PrintLines(location->message);
      PrintNewLine();
    }
    PrintNewLine();
    return EndPlayerTurn();
  }
  PrintMessage(" WHAT?");
  return ShowCommandPrompt();
}

int CGame::Klimb() { return KlimbDescend(0); }

int CGame::Descend() { return KlimbDescend(1); }
