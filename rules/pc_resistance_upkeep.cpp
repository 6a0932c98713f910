/*
 * Turns an item's resistance record into entries of a list that is made on first need, and takes
 * those entries out again by item id. Adding and removing test the same condition, an owner flag
 * with a quantity not above zero, so adding has to run before the item's quantity is raised and
 * removing after it has dropped to zero. Calls that find nothing to do return 1.
 */
#include "rules/pc_resistance_upkeep.h"

#include <new>

#include "data/item.h"
#include "data/item_def.h"
#include "data/pc_resistances.h"
#include "data/resistance_groups.h"
#include "framework/console.h"
#include "framework/data_buffer.h"
#include "framework/typed_lists.h"

int CheckCreatePCResList(CPCResList** holder) {
  if (!holder) {
    PrintMessage("ERROR (CheckCreatePCResList): Missing param(s)");
    return 0;
  }
  if (*holder) return 1;
  *holder = new (std::nothrow) CPCResList;
  if (*holder) return 1;
  PrintMessage("ERROR (CheckCreatePCResList): Could not create list");
  return 0;
}

int CheckAddItemPCRes(CPCResList** holder, const CGItem* item, const CVPList* resistanceGroups) {
  const CGItemDef* def = item ? item->def : nullptr;
  if (!def || !(def->itemFlags & kItemOwnsRes) || item->quantity > 0) return 1;
  const int id = item->defId;
  const CGItemRes* res = def->res;
  if (!res) {
    PrintMessage("ERROR (CheckAddItemPCRes): Could not get resistance object for item %d", id);
    return 0;
  }
  if (!holder || !CheckCreatePCResList(holder)) {
    PrintMessage("ERROR (CheckAddItemPCRes): Could not create PC resistance list for item %d", id);
    return 0;
  }
  CPCResList* list = *holder;
  const auto itemId = static_cast<std::uint16_t>(id);
  const auto charges = static_cast<std::int16_t>(res->charges);
  if (!(res->flags & kItemResGroup)) {
    if (list->AddItemEntry(res->id, static_cast<std::uint8_t>(res->chance), itemId, charges, res->repItem)) return 1;
    PrintMessage("ERROR (CheckAddItemPCRes): Could not add PC resistance entry for item %d", id);
    return 0;
  }
  if (!resistanceGroups) {
    PrintMessage("ERROR (CheckAddItemPCRes): Missing PC resistance table for item %d", id);
    return 0;
  }
  // For a group record, res->id is a position in the table and not a resistance type; the types
  // come from the pairs stored there.
  const CDataBuffer* group = ListItemAt<CDataBuffer>(resistanceGroups, res->id);
  if (!group) {
    PrintMessage("ERROR (CheckAddItemPCRes): Missing resistance table entry %d for item %d", res->id, id);
    return 0;
  }
  if (group->count <= 0 || !group->data) {
    PrintMessage("ERROR (CheckAddItemPCRes): Invalid size %d in resistance table entry %d for item %d",
                 group->count, res->id, id);
    return 0;
  }
  const auto* pairs = static_cast<const CGResistEntry*>(group->data);
  // The pairs supply type and chance, while the item id, charges and repair item are shared, which
  // lets RemoveItemPCRes drop the group by item id alone.
  for (int i = 0; i < group->count; ++i) {
    if (list->AddItemEntry(pairs[i].type, pairs[i].chance, itemId, charges, res->repItem)) continue;
    PrintMessage("ERROR (CheckAddItemPCRes): Could not add PC resistance entry for item %d", id);
    return 0;
  }
  return 1;
}

int RemoveItemPCRes(CPCResList* list, const CGItem* item) {
  const CGItemDef* def = item ? item->def : nullptr;
  if (!list || !def || !(def->itemFlags & kItemOwnsRes) || item->quantity > 0) return 1;
  list->RemoveItem(item->defId);
  return 1;
}

std::int16_t GetResPointsFromBudget(std::int16_t spent, std::int16_t maxPoints, std::int16_t budget) {
  if (spent >= budget) return 0;
  const auto left = static_cast<std::int16_t>(budget - spent);
  const auto room = static_cast<std::int16_t>(5 * maxPoints);
  // With spent 40, budget 100 and maxPoints 20, 60 is left against a room of 100, giving 60 / 5 =
  // 12; with maxPoints 10 the room is 50 and the full 10 fit.
  if (left < room) return static_cast<std::int16_t>(left / 5);
  return maxPoints;
}
