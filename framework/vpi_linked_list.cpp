/*
 * Appends keyed pointers at the tail and removes them by key, freeing the nodes still linked when
 * the list is destroyed.
 */
#include "framework/vpi_linked_list.h"

#include <new>

#include "framework/console.h"

CVPILinkedList::~CVPILinkedList() {
  while (head) {
    Node* next = head->next;
    delete head;
    head = next;
  }
}

int CVPILinkedList::Add(std::int16_t key, void* item) {
  Node* node = new (std::nothrow) Node;
  if (!node) {
    PrintMessage("ERROR (CVPILinkedList::Add): Could not allocate new node");
    return 0;
  }
  node->key = key;
  node->item = item;
  // link addresses the pointer to be changed, either head or some node's next, so an empty list
  // needs no separate case. Remove walks the same way.
  Node** link = &head;
  while (*link) link = &(*link)->next;
  *link = node;
  return 1;
}

void* CVPILinkedList::Remove(std::int16_t key) {
  for (Node** link = &head; *link; link = &(*link)->next) {
    Node* node = *link;
    if (node->key == key) {
      *link = node->next;
      void* item = node->item;
      delete node;
      return item;
    }
  }
  return nullptr;
}

CVPILinkedList::Node* CVPILinkedList::DetachAll() {
  Node* former = head;
  head = nullptr;
  return former;
}
