#include "data/pc_resistances.h"

CPCResList::~CPCResList() { RemoveAll(); }

void CPCResList::RemoveAll() {
  while (head) {
    CPCResNode* next = head->next;
    delete head;
    head = next;
  }
}
