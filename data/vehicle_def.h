// Vehicle definition. A vehicle never has both a cargo hold and a portable item.
#pragma once
#include <cstdint>

#include "data/obj_def.h"

class CGVehicleDef : public CGObjDef {
 public:
  std::uint16_t terrain = 0;        // the PC's movement capability while aboard
  std::uint16_t launchTerrain = 0;
  // The item needed to board, the armour that survives a launch into space, the fuel.
  std::uint16_t items[3] = {0, 0, 0};
  float speed = 1.0f;  // multiplies the food, light, poison and terrain rates aboard
  std::uint16_t weapon = 0;  // item definition fired with FIRE
  std::uint8_t wind = 0;
  std::int32_t cargoCapacity = 0;  // above 0: a cargo hold
  std::uint16_t itemDef = 0;       // the item it becomes when carried
  std::uint16_t sounds[2] = {0, 0};  // step, boarding
  std::uint16_t hp = 0;            // maximum hull points
  std::int16_t ac = -1;            // -1 none
  std::uint8_t vehicleClass = 0;
};
