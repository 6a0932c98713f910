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
#include "game/game_object_making.h"
#include "game/qmap.h"

int CGame::LoadVehicleList() {
  world.vehicles.reset();
  CVPList* list = nullptr;
  if (!LoadObjectList(&list, 'V')) return 0;
  world.vehicles.reset(static_cast<CVehicleList*>(list));
  return 1;
}

// A vehicle whose definition has a cargo hold gets an empty hold when the file gave none;
// the items in a hold are bound to their definitions.
int CGame::BindCargo(CGVehicle* vehicle, const char* routine) {
  const bool hasHold = vehicle->def && vehicle->def->cargoCapacity > 0;
  if (!vehicle->cargo && !hasHold) return 1;
  if (!vehicle->cargo) vehicle->cargo = new (std::nothrow) CIContainer;
  if (!vehicle->cargo) {
    PrintMessage("ERROR (%s, item %d): Container object missing item list", routine, vehicle->id);
    return 0;
  }
  if (!InitLLInv(&vehicle->cargo->contents, scenario.itemDefs.get(), scenario.vehicleDefs.get())) {
    PrintMessage("ERROR (%s, item %d): Could not init container item", routine, vehicle->id);
    return 0;
  }
  return 1;
}

int CGame::ApplyVehicleList() {
  ApplyListedObjects<CGVehicleDef>(
      *this, world.vehicles.get(), scenario.vehicleDefs.get(), kQMapVehicle, "ApplyVehicleList",
      [this](CGVehicle* vehicle) { BindCargo(vehicle, "ApplyVehicleList"); }, [](const CGVehicle*) { return 0; });
  return 1;
}

int CGame::SetUpVehicle(CGVehicle* vehicle, std::uint16_t defId) {
  return SetUpFromDefinition<CGVehicleDef>(vehicle, scenario.vehicleDefs.get(), defId, "SetUpVehicle", "vehicle") &&
         BindCargo(vehicle, "SetUpVehicle");
}

CGVehicle* CGame::CreateVehicle(std::uint16_t defId) {
  return MakeObject(*this, &CGame::SetUpVehicle, defId, "CreateVehicle", "vehicle");
}

int CGame::PushVehicleToMap(CGVehicle* vehicle) {
  return vehicle && PushListedObject(kQMapVehicle, vehicle->id, vehicle->x, vehicle->y, 0);
}

CGVehicle* CGame::CreateApplyVehicle(std::uint16_t defId, int x, int y) {
  return CreateApplyObject(*this, world.vehicles.get(), [&] { return CreateVehicle(defId); }, x, y, 0,
                           &CGame::PushVehicleToMap, "CreateApplyVehicle", "vehicle");
}
