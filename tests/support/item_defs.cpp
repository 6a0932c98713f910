/*
 * Makes definitions on the heap and stores them in two lists by their id, which is a position
 * counted from 1 and must fit the list. The destructor deletes what the lists hold at the end.
 */
#include "support/item_defs.h"

#include "data/item_def.h"
#include "data/vehicle_def.h"

TestItemDefs::TestItemDefs(int slots) {
  items.Init(slots);
  vehicles.Init(4);
}

TestItemDefs::~TestItemDefs() {
  for (int id = 1; id <= items.GetCount(); ++id) delete items.At(id);
  for (int id = 1; id <= vehicles.GetCount(); ++id) delete vehicles.At(id);
}

CGItemDef* TestItemDefs::Add(int id, const char* name, int type, std::uint32_t weight) {
  auto* def = new CGItemDef;
  def->id = static_cast<std::uint16_t>(id);
  def->SetName(name);
  def->kind = static_cast<std::uint16_t>(type);
  def->weight = weight;
  // Adding an id again frees its earlier definition, so pointers to that one must not be used
  // afterwards.
  delete items.At(id);
  items.SetAt(id, def);
  return def;
}

CGVehicleDef* TestItemDefs::AddVehicle(int id, const char* name) {
  auto* def = new CGVehicleDef;
  def->id = static_cast<std::uint16_t>(id);
  def->SetName(name);
  vehicles.SetAt(id, def);
  return def;
}

CGItemDef* TestItemDefs::Get(int id) const { return items.Get(id); }
