// The game object's resistance roll on the active character's resistance list: an item held
// (with its charges) or points paid from the entry or its pool, then the entry's chance.
#include <cstdint>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/pc_resistances.h"
#include "framework/console.h"
#include "framework/random.h"
#include "game/game.h"

namespace {

// An exhausted pool goes with every entry on it; an entry that pays for itself goes alone.
void RemoveExhausted(CPCResList* list, CPCResNode* entry, CPCResNode* source) {
  if (source != entry)
    list->RemovePPoolAndRefs(source);
  else
    list->Remove(entry);
}

}  // namespace

int CGame::ResistanceRoll(std::uint16_t resistanceId, const char* powerName) {
  CGPC* pc = turn.currentPC;
  CPCResList* list = pc ? pc->resistances : nullptr;
  CPCResNode* entry = list ? list->Find(resistanceId) : nullptr;
  if (!entry) return 0;
  const char* text = nullptr;
  CGItem* item = nullptr;
  CPCResNode* source = nullptr;
  if (entry->kind == kResItem) {
    item = pc->inventory ? pc->inventory->GetItem(entry->itemId) : nullptr;
    if (!item || item->quantity <= 0) return 0;
    if (entry->points && !HasItemCharges(item, entry->points)) return 0;
    text = item->def && item->def->name ? item->def->name : "";
  } else if (entry->kind == kResPointDef) {
    const int cost = entry->pool ? entry->points : 1;
    source = entry->pool ? entry->pool : entry;
    if (source->points < cost) {
      if (source->points > 0) source->points = 0;
      RemoveExhausted(list, entry, source);
      return 0;
    }
    source->points = static_cast<std::int16_t>(source->points - cost);
    text = "charge-based resistance";
  } else {
    return 0;
  }

  int resisted = 1;
  if (entry->chance != 100) {
    const int roll = RandomInt(1, 100);
    if (settings.messageLevel >= 3) PrintMessage("Resist roll (%%): %d", roll);
    resisted = entry->chance >= roll ? 1 : 0;
  }
  if (resisted && powerName) PrintMessage("%s resisted by %s", powerName, text);

  if (item && entry->points) {
    // Using the charges may drop the item's last unit, and with it this entry.
    const int charges = entry->points;
    const std::uint16_t replacement = entry->trid;
    const std::int32_t before = item->quantity;
    if (!UseItemCharges(item, charges)) return 0;
    const std::int32_t used = before - item->quantity;
    if (used > 0 && replacement) GiveInvItem(replacement, used);
  }
  if (source && source->points <= 0) RemoveExhausted(list, entry, source);
  return resisted;
}
