// A PC's inventory: one slot per item definition, each holding at most one item instance
// (quantity 0 means not held). An inventory item's instance ID is its definition ID.
#pragma once
#include <cstdint>

#include "framework/typed_lists.h"

class CGItem;
class CGItemDef;
class CGVehicleDef;

class CGInventory {
 public:
  CGInventory() = default;
  ~CGInventory();  // deletes every item
  CGInventory(const CGInventory&) = delete;
  CGInventory& operator=(const CGInventory&) = delete;

  // Binds every item to its definition and every carried vehicle to its vehicle definition,
  // reporting each that cannot be bound; 1 once the item definitions exist.
  int InitList(CVPListOf<CGItemDef>* itemDefinitions, CVPListOf<CGVehicleDef>* vehicleDefinitions);
  CGItem* GetItem(int id) const;
  // The slot's item, or a new one bound to the definition with quantity 0; nullptr without
  // a definition, outside the slots or out of memory.
  CGItem* GetCreateItem(int id);
  // The first item in slot order of an item type, and the same among held items only.
  CGItem* FindByType(int type) const;
  CGItem* FindHeldByType(int type) const;
  // The first held item of a type; *moreThanOne tells whether another one is held. 1 found.
  int Find(int type, int* moreThanOne, CGItem** item) const;
  std::int32_t GetInvQuantity(int id) const;
  // Units held of every item of a type.
  std::int32_t GetInvQuantityByType(int type) const;
  // Unit weight x quantity over the held items, in thousandths.
  std::int64_t GetInventoryWeight() const;
  // Deletes every item and empties its slot.
  void FreeItems();

  CVPListOf<CGItem> items;                // by item definition ID, owned
  CVPListOf<CGItemDef>* itemDefs = nullptr;  // the scenario's item definitions, borrowed
};
