// A PC's inventory: one slot per item definition, each holding at most one item instance
// (quantity 0 means not held).
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGItem;
class CGItemDef;

class CGInventory {
 public:
  CGInventory() = default;
  ~CGInventory();  // deletes every item
  CGInventory(const CGInventory&) = delete;
  CGInventory& operator=(const CGInventory&) = delete;

  CGItem* GetItem(int id) const;
  // The first held item in slot order of an item type.
  CGItem* FindHeldByType(int type) const;
  // Units held of every item of a type.
  std::int32_t GetInvQuantityByType(int type) const;
  // Deletes every item and empties its slot.
  void FreeItems();

  CVPListOf<CGItem> items;                // by item definition ID, owned
  CVPListOf<CGItemDef>* itemDefs = nullptr;  // the scenario's item definitions, borrowed
};
