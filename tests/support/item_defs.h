// A small table of item and vehicle definitions made in code for the inventory tests; the
// tables own their definitions.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGItemDef;
class CGVehicleDef;

class TestItemDefs {
 public:
  explicit TestItemDefs(int slots = 16);
  ~TestItemDefs();
  TestItemDefs(const TestItemDefs&) = delete;
  TestItemDefs& operator=(const TestItemDefs&) = delete;

  // A definition at position id, named, of a type, weighing weight thousandths a unit.
  CGItemDef* Add(int id, const char* name, int type, std::uint32_t weight = 0);
  CGVehicleDef* AddVehicle(int id, const char* name);
  CGItemDef* Get(int id) const;

  CVPListOf<CGItemDef> items;
  CVPListOf<CGVehicleDef> vehicles;
};
