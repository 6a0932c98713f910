/*
 * Connects items to their definitions by defId. InitLLInv walks a linked list and hands each
 * node's item to BindItem, which sets the item definition first and then, for a vehicle item,
 * calls BindCarriedVehicle. Failures are printed and the walk goes on, so a 1 from InitLLInv does
 * not mean that each item was bound.
 */
#include "data/item_binding.h"

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "framework/vp_linked_list.h"

void BindItem(CGItem* item, CVPList* itemDefs, CVPList* vehicleDefs, const char* routine) {
  if (!item) return;
  CGItemDef* def = ListItemAt<CGItemDef>(itemDefs, item->defId);
  if (!def) {
    PrintMessage("ERROR (%s, item %d): Could not apply item - no definition for %d", routine, item->id, item->defId);
    return;
  }
  if (!item->Init(item->id, def)) {
    PrintMessage("ERROR (%s, item %d): Item init failed", routine, item->id);
    return;
  }
  // The kind comes from the definition but the contents were set separately, so the two may
  // disagree; hence the check for a carried vehicle below.
  if (def->kind != kItemVehicle) return;
  if (!item->CarriedVehicle()) {
    PrintMessage("ERROR (%s, item %d): Vehicle missing object reference", routine, item->id);
    return;
  }
  BindCarriedVehicle(item, vehicleDefs, routine);
}

int BindCarriedVehicle(CGItem* item, CVPList* vehicleDefs, const char* routine) {
  CGVehicle* vehicle = item->CarriedVehicle();
  if (!vehicle) return 0;
  // A missing vehicle list is reported only here, once an item really carries a vehicle.
  if (!vehicleDefs) {
    PrintMessage("ERROR (%s): Could not apply vehicle - no definitions", routine);
    return 0;
  }
  CGVehicleDef* vehicleDef = ListItemAt<CGVehicleDef>(vehicleDefs, vehicle->defId);
  if (!vehicleDef) {
    PrintMessage("ERROR (%s, item %d): Could not apply vehicle item - no definition for %d", routine, item->id,
                 vehicle->defId);
    return 0;
  }
  return vehicle->Init(vehicle->id, vehicleDef);
}

int InitLLInv(CVPLinkedList* list, CVPList* itemDefs, CVPList* vehicleDefs) {
  if (!list) {
    PrintMessage("ERROR (InitLLInv): Missing parameter (item list)");
    return 0;
  }
  if (!itemDefs) {
    PrintMessage("ERROR (InitLLInv): Missing parameter (item definition list)");
    return 0;
  }
  for (CVPLinkedList::Node* node = list->head; node; node = node->next)
    BindItem(static_cast<CGItem*>(node->item), itemDefs, vehicleDefs, "InitLLInv");
  return 1;
}
