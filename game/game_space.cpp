// The game object's space travel: a spacecraft launches from the body its map belongs to
// into the orbit screen, hyperwarps between the bodies of space.dat by three coordinates on
// its fuel, and lands on a body's map by the landing scan.
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "data/inventory.h"
#include "data/item.h"
#include "data/map.h"
#include "data/pc.h"
#include "data/space_object.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "display/image_display.h"
#include "framework/cell_array.h"
#include "framework/console.h"
#include "framework/shell.h"
#include "framework/sound_set.h"
#include "framework/text_display.h"
#include "framework/text_input.h"
#include "game/game.h"
#include "game/game_ui_control.h"
#include "platform/keys.h"

namespace {

constexpr unsigned kOrbitStepMs = 100;
constexpr std::uint16_t kSoundOrbit = 30;
constexpr std::uint16_t kSoundLaunch = 31;
constexpr std::uint16_t kSoundPrepareWarp = 32;
constexpr std::uint16_t kSoundWarp = 33;

// A key's answer in orbit when the flight goes on, or leaves by the way it came; any other
// answer is the launch's result.
constexpr int kStayInOrbit = -1;
constexpr int kLeaveOrbit = -2;

struct CSpaceListFree {
  void operator()(CSpaceObjectList* list) const { FreeSpaceData(list); }
};
using CSpaceListPtr = std::unique_ptr<CSpaceObjectList, CSpaceListFree>;

void SetUIMode(CGame& game, std::uint8_t mode) {
  if (game.displays.control) game.displays.control->mode = mode;
}

const char* Name(const CGSpaceObject* body) { return body && body->name ? body->name : ""; }

// One coordinate of the hyperwarp target; false for an empty line.
bool AskCoordinate(const char* label, std::int32_t* value) {
  PrintPrompt("%s", label);
  return InputInt(value) != 0;
}

}  // namespace

int CGame::ShowSpaceStatus(std::int32_t fuel, std::int32_t x, std::int32_t y, std::int32_t z) {
  CTextDisplay* bar = displays.sidebarText;
  if (!bar) return 1;
  const char* labels[] = {"FUEL=", "XENO=", "YAKO=", "ZABO="};
  const std::int32_t values[] = {fuel, x, y, z};
  for (int row = 0; row < 4; ++row) {
    if (row >= bar->GetRows() || row >= bar->GetRingRows()) break;
    bar->SetRingRowColumn(row, 0);
    bar->PrintClipped(labels[row]);
    DrawStatusNumber(values[row]);
  }
  return 1;
}

void CGame::BlankSideBar() {
  if (displays.sidebarText) displays.sidebarText->Clear();
}

int CGame::ShowSpaceImage(CBArray* image) {
  if (ShowPicture("space.til", image)) return 1;
  PrintMessage("ERROR (ShowSpaceImage): Could not show DATA%d\\space.til", dataSet);
  return 0;
}

int CGame::ClearSpaceImage(CBArray* image) {
  if (displays.image) displays.image->SetImage(nullptr);
  if (image) {
    std::uint8_t* pixels = nullptr;
    image->GetDataOut(&pixels);
    image->Detach();
    std::free(pixels);
  }
  return BlankDisplay();
}

// What the orbit screen keeps from key to key: the bodies of space and the one orbited, the
// fuel, the picture shown and the UI mode play goes back to.
struct CSpaceFlight {
  CGVehicle* vehicle = nullptr;
  CSpaceListPtr space;
  const CGSpaceObject* body = nullptr;
  CGItem* fuelItem = nullptr;
  std::int32_t fuel = 0;
  CBArray image;
  std::uint8_t savedMode = kUIModeNone;
  CTextInput* input = nullptr;
};

int CGame::LaunchSpacecraft(CGVehicle* vehicle) {
  // 1. and 2. The body launched from and the fuel aboard.
  CGPC* pc = turn.currentPC;
  const CGVehicleDef* def = vehicle ? vehicle->def : nullptr;
  if (!pc || !def) return 0;
  CSpaceFlight flight;
  flight.vehicle = vehicle;
  flight.space.reset(LoadSpaceDataFile(dataSet));
  if (!flight.space) return 0;
  const std::uint16_t exitMap = world.exitMaps[0].map;
  flight.body = FindSpaceObjectByID(flight.space.get(), exitMap ? exitMap : world.map ? world.map->mapId : 0);
  if (!flight.body) return 0;
  flight.fuelItem = def->items[2] && pc->inventory ? pc->inventory->GetItem(def->items[2]) : nullptr;
  flight.fuel = flight.fuelItem && flight.fuelItem->quantity > 0 ? flight.fuelItem->quantity : 0;

  // 3. and 4. The launch onto the space screen.
  PrintMessage("PREPARE FOR LAUNCH!");
  ShowSpaceStatus(flight.fuel, flight.body->x, flight.body->y, flight.body->z);
  flight.savedMode = displays.control ? displays.control->mode : std::uint8_t{kUIModeNone};
  SetUIMode(*this, kUIModeNone);
  BlankDisplay();
  PrintMessage("HYPERWARP ENGAGED!");
  PlaySound(kSoundLaunch, kSoundPlayWait);
  ShowSpaceImage(&flight.image);
  SetUIMode(*this, kUIModeImage);
  // 5. Without the armour the craft asks for.
  if (def->items[1] && pc->armor != def->items[1]) {
    PrintMessage("YOU HAVE EXPLODED!");
    PressAnyKey();
    return LoseSpacecraft(flight);
  }

  // 6. In orbit, a key at a time.
  PrintMessage("YOU ARE ORBITTING %s.", Name(flight.body));
  PlaySound(kSoundOrbit, kSoundPlayLoop);
  ShowCommandPrompt();
  CTextInput* input = flight.input = GetTextInput();
  if (input) input->StartKeyPoll();
  int result = kStayInOrbit;
  while (result == kStayInOrbit) {
    ASleep(kOrbitStepMs);
    if (AIsQuitting()) break;
    int key = 0;
    if (!input || !input->PollKey(&key)) continue;
    result = OrbitKey(flight, key);
    if (result == kStayInOrbit && input) input->StartKeyPoll();
  }
  if (result != kStayInOrbit && result != kLeaveOrbit) return result;

  // 7. Out of orbit where it was launched from.
  if (input) input->StopKeyPoll();
  PlaySound(kSoundOrbit, kSoundStop);
  SetUIMode(*this, flight.savedMode);
  ClearSpaceImage(&flight.image);
  displays.redrawNeeded = 1;
  return 1;
}

