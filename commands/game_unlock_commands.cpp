// UNLOCK on the game object: a door item on the adjacent square (or the one ahead) opened
// with its own key or with any key, which it uses up.
#include "commands/directions.h"
#include "commands/item_command_steps.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/item_rules.h"

int CGame::Unlock() {
  if (!turn.running) return 1;
  PrintPrompt("UNLOCK DIRECTION-");
  int dx = 0, dy = 0, cancelled = 0;
  GetDirection(&dx, &dy, &cancelled, 0);
  if (cancelled) return ShowCommandPrompt();
  PrintNewLine();
  return UnlockAt(world.partyX + dx, world.partyY + dy);
}

int CGame::UnlockAhead() {
  if (!turn.running) return 1;
  PrintMessage("UNLOCK");
  int dx = 0, dy = 0;
  GetFacingOffset(&dx, &dy, 1);
  return UnlockAt(world.partyX + dx, world.partyY + dy);
}

int CGame::UnlockAt(int x, int y) {
  const CQMapEntry* top = GetQMapObjectAt(x, y, 0, 1);
  CGItem* door = GetQMapItem(top);
  if (!door) {
    PrintMessage(TileEffectOfKind(*this, x, y, kEffectLDoor) ? "NO KEY WILL FIT!" : "NOTHING TO UNLOCK THERE!");
    return ShowCommandPrompt();
  }
  if (!door->def || GetItemKind(door->def) != kItemDoor) {
    PrintMessage("NOTHING TO UNLOCK THERE!");
    return ShowCommandPrompt();
  }
  CGInventory* inventory = turn.currentPC ? turn.currentPC->inventory : nullptr;
  const int key = door->refId2 ? door->refId2 : door->def->refId;
  if (key) {
    if (!inventory || inventory->GetInvQuantity(key) <= 0) {
      PrintMessage("NO KEY WILL FIT!");
      return ShowCommandPrompt();
    }
  } else {
    // The first key held: an entry of a key used up earlier stays with nothing in it.
    CGItem* anyKey = inventory ? inventory->FindHeldByType(kItemKey) : nullptr;
    if (!anyKey || anyKey->quantity <= 0) {
      PrintMessage("NO KEY!");
      return ShowCommandPrompt();
    }
    RemoveInvItemOne(anyKey);
  }
  ProvokeOwnerGroup(*this, door->defender);
  if (key) PrintMessage("Unlocked with %s", GetItemDefName(key));
  RemoveMapObject(kQMapItem, door->id, 1);
  displays.redrawNeeded = 1;
  return EndPlayerTurn();
}
