/*
 * Ties a vehicle to its definition, which supplies the definition ID, the hull points when they
 * are still 0, and the name when it has none of its own.
 */
#include "data/vehicle.h"

#include "data/container.h"
#include "data/vehicle_def.h"

CGVehicle::~CGVehicle() {
  delete cargo;
  delete[] ownName;
}

int CGVehicle::Init(std::uint16_t instanceId, CGVehicleDef* definition) {
  if (!definition) return 0;
  id = instanceId;
  def = definition;
  defId = definition->id;
  if (hp == 0) hp = static_cast<std::int16_t>(definition->hp);
  return 1;
}

const char* CGVehicle::GetName() const {
  if (ownName) return ownName;
  return def && def->name ? def->name : "";
}
