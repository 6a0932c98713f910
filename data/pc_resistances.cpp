#include "data/pc_resistances.h"

#include <new>

CPCResList::~CPCResList() { RemoveAll(); }

void CPCResList::RemoveAll() {
  while (head) {
    CPCResNode* next = head->next;
    delete head;
    head = next;
  }
}

CPCResNode* CPCResList::AddFirst() { return AddAfter(nullptr); }

CPCResNode* CPCResList::AddAfter(CPCResNode* node) {
  auto* added = new (std::nothrow) CPCResNode;
  if (!added) return nullptr;
  CPCResNode** link = node ? &node->next : &head;
  added->next = *link;
  *link = added;
  return added;
}

CPCResNode* CPCResList::GetNth(int n) const {
  if (n < 1) return nullptr;
  CPCResNode* node = head;
  for (int i = 1; node && i < n; ++i) node = node->next;
  return node;
}

int CPCResList::IndexOf(const CPCResNode* node) const {
  int index = 1;
  for (const CPCResNode* at = head; at; at = at->next, ++index)
    if (at == node) return index;
  return 0;
}
