// The inventory screen as a marker: nothing is listed yet.
#include "rules/inventory_listing_pending.h"

#include "framework/not_built_yet.h"

void DisplayInventory(const CGInventory*, int, const CVPList*) { NothingThereYet("DisplayInventory"); }
