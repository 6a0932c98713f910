// The inventory screen of the inventory module, which the inventory command already calls:
// a marker until that module is built.
#pragma once

class CGInventory;
class CVPList;

// "INVENTORY:" and every held item, with weights when asked, in the custom order when one
// is given.
void DisplayInventory(const CGInventory* inventory, int showWeights, const CVPList* order);
