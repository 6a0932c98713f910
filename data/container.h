// The contents of a container item or of a vehicle's cargo hold. The capacity lives in the
// owner's definition (0 unlimited); the weight is tracked only when there is one.
#pragma once
#include <cstdint>

#include "framework/vp_linked_list.h"

class CGItem;

class CIContainer {
 public:
  CIContainer() = default;
  ~CIContainer();  // deletes every content item
  CIContainer(const CIContainer&) = delete;
  CIContainer& operator=(const CIContainer&) = delete;

  // Empty, weight 0; items held before are deleted. 1.
  int Init();

  // "%d: %d %s" per item of type (0 any), numbered from offset + 1; the count listed.
  int ListType(int type, int offset) const;
  // The n-th item (from 1) of type (0 any); *position gets its position. nullptr for none.
  CGItem* GetNth(int type, int n, int* position) const;
  // Unlinks the item at position and hands it to the caller; nullptr past the end.
  CGItem* Remove(int position, int capacity);

  CVPLinkedList contents;  // CGItem*, newest first, owned
  std::int32_t weight = 0;  // thousandths
};
