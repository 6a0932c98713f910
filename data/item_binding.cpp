#include "data/item_binding.h"

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "framework/vp_linked_list.h"

int InitLLInv(CVPLinkedList* list, CVPList* itemDefs, CVPList* vehicleDefs) {
  if (!list) {
    PrintMessage("ERROR (InitLLInv): Missing parameter (item list)");
    return 0;
  }
  if (!itemDefs) {
    PrintMessage("ERROR (InitLLInv): Missing parameter (item definition list)");
    return 0;
  }
  for (CVPLinkedList::Node* node = list->head; node; node = node->next) {
    auto* item = static_cast<CGItem*>(node->item);
    if (!item) continue;
    CGItemDef* def = ListItemAt<CGItemDef>(itemDefs, item->defId);
    if (!def) {
      PrintMessage("ERROR (InitLLInv, item %d): Could not apply item - no definition for %d", item->id, item->defId);
      continue;
    }
    if (!item->Init(item->id, def)) {
      PrintMessage("ERROR (InitLLInv, item %d): Item init failed", item->id);
      continue;
    }
    if (def->kind != kItemVehicle) continue;
    if (item->contentsType != kItemVehicle || !item->contents) {
      PrintMessage("ERROR (InitLLInv, item %d): Vehicle missing object reference", item->id);
      continue;
    }
    if (!vehicleDefs) {
      PrintMessage("ERROR (InitLLInv): Could not apply vehicle - no definitions");
      continue;
    }
    auto* vehicle = static_cast<CGVehicle*>(item->contents);
    CGVehicleDef* vehicleDef = ListItemAt<CGVehicleDef>(vehicleDefs, vehicle->defId);
    if (!vehicleDef) {
      PrintMessage("ERROR (InitLLInv, item %d): Could not apply vehicle item - no definition for %d", item->id,
                   vehicle->defId);
      continue;
    }
    vehicle->Init(vehicle->id, vehicleDef);
  }
  return 1;
}
