// CreateInvOrderList, LoadInvOrder, CheckInvOrderList and ReorderInventory.
#include "rules/inventory_order.h"

#include <memory>
#include <new>
#include <vector>

#include "data/word_list.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "framework/vp_list.h"
#include "rules/inventory_listing.h"

namespace {

// Positions an order list can have.
constexpr int kMaxOrderSize = INT16_MAX;

}  // namespace

// The caller owns the returned list. Until release() the unique_ptr holds it, so a failed Init
// frees the object on the way out.
CWList* CreateInvOrderList(const CVPList* itemDefs) {
  if (!itemDefs) {
    PrintMessage("ERROR (CreateInvOrderList): Missing param(s)");
    return nullptr;
  }
  const int size = itemDefs->CountUsed();
  auto list = std::unique_ptr<CWList>(new (std::nothrow) CWList);
  if (!list) {
    PrintMessage("ERROR (CreateInvOrderList): Failed to create object");
    return nullptr;
  }
  if (size > kMaxOrderSize || !list->Init(size)) {
    PrintMessage("ERROR (CreateInvOrderList): Could not allocate list size %d", size);
    return nullptr;
  }
  int at = 0;
  // An ID is its slot index plus 1. With slots 1, 3 and 4 used out of 5, the size is 3 and the
  // list becomes 1, 3, 4.
  for (int id = 1; id <= itemDefs->GetCount() && at < size; ++id)
    if (itemDefs->items[id - 1]) list->items[at++] = static_cast<std::uint16_t>(id);
  return list.release();
}

CWList* LoadInvOrder(std::FILE* file, const CVPList* itemDefs) {
  const int size = itemDefs ? itemDefs->CountUsed() : 0;
  // With no used definitions the file is not read at all, and the call ends in the same error as a
  // failed load.
  CWList* list = size > 0 ? LoadCreateWListSWOpenFile(file, size) : nullptr;
  if (!list) PrintMessage("ERROR (LoadInvOrder): Failed to load or create list");
  return list;
}

// Repairs the list in two passes: bad entries become 0, then missing IDs fill the zeros from the
// front. With IDs 1 to 3 defined, {2, 2, 9, 0} first becomes {2, 0, 0, 0} and then {2, 1, 3, 0}.
// Repairs already made stay in the list when 0 is returned.
int CheckInvOrderList(CWList* order, const CVPList* itemDefs) {
  if (!itemDefs) {
    PrintMessage("ERROR (CheckInvOrderList): Missing parameter(s)");
    return 0;
  }
  if (!order || !order->items) {
    PrintMessage("ERROR (CheckInvOrderList): Missing order list");
    return 0;
  }
  if (order->count <= 0) {
    PrintMessage("ERROR (CheckInvOrderList): Invalid order list size 0");
    return 0;
  }
  const int slots = itemDefs->GetCount();
  if (slots <= 0) {
    PrintMessage("ERROR (CheckInvOrderList): Invalid definitions list size %d", slots);
    return 0;
  }
  // One element more than the slots, so that IDs can index it directly; element 0 is unused.
  std::vector<bool> listed(static_cast<std::size_t>(slots) + 1, false);
  for (int i = 0; i < order->count; ++i) {
    const int id = order->items[i];
    if (id == 0) continue;
    // The range test has to come first, because both tests after it use the ID as an index.
    if (id > slots) {
      PrintMessage("ERROR (CheckInvOrderList): Item ID %d out of range; removing from order", id);
      order->items[i] = 0;
    } else if (listed[id]) {
      PrintMessage("WARNING (CheckInvOrderList): Item ID %d order already defined; removing duplicate entry from order",
                   id);
      order->items[i] = 0;
    } else if (!itemDefs->items[id - 1]) {
      PrintMessage("ERROR (CheckInvOrderList): Item ID %d undefined; removing from order", id);
      order->items[i] = 0;
    } else {
      listed[id] = true;
    }
  }
  // Moves only forward, since every position behind it is already taken.
  int free = 0;
  for (int id = 1; id <= slots; ++id) {
    if (!itemDefs->items[id - 1] || listed[id]) continue;
    while (free < order->count && order->items[free] != 0) ++free;
    if (free >= order->count) {
      PrintMessage("ERROR (CheckInvOrderList): No open positions in the order list to automatically define item ID %d",
                   id);
      return 0;
    }
    order->items[free++] = static_cast<std::uint16_t>(id);
  }
  return 1;
}

int ReorderInventory(const CGInventory* inventory, CWList** order, const CVPList* itemDefs) {
  if (!inventory) {
    PrintMessage("Not allowed; no inventory");
    return 1;
  }
  if (!order) {
    PrintMessage("ERROR (ReorderInventory): Missing order list");
    return 0;
  }
  if (!*order) {
    PrintPrompt("No user list defined; create? ");
    // Declining leaves *order null and counts as unchanged, not as an error.
    if (!AskYesNo()) return 1;
    *order = CreateInvOrderList(itemDefs);
    if (!*order) {
      PrintMessage("ERROR (ReorderInventory): Missing order list");
      return 0;
    }
  }
  CWList* list = *order;
  if (list->count <= 0 || !list->items) {
    PrintMessage("ERROR (ReorderInventory): Invalid order list size 0");
    return 0;
  }
  // Becomes 2 with the first completed move and stays so; leaving at either prompt returns it, so
  // earlier moves still count when a later one is abandoned.
  int result = 1;
  for (;;) {
    ListInventoryOrder(inventory, list);
    PrintMessage("(<RETURN> to exit");
    int from = -1;
    while (from < 0) {
      PrintPrompt("Move which? ");
      std::int32_t n = 0;
      if (!InputInt(&n)) return result;
      // The player types a shown number, not a position. With {5, 0, 8, 2} and item 8 not held,
      // number 2 shows item 2 and gives position 3. A number that is not shown gives -1 and the
      // question is repeated.
      from = GetNthInventoryOrderPos(inventory, list, n);
    }
    int to = -1;
    while (to < 0) {
      PrintPrompt("To where? ");
      std::int32_t n = 0;
      if (!InputInt(&n)) return result;
      to = GetNthInventoryOrderPos(inventory, list, n);
    }
    // Both arguments are list positions, so empty positions and items not held count between them.
    if (!MoveArrayElement16(list->items, list->count, from, to)) {
      PrintMessage("ERROR (ReorderInventory): Reordering failed");
      return 0;
    }
    result = 2;
  }
}
