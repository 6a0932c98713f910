// The inventory order lists; this build has none of their routines yet.
#include "rules/inventory_order.h"

#include "framework/not_built_yet.h"

CVPList* LoadInvOrder(std::FILE*, const CVPList*) {
  NotBuiltYet("LoadInvOrder");
  return nullptr;
}
