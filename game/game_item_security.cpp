// The game object's item security: at the start of a map that the party left with the check
// armed, each item flagged for it is kept or removed by the map's security value, inside a
// container by the container's modifier as well.
#include "data/container.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "framework/console.h"
#include "framework/debug_output.h"
#include "framework/random.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

// Security values that decide without a roll.
constexpr int kSecuritySafe = 101;
constexpr int kSecurityUnsafe = 102;

constexpr int kKeep = 1;
constexpr int kRemove = 2;

const char* ItemName(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

}  // namespace

int CGame::ItemListCheckSecurity() {
  if (!world.itemSecurityArmed) return 1;
  CItemList* items = world.items.get();
  // Removing an item only empties its slot, so the walk visits every other item.
  for (int pos = 1; items && pos <= items->capacity; ++pos) {
    CGItem* item = items->At(pos);
    if (!item || !(item->itemFlags & kItemSecCheck) || CheckSecurity(item) != kRemove) continue;
    const int id = item->id;
    DebugMessage("Security check indicated removing item %d (%s)", id, ItemName(item));
    // Its own entry leaves its cell, wherever it lies in the stack.
    if (!RemoveMapObject(kQMapItem, pos, 1)) PrintMessage("ERROR (ItemListCheckSecurity): Could not remove item %d", id);
  }
  world.itemSecurityArmed = 0;
  return 1;
}

int CGame::CheckSecurity(CGItem* item) {
  if (!item) return kKeep;
  if (item->def && item->def->kind == kItemIContainer) {
    CheckContainerSecurity(item);
    item->itemFlags = static_cast<std::uint8_t>(item->itemFlags & ~kItemSecCheck);
    return kKeep;
  }
  return CheckItemSecurity(item, nullptr);
}

int CGame::CheckItemSecurity(CGItem* item, CGItem* container) {
  const int mapValue = world.mapData ? world.mapData->security : 0;
  const int modifier = container && container->def ? container->def->security : 0;
  int result = 0;
  if (mapValue == kSecuritySafe)
    result = kKeep;
  else if (mapValue == kSecurityUnsafe)
    result = kRemove;
  else if (container && modifier == kSecuritySafe)
    result = kKeep;
  else if (container && modifier == kSecurityUnsafe)
    result = kRemove;
  if (!result) {
    const int roll = RandomInt(1, 100);
    if (roll == 1) {
      result = kKeep;
    } else if (roll == 100) {
      result = kRemove;
    } else {
      int target = mapValue ? mapValue : 25;
      if (target > 100) {
        PrintMessage("WARNING (CheckItemSecurity): Invalid map target value %d, using 100", target);
        target = 100;
      }
      if (container) {
        int add = modifier ? modifier : 20;
        if (add > 100) {
          PrintMessage("WARNING (CheckItemSecurity): Invalid container modifier %d, using 100", add);
          add = 100;
        }
        target += add;
      }
      result = roll >= target ? kRemove : kKeep;
    }
  }
  if (result == kKeep && item) item->itemFlags = static_cast<std::uint8_t>(item->itemFlags & ~kItemSecCheck);
  return result;
}

int CGame::CheckContainerSecurity(CGItem* container) {
  if (!container || container->contentsType != kItemIContainer || !container->contents) return 1;
  auto* contents = static_cast<CIContainer*>(container->contents);
  const int capacity = container->def ? container->def->capacity : 0;
  int position = 0;
  for (CVPLinkedList::Node* node = contents->contents.head; node;) {
    auto* item = static_cast<CGItem*>(node->item);
    node = node->next;
    if (!(item->itemFlags & kItemSecCheck) || CheckItemSecurity(item, container) != kRemove) {
      ++position;
      continue;
    }
    DebugMessage("Security check indicated removing container item %d (%s)", item->id, ItemName(item));
    if (contents->contents.GetAt(position) != item || !contents->Remove(position, capacity)) {
      PrintMessage("ERROR (CheckContainerSecurity): Could not remove item %d", item->id);
      ++position;
      continue;
    }
    delete item;
  }
  return 1;
}
