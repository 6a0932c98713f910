// The game object's items on the ground: new ones at the party's tile, where items may lie,
// and the units that fit nowhere else, which go to the cargo, the ground, or are lost.
#include <new>

#include "data/container.h"
#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

// The movement class of the active character (the vehicle's while aboard).
int PCMovementClass(const CGame& game) {
  const CGPC* pc = game.turn.currentPC;
  return pc && pc->creature && pc->creature->def ? pc->creature->def->terrain : 0;
}

const char* DefName(const CGItemDef* def) { return def->name ? def->name : ""; }

}  // namespace

// The new item's quantity is overwritten with units, so the count does not depend on what
// CreateApplyItem sets. Fewer than one unit is refused before anything is created.
int CGame::CreateGroundItem(int id, int units) {
  if (units < 1) return 0;
  CGItem* item = CreateApplyItem(static_cast<std::uint16_t>(id), world.partyX, world.partyY);
  if (!item) return 0;
  item->quantity = units;
  return 1;
}

// The top object decides alone: an item there allows the drop without a look at the terrain, and
// anything else blocks it. Only a tile without objects is tested by terrain, with the item setting
// taking precedence over the character's movement class.
int CGame::IsItemDropBlocked(int x, int y) {
  const CQMapEntry* top = world.qmap ? world.qmap->GetHead(x, y, 0) : nullptr;
  if (top) return top->kind == kQMapItem ? 0 : 1;
  const int capability = settings.itemTerrainCap ? settings.itemTerrainCap : PCMovementClass(*this);
  return IsTileBlocked(x, y, capability, nullptr) ? 1 : 0;
}

// Tries the cargo first, then the ground. Lost units still return 1, since 0 is kept for errors;
// units already stowed stay in the cargo if the ground step then fails.
int CGame::PlaceOverflowItem(CGItemDef* def, int units) {
  if (!def) {
    PrintMessage("ERROR (PlaceOverflowItem): Missing param(s)");
    return 0;
  }
  CGPC* pc = turn.currentPC;
  // The vehicle the character is aboard comes first, else one standing on the party's tile.
  CGVehicle* vehicle = pc && pc->vehicle ? pc->vehicle : GetVehicleAt(world.partyX, world.partyY, 0);
  int rest = units;
  if (rest > 0 && vehicle && vehicle->def && vehicle->def->cargoCapacity > 0) {
    const int capacity = vehicle->def->cargoCapacity;
    // The cargo container is made on first need and stays with the vehicle even if nothing fits.
    if (!vehicle->cargo && !(vehicle->cargo = new (std::nothrow) CIContainer)) {
      PrintMessage("ERROR (PlaceOverflowItem): Could not create container object");
      return 0;
    }
    // GetOverflow's result is what stays out: of 10 units with an overflow of 4, 6 are stowed and
    // 4 go on to the ground.
    const int fit = rest - vehicle->cargo->GetOverflow(def, rest, capacity);
    if (fit > 0) {
      if (!CreateContainerItem(vehicle->cargo, capacity, def->id, fit)) {
        PrintMessage("ERROR (PlaceOverflowItem): Could not create container item");
        return 0;
      }
      PrintMessage("%d %s placed in cargo", fit, DefName(def));
      rest -= fit;
    }
  }
  if (rest <= 0) return 1;
  if (IsPosBlocked(PCMovementClass(*this), world.partyX, world.partyY)) {
    PrintMessage("%d %s have been lost", rest, DefName(def));
    return 1;
  }
  if (!CreateGroundItem(def->id, rest)) {
    PrintMessage("ERROR (PlaceOverflowItem): Could not create ground item %s", DefName(def));
    return 0;
  }
  PrintMessage("%d %s placed on the ground", rest, DefName(def));
  return 1;
}
