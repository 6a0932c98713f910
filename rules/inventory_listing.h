// The inventory listings: the full inventory screen, the numbered lists of held items by
// filter code, and selection by the number shown. With an order list (item IDs, 0 an empty
// position) the items come in its order, else in definition order.
#pragma once

class CGInventory;
class CGItem;
class CWList;

// "INVENTORY:" and every held item with quantity, weights when asked and charges;
// "None!" without an inventory.
void DisplayInventory(const CGInventory* inventory, int showWeights, const CWList* order);
// The held items passing filter, numbered from 1 in format 1 "%d: %s", 2 "%s-%d " on one
// line, 3 "%d: %s (%d)", 4 with quantity and charges when they matter, other "%d: %d %s".
// The count listed.
int ListInventory(const CGInventory* inventory, int format, int filter, const CWList* order);
// The n-th item ListInventory shows for filter; nullptr for none.
CGItem* GetNthInventoryItem(const CGInventory* inventory, int filter, int n, const CWList* order);
// The held items as "%d: %s" in the order list's order; the count.
int ListInventoryOrder(const CGInventory* inventory, const CWList* order);
// The position in the order list of the n-th item ListInventoryOrder shows; -1 for none.
int GetNthInventoryOrderPos(const CGInventory* inventory, const CWList* order, int n);
