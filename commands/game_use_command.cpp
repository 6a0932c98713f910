// USE on the game object: an object in a direction (a vehicle's cargo, a container or script
// item on the ground, the tile's own USE effect), an item from the inventory, or the current
// vehicle. A script item's run decides by its end state whether a use is spent and time
// passes.
#include <cstdint>
#include <vector>

#include "commands/directions.h"
#include "commands/item_command_steps.h"
#include "data/effect.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "platform/keys.h"
#include "rules/item_rules.h"
#include "script/script_state.h"

namespace {

const char* ItemName(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

int Refuse(CGame& game, const char* text) {
  PrintMessage("%s", text);
  return game.ShowCommandPrompt();
}

// The end of every use that got as far as the object: state is the end state of the script
// that ran (NORM when none did).
int FinishUse(CGame& game, bool vehiclePlaced, int state) {
  if (game.context.deferredTurn) {
    game.context.deferredTurn = 0;
    return 1;
  }
  const bool failed = state == kScriptError || state == kScriptAbort;
  if (vehiclePlaced || (!failed && !game.turn.zoomAttackMode)) return game.EndPlayerTurn();
  if (game.displays.redrawNeeded) game.RedrawAll();
  game.CheckPCDead();
  return game.turn.running ? game.ShowCommandPrompt() : 1;
}

// A ground item's use is spent on it alone (the inventory's rule would take the unit off the
// character's carried weight); one used up leaves the map.
void SpendGroundUse(CGame& game, CGItem* item) {
  const CGItemDef* def = item->def;
  if (!def->useCharges) return;
  if (def->charges > 0) {
    if (--item->charges > 0) return;
    item->charges = def->charges;
  }
  if (--item->quantity > 0) return;
  game.RemoveMapObject(kQMapItem, item->id, 1);
  game.displays.redrawNeeded = 1;
}

int UseVehicleItem(CGame& game, CGItem* item) {
  if (game.displays.displayType == kDisplayFirstPerson) return Refuse(game, "NOT HERE!");
  PrintPrompt("USE %s WHERE", ItemName(item));
  CGVehicle* vehicle = item->CarriedVehicle();
  if (!vehicle) {
    PrintNewLine();
    PrintMessage("ERROR (Use): Item not applied to inventory");
    return 0;
  }
  int x = 0, y = 0;
  if (!game.AskTargetPos(&x, &y)) return game.ShowCommandPrompt();
  PrintNewLine();
  if (game.IsPosBlocked(vehicle->def ? vehicle->def->terrain : 0, x, y)) return Refuse(game, "NOT HERE!");
  if (!game.PlaceVehicle(vehicle, x, y)) {
    PrintMessage("ERROR (Use): Could not place vehicle");
    return 0;
  }
  // The map owns the vehicle now, and the unit that carried it is gone: a unit left behind
  // would be an empty craft that no later use could place.
  item->TakeContents();
  game.RemoveInvItemOne(item);
  game.displays.redrawNeeded = 1;
  return FinishUse(game, true, kScriptNorm);
}

int UseScriptItem(CGame& game, CGItem* item, bool onGround) {
  const CGItemDef* def = item->def;
  if ((def->itemFlags & kItemNoDark) && game.displays.dark) return Refuse(game, "It is too dark!");
  std::uint16_t script = 0;
  if (!onGround) {
    script = static_cast<std::uint16_t>(def->useScript);
    if (!script) {
      if (!def->getScript) {
        PrintMessage("ERROR (Use): No script defined for script item");
        return 0;
      }
      return Refuse(game, "You must set this item down before it may be used");
    }
  } else {
    script = item->refId2 ? item->refId2 : static_cast<std::uint16_t>(def->getScript);
    if (!script) {
      if (def->useScript) return Refuse(game, "You must pick this item up before it may be used");
      PrintMessage("No effect");
      return FinishUse(game, false, kScriptNorm);
    }
  }
  CGPC* pc = game.turn.currentPC;
  game.context.object.Set(item);
  // An item in the inventory is where the party stands.
  game.context.targetX = static_cast<std::int16_t>(onGround ? item->x : game.world.partyX);
  game.context.targetY = static_cast<std::int16_t>(onGround ? item->y : game.world.partyY);
  game.context.sflag = item->param ? item->param : def->param;
  const int slot = item->id;
  const std::uint16_t defId = item->defId;
  const std::uint8_t group = item->defender;
  const int ran = game.RunScriptByID(script, kScriptTypeUse);
  game.context.sflag = 0;
  if (!ran) return 0;
  const int state = game.context.lastState;
  if (state == kScriptError || state == kScriptAbort || state == kScriptTrm) return FinishUse(game, false, state);
  // The script may have taken the item away (or the map, or the character holding it): a
  // use is spent only on the item still there.
  if (onGround) {
    if (!game.world.items || game.world.items->At(slot) != item) item = nullptr;
  } else if (!pc || pc != game.turn.currentPC || !pc->inventory || pc->inventory->GetItem(defId) != item) {
    item = nullptr;
  }
  if (item) {
    if (state == kScriptNorm) item->itemFlags |= kItemUsed;
    if (onGround) {
      SpendGroundUse(game, item);
      ProvokeOwnerGroup(game, group);
    } else {
      game.UseItemCharge(item);
    }
  }
  return FinishUse(game, false, state);
}

// An item used from the inventory, or an ICONTAINER or SCRIPT item on the ground.
int UseItem(CGame& game, CGItem* item, bool onGround) {
  switch (GetItemKind(item->def)) {
    case kItemKey:
      return Refuse(game, "Not directly usable (Use Unlock command)");
    case kItemWeapon:
    case kItemShield:
    case kItemAmmo:
      return Refuse(game, "Not directly usable (Use Ready command)");
    case kItemArmor:
      return Refuse(game, "Not directly usable (Use Wear command)");
    case kItemSpell:
      return Refuse(game, "Not directly usable (Use Cast command)");
    case kItemLight:
      return Refuse(game, "Not directly usable (Use Ignite command)");
    case kItemNegate:
      return Refuse(game, "Not directly usable (Use Negate command)");
    case kItemView:
      return Refuse(game, "Not directly usable (Use View command)");
    case kItemVehicle:
      return UseVehicleItem(game, item);
    case kItemIContainer:
      if (!game.UseItemContainer(item, nullptr)) return 0;
      return FinishUse(game, false, kScriptNorm);
    case kItemScript:
      return UseScriptItem(game, item, onGround);
    default:
      return Refuse(game, "Not directly usable ");
  }
}

int UseGroundItem(CGame& game, CGItem* item) {
  PrintMessage("-%s", ItemName(item));
  switch (GetItemKind(item->def)) {
    case kItemDoor:
      return Refuse(game, "You must unlock this (use the \"Unlock\" command)");
    case kItemContainer:
      return Refuse(game, "You must pick up the items this contains (use the \"Get\" command)");
    case kItemIContainer:
    case kItemScript:
      return UseItem(game, item, true);
    case kItemKey:
    case kItemWeapon:
    case kItemArmor:
    case kItemShield:
    case kItemAmmo:
    case kItemSpell:
    case kItemLight:
    case kItemNegate:
    case kItemView:
    case kItemVehicle:
      return Refuse(game, "You must pick this item up before it may be used");
    default:
      return Refuse(game, "Not directly usable");
  }
}

// A square without objects: its tile's USE effect, a message, a script or both.
int UseTile(CGame& game, int x, int y) {
  const CGEffect* effect = TileEffectOfKind(game, x, y, kEffectUse);
  const bool runs = effect && effect->scriptFlag == 1;
  if (!effect || (!effect->message && !runs)) return Refuse(game, "-WHAT?");
  PrintNewLine();
  if (effect->message) PrintMessage("%s", effect->message);
  if (!runs) return FinishUse(game, false, kScriptNorm);
  game.context.targetX = static_cast<std::int16_t>(x);
  game.context.targetY = static_cast<std::int16_t>(y);
  if (!game.RunScriptByID(effect->script, kScriptTypeUse)) return 0;
  return FinishUse(game, false, game.context.lastState);
}

int UseAt(CGame& game, int x, int y) {
  // A square beyond a wrapping edge is the cell it wraps to.
  std::uint16_t tile = 0;
  int cellX = x, cellY = y;
  if (game.GetTileLinked(&cellX, &cellY, &tile) == 0) {
    x = cellX;
    y = cellY;
  }
  const std::vector<const CQMapEntry*> stack = SquareStack(game, x, y);
  if (stack.empty()) return UseTile(game, x, y);
  std::vector<const CQMapEntry*> listed;
  const bool asList = stack.size() > 1;
  if (asList) {
    PrintNewLine();
    MainAutoPauseOff(game);
  }
  for (const CQMapEntry* entry : stack) {
    const CGVehicle* vehicle = game.GetQMapVehicle(entry);
    const CGItem* item = game.GetQMapItem(entry);
    if (!vehicle && !item && !game.GetQMapCreature(entry) && !game.GetQMapLocation(entry))
      return Refuse(game, "-WHAT?");
    if (!vehicle && !(item && item->quantity > 0 && item->def)) continue;
    listed.push_back(entry);
    if (asList) PrintMessage("%d: %s", static_cast<int>(listed.size()), vehicle ? vehicle->GetName() : ItemName(item));
    // An object that covers the ones below hides them from USE.
    if (item && (item->def->itemFlags2 & kItemCoverUse)) break;
  }
  if (listed.empty()) return Refuse(game, "-WHAT?");
  const CQMapEntry* chosen = listed.front();
  if (listed.size() > 1) {
    PrintPrompt("Which? ");
    std::int32_t n = 0;
    if (!InputInt(&n) || n < 1 || n > static_cast<std::int32_t>(listed.size())) return Refuse(game, "None!");
    chosen = listed[n - 1];
  }
  if (asList) {
    game.TextPause();
    PrintPrompt("USE");
  }
  if (CGVehicle* vehicle = game.GetQMapVehicle(chosen)) {
    PrintMessage("-%s", vehicle->GetName());
    PrintMessage("CARGO");
    if (!game.UseVehicleContainer(vehicle)) return 0;
    ProvokeOwnerGroup(game, vehicle->defender);
    return game.EndPlayerTurn();
  }
  return UseGroundItem(game, game.GetQMapItem(chosen));
}

int UseFromInventory(CGame& game) {
  PrintNewLine();
  MainAutoPauseOff(game);
  PrintMessage("0: None");
  game.ListInvItemsByType(kFilterAll, 1);
  PrintPrompt("Which? ");
  game.TextPause();
  std::int32_t n = 0;
  CGItem* item = InputInt(&n) && n > 0 ? game.SelectInvItemByType(kFilterAll, n) : nullptr;
  if (!item || !item->def) return Refuse(game, "None!");
  return UseItem(game, item, false);
}

}  // namespace

int CGame::Use(int mode) {
  if (!turn.running) return 1;
  PrintPrompt("USE-");
  if (mode < 0 || mode > 2) {
    PrintNewLine();
    PrintMessage("ERROR (Use): Invalid mode %d", mode);
    return 0;
  }
  if (mode == 0) {
    const int key = InputKey();
    if (key == LetterKey('I')) {
      mode = 1;
    } else if (key == LetterKey('V')) {
      mode = 2;
    } else {
      int dx = 0, dy = 0, cancelled = 0;
      if (displays.displayType != kDisplayFirstPerson) {
        KeyToDirection(&dx, &dy, &cancelled, key);
      } else if (key == plat::kVkLeft || key == plat::kVkRight || key == plat::kVkDown) {
        // Only the square ahead or the party's own can be used in the first-person view.
        PrintMessage("NOTHING!");
        cancelled = 1;
      } else {
        PromptRelDirection(&dx, &dy, &cancelled, key, world.facing);
      }
      if (cancelled) return ShowCommandPrompt();
      return UseAt(*this, world.partyX + dx, world.partyY + dy);
    }
  }
  return mode == 1 ? UseFromInventory(*this) : UseVehicleForm(*this);
}