// The game ends with the craft: no save of it.
int CGame::LoseSpacecraft(CSpaceFlight& flight) {
  EndPlay(0);
  SetUIMode(*this, kUIModeNone);
  ClearSpaceImage(&flight.image);
  BlankSideBar();
  return 1;
}

int CGame::OrbitKey(CSpaceFlight& flight, int key) {
  switch (key) {
    case plat::kVkSpace:
    case plat::kVkLeft:
    case plat::kVkUp:
    case plat::kVkRight:
    case plat::kVkDown: {
      const char* word = key == plat::kVkSpace  ? "CENTER"
                         : key == plat::kVkLeft ? "LEFT"
                         : key == plat::kVkUp   ? "CLIMB"
                         : key == plat::kVkRight ? "RIGHT"
                                                 : "DIVE";
      PrintMessage("%s", word);
      ShowCommandPrompt();
      return kStayInOrbit;
    }
    case 'H':
      return HyperwarpFromOrbit(flight);
    case 'L':
      return LandFromOrbit(flight);
    case plat::kVkF12:
      if (!settings.cheatsEnabled) return kStayInOrbit;
      PrintMessage("(DEBUG EXIT)");
      return kLeaveOrbit;
    default:
      return kStayInOrbit;
  }
}

int CGame::HyperwarpFromOrbit(CSpaceFlight& flight) {
  PrintMessage("HYPERWARP TO:");
  std::int32_t x = 0, y = 0, z = 0;
  if (!AskCoordinate("XENO=", &x) || !AskCoordinate("YAKO=", &y) || !AskCoordinate("ZABO=", &z)) {
    ShowCommandPrompt();
    return kStayInOrbit;
  }
  if (flight.fuel <= 0) {
    PrintMessage("NO FUEL!");
    ShowCommandPrompt();
    return kStayInOrbit;
  }
  --flight.fuel;
  if (flight.fuelItem) RemoveInvItemOne(flight.fuelItem);
  PrintMessage("PREPARE FOR HYPERWARP!");
  PlaySound(kSoundPrepareWarp, kSoundPlayWait);
  PrintMessage("HYPERWARP ENGAGED!");
  ClearSpaceImage(&flight.image);
  PlaySound(kSoundWarp, kSoundPlayWait);
  ShowSpaceImage(&flight.image);
  ShowSpaceStatus(flight.fuel, x, y, z);
  flight.body = FindSpaceObjectAt(flight.space.get(), x, y, z);
  if (flight.body && flight.body->kind == kSpaceDestroy) {
    PrintMessage("YOU HAVE HIT %s!", Name(flight.body));
    PlaySound(kSoundOrbit, kSoundStop);
    if (flight.input) flight.input->StopKeyPoll();
    return LoseSpacecraft(flight);
  }
  if (flight.body)
    PrintMessage("YOU ARE ORBITTING %s.", Name(flight.body));
  else
    PrintMessage("YOU ARE IN DEEP SPACE.");
  ShowCommandPrompt();
  return kStayInOrbit;
}

int CGame::LandFromOrbit(CSpaceFlight& flight) {
  PrintMessage("LAND");
  if (!flight.body || !flight.body->mapId) {
    PrintMessage("NOT HERE!");
    return kStayInOrbit;
  }
  PlaySound(kSoundOrbit, kSoundStop);
  if (flight.input) flight.input->StopKeyPoll();
  const std::uint16_t target = flight.body->mapId;
  flight.space.reset();
  flight.body = nullptr;
  if (!MoveToMapPos(target, 0, 0, 0)) {
    SetUIMode(*this, flight.savedMode);
    ClearSpaceImage(&flight.image);
    displays.redrawNeeded = 1;
    return 0;
  }
  SetUIMode(*this, flight.savedMode);
  world.exitMaps[0].map = 0;
  ClearSpaceImage(&flight.image);
  return LandingScan(flight.vehicle);
}
