// The game object's flight: a flying vehicle moves on by itself a step every 250 ms, steered
// by the arrow keys, until it lands; a spacecraft back from orbit lands by a scan that walks
// the whole map until the player picks the spot.
#include "data/creature.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/keys.h"

namespace {

constexpr unsigned kFlightStepMs = 250;
constexpr unsigned kScanStepMs = 100;
constexpr int kKeyLand = plat::LetterKey('L');

// Where a vehicle may come down: its launch terrain, else what it moves over.
int LandingCapability(const CGVehicle* vehicle) {
  const CGVehicleDef* def = vehicle ? vehicle->def : nullptr;
  if (!def) return 0;
  return def->launchTerrain ? def->launchTerrain : def->terrain;
}

const char* VehicleName(const CGVehicle* vehicle) {
  const char* name = vehicle ? vehicle->GetName() : nullptr;
  return name ? name : "";
}

// What lies where a craft comes down: the top object's tile, else the ground's.
const char* GroundNameAt(CGame& game, int x, int y) {
  std::uint16_t tile = game.GetTileId(x, y);
  if (const CQMapEntry* top = game.world.qmap ? game.world.qmap->GetHead(x, y, 0) : nullptr) {
    std::uint16_t objectTile = 0;
    if (game.GetObjectTile(&objectTile, top->kind, top->index) && objectTile) tile = objectTile;
  }
  const char* name = game.GetTileName(tile);
  return name && *name ? name : "the ground";
}

}  // namespace

int CGame::FlyVehicle(CGVehicle* vehicle) {
  ClearScreenLocking();
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  const int landing = LandingCapability(vehicle);
  sound.stepSound = 0;
  int dx = 0, dy = -1;
  ShowCommandPrompt();
  CTextInput* input = GetTextInput();
  if (input) input->StartKeyPoll();
  int result = 1;
  for (;;) {
    if (MoveFlying(dx, dy) == 0) {
      result = 0;
      break;
    }
    ASleep(kFlightStepMs);
    if (AIsQuitting()) break;
    int key = 0;
    if (!input || !input->PollKey(&key)) continue;
    bool landed = false;
    switch (key) {
      case plat::kVkLeft:
        PrintMessage("WEST");
        dx = -1, dy = 0;
        ShowCommandPrompt();
        break;
      case plat::kVkRight:
        PrintMessage("EAST");
        dx = 1, dy = 0;
        ShowCommandPrompt();
        break;
      case plat::kVkDown:
        PrintMessage("SOUTH");
        dx = 0, dy = 1;
        ShowCommandPrompt();
        break;
      case plat::kVkUp:
        PrintMessage("NORTH");
        dx = 0, dy = -1;
        ShowCommandPrompt();
        break;
      case kKeyLand:
        if (IsPosBlocked(landing, world.partyX, world.partyY)) {
          PrintMessage("LAND--NOT HERE!");
        } else {
          PrintMessage("LAND %s.", VehicleName(vehicle));
          landed = true;
        }
        break;
      case plat::kVkF12:
        if (settings.cheatsEnabled) {
          PrintMessage("(DEBUG EXIT)");
          landed = true;
        }
        break;
      default:
        break;
    }
    if (landed) break;
    input->StartKeyPoll();
  }
  if (input) input->StopKeyPoll();
  sound.stepSound = vehicle && vehicle->def ? vehicle->def->sounds[0] : 0;
  TextPause();
  return result;
}

int CGame::LandingScan(CGVehicle* vehicle) {
  const int landing = LandingCapability(vehicle);
  int x = 0, y = 0;
  auto moveTo = [&] {
    world.partyX = x;
    world.partyY = y;
    PlaceActiveCreature();
    return DisplayMove(x, y) && RedrawAll();
  };
  if (!moveTo()) return 0;
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  ShowCommandPrompt();
  CTextInput* input = GetTextInput();
  if (input) input->StartKeyPoll();
  int result = 1;
  for (;;) {
    ASleep(kScanStepMs);
    if (AIsQuitting()) break;
    int key = 0;
    if (input && input->PollKey(&key)) {
      if (key == kKeyLand) {
        if (IsPosBlocked(landing, x, y)) {
          // A crash: the turn's end finds the character dead; this line says why.
          PrintMessage("LAND--CRASH! The %s came down on %s.", VehicleName(vehicle), GroundNameAt(*this, x, y));
          if (CGCreature* self = ActiveCreature()) self->hp = 0;
        } else {
          PrintMessage("LAND %s.", VehicleName(vehicle));
        }
        break;
      }
      if (key == plat::kVkF12 && settings.cheatsEnabled) {
        PrintMessage("(DEBUG EXIT)");
        break;
      }
      input->StartKeyPoll();
      continue;
    }
    if (++y >= world.Height()) {
      y = 0;
      if (++x >= world.Width()) x = 0;
    }
    if (!moveTo()) {
      result = 0;
      break;
    }
  }
  if (input) input->StopKeyPoll();
  TextPause();
  return result;
}
