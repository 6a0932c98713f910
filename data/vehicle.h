// Vehicle instance: on a map, carried by a VEHICLE item, or the PC's current vehicle.
#pragma once
#include <cstdint>

#include "data/map_obj.h"

class CGVehicleDef;
class CIContainer;

class CGVehicle : public CGMapObj {
 public:
  CGVehicle() = default;
  // Frees the own name and the cargo.
  ~CGVehicle();
  CGVehicle(const CGVehicle&) = delete;
  CGVehicle& operator=(const CGVehicle&) = delete;

  int Init(std::uint16_t instanceId, CGVehicleDef* definition);  // 1, 0 without one
  const char* GetName() const;  // the own name, else the definition's

  std::uint16_t defId = 0;
  CGVehicleDef* def = nullptr;
  std::int16_t hp = 0;  // hull points; 0 takes the definition's maximum
  std::uint8_t defender = 0;
  std::uint16_t ammo = 0;         // readied ammunition's item definition
  // Owned. Only a definition with a cargo capacity gives a hold, but a vehicle read from a
  // file carries its hold before it has a definition.
  CIContainer* cargo = nullptr;
  char* ownName = nullptr;        // owned
};
