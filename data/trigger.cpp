// The trigger records' destructor and the routines that free whole trigger and zone lists.
#include "data/trigger.h"

#include "data/script_file.h"

CGTrigger::~CGTrigger() { DeleteScript(script); }

void FreeTriggerList(CGTriggerList* list) {
  if (!list) return;
  for (int slot = 0; slot < list->GetCount(); ++slot) delete list->GetAt(slot);
  delete list;
}

void FreeTriggerZoneList(CGTriggerZoneList* list) {
  DeleteListAndItems(list);
}
