// GET and DROP on the game object: taking what lies on the party's square (an item, a
// container's treasure, a chest's contents, a vehicle as an item) and putting held units down.
#include <cstdint>
#include <vector>

#include "commands/item_command_steps.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "data/treasure_ex.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "rules/item_rules.h"

namespace {

constexpr int kTreasureOpened = 3;
constexpr int kContainerClosed = 1;

const char* ItemName(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

// What GET can take: a vehicle, or an item of which something lies there.
bool Takeable(CGame& game, const CQMapEntry* entry) {
  if (game.GetQMapVehicle(entry)) return true;
  const CGItem* item = game.GetQMapItem(entry);
  return item && item->quantity > 0;
}

// The stack's listing of GET, numbered by stack position; the count of listed objects.
int ListTakeable(CGame& game, const std::vector<const CQMapEntry*>& stack) {
  int listed = 0;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    if (const CGVehicle* vehicle = game.GetQMapVehicle(stack[i])) {
      PrintMessage("%d: %s", number, vehicle->GetName());
      ++listed;
    } else if (const CGItem* item = game.GetQMapItem(stack[i]); item && item->quantity > 0) {
      if (item->quantity == 1)
        PrintMessage("%d: %s", number, ItemName(item));
      else
        PrintMessage("%d: %d %s", number, item->quantity, ItemName(item));
      ++listed;
    }
  }
  return listed;
}

// The end of a GET that reached the item: its owner group provoked, the item gone from the
// map when it was taken whole, and the turn.
int FinishGet(CGame& game, CGItem* item, bool removeItem) {
  ProvokeOwnerGroup(game, item->defender);
  if (removeItem) {
    game.RemoveMapObject(kQMapItem, item->id, 1);
    game.displays.redrawNeeded = 1;
  }
  return game.EndPlayerTurn();
}

int GetContainer(CGame& game, CGItem* item) {
  if (game.settings.messageLevel == 1)
    PrintPrompt("%s!", ItemName(item));
  else
    PrintMessage("%s", ItemName(item));
  const int id = item->id;
  const int opened = game.PreprocessGetContainer(item);
  // Its lock script may have taken it off the map: nothing is left to open or to take.
  if (ListItemAt<CGItem>(game.world.items.get(), id) != item) return opened ? game.EndPlayerTurn() : 0;
  if (!opened) return 0;
  if (opened == kContainerClosed) return FinishGet(game, item, false);
  const int table = item->refId ? item->refId : item->def->treasure;
  auto* own = item->contentsType == kItemContainer ? static_cast<CGTreasureTableEx*>(item->contents) : nullptr;
  if (!game.GiveTreasure(table, own, kTreasureOpened, nullptr)) return 0;
  return FinishGet(game, item, true);
}

int GetItem(CGame& game, CGItem* item) {
  if (!(item->def->itemFlags & kItemCanGet)) {
    PrintMessage("WHAT?");
    return game.ShowCommandPrompt();
  }
  PrintMessage("%d %s", item->quantity, ItemName(item));
  CGItem* held = game.GetInvItemObj(item->defId);
  if (!held) return game.ShowCommandPrompt();
  const int excess = game.OverMaxInvItem(held, item->quantity);
  if (excess >= item->quantity) return game.EndPlayerTurn();
  const int taken = item->quantity - excess;
  const bool whole = excess == 0;
  // A carried vehicle goes with the unit; it stays the ground item's until the add holds.
  CGVehicle* vehicle = item->CarriedVehicle();
  if (!game.ApplyIncInvItem(held, taken, whole ? item->charges : item->def->charges, vehicle)) {
    if (vehicle && held->CarriedVehicle() == vehicle) held->TakeContents();
    return game.ShowCommandPrompt();
  }
  if (vehicle) item->TakeContents();
  if (!whole) item->quantity = excess;
  return FinishGet(game, item, whole);
}

// The word for a map's SECURITY value (0 counts as 25); nullptr for a value above 102.
const char* SecurityWord(int security) {
  if (security == 0) security = 25;
  if (security == 102) return "Completely unsafe";
  if (security == 101) return "Completely safe";
  if (security < 25) return "Extremely unsafe";
  if (security < 75) return "Unsafe";
  if (security <= 100) return "Somewhat safe";
  return nullptr;
}

}  // namespace

