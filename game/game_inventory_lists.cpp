// The game object's listings and look-ups over the active character's inventory and the
// item definitions: lists by filter, selection by number, equipped names.
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/inventory_listing.h"
#include "rules/item_rules.h"

namespace {

// The definition filters of the selection menus, which know fewer codes than the listings.
bool DefPassesFilter(const CGItemDef* def, int filter) {
  // The four named filters are left to ItemPassesFilter; any other code is compared directly with
  // the definition's kind.
  switch (filter) {
    case kFilterAll:
    case kFilterWeapons:
    case kFilterArmour:
    case kFilterReadyable:
      return ItemPassesFilter(def, filter);
    default:
      return def->kind == filter;
  }
}

// Equipment slots of GetEquippedItemName.
constexpr int kSlotWeapon = 6;
constexpr int kSlotArmour = 7;
constexpr int kSlotShield = 8;
constexpr int kSlotAmmo = 9;
constexpr int kSlotFifth = 10;

}  // namespace

int CGame::ListInvItemsByType(int filter, int format) {
  const CGInventory* inventory = turn.currentPC ? turn.currentPC->inventory : nullptr;
  return ListInventory(inventory, format, filter, turn.invOrder.get());
}

// Takes the same inventory and turn.invOrder as ListInvItemsByType, so a number n read from a
// listing has to be used with that listing's filter and before the order changes.
CGItem* CGame::SelectInvItemByType(int filter, int n) {
  const CGInventory* inventory = turn.currentPC ? turn.currentPC->inventory : nullptr;
  return GetNthInventoryItem(inventory, filter, n, turn.invOrder.get());
}

// Returns the nth passing definition, counted from 1, and the number that pass in count. If ids 2,
// 4 and 5 pass, n = 2 returns definition 4 and count is 3. An n of 0 or above the count returns
// null, so a caller can use 0 just to count.
CGItemDef* CGame::FindItemDefByFilter(int filter, int n, int* count) {
  CGItemDef* found = nullptr;
  int passing = 0;
  const CVPList* defs = scenario.itemDefs.get();
  for (int id = 1; defs && id <= defs->GetCount(); ++id) {
    CGItemDef* def = ListItemAt<CGItemDef>(defs, id);
    if (!def || !DefPassesFilter(def, filter)) continue;
    // The loop runs on after the match because count needs the full total.
    if (++passing == n) found = def;
  }
  if (count) *count = passing;
  return found;
}

// An unknown slot or a missing character leaves id at 0, the number of no definition, as ids start
// at 1. The slot's own word then stands in, as it does for a definition without a name, so the
// result is not null.
const char* CGame::GetEquippedItemName(int slot) {
  const CGPC* pc = turn.currentPC;
  int id = 0;
  const char* none = "None";
  switch (slot) {
    case kSlotWeapon:
      id = pc ? pc->weapon : 0;
      none = "Hands";
      break;
    case kSlotArmour:
      id = pc ? pc->armor : 0;
      none = "Skin";
      break;
    case kSlotShield:
      id = pc ? pc->shield : 0;
      break;
    case kSlotAmmo:
      id = pc ? pc->ammo : 0;
      break;
    case kSlotFifth:
      id = pc ? pc->fifthSlot : 0;
      break;
    default:
      break;
  }
  const CGItemDef* def = ListItemAt<CGItemDef>(scenario.itemDefs.get(), id);
  return def && def->name ? def->name : none;
}

// An id without a definition and a definition without a name both read "None".
const char* CGame::GetItemDefName(int id) {
  const CGItemDef* def = ListItemAt<CGItemDef>(scenario.itemDefs.get(), id);
  return def && def->name ? def->name : "None";
}
