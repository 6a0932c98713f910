/*
 * Keeps untyped pointers in a singly linked chain that starts at head. Positions are found by
 * walking from head through FindNode, which also reports the predecessor that unlinking needs.
 * Nodes are freed here, except one unlinked through GetNodeAt, which passes to the caller.
 */
#include "framework/vp_linked_list.h"

#include <new>

#include "framework/console.h"

int CVPLinkedList::AddHead(void* item) {
  Node* node = new (std::nothrow) Node;
  if (!node) {
    PrintMessage("ERROR (CVPLinkedList::AddHead): Could not allocate new node");
    return 0;
  }
  node->item = item;
  node->next = head;
  head = node;
  return 1;
}

int CVPLinkedList::AddPos(void* item, Node* afterNode) {
  Node* node = new (std::nothrow) Node;
  if (!node) return 0;
  node->item = item;
  if (!afterNode) {
    node->next = head;
    head = node;
    return 1;
  }
  // Callers append at the tail; a successor means they lost track of it. The rest of the
  // list is kept behind the new node rather than dropped.
  if (afterNode->next) PrintMessage("WARNING (CVPLinkedList::AddPos): Next exists");
  node->next = afterNode->next;
  afterNode->next = node;
  return 1;
}

// For i of 0 or less the loop never runs, so the result is the head with no predecessor; past the
// end it is nullptr.
CVPLinkedList::Node* CVPLinkedList::FindNode(int i, Node** before) const {
  Node* prev = nullptr;
  Node* node = head;
  for (int k = 0; node && k < i; ++k) {
    prev = node;
    node = node->next;
  }
  if (before) *before = prev;
  return node;
}

void* CVPLinkedList::RemovePos(int i) {
  // Unlinking makes this method the node's owner, so it saves the item before deleting the node.
  Node* node = GetNodeAt(i, 1);
  if (!node) return nullptr;
  void* item = node->item;
  delete node;
  return item;
}

void* CVPLinkedList::GetAt(int i) const {
  // Without this test a negative i would reach FindNode and yield the head's item.
  if (i < 0) return nullptr;
  Node* node = FindNode(i, nullptr);
  return node ? node->item : nullptr;
}

CVPLinkedList::Node* CVPLinkedList::GetTail() const {
  Node* node = head;
  while (node && node->next) node = node->next;
  return node;
}

CVPLinkedList::Node* CVPLinkedList::GetNodeAt(int i, int unlink) {
  Node* before = nullptr;
  Node* node = FindNode(i, &before);
  if (node && unlink) {
    if (before)
      before->next = node->next;
    else
      head = node->next;
    // The detached node must not keep pointing into a list it has left.
    node->next = nullptr;
  }
  return node;
}

CVPLinkedList::Node* CVPLinkedList::InsertNode(Node* node, Node* afterNode) {
  if (!node) return nullptr;
  if (!afterNode) {
    node->next = head;
    head = node;
    return node;
  }
  node->next = afterNode->next;
  afterNode->next = node;
  return afterNode;
}

void CVPLinkedList::FreeNodes() {
  while (head) {
    Node* next = head->next;
    delete head;
    head = next;
  }
}
