// DeletePartyList, GetPartyMember, GetPartyPos.
#include "commands/party_list.h"

#include "data/pc.h"

void DeletePartyList(CPartyList* list) {
  if (!list) return;
  for (int slot = 1; slot <= list->GetCount(); ++slot) delete list->At(slot);
  delete list;
}

CGPC* GetPartyMember(const CPartyList* list, int slot) { return list ? list->At(slot) : nullptr; }

int GetPartyPos(const CPartyList* list, const CGPC* member) {
  if (!list || !member) return 0;
  for (int slot = 1; slot <= list->GetCount(); ++slot)
    if (list->At(slot) == member) return slot;
  return 0;
}
