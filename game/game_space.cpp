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

int CGame::LaunchSpacecraft(CGVehicle* vehicle) {
  CGPC* pc = turn.currentPC;
  const CGVehicleDef* def = vehicle ? vehicle->def : nullptr;
  if (!pc || !def) return 0;
  CSpaceListPtr space(LoadSpaceDataFile(dataSet));
  if (!space) return 0;
  const std::uint16_t exitMap = world.exitMaps[0].map;
  const CGSpaceObject* body = FindSpaceObjectByID(space.get(), exitMap ? exitMap : world.map ? world.map->mapId : 0);
  if (!body) return 0;
  CGItem* fuelItem = def->items[2] && pc->inventory ? pc->inventory->GetItem(def->items[2]) : nullptr;
  std::int32_t fuel = fuelItem && fuelItem->quantity > 0 ? fuelItem->quantity : 0;

  PrintMessage("PREPARE FOR LAUNCH!");
  ShowSpaceStatus(fuel, body->x, body->y, body->z);
  const std::uint8_t savedMode = displays.control ? displays.control->mode : std::uint8_t{kUIModeNone};
  SetUIMode(*this, kUIModeNone);
  BlankDisplay();
  PrintMessage("HYPERWARP ENGAGED!");
  PlaySound(kSoundLaunch, kSoundPlayWait);
  CBArray image;
  ShowSpaceImage(&image);
  SetUIMode(*this, kUIModeImage);
  // The game ends with the craft: no save of it.
  auto lost = [&] {
    EndPlay(0);
    SetUIMode(*this, kUIModeNone);
    ClearSpaceImage(&image);
    BlankSideBar();
    return 1;
  };
  if (def->items[1] && pc->armor != def->items[1]) {
    PrintMessage("YOU HAVE EXPLODED!");
    PressAnyKey();
    return lost();
  }

  PrintMessage("YOU ARE ORBITTING %s.", Name(body));
  PlaySound(kSoundOrbit, kSoundPlayLoop);
  ShowCommandPrompt();
  CTextInput* input = GetTextInput();
  if (input) input->StartKeyPoll();
  bool leave = false;
  while (!leave) {
    ASleep(kOrbitStepMs);
    if (AIsQuitting()) break;
    int key = 0;
    if (!input || !input->PollKey(&key)) continue;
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
        break;
      }
      case 'H': {
        PrintMessage("HYPERWARP TO:");
        std::int32_t x = 0, y = 0, z = 0;
        if (!AskCoordinate("XENO=", &x) || !AskCoordinate("YAKO=", &y) || !AskCoordinate("ZABO=", &z)) {
          ShowCommandPrompt();
          break;
        }
        if (fuel <= 0) {
          PrintMessage("NO FUEL!");
          ShowCommandPrompt();
          break;
        }
        --fuel;
        if (fuelItem) RemoveInvItemOne(fuelItem);
        PrintMessage("PREPARE FOR HYPERWARP!");
        PlaySound(kSoundPrepareWarp, kSoundPlayWait);
        PrintMessage("HYPERWARP ENGAGED!");
        ClearSpaceImage(&image);
        PlaySound(kSoundWarp, kSoundPlayWait);
        ShowSpaceImage(&image);
        ShowSpaceStatus(fuel, x, y, z);
        body = FindSpaceObjectAt(space.get(), x, y, z);
        if (body && body->kind == kSpaceDestroy) {
          PrintMessage("YOU HAVE HIT %s!", Name(body));
          PlaySound(kSoundOrbit, kSoundStop);
          if (input) input->StopKeyPoll();
          return lost();
        }
        if (body)
          PrintMessage("YOU ARE ORBITTING %s.", Name(body));
        else
          PrintMessage("YOU ARE IN DEEP SPACE.");
        ShowCommandPrompt();
        break;
      }
      case 'L':
        PrintMessage("LAND");
        if (body && body->mapId) {
          PlaySound(kSoundOrbit, kSoundStop);
          if (input) input->StopKeyPoll();
          const std::uint16_t target = body->mapId;
          space.reset();
          body = nullptr;
          if (!MoveToMapPos(target, 0, 0, 0)) {
            SetUIMode(*this, savedMode);
            ClearSpaceImage(&image);
            displays.redrawNeeded = 1;
            return 0;
          }
          SetUIMode(*this, savedMode);
          world.exitMaps[0].map = 0;
          ClearSpaceImage(&image);
          return LandingScan(vehicle);
        }
        PrintMessage("NOT HERE!");
        break;
      case plat::kVkF12:
        if (settings.cheatsEnabled) {
          PrintMessage("(DEBUG EXIT)");
          leave = true;
        }
        break;
      default:
        break;
    }
    if (!leave && input) input->StartKeyPoll();
  }
  if (input) input->StopKeyPoll();
  PlaySound(kSoundOrbit, kSoundStop);
  SetUIMode(*this, savedMode);
  ClearSpaceImage(&image);
  displays.redrawNeeded = 1;
  return 1;
}
