// CGInventory: binding, look-ups by ID and type, quantities and weight.
#include "data/inventory.h"

#include <new>

#include "data/item.h"
#include "data/item_binding.h"
#include "data/item_def.h"
#include "framework/console.h"

CGInventory::~CGInventory() { FreeItems(); }

// Without item definitions nothing changes, not even itemDefs. A missing vehicle list does not
// fail the call; it matters only to items that carry a vehicle.
int CGInventory::InitList(CVPListOf<CGItemDef>* itemDefinitions, CVPListOf<CGVehicleDef>* vehicleDefinitions) {
  if (!itemDefinitions) return 0;
  itemDefs = itemDefinitions;
  // Positions start at 1 and include GetCount(). Empty slots hold nullptr, which BindItem skips.
  for (int pos = 1; pos <= items.GetCount(); ++pos)
    BindItem(items.At(pos), itemDefinitions, vehicleDefinitions, "CGInventory::InitList");
  return 1;
}

CGItem* CGInventory::GetItem(int id) const { return items.At(id); }

CGItem* CGInventory::GetCreateItem(int id) {
  if (CGItem* item = GetItem(id)) return item;
  CGItemDef* def = itemDefs ? itemDefs->At(id) : nullptr;
  // The range check guards the SetAt below, since the definition list may be longer than the
  // slots: with 50 slots, ID 51 gives nullptr even if it has a definition.
  if (!def || id < 1 || id > items.GetCount()) return nullptr;
  auto* item = new (std::nothrow) CGItem;
  if (!item) return nullptr;
  // Init also gives the new item its definition's charges. Its quantity stays 0, so the searches
  // for held items pass over it until a caller raises it.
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

// Both outputs are reset before the search, so a failed search leaves 0 and nullptr in them.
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
    // A second match ends the walk, and *item keeps the first. Quantities 0, 2 and 5 of one type
    // give the item with 2 and *moreThanOne 1.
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
  // Summed in 64 bits and capped at the end: two items of 2,000,000,000 each return 2,147,483,647
  // instead of overflowing.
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
    // The weight is widened before the multiplication, as a 32-bit product could wrap: 3,000,000 x
    // 2,000 is 6,000,000,000.
    if (item && item->def && item->quantity > 0)
      total += static_cast<std::int64_t>(item->def->weight) * item->quantity;
  }
  return total;
}

// The slots themselves stay, emptied, so the destructor can run after an explicit call without
// deleting an item twice.
void CGInventory::FreeItems() {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    delete items.At(pos);
    items.SetAt(pos, nullptr);
  }
}
