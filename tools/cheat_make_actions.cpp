// The cheat menu's objects made at the party's square: a creature, an item, a vehicle, or the
// position trigger of the party's cell.
#include <cstdint>

#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "framework/console.h"
#include "game/game.h"
#include "game/qmap.h"
#include "tools/cheat_actions.h"
#include "tools/cheat_input.h"

namespace {

// "Definition ID? ": 1 with *id (1 .. 65535), 1 with *id 0 for an empty line, 0 for a number
// that is no ID.
int AskDefinition(std::uint16_t* id) {
  *id = 0;
  std::int32_t value = 0;
  if (!CheatAskNumber("Definition ID? ", &value)) return 1;
  if (!CheatValueFits(value, 1, UINT16_MAX)) return 0;
  *id = static_cast<std::uint16_t>(value);
  return 1;
}

}  // namespace

int CheatMakeCreature(CGame& game, CCheatRun& run) {
  std::uint16_t id = 0;
  if (!AskDefinition(&id)) return 0;
  if (!id) return 1;
  if (!game.CreateApplyCreature(id, game.world.partyX, game.world.partyY, 0)) return 0;
  run.redraw = 1;
  return 1;
}

int CheatMakeVehicle(CGame& game, CCheatRun& run) {
  std::uint16_t id = 0;
  if (!AskDefinition(&id)) return 0;
  if (!id) return 1;
  if (!game.CreateApplyVehicle(id, game.world.partyX, game.world.partyY)) return 0;
  run.redraw = 1;
  return 1;
}

int CheatMakeItem(CGame& game, CCheatRun& run) {
  std::uint16_t id = 0;
  if (!AskDefinition(&id)) return 0;
  if (!id) {
    PrintMessage("None (aborted)");
    return 1;
  }
  const CGItemDef* def = ListItemAt<CGItemDef>(game.scenario.itemDefs.get(), id);
  std::int32_t quantity = 1;
  if (def && (def->itemFlags & kItemCanGet) && def->kind != kItemContainer && def->kind != kItemIContainer) {
    if (!CheatAskNumber("Quantity? ", &quantity)) {
      PrintMessage("Using default of 1");
      quantity = 1;
    } else if (!CheatValueFits(quantity, 1, INT32_MAX)) {
      return 0;
    }
  }
  CGItem* item = game.CreateApplyItem(id, game.world.partyX, game.world.partyY);
  if (!item) return 0;
  item->quantity = quantity;
  run.redraw = 1;
  return 1;
}

int CheatMakeTrigger(CGame& game, CCheatRun&) {
  std::uint16_t id = 0;
  if (!AskDefinition(&id)) return 0;
  if (!id) return 1;
  CQMap* qmap = game.world.qmap.get();
  return qmap && qmap->SetTriggerRect(id, game.world.partyX, game.world.partyY, -1, -1);
}
