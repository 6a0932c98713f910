#include "data/inventory.h"

#include <cstdint>

#include "data/item.h"
#include "data/item_def.h"

CGInventory::~CGInventory() { FreeItems(); }

CGItem* CGInventory::GetItem(int id) const { return items.At(id); }

CGItem* CGInventory::FindHeldByType(int type) const {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    CGItem* item = GetItem(pos);
    if (item && item->def && item->def->kind == type && item->quantity > 0) return item;
  }
  return nullptr;
}

std::int32_t CGInventory::GetInvQuantityByType(int type) const {
  std::int64_t total = 0;
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    const CGItem* item = GetItem(pos);
    if (item && item->def && item->def->kind == type && item->quantity > 0) total += item->quantity;
  }
  return total > INT32_MAX ? INT32_MAX : static_cast<std::int32_t>(total);
}

void CGInventory::FreeItems() {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    delete items.At(pos);
    items.SetAt(pos, nullptr);
  }
}
