// The game object's active character made from a character file: loaded, bound to the
// scenario's class, item and vehicle definitions, and put in place of the one before.
#include <memory>
#include <new>
#include <utility>

#include "commands/party_list.h"
#include "data/byte_list.h"
#include "data/class_def.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/inventory.h"
#include "data/pc.h"
#include "data/pc_file.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/file_errors.h"
#include "framework/text_utils.h"
#include "framework/typed_lists.h"
#include "framework/vpi_list.h"
#include "game/game.h"

namespace {

// Positions of the game-flag list a character without one is given.
constexpr int kNewFlagListSize = 256;

}  // namespace

int CGame::CreatePC() { return CreatePCFromFile(nullptr); }

int CGame::CreatePCFromFile(const char* path) {
  auto pc = std::unique_ptr<CGPC>(new (std::nothrow) CGPC);
  if (!pc || !pc->Init()) return 0;
  const int slots = scenario.itemDefs ? scenario.itemDefs->GetCount() : 0;
  const int loaded = path ? LoadPC(pc.get(), path, slots) : LoadPCSaveSlot(pc.get(), dataSet, slots);
  // A character that does not load is refused: a blank one would be saved over the file.
  if (!loaded) {
    if (path)
      PrintMessage("ERROR (Create PC): Could not load PC from %s", ShownPath(path).c_str());
    else
      PrintMessage("ERROR (Create PC): Could not load PC");
    return 0;
  }
  if (pc->classId) {
    pc->classDef = scenario.classes ? scenario.classes->Get(static_cast<std::int16_t>(pc->classId)) : nullptr;
    if (!pc->classDef) {
      PrintMessage("ERROR (Create PC): Class %d undefined", pc->classId);
      return 0;
    }
  } else {
    if (!turn.noneClass) {
      std::unique_ptr<CGClassDef> none(new (std::nothrow) CGClassDef);
      if (!none || !(none->name = AllocString("None"))) return 0;
      turn.noneClass = std::move(none);
    }
    pc->classDef = turn.noneClass.get();
  }
  if (!scenario.itemDefs) {
    delete pc->inventory;
    pc->inventory = nullptr;
  } else if (!pc->inventory->InitList(scenario.itemDefs.get(), scenario.vehicleDefs.get())) {
    PrintMessage("WARNING (Create PC): Failed to initialize inventory");
  }
  if (CGVehicle* vehicle = pc->vehicle) {
    CGVehicleDef* def = ListItemAt<CGVehicleDef>(scenario.vehicleDefs.get(), vehicle->defId);
    if (!vehicle->Init(vehicle->id, def)) {
      PrintMessage("ERROR (Create PC): Vehicle definition %d undefined", vehicle->defId);
      return 0;
    }
    sound.stepSound = def->sounds[0];
    if (!BindCargo(vehicle, "Create PC")) return 0;
  }
  if (!pc->flags) {
    auto* flags = new (std::nothrow) CBList;
    if (!flags || !flags->Init(kNewFlagListSize)) {
      delete flags;
      return 0;
    }
    pc->flags = flags;
  }
  turn.partyTile = pc->creature->def->tile;
  // The character made is no member yet; one made before it that is none goes.
  turn.SetSoloPC(pc.release());
  return 1;
}

CGPC* CGame::LoadMemberFromFile(const char* path) {
  // The loader makes the record the game's solo character, which would free the one held
  // there: that one is kept aside, and the new record taken from the slot.
  CGPC* const active = turn.currentPC;
  const std::uint16_t tile = turn.partyTile;
  std::unique_ptr<CGPC> solo = std::move(turn.soloPC);
  const int loaded = CreatePCFromFile(path);
  std::unique_ptr<CGPC> member = loaded ? std::move(turn.soloPC) : nullptr;
  turn.soloPC = std::move(solo);
  turn.currentPC = active;
  turn.partyTile = tile;
  return member.release();
}
