// The game object's containers: opening a container item or a vehicle's cargo hold into the
// container dialogue, loading cargo, and making an item inside a container.
#include <new>

#include "data/container.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/container_use.h"

namespace {

// Opens a container item or a vehicle's hold for use and puts newly made items into containers.
// Contents are made on first need: a CIContainer is created, initialised and attached to its item
// or vehicle, then handed to UseContainer with the capacity from the definition. Loading cargo
// reuses the same hold and ends in CreateContainerItem.
constexpr int kSecuritySafe = 101;

}  // namespace

int CGame::UseItemContainer(CGItem* item, const CGContainerUse* options) {
  if (!item || !item->def) {
    PrintMessage("ERROR (UseItemContainer): Missing parameter");
    return 0;
  }
  const int opened = PreprocessGetContainer(item);
  // Only a result of 2 goes on to open the container; any other value is already the answer and
  // goes back unchanged.
  if (opened != 2) return opened;
  if (item->contentsType != kItemIContainer || !item->contents) {
    auto* contents = new (std::nothrow) CIContainer;
    if (!contents) {
      PrintMessage("ERROR (UseItemContainer): Could not create container object");
      return 0;
    }
    if (!contents->Init()) {
      delete contents;
      PrintMessage("ERROR (UseItemContainer): Could not init container object");
      return 0;
    }
    // Attached only once Init has succeeded, so a failed set-up leaves the item as it was.
    item->SetContents(kItemIContainer, contents);
  }
  const int mapSecurity = world.mapData ? world.mapData->security : 0;
  // The mark is 1 only when neither the item's definition nor the map has security 101; without
  // map data the map counts as 0.
  const int mark = item->def->security != kSecuritySafe && mapSecurity != kSecuritySafe ? 1 : 0;
  if (mark) item->itemFlags |= kItemSecCheck;
  return UseContainer(static_cast<CIContainer*>(item->contents), item->def->capacity, mark, options);
}

CIContainer* CGame::GetVehicleContainer(CGVehicle* vehicle) {
  if (!vehicle) return nullptr;
  if (vehicle->cargo) return vehicle->cargo;
  auto* cargo = new (std::nothrow) CIContainer;
  if (!cargo) {
    PrintMessage("ERROR (GetVehicleContainer): Could not create container object");
    return nullptr;
  }
  if (!cargo->Init()) {
    delete cargo;
    PrintMessage("ERROR (GetVehicleContainer): Could not init container object");
    return nullptr;
  }
  // Stored on the vehicle, so the next call returns this same hold instead of making another.
  vehicle->cargo = cargo;
  return cargo;
}

int CGame::UseVehicleContainer(CGVehicle* vehicle) {
  if (!vehicle) {
    PrintMessage("ERROR (UseVehicleContainer): Missing parameter");
    return 0;
  }
  if (!vehicle->def || vehicle->def->cargoCapacity <= 0) {
    PrintMessage("You may not store items here.");
    return 1;
  }
  CIContainer* cargo = GetVehicleContainer(vehicle);
  if (!cargo) return 0;
  CGContainerUse options;
  options.take = 1;
  options.destroy = 1;
  return UseContainer(cargo, vehicle->def->cargoCapacity, 0, &options);
}

// Returns 1 when loaded, 2 when there is no room and 0 on an error. A load that would overflow is
// refused whole, never split.
int CGame::GiveCargo(CGVehicle* vehicle, int id, int units) {
  CGItemDef* def = ListItemAt<CGItemDef>(scenario.itemDefs.get(), id);
  if (vehicle && vehicle->def && def && units > 0) {
    // A vehicle without a hold has room for nothing, although a capacity of 0 counts as
    // unlimited in a container.
    const int capacity = vehicle->def->cargoCapacity;
    CIContainer* cargo = capacity > 0 ? GetVehicleContainer(vehicle) : nullptr;
    if (capacity <= 0 || (cargo && cargo->GetOverflow(def, units, capacity) > 0)) {
      PrintMessage("There is not enough room");
      return 2;
    }
    if (cargo && CreateContainerItem(cargo, capacity, id, units)) return 1;
  }
  PrintMessage("ERROR (GiveCargo): Failed");
  return 0;
}

CGItem* CGame::CreateContainerItem(CIContainer* contents, int capacity, int id, int units) {
  if (!contents) {
    PrintMessage("ERROR (CreateContainerItem): Missing container object");
    return nullptr;
  }
  CGItem* item = CreateItem(static_cast<std::uint16_t>(id));
  if (item) {
    // The quantity is set before Add, so that Add receives the full stack. If Add refuses, the
    // item still belongs to this method and is deleted here.
    item->quantity = units;
    if (contents->Add(item, capacity)) return item;
    delete item;
  }
  PrintMessage("ERROR (CreateContainerItem): Failed to create %d %s", units, GetItemDefName(id));
  return nullptr;
}
