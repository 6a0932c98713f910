// IGNITE and NEGATE TIME on the game object: a held light source lit, and a held NEGATE item
// spent for turns in which the world stands still.
#include <cstdint>

#include "commands/item_command_steps.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/map_data.h"
#include "data/pc.h"
#include "framework/console.h"
#include "game/game.h"

namespace {

constexpr int kListWithQuantity = 3;

}  // namespace

int CGame::Ignite() {
  if (!turn.running) return 1;
  if (turn.lightPoints > 0) {
    PrintMessage("IGNITE");
    PrintPrompt("You already have an active light source (remaining: %d).  Are you sure you want to activate another? ",
                turn.lightPoints);
    if (!AskYesNo()) return ShowCommandPrompt();
  }
  const CGInventory* inventory = turn.currentPC ? turn.currentPC->inventory : nullptr;
  CGItem* light = nullptr;
  int several = 0;
  if (!inventory || !inventory->Find(kItemLight, &several, &light) || !light) {
    PrintMessage("NONE OWNED!");
    return ShowCommandPrompt();
  }
  if (several) {
    MainAutoPauseOff(*this);
    PrintMessage("IGNITE:");
    ListInvItemsByType(kItemLight, kListWithQuantity);
    PrintPrompt("? ");
    TextPause();
    std::int32_t n = 0;
    if (!InputInt(&n)) return ShowCommandPrompt();
    light = SelectInvItemByType(kItemLight, n);
    if (!light || !light->def) {
      PrintMessage("Aborted!");
      return ShowCommandPrompt();
    }
  }
  const CGItemDef* def = light->def;
  const int darkness = world.mapData ? world.mapData->darkness : 0;
  if (darkness > 1 && def->power < darkness) {
    PrintMessage("NO EFFECT!");
    return ShowCommandPrompt();
  }
  turn.lightStrength = static_cast<std::int16_t>(def->power);
  RemoveInvItemOne(light);
  if (displays.dark && turn.lightPoints <= 0) {
    SetDark(0);
    displays.redrawNeeded = 1;
  }
  turn.lightPoints = def->charges;
  turn.lightCounter = 0;
  PrintMessage("IGNITE A %s", def->name ? def->name : "");
  return EndTurnUnlessZoom(*this);
}

int CGame::NegateTime() {
  if (!turn.running) return 1;
  PrintMessage("NEGATE TIME");
  // The first held one: an entry of another NEGATE item used up earlier stays in the
  // inventory with nothing in it.
  CGItem* item = turn.currentPC && turn.currentPC->inventory ? turn.currentPC->inventory->FindHeldByType(kItemNegate)
                                                             : nullptr;
  if (!item || item->quantity <= 0 || !item->def) {
    PrintMessage("NONE OWNED!");
    return ShowCommandPrompt();
  }
  const CGItemDef* def = item->def;
  RemoveInvItemOne(item);
  // More charges than the counter holds give its most, not their low byte.
  const int turns = def->charges < 0 ? 0 : def->charges > 255 ? 255 : def->charges;
  turn.extraTurns = static_cast<std::uint8_t>(turns);
  if (def->useMessage) {
    PrintLines(def->useMessage);
    PrintNewLine();
  }
  if (turn.zoomAttackMode) return ShowCommandPrompt();
  return EndPlayerTurn();
}
