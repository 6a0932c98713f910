// DisplayInventory, ListInventory and the selections by number.
#include "rules/inventory_listing.h"

#include <cstdio>
#include <string>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/vehicle.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "rules/item_rules.h"

namespace {

// Any quantity except 0 counts as held. The test for a definition here is what lets ItemName,
// ShownName and IsCharged use item->def without checking it again.
bool IsHeld(const CGItem* item) { return item && item->def && item->quantity != 0; }

// Visits the held items passing filter in the list's order (definition order without one);
// visit returns false to stop. The order position of each (-1 without an order list).
template <typename Visit>
void ForEachListed(const CGInventory* inventory, int filter, const CWList* order, Visit visit) {
  // Without an inventory nothing is visited, so the counts below come out as 0 and the selections
  // find nothing.
  if (!inventory) return;
  // An item that is skipped answers true, so the walk goes on; only visit itself can end it.
  auto offer = [&](int id, int position) {
    CGItem* item = inventory->GetItem(id);
    if (!IsHeld(item) || !ItemPassesFilter(item->def, filter)) return true;
    return visit(item, position);
  };
  // With the order {3, 0, 1} and both items held, item 3 is offered with position 0 and item 1
  // with position 2. A held item whose ID is not in the list is not visited at all.
  if (order && order->items) {
    for (int i = 0; i < order->count; ++i)
      if (order->items[i] != 0 && !offer(order->items[i], i)) return;
    return;
  }
  for (int id = 1; id <= inventory->items.GetCount(); ++id)
    if (!offer(id, -1)) return;
}

const char* ItemName(const CGItem* item) { return item->def->name ? item->def->name : ""; }

// The name, with a carried vehicle's own name after it.
std::string ShownName(const CGItem* item) {
  std::string name = ItemName(item);
  const CGVehicle* vehicle = item->CarriedVehicle();
  if (vehicle && vehicle->ownName) name = name + " (" + vehicle->ownName + ")";
  return name;
}

// Goes by the definition, not by what is left, so a used-up item still shows its charges as 0 of
// the full number.
bool IsCharged(const CGItem* item) { return item->def->charges > 0; }

}  // namespace

void DisplayInventory(const CGInventory* inventory, int showWeights, const CWList* order) {
  if (!inventory) {
    PrintMessage("None!");
    return;
  }
  PrintMessage("INVENTORY:");
  PrintMessage("C=Charges");
  if (showWeights) PrintMessage("W=Weight");
  ForEachListed(inventory, kFilterAll, order, [&](CGItem* item, int) {
    std::string line = ShownName(item) + ": " + std::to_string(item->quantity);
    if (showWeights) {
      char weight[48];
      // The weight covers the whole quantity: a unit weight of 250 times 4 times 0.001 prints as
      // (W:1).
      std::snprintf(weight, sizeof weight, " (W:%g)",
                    static_cast<double>(item->def->weight) * item->quantity * 0.001);
      line += weight;
    }
    if (IsCharged(item))
      line += " (C:" + std::to_string(item->charges) + "/" + std::to_string(item->def->charges) + ")";
    PrintMessage("%s", line.c_str());
    return true;
  });
  PrintNewLine();
}

// The numbers count only the items that pass, in visiting order. GetNthInventoryItem makes the
// same walk, so a number picks the item shown beside it as long as inventory, filter and order are
// the same in both calls.
int ListInventory(const CGInventory* inventory, int format, int filter, const CWList* order) {
  int n = 0;
  ForEachListed(inventory, filter, order, [&](CGItem* item, int) {
    ++n;
    const std::string name = format == 2 ? std::string(ItemName(item)) : ShownName(item);
    switch (format) {
      case 1:
        PrintMessage("%d: %s", n, name.c_str());
        break;
      case 2:
        PrintPrompt("%s-%d ", name.c_str(), item->quantity);
        break;
      case 3:
        PrintMessage("%d: %s (%d)", n, name.c_str(), item->quantity);
        break;
      case 4: {
        std::string line = std::to_string(n) + ": " + name;
        if (item->quantity > 1) line += " (" + std::to_string(item->quantity) + ")";
        if (IsCharged(item))
          line += " (C:" + std::to_string(item->charges) + "/" + std::to_string(item->def->charges) + ")";
        PrintMessage("%s", line.c_str());
        break;
      }
      default:
        PrintMessage("%d: %d %s", n, item->quantity, name.c_str());
        break;
    }
    return true;
  });
  // Format 2 leaves its line open after every item, so it is closed here, even when nothing was
  // listed.
  if (format == 2) PrintNewLine();
  return n;
}

CGItem* GetNthInventoryItem(const CGInventory* inventory, int filter, int n, const CWList* order) {
  CGItem* found = nullptr;
  int seen = 0;
  ForEachListed(inventory, filter, order, [&](CGItem* item, int) {
    if (++seen < n) return true;
    found = item;
    return false;
  });
  // For n below 1 the visitor would stop at the first item, since 1 < n is already false; this
  // test turns that into no selection.
  return n >= 1 ? found : nullptr;
}

// Numbers run on over the items shown, so they differ from list positions once an empty position
// or an item not held is passed over.
int ListInventoryOrder(const CGInventory* inventory, const CWList* order) {
  int n = 0;
  ForEachListed(inventory, kFilterAll, order, [&](CGItem* item, int) {
    PrintMessage("%d: %s", ++n, ItemName(item));
    return true;
  });
  return n;
}

// Repeats the walk of ListInventoryOrder to turn a shown number back into a list position. Without
// an order list every item carries position -1, so the answer is -1 too.
int GetNthInventoryOrderPos(const CGInventory* inventory, const CWList* order, int n) {
  int found = -1;
  int seen = 0;
  if (n < 1) return -1;
  ForEachListed(inventory, kFilterAll, order, [&](CGItem*, int position) {
    if (++seen < n) return true;
    found = position;
    return false;
  });
  return found;
}
