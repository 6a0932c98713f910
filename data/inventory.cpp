#include "data/inventory.h"

#include "data/item.h"

CGInventory::~CGInventory() { FreeItems(); }

void CGInventory::FreeItems() {
  for (int pos = 1; pos <= items.GetCount(); ++pos) {
    delete items.At(pos);
    items.SetAt(pos, nullptr);
  }
}
