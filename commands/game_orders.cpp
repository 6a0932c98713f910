// The game object's two orders the player sets from the options menu: the order of the known
// complex spells, and the inventory order with its custom-order flag.
#include <cstdint>
#include <memory>
#include <utility>

#include "data/cspell.h"
#include "data/pc.h"
#include "data/word_list.h"
#include "framework/console.h"
#include "framework/number_utils.h"
#include "framework/text_display.h"
#include "game/game.h"
#include "rules/inventory_order.h"

namespace {

// The list index of the spell the player numbers among the affordable ones: 1 with *index
// (-1 when the number names none), 0 for an empty answer.
int AskSpellIndex(const char* prompt, const CGCSpellList* spells, const CWArray* known, int sp, int* index) {
  PrintPrompt("%s", prompt);
  std::uint16_t n = 0;
  if (!InputWord(&n)) return 0;
  *index = GetNthCSpellIndex(spells, known->items, known->count, sp, n);
  return 1;
}

}  // namespace

int CGame::ReorderKnownSpellList() {
  const CGCSpellList* spells = scenario.cspells.get();
  if (!spells) {
    PrintMessage("Complex spells are not defined");
    return ShowCommandPrompt();
  }
  const CGPC* pc = turn.currentPC;
  CWArray* known = pc ? pc->spells : nullptr;
  if (!known || !known->items) {
    PrintMessage("No list of known spells");
    return ShowCommandPrompt();
  }
  if (known->count <= 0) {
    PrintMessage("ERROR (ReorderKnownSpellList): Invalid list size %d", known->count);
    ShowCommandPrompt();
    return 0;
  }
  for (;;) {
    if (displays.mainText) displays.mainText->SetAutoPause(0);
    ListCSpells(spells, known->items, known->count, pc->sp);
    PrintMessage("(<RETURN> to exit)");
    TextPause();
    int from = -1;
    int to = -1;
    if (!AskSpellIndex("Move which? ", spells, known, pc->sp, &from)) return ShowCommandPrompt();
    if (from < 0) continue;
    if (!AskSpellIndex("To where? ", spells, known, pc->sp, &to)) return ShowCommandPrompt();
    if (to < 0) continue;
    if (from >= known->count || to >= known->count) {
      PrintMessage("ERROR (ReorderKnownSpellList): Value out of range");
      ShowCommandPrompt();
      return 0;
    }
    if (!MoveArrayElement16(known->items, known->count, from, to)) {
      PrintMessage("ERROR (ReorderKnownSpellList): Reordering failed");
      ShowCommandPrompt();
      return 0;
    }
  }
}

int CGame::InventoryOptions() {
  const int paused = GetTextAutoPause();
  SetTextAutoPause(0);
  PrintMessage("*** Inventory Options ***");
  PrintMessage("R: Reorder");
  PrintMessage("D: Restore default order");
  PrintMessage("S: Set to definition order");
  if (turn.invOrderFlags & kInvOrderCustom) PrintMessage("(Custom order currently defined)");
  if (paused) SetTextAutoPause(1);
  PrintPrompt("Which? ");
  switch (InputKey()) {
    case 0:
      return 1;  // quitting
    case 'D': {
      PrintMessage("Restore default order");
      if (!turn.invOrder || !(turn.invOrderFlags & kInvOrderCustom)) {
        PrintMessage("No custom order defined");
        return 1;
      }
      PrintPrompt("Are you sure you wish to delete your custom inventory order? ");
      if (!AskYesNo()) return 1;
      // The player's order stays aside until the default is in: a failed read keeps it.
      std::unique_ptr<CWList> custom = std::move(turn.invOrder);
      if (!LoadGameDefaultsLastFile("INVORDER:")) {
        turn.invOrder = std::move(custom);
        PrintMessage("ERROR (InventoryOptions): Could not load inventory order list");
        ShowCommandPrompt();
        return 0;
      }
      // As a load does: items the default leaves out would vanish from the lists.
      if (turn.invOrder) CheckInvOrderList(turn.invOrder.get(), scenario.itemDefs.get());
      turn.invOrderFlags &= static_cast<std::uint8_t>(~kInvOrderCustom);
      break;
    }
    case 'R': {
      PrintMessage("Reorder");
      // The order stays the turn's; a list the reorder makes because there was none becomes it.
      CWList* order = turn.invOrder.get();
      const int reordered =
          ReorderInventory(turn.currentPC ? turn.currentPC->inventory : nullptr, &order, scenario.itemDefs.get());
      if (order != turn.invOrder.get()) turn.invOrder.reset(order);
      if (reordered == 0) {
        ShowCommandPrompt();
        return 0;
      }
      if (reordered == 2) turn.invOrderFlags |= kInvOrderCustom;
      break;
    }
    case 'S': {
      PrintMessage("Definition order");
      PrintMessage(
          "This will set the custom order to a copy of the definition order (the same order that was used in older "
          "versions).  Any existing custom order will be lost.");
      PrintPrompt("Are you sure you wish to proceed? ");
      if (!AskYesNo()) return 1;
      std::unique_ptr<CWList> order(CreateInvOrderList(scenario.itemDefs.get()));
      if (!order) {
        ShowCommandPrompt();
        return 0;
      }
      turn.invOrder = std::move(order);
      turn.invOrderFlags |= kInvOrderCustom;
      break;
    }
    default:
      PrintNewLine();
      break;
  }
  return ShowCommandPrompt();
}
