// A singly linked list of untyped pointers. It owns its nodes, not the items.
#pragma once

class CVPLinkedList {
 public:
  struct Node {
    void* item = nullptr;
    Node* next = nullptr;
  };

  CVPLinkedList() = default;
  ~CVPLinkedList() { FreeNodes(); }
  CVPLinkedList(const CVPLinkedList&) = delete;
  CVPLinkedList& operator=(const CVPLinkedList&) = delete;

  int AddHead(void* item);
  // After afterNode (meant to be the tail; a WARNING when it is not), or at the head for
  // nullptr. 1/0.
  int AddPos(void* item, Node* afterNode);
  // Unlinks and frees node i (0 or less: the head); its item, nullptr past the end.
  void* RemovePos(int i);
  // Item of node i; nullptr for a negative i or past the end.
  void* GetAt(int i) const;
  Node* GetTail() const;
  // Node i (0 or less: the head); with unlink set it leaves the list and the caller owns it.
  Node* GetNodeAt(int i, int unlink);
  // Links a node made elsewhere (new Node); afterNode, or node when it became the head.
  Node* InsertNode(Node* node, Node* afterNode);
  // Frees every node (not the items).
  void FreeNodes();

  Node* head = nullptr;

 private:
  // Node i and the node before it (nullptr for the head); nullptr past the end.
  Node* FindNode(int i, Node** before) const;
};
