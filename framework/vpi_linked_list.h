// A singly linked list of untyped pointers with 16-bit keys, appended at the tail. It owns
// its nodes, not the items.
#pragma once
#include <cstdint>

class CVPILinkedList {
 public:
  struct Node {
    std::int16_t key = 0;
    void* item = nullptr;
    Node* next = nullptr;
  };

  CVPILinkedList() = default;
  ~CVPILinkedList();
  CVPILinkedList(const CVPILinkedList&) = delete;
  CVPILinkedList& operator=(const CVPILinkedList&) = delete;

  int Add(std::int16_t key, void* item);
  // Unlinks and frees the first node with key; its item, nullptr when absent.
  void* Remove(std::int16_t key);
  // Empties the list; the caller owns the former nodes (delete each).
  Node* DetachAll();

  Node* head = nullptr;
};
