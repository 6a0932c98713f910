// The game object's trade between party members: the active character takes units of an
// item from another member, as many as fit, with their charges and what the item carries.
#include <cstdint>

#include "commands/party_list.h"
#include "commands/party_menu.h"
#include "data/creature.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "rules/inventory_listing.h"
#include "rules/item_rules.h"

namespace {

constexpr int kListWithQuantity = 3;

int None() {
  PrintMessage("NONE!");
  return 1;
}

}  // namespace

int CGame::PartyTakeInv(int slot) {
  CPartyList* party = turn.party.get();
  if (!party) {
    PrintMessage("ERROR (PartyTakeInv): No party");
    return 0;
  }
  CGPC* member = slot >= 1 && slot <= party->GetCount() ? party->At(slot) : nullptr;
  if (!member) return None();
  CGPC* active = turn.currentPC;
  if (member == active) {
    PrintMessage("You cannot trade to yourself!");
    return 1;
  }
  if (!active) return 0;
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  PrintMessage("0: None");
  ListInventory(member->inventory, kListWithQuantity, kFilterAll, turn.invOrder.get());
  PrintPrompt("Which? ");
  TextPause();
  std::int32_t choice = 0;
  if (!InputInt(&choice)) return None();
  CGItem* from = GetNthInventoryItem(member->inventory, kFilterAll, choice, turn.invOrder.get());
  if (!from || !from->def) return None();
  CGItem* to = GetInvItemObj(from->defId);
  if (!to) return 0;

  std::int32_t units = 1;
  if (from->quantity > 1) {
    PrintPrompt("There are %d; move how many? ", from->quantity);
    units = 0;
    InputInt(&units);
    if (units < 1 || units > from->quantity) return None();
  }
  const bool alive = member->creature && member->creature->hp > 0;
  if (units == from->quantity && alive && IsItemEquipped(from, member)) {
    PrintMessage("In use!  You may not take this item.");
    return 1;
  }
  // The inventory holds one instance of a definition: a second sub-object (a vehicle, a
  // container's contents) would replace, and so destroy, the one carried.
  if (units == from->quantity && from->contents && to->quantity > 0 && to->contents) {
    PrintMessage("You already carry one of these");
    return 1;
  }
  const int take = units - OverMaxInvItem(to, units);
  if (take <= 0) return 1;
  if (take < units) PrintMessage("You are only able to take %d", take);

  // The whole stack brings its partly used unit and what it carries; a part leaves both.
  const bool whole = take == from->quantity;
  CGVehicle* vehicle = whole ? from->CarriedVehicle() : nullptr;
  if (!ApplyIncInvItem(to, take, whole ? from->charges : from->def->charges, vehicle)) return 1;
  if (vehicle) {
    from->TakeContents();  // the active character's item holds it now
  } else if (whole && from->contents) {
    const int type = from->contentsType;
    to->SetContents(type, from->TakeContents());
  }
  UpdateStatusForItem(to);
  // The units leave the member: its weight and its resistances, not the active character's.
  CurrentMemberScope giving(*this, member);
  RemoveInvItemQty(from, take);
  return 1;
}
