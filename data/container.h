// The contents of a container item or of a vehicle's cargo hold. The capacity lives in the
// owner's definition and every operation that changes the weight is handed it (0 unlimited);
// the weight is tracked only when there is one. Positions count from 0 at the head.
#pragma once
#include <cstdint>

#include "framework/vp_linked_list.h"

class CGItem;
class CGItemDef;

class CIContainer {
 public:
  CIContainer() = default;
  ~CIContainer();  // deletes every content item
  CIContainer(const CIContainer&) = delete;
  CIContainer& operator=(const CIContainer&) = delete;

  // Empty, weight 0; items held before are deleted. 1.
  int Init();

  // How many of n units of def do not fit: 0 without a definition, without a capacity or for
  // a weightless item. A weight already above the capacity leaves room for none.
  int GetOverflow(const CGItemDef* def, int n, int capacity) const;
  // The item at the head; with a capacity refused (0) when its whole weight would pass it.
  int Add(CGItem* item, int capacity);
  // Unlinks the item at position and hands it to the caller; nullptr past the end.
  CGItem* Remove(int position, int capacity);
  // n units fewer of a content item; 0 (nothing changed) when fewer are held.
  int DecItem(CGItem* item, int n, int capacity);
  // The one unit of the item at position: its node unlinked and the item deleted. 0 for an
  // item of another quantity or one not at position.
  int DecDelItemNC(CGItem* item, int position, int capacity);
  // Unit weight x quantity over the contents, stored as the weight (cut to 32 bits).
  std::int32_t RecalcWeight();

  // "%d: %d %s" per item (of type, when not 0), numbered from offset + 1. The count listed.
  int List() const;
  int ListType(int type, int offset) const;
  // The n-th item (from 1) of type (0 any); *position gets its position. nullptr for none.
  CGItem* GetNth(int type, int n, int* position) const;
  CGItem* FindByID(int id, int* position) const;
  std::int64_t CountByID(int id) const;

  CVPLinkedList contents;  // CGItem*, newest first, owned
  std::int32_t weight = 0;  // thousandths
};
