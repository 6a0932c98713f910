// The contents of a container item or of a vehicle's cargo hold. The capacity lives in the
// owner's definition (0 unlimited); the weight is tracked only when there is one.
#pragma once
#include <cstdint>

#include "framework/vp_linked_list.h"

class CIContainer {
 public:
  CIContainer() = default;
  ~CIContainer();  // deletes every content item
  CIContainer(const CIContainer&) = delete;
  CIContainer& operator=(const CIContainer&) = delete;

  // Empty, weight 0; items held before are deleted. 1.
  int Init();

  CVPLinkedList contents;  // CGItem*, newest first, owned
  std::int32_t weight = 0;  // thousandths
};