int CGame::Get() {
  if (!turn.running) return 1;
  PrintPrompt("GET ");
  const std::vector<const CQMapEntry*> stack = SquareStack(*this, world.partyX, world.partyY);
  if (stack.empty()) {
    const CGEffect* effect = TileEffectOfKind(*this, world.partyX, world.partyY, kEffectGet);
    if (effect && effect->message) {
      PrintNewLine();
      PrintMessage("%s", effect->message);
      return EndPlayerTurn();
    }
    PrintMessage("WHAT?");
    return ShowCommandPrompt();
  }
  const CQMapEntry* chosen = stack.front();
  if (stack.size() > 1) {
    PrintNewLine();
    MainAutoPauseOff(*this);
    const int listed = ListTakeable(*this, stack);
    if (listed == 0) {
      PrintMessage("WHAT?");
      return ShowCommandPrompt();
    }
    if (listed == 1) {
      for (const CQMapEntry* entry : stack)
        if (Takeable(*this, entry)) chosen = entry;
    } else {
      PrintPrompt("Which? ");
      std::int32_t n = 0;
      // The numbers are stack positions: one that names an object not listed takes nothing.
      if (!InputInt(&n) || n < 1 || n > static_cast<std::int32_t>(stack.size()) ||
          !Takeable(*this, stack[n - 1])) {
        PrintMessage("None!");
        return ShowCommandPrompt();
      }
      chosen = stack[n - 1];
    }
    TextPause();
    PrintPrompt("GET ");
  }
  if (CGVehicle* vehicle = GetQMapVehicle(chosen)) return GetVehicleAsItem(vehicle);
  CGItem* item = GetQMapItem(chosen);
  if (!item || !item->def || item->quantity <= 0) {
    PrintMessage("WHAT?");
    return ShowCommandPrompt();
  }
  switch (GetItemKind(item->def)) {
    case kItemContainer:
      return GetContainer(*this, item);
    case kItemIContainer:
      PrintMessage("from %s", ItemName(item));
      if (!UseItemContainer(item, nullptr)) return 0;
      return FinishGet(*this, item, false);
    default:
      return GetItem(*this, item);
  }
}

int CGame::Drop() {
  if (!turn.running) return 1;
  PrintMessage("DROP");
  if (IsItemDropBlocked(world.partyX, world.partyY)) {
    PrintMessage("Not here!");
    return ShowCommandPrompt();
  }
  MainAutoPauseOff(*this);
  PrintMessage("0: None");
  ListInvItemsByType(kFilterAll, 3);
  const CGMapData* data = world.mapData.get();
  if (data && data->saveAllowed) {
    const char* word = SecurityWord(data->security);
    PrintMessage("Area security: %s", word ? word : "");
  } else {
    PrintMessage("Beware!  Anything dropped here will be lost if you leave!");
  }
  PrintPrompt("WHICH? ");
  TextPause();
  std::int32_t n = 0;
  CGItem* item = InputInt(&n) && n > 0 ? SelectInvItemByType(kFilterAll, n) : nullptr;
  if (!item) {
    PrintMessage("None!");
    return ShowCommandPrompt();
  }
  std::int32_t amount = 1;
  if (item->quantity > 1) {
    PrintPrompt("You own %d; drop how many? ", item->quantity);
    amount = 0;
    if (!InputInt(&amount) || amount <= 0) {
      PrintMessage("None!");
      return ShowCommandPrompt();
    }
    if (amount > item->quantity) amount = item->quantity;
  }
  if (amount == item->quantity && IsItemEquipped(item, turn.currentPC)) {
    PrintMessage("In use!  You may not drop this item.");
    return ShowCommandPrompt();
  }
  CGItem* dropped = CreateApplyItem(item->defId, world.partyX, world.partyY);
  if (!dropped) return 0;
  dropped->quantity = amount;
  MoveItemSubObjects(item, dropped);
  dropped->itemFlags |= kItemSecCheck;
  RemoveInvItemQty(item, amount);
  displays.redrawNeeded = 1;
  return EndPlayerTurn();
}
