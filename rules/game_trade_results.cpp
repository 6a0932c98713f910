// The game object hands over one trade record: goods, hit points, a vehicle, a flag or an
// attribute change, bought, offered for or given.
#include <cstdint>

#include "commands/status_panel.h"
#include "data/byte_list.h"
#include "data/creature.h"
#include "data/inventory.h"
#include "data/pc.h"
#include "data/store_item.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "game/game.h"

// Returns 1 when the record was handed over and 0 when it was not. Each kind has its own case, and
// some results come straight from the helper that does the work, so a failed status update also
// makes the whole call fail.
int CGame::GiveResult(const CGStoreItem* result) {
  if (!result) {
    PrintMessage("ERROR (GiveResult): Missing parameter");
    return 0;
  }
  // Tested before the character, so an empty record succeeds even when there is no current PC.
  if (result->kind == 0) return 1;
  CGPC* pc = turn.currentPC;
  if (!pc) {
    PrintMessage("ERROR (GiveResult): No character");
    return 0;
  }
  switch (result->kind) {
    case kTradeItem:
      if (!GiveInvItem(result->id, result->quantity)) return 0;
      return pc->inventory ? UpdateStatusForItem(pc->inventory->GetItem(result->id)) : 1;
    case kTradeXHP: {
      if (!pc->creature) {
        PrintMessage("ERROR (GiveResult): No character");
        return 0;
      }
      // No cap at the maximum, but the 16-bit field never wraps.
      std::int64_t hp = static_cast<std::int64_t>(pc->creature->hp) + result->quantity;
      // The sum is made in 64 bits and limited before narrowing: 32760 hit points plus 20 give
      // 32780, stored as 32767.
      if (hp > INT16_MAX) hp = INT16_MAX;
      if (hp < INT16_MIN) hp = INT16_MIN;
      pc->creature->hp = static_cast<std::int16_t>(hp);
      return UpdateStatusValue(kStatusHP, pc->creature->hp);
    }
    case kTradeVehicle: {
      CGVehicle* vehicle = CreateVehicle(result->id);
      if (!vehicle) return 0;
      // Until boarding succeeds the new vehicle belongs to this method, which is why a refusal
      // deletes it here.
      if (!BoardVehicle(vehicle)) {
        delete vehicle;
        return 0;
      }
      displays.redrawNeeded = 1;
      return 1;
    }
    case kTradeFlag:
      if (!pc->flags || !pc->flags->Set(result->id, 1)) {
        PrintMessage("ERROR (GiveResult): Could not set flag %d", result->id);
        return 0;
      }
      return 1;
    case kTradeAttrib:
      return AdjustAttrib(static_cast<std::uint8_t>(result->id), static_cast<std::int16_t>(result->quantity));
    default:
      PrintMessage("ERROR: Item undefined");
      return 0;
  }
}
