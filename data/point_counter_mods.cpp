#include "data/point_counter_mods.h"

CPointCounterModList::~CPointCounterModList() { RemoveAll(); }

void CPointCounterModList::RemoveAll() {
  while (head) {
    CPointCounterMod* next = head->next;
    delete head;
    head = next;
  }
}
