// The game object's rules for units coming into and leaving the active character's
// inventory: maximum quantities, carried weight, charges, vehicles carried as items.
#include <cstdint>
#include <new>
#include <string>

#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "rules/item_rules.h"
#include "rules/pc_resistance_upkeep.h"

namespace {

std::int32_t ClampWeight(std::int64_t weight) {
  if (weight > INT32_MAX) return INT32_MAX;
  if (weight < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(weight);
}

const char* DefName(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

// A definition without a maximum of its own still stops at the largest count a stock holds.
std::int32_t StockLimit(const CGItemDef* def) { return def->max > 0 ? def->max : INT32_MAX; }

std::int64_t UnitWeight(const CGItem* item) { return item->def ? item->def->weight : 0; }

// The units of the item that the weight the current PC can still carry takes (INT64_MAX while
// weights are off or the item weighs nothing).
std::int64_t UnitsByWeight(const CGame& game, const CGItem* item) {
  const CGPC* pc = game.turn.currentPC;
  if (!game.settings.weightsInUse || !pc || UnitWeight(item) <= 0) return INT64_MAX;
  const std::int64_t fit = (static_cast<std::int64_t>(pc->weightCapacity) - pc->weight) / UnitWeight(item);
  return fit < 0 ? 0 : fit;
}

// Units leave the item, and their weight the carried weight.
int TakeUnits(CGame& game, CGItem* item, int units) {
  if (!item) return 0;
  item->quantity -= units;
  CGPC* pc = game.turn.currentPC;
  if (game.settings.weightsInUse && pc) {
    pc->weight = ClampWeight(pc->weight - UnitWeight(item) * units);
    game.VerifyWeight();
  }
  return 1;
}

}  // namespace

CGItem* CGame::GetInvItemObj(int id) {
  CGItem* item = turn.currentPC && turn.currentPC->inventory ? turn.currentPC->inventory->GetCreateItem(id) : nullptr;
  if (!item) PrintMessage("ERROR (GetInvItemObj): Could not get item: %d", id);
  return item;
}

CGItem* CGame::ApplyIncInvItem(CGItem* item, int units, int charges, CGVehicle* vehicle) {
  if (!item || !item->def) {
    PrintMessage("ERROR (ApplyIncInvItem): Item object param may not be empty");
    return nullptr;
  }
  CGPC* pc = turn.currentPC;
  if (!pc) return nullptr;
  const CGItemDef* def = item->def;
  const std::int32_t max = StockLimit(def);
  if (static_cast<std::int64_t>(item->quantity) + units > max) {
    PrintMessage("Could not get %d %s (already have %d of %d)",
                 static_cast<int>(static_cast<std::int64_t>(item->quantity) + units - max), DefName(item),
                 item->quantity, max);
    return nullptr;
  }
  const bool weighed = settings.weightsInUse;
  if (weighed && UnitWeight(item) * units + pc->weight > pc->weightCapacity) {
    PrintMessage("Too heavy!");
    return nullptr;
  }
  // The inventory holds one instance of a definition: a second craft would replace, and so
  // destroy, the one carried. The caller keeps the vehicle it offered.
  if (vehicle && item->quantity > 0 && item->CarriedVehicle() && item->CarriedVehicle() != vehicle) {
    PrintMessage("You already carry one of these");
    return nullptr;
  }
  if (def->kind == kItemVehicle) {
    if (vehicle) {
      item->SetContents(kItemVehicle, vehicle);
    } else if (!item->CarriedVehicle()) {
      auto* made = new (std::nothrow) CGVehicle;
      if (!made || !made->Init(0, ListItemAt<CGVehicleDef>(scenario.vehicleDefs.get(), def->refId))) {
        delete made;
        PrintMessage("ERROR (Inventory): Could not create vehicle: %d", def->refId);
        return nullptr;
      }
      item->SetContents(kItemVehicle, made);
    }
  }
  if (!CombineItemCharges(&units, item, charges)) return nullptr;
  if (item->quantity <= 0) CheckAddItemPCRes(&pc->resistances, item, scenario.resistances.get());
  item->quantity += units;
  // The weight follows the units that came in: a unit merged into partly used charges adds none.
  if (weighed) pc->weight = ClampWeight(pc->weight + UnitWeight(item) * units);
  return item;
}

int CGame::OverMaxInvItem(CGItem* item, int units) {
  if (!item || !item->def) {
    PrintMessage("ERROR (OverMaxInvItem): Missing item object parameter");
    return 0;
  }
  if (units < 1) {
    PrintMessage("ERROR (OverMaxInvItem): Quantity parameter out of range (%d)", units);
    return 0;
  }
  const CGItemDef* def = item->def;
  std::int64_t excess = 0;
  const std::int32_t max = StockLimit(def);
  const std::int64_t overMax = static_cast<std::int64_t>(item->quantity) + units - max;
  if (overMax > 0) {
    excess = overMax;
    PrintMessage("Could not get %d %s (already have %d of %d)", static_cast<int>(overMax), DefName(item),
                 item->quantity, max);
  }
  const std::int64_t fit = UnitsByWeight(*this, item);
  if (fit < units) {
    const std::int64_t overWeight = units - fit;
    PrintMessage("Could not get %d %s (too heavy)", static_cast<int>(overWeight), DefName(item));
    if (overWeight > excess) excess = overWeight;
  }
  // A stock already past its maximum refuses the units offered, never more: the rest would be
  // made from nothing on the ground.
  return static_cast<int>(excess < units ? excess : units);
}

std::int32_t CGame::InvItemRoom(int id, std::string* reason) {
  if (reason) reason->clear();
  CGItem* item = GetInvItemObj(id);
  if (!item || !item->def) return 0;
  const std::int32_t max = StockLimit(item->def);
  std::int64_t room = static_cast<std::int64_t>(max) - item->quantity;
  if (room < 0) room = 0;
  if (reason && max != INT32_MAX) *reason = "already have " + std::to_string(item->quantity) + " of " + std::to_string(max);
  const std::int64_t fit = UnitsByWeight(*this, item);
  if (fit < room) {
    room = fit;
    if (reason) *reason = "too heavy";
  }
  return room < INT32_MAX ? static_cast<std::int32_t>(room) : INT32_MAX;
}

int CGame::GiveInvItem(int id, int units) {
  CGItem* item = GetInvItemObj(id);
  if (!item) return 0;
  const int excess = OverMaxInvItem(item, units);
  if (units < 1) return 0;
  if (excess > 0 && !CreateGroundItem(id, excess)) {
    PrintMessage("ERROR (GiveInvItem): Could not create ground item %s", DefName(item));
    return 0;
  }
  if (units > excess && !ApplyIncInvItem(item, units - excess, 0, nullptr)) return 0;
  return 1;
}

int CGame::GiveItemByGID(int type, int units) {
  CGItem* item = turn.currentPC && turn.currentPC->inventory ? turn.currentPC->inventory->FindByType(type) : nullptr;
  if (units < 0 || !item) {
    PrintMessage("ERROR (GiveItemByGID): Failed");
    return 0;
  }
  if (units > 0) {
    const int excess = OverMaxInvItem(item, units);
    if (excess > 0 && !CreateGroundItem(item->defId, excess)) {
      PrintMessage("ERROR (GiveItemByGID): Could not create ground item %s", DefName(item));
      PrintMessage("ERROR (GiveItemByGID): Failed");
      return 0;
    }
    if (units > excess && !ApplyIncInvItem(item, units - excess, 0, nullptr)) {
      PrintMessage("ERROR (GiveItemByGID): Failed");
      return 0;
    }
  }
  UpdateStatusForItem(item);
  return 1;
}

int CGame::RemoveInvItemQty(CGItem* item, int units) {
  if (!item || units < 0 || item->quantity < units) return 0;
  return RemoveInvItemN(item, units);
}

int CGame::RemoveInvItemOne(CGItem* item) { return RemoveInvItemN(item, 1); }

int CGame::RemoveInvItemN(CGItem* item, int units) {
  if (!TakeUnits(*this, item, units)) return 0;
  if (item->quantity <= 0 && turn.currentPC) RemoveItemPCRes(turn.currentPC->resistances, item);
  return 1;
}

int CGame::DecInvItemCount(CGItem* item) { return TakeUnits(*this, item, 1); }

int CGame::VerifyWeight() {
  CGPC* pc = turn.currentPC;
  if (!pc || pc->weight >= 0) return 1;
  PrintMessage("ERROR (VerifyWeight): Inventory weight has attempted to drop to %d; recalculating", pc->weight);
  pc->weight = ClampWeight(pc->inventory ? pc->inventory->GetInventoryWeight() : 0);
  // A weight above the capacity is kept: set to 0 it would let every later weight check pass.
  if (pc->weight > pc->weightCapacity)
    PrintMessage("ERROR (VerifyWeight): Inventory weight %d greater than maximum of %d", pc->weight,
                 pc->weightCapacity);
  return 1;
}
