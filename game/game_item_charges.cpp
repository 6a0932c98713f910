// The game object's rules for charges and sub-objects of inventory items, and for taking a
// vehicle from the map as an item.
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/vp_list.h"
#include "game/game.h"
#include "game/qmap.h"

int CGame::UseItemCharge(CGItem* item) {
  if (!item || !item->def || !item->def->useCharges) return 1;
  if (item->def->charges <= 0) {
    if (item->quantity > 0) RemoveInvItemOne(item);
    return 1;
  }
  if (--item->charges <= 0) {
    RemoveInvItemOne(item);
    item->charges = item->def->charges;
  }
  return 1;
}

int CGame::UseItemCharges(CGItem* item, int n) {
  if (!item || !item->def || !item->def->useCharges) return 0;
  if (item->def->charges > 0) {
    if (item->charges < n) return 0;
    item->charges = static_cast<std::int16_t>(item->charges - n);
    if (item->charges <= 0) {
      RemoveInvItemOne(item);
      item->charges = item->def->charges;
    }
    return 1;
  }
  if (item->quantity < n) return 0;
  return RemoveInvItemN(item, n);
}

int CGame::HasItemCharges(const CGItem* item, int n) const {
  if (!item) return 0;
  if (item->def && item->def->charges > 0) return item->charges >= n ? 1 : 0;
  return item->quantity >= n ? 1 : 0;
}

int CGame::MoveItemSubObjects(CGItem* from, CGItem* to) {
  if (!from || !to) return 0;
  to->charges = from->charges;
  const int type = from->contentsType;
  to->SetContents(type, from->TakeContents());
  from->charges = from->def ? from->def->charges : 0;
  return 1;
}

int CGame::GetVehicleAsItem(CGVehicle* vehicle) {
  const int itemId = vehicle && vehicle->def ? vehicle->def->itemDef : 0;
  if (!itemId) {
    PrintMessage("WHAT?");
    return ShowCommandPrompt();
  }
  PrintMessage("%s", vehicle->GetName());
  CGItem* item = turn.currentPC && turn.currentPC->inventory ? turn.currentPC->inventory->GetCreateItem(itemId) : nullptr;
  if (!item) {
    PrintMessage("Could not get %s", vehicle->GetName());
    return ShowCommandPrompt();
  }
  // A refusal (too heavy, already carrying the most) has said why and leaves the vehicle.
  if (!ApplyIncInvItem(item, 1, 0, vehicle)) return ShowCommandPrompt();
  RemoveQMapObjectAt(vehicle->x, vehicle->y, kQMapVehicle, vehicle->id);
  // The item owns the vehicle now: it leaves the list without being deleted. An item of
  // another type than VEHICLE keeps no vehicle: the vehicle has become the item.
  if (world.vehicles && world.vehicles->At(vehicle->id) == vehicle) world.vehicles->SetAt(vehicle->id, nullptr);
  if (item->CarriedVehicle() != vehicle) delete vehicle;
  RedrawAll();
  return EndPlayerTurn();
}
