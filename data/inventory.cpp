// CGInventory: binding, look-ups by ID and type, quantities and weight.
#include "data/inventory.h"

#include <new>

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"

CGInventory::~CGInventory() { FreeItems(); }

int CGInventory::InitList(CVPList* itemDefinitions, CVPList* vehicleDefinitions) {
  if (!itemDefinitions) return 0;
  itemDefs = itemDefinitions;
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    CGItem* item = ListItemAt<CGItem>(&items, pos);
    if (!item) continue;
    CGItemDef* def = ListItemAt<CGItemDef>(itemDefinitions, item->defId);
    if (!def) {
      PrintMessage("ERROR (CGInventory::InitList, item %d): Could not apply item - no definition for %d", pos,
                   item->defId);
      continue;
    }
    if (!item->Init(item->id, def)) {
      PrintMessage("ERROR (CGInventory::InitList, item %d): Item init failed", pos);
      continue;
    }
    if (def->kind != kItemVehicle) continue;
    auto* vehicle = static_cast<CGVehicle*>(item->contents);
    if (!vehicle) {
      PrintMessage("ERROR (CGInventory::InitList, item %d): Vehicle missing object reference", pos);
    } else if (!vehicleDefinitions) {
      PrintMessage("ERROR (CGInventory::InitList): Could not apply vehicle - no definitions");
    } else if (!vehicle->Init(vehicle->id, ListItemAt<CGVehicleDef>(vehicleDefinitions, vehicle->defId))) {
      PrintMessage("ERROR (CGInventory::InitList, item %d): Could not apply vehicle item - no definition for %d",
                   pos, vehicle->defId);
    }
  }
  return 1;
}

CGItem* CGInventory::GetItem(int id) const { return ListItemAt<CGItem>(&items, id); }

CGItem* CGInventory::GetCreateItem(int id) {
  if (CGItem* item = GetItem(id)) return item;
  CGItemDef* def = ListItemAt<CGItemDef>(itemDefs, id);
  if (!def || id < 1 || id > items.GetCount()) return nullptr;
  auto* item = new (std::nothrow) CGItem;
  if (!item) return nullptr;
  item->Init(static_cast<std::uint16_t>(id), def);
  items.SetAt(id, item);
  return item;
}

CGItem* CGInventory::FindByType(int type) const {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    CGItem* item = GetItem(pos);
    if (item && item->def && item->def->kind == type) return item;
  }
  return nullptr;
}

CGItem* CGInventory::FindHeldByType(int type) const {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    CGItem* item = GetItem(pos);
    if (item && item->def && item->def->kind == type && item->quantity > 0) return item;
  }
  return nullptr;
}

int CGInventory::Find(int type, int* moreThanOne, CGItem** item) const {
  if (!moreThanOne || !item) {
    PrintMessage("ERROR (Inventory find): Missing parameter");
    return 0;
  }
  *moreThanOne = 0;
  *item = nullptr;
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    CGItem* held = GetItem(pos);
    if (!held || !held->def || held->def->kind != type || held->quantity <= 0) continue;
    if (*item) {
      *moreThanOne = 1;
      break;
    }
    *item = held;
  }
  return *item ? 1 : 0;
}

std::int32_t CGInventory::GetInvQuantity(int id) const {
  const CGItem* item = GetItem(id);
  return item ? item->quantity : 0;
}

std::int32_t CGInventory::GetInvQuantityByType(int type) const {
  std::int64_t total = 0;
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    const CGItem* item = GetItem(pos);
    if (item && item->def && item->def->kind == type && item->quantity > 0) total += item->quantity;
  }
  return total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
}

std::int64_t CGInventory::GetInventoryWeight() const {
  std::int64_t total = 0;
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    const CGItem* item = GetItem(pos);
    if (item && item->def && item->quantity > 0)
      total += static_cast<std::int64_t>(item->def->weight) * item->quantity;
  }
  return total;
}

void CGInventory::FreeItems() {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    delete static_cast<CGItem*>(items.items[pos - 1]);
    items.items[pos - 1] = nullptr;
  }
}
