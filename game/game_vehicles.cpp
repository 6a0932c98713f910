// The game object's vehicle list: loading it, binding each vehicle (and its cargo hold) to
// its definitions and placing it, and making new vehicles on the map.
#include <new>

#include "data/container.h"
#include "data/item_binding.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"

int CGame::LoadVehicleList() {
  world.vehicles.reset();
  CVPList* list = nullptr;
  if (!LoadObjectList(&list, 'V')) return 0;
  world.vehicles.reset(static_cast<CVehicleList*>(list));
  return 1;
}

// A vehicle whose definition has a cargo hold gets an empty hold when the file gave none;
// the items in it are bound to their definitions.
int CGame::BindCargo(CGVehicle* vehicle, const char* routine) {
  if (!vehicle->def || vehicle->def->cargoCapacity <= 0) return 1;
  if (!vehicle->cargo) vehicle->cargo = new (std::nothrow) CIContainer;
  if (!vehicle->cargo) {
    PrintMessage("ERROR (%s, item %d): Container object missing item list", routine, vehicle->id);
    return 0;
  }
  if (!InitLLInv(&vehicle->cargo->contents, scenario.itemDefs, scenario.vehicleDefs)) {
    PrintMessage("ERROR (%s, item %d): Could not init container item", routine, vehicle->id);
    return 0;
  }
  return 1;
}

int CGame::ApplyVehicleList() {
  CVehicleList* list = world.vehicles.get();
  if (!list || !scenario.vehicleDefs) return 1;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    CGVehicle* vehicle = list->At(pos);
    if (!vehicle) continue;
    CGVehicleDef* def = ListItemAt<CGVehicleDef>(scenario.vehicleDefs, vehicle->defId);
    if (!def) {
      PrintMessage("ERROR (ApplyVehicleList): Could not get definition %d", vehicle->defId);
      continue;
    }
    vehicle->Init(vehicle->id, def);
    BindCargo(vehicle, "ApplyVehicleList");
    if (vehicle->state == 1) continue;
    PlaceListedObject(kQMapVehicle, pos, vehicle->x, vehicle->y, 0, "ApplyVehicleList");
  }
  return 1;
}

int CGame::SetUpVehicle(CGVehicle* vehicle, std::uint16_t defId) {
  if (!vehicle) return 0;
  if (!scenario.vehicleDefs) {
    PrintMessage("ERROR (SetUpVehicle): Undefined vehicle definition list");
    return 0;
  }
  CGVehicleDef* def = ListItemAt<CGVehicleDef>(scenario.vehicleDefs, defId);
  if (!def) {
    PrintMessage("ERROR (SetUpVehicle): Could not get definition %d", defId);
    return 0;
  }
  if (!vehicle->Init(vehicle->id, def)) {
    PrintMessage("ERROR (SetUpVehicle): Init failed");
    return 0;
  }
  return BindCargo(vehicle, "SetUpVehicle");
}

CGVehicle* CGame::CreateVehicle(std::uint16_t defId) {
  auto* vehicle = new (std::nothrow) CGVehicle;
  if (!vehicle) {
    PrintMessage("ERROR (CreateVehicle): Could not create vehicle object");
    return nullptr;
  }
  if (!SetUpVehicle(vehicle, defId)) {
    delete vehicle;
    return nullptr;
  }
  return vehicle;
}

int CGame::PushVehicleToMap(CGVehicle* vehicle) {
  if (!vehicle) return 0;
  std::uint16_t oh = 0, fp = 0;
  GetObjectTiles(kQMapVehicle, vehicle->id, &oh, &fp);
  return AddQMapObject(vehicle->x, vehicle->y, oh, fp, kQMapVehicle, vehicle->id) ? 1 : 0;
}

CGVehicle* CGame::CreateApplyVehicle(std::uint16_t defId, int x, int y) {
  CVehicleList* list = world.vehicles.get();
  if (!list) {
    PrintMessage("ERROR (CreateApplyVehicle): Undefined vehicle list");
    return nullptr;
  }
  CGVehicle* vehicle = CreateVehicle(defId);
  if (!vehicle) {
    PrintMessage("ERROR (CreateApplyVehicle): Could not create vehicle object");
    return nullptr;
  }
  vehicle->x = static_cast<std::int16_t>(x);
  vehicle->y = static_cast<std::int16_t>(y);
  int pos = 0;
  if (!list->AddFree(&pos, vehicle)) {
    delete vehicle;
    PrintMessage("ERROR (CreateApplyVehicle): Could not add vehicle to list");
    return nullptr;
  }
  vehicle->id = static_cast<std::uint16_t>(pos);
  if (!PushVehicleToMap(vehicle)) {
    list->SetAt(pos, nullptr);
    delete vehicle;
    PrintMessage("ERROR (CreateApplyVehicle): Could not push vehicle to map");
    return nullptr;
  }
  return vehicle;
}
