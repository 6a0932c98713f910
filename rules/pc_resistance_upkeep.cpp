// The resistance upkeep of the inventory; the resistance rules are not in this build yet, so
// no entry changes ("nothing there").
#include "rules/pc_resistance_upkeep.h"

#include "framework/not_built_yet.h"

int CheckAddItemPCRes(CPCResList**, const CGItem*, const CVPList*) { return NothingThereYet("CheckAddItemPCRes"); }

int RemoveItemPCRes(CPCResList*, const CGItem*) { return NothingThereYet("RemoveItemPCRes"); }
