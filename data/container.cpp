#include "data/container.h"

#include "data/item.h"

CIContainer::~CIContainer() { Init(); }

int CIContainer::Init() {
  for (CVPLinkedList::Node* node = contents.head; node; node = node->next)
    delete static_cast<CGItem*>(node->item);
  contents.FreeNodes();
  weight = 0;
  return 1;
}
