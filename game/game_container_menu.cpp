// The game object's container dialogue: a menu of one-key steps that list, put in, take out,
// combine, split, reorder and destroy the items of a container or a cargo hold.
#include <cstdint>

#include "data/container.h"
#include "data/inventory.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "framework/console.h"
#include "game/game.h"
#include "rules/container_use.h"
#include "rules/item_rules.h"

namespace {

// Runs a loop of one-key commands in UseContainer, each passed to a handler that works on the same
// container. A handler returns 1 when it is done and also when the player cancels or a choice is
// refused, which keeps the dialogue open; a 0 ends it and reaches the caller. Items are picked as
// a pointer together with a list position, and before a removal the handlers check that the
// position still holds that item. Removing only unlinks the item, so the handler then deletes it.
const char* ItemName(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

// 64 bits wide so that weight times quantity cannot overflow an int: 100000 times 30000 is already
// past the 32-bit range.
std::int64_t UnitWeight(const CGItem* item) { return item->def ? item->def->weight : 0; }

// A number typed after prompt; 0 for an empty line.
int AskNumber(const char* prompt) {
  PrintPrompt("%s", prompt);
  // Set beforehand, so that input which stores nothing counts as 0.
  std::int32_t n = 0;
  InputInt(&n);
  return n;
}

// "0: None", the contents numbered, then the question: the chosen item and its position, or
// nullptr when the answer chooses none.
CGItem* ChooseContent(const CIContainer* contents, const char* prompt, int* position) {
  PrintMessage("0: None");
  contents->List();
  const int n = AskNumber(prompt);
  // Zero and negative numbers both choose nothing. The typed number counts from 1, while *position
  // counts from 0 and is meaningful only when an item is returned.
  return n > 0 ? contents->GetNth(0, n, position) : nullptr;
}

}  // namespace

int CGame::UseContainer(CIContainer* contents, int capacity, int markSecurity, const CGContainerUse* options) {
  if (!contents) {
    PrintMessage("ERROR (UseContainer): Missing parameter");
    return 0;
  }
  // Without options the defaults of CGContainerUse decide what is offered.
  const CGContainerUse allowed = options ? *options : CGContainerUse{};
  // The full menu appears on entry and after M; otherwise the short prompt is enough.
  bool showMenu = true;
  for (;;) {
    if (showMenu) {
      PrintMessage("L: List content");
      PrintMessage("P: Put in content");
      if (allowed.take) PrintMessage("T: Take from content");
      PrintMessage("C: Combine items");
      PrintMessage("S: Split items");
      PrintMessage("R: Reorder item");
      if (allowed.destroy) PrintMessage("D: Destroy item");
      PrintMessage("M: Display menu");
      PrintMessage("(<RETURN> to exit)");
      PrintPrompt("Option? ");
      showMenu = false;
    } else {
      PrintPrompt("Option (M for menu)? ");
    }
    // Stays 1 for M, which calls no handler, so the loop goes on.
    int result = 1;
    switch (InputKey()) {
      case 'C':
        PrintMessage("Combine");
        result = CombineContainerItem(contents, capacity);
        break;
      case 'D':
        // A key for a step that is not allowed acts like an unknown key and leaves the dialogue.
        // The same goes for T below.
        if (!allowed.destroy) {
          PrintNewLine();
          return 1;
        }
        PrintMessage("Destroy");
        result = DestroyContainerItem(contents, capacity);
        break;
      case 'L':
        PrintMessage("List");
        result = ListContainer(contents, capacity);
        break;
      case 'M':
        PrintMessage("Menu");
        showMenu = true;
        break;
      case 'P':
        PrintMessage("Put");
        result = PutInContainer(contents, capacity, markSecurity);
        break;
      case 'R':
        PrintMessage("Reorder");
        result = ReorderContainerItem(contents);
        break;
      case 'S':
        PrintMessage("Split");
        result = SplitContainerItem(contents);
        break;
      case 'T':
        if (!allowed.take) {
          PrintNewLine();
          return 1;
        }
        PrintMessage("Take");
        result = TakeFromContainer(contents, capacity);
        break;
      default:
        PrintNewLine();
        return 1;
    }
    if (!result) return 0;
  }
}

int CGame::ListContainer(CIContainer* contents, int capacity) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  contents->List();
  // Weights are held in thousandths of the unit shown: 2500 of 10000 prints as 2.5/10. A capacity
  // of 0 prints no weight line.
  if (capacity != 0) PrintMessage("Weight: %g/%g", contents->weight * 0.001, capacity * 0.001);
  TextPause();
  return 1;
}

int CGame::PutInContainer(CIContainer* contents, int capacity, int markSecurity) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  CGPC* pc = turn.currentPC;
  PrintMessage("0: None");
  ListInvItemsByType(0, 3);
  const int n = AskNumber("Which? ");
  // The type argument must match the one given to the listing above, or the typed number would
  // pick from a different list.
  CGItem* held = n > 0 ? SelectInvItemByType(0, n) : nullptr;
  if (!held || !held->def) return 1;
  int count = 1;
  if (held->quantity > 1) {
    PrintPrompt("You own %d; move how many? ", held->quantity);
    std::int32_t asked = 0;
    InputInt(&asked);
    if (asked <= 0) return 1;
    // Asking for more than is owned moves everything: 9 typed with 5 owned gives 5.
    count = asked < held->quantity ? asked : held->quantity;
  }
  // An item in use blocks only the move of the whole stock; with 3 owned, 2 may still go. The test
  // uses the count asked for, before the room in the container reduces it.
  if (count >= held->quantity && IsItemEquipped(held, pc)) {
    PrintMessage("In use!  You may not move this item.");
    return 1;
  }
  // The number of units that do not fit. With 5 asked and 2 over, 3 are moved; with all 5 over,
  // nothing is.
  const int over = contents->GetOverflow(held->def, count, capacity);
  if (over >= count) {
    PrintMessage("There is not enough room");
    return 1;
  }
  if (over > 0) {
    PrintMessage("Could not put %d %s (too heavy)", over, ItemName(held));
    count -= over;
  }
  // The container's item is created before anything leaves the inventory, so a failure here costs
  // the player nothing.
  CGItem* put = CreateContainerItem(contents, capacity, held->defId, count);
  if (!put) {
    PrintMessage("ERROR (PutInContainer): Could not create inventory object");
    return 0;
  }
  // Comes before the units are removed, while the held item still has its sub-objects to hand
  // over.
  MoveItemSubObjects(held, put);
  if (markSecurity) put->itemFlags |= kItemSecCheck;
  RemoveInvItemQty(held, count);
  UpdateStatusForItem(held);
  return 1;
}

int CGame::TakeFromContainer(CIContainer* contents, int capacity) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  int position = 0;
  CGItem* item = ChooseContent(contents, "Which? ", &position);
  if (!item || !item->def) return 1;
  CGPC* pc = turn.currentPC;
  // The entry may hold no units yet, which is why the test for a second sub-object below also
  // looks at its quantity.
  CGItem* held = pc && pc->inventory ? pc->inventory->GetCreateItem(item->defId) : nullptr;
  if (!held) {
    PrintMessage("ERROR (TakeFromContainer): Could not get inventory object");
    return 0;
  }
  if (item->quantity < 1) return 1;
  // The inventory holds one instance of a definition: a second sub-object (a vehicle, a
  // container's contents) would replace, and so destroy, the one carried.
  if (item->contents && held->quantity > 0 && held->contents) {
    PrintMessage("You already carry one of these");
    return 1;
  }
  // Takes only what the inventory can still hold: of 10 units with 4 over the maximum, 6 are taken
  // and 4 stay.
  const int fit = item->quantity - OverMaxInvItem(held, item->quantity);
  if (fit <= 0) return 1;
  const bool all = fit >= item->quantity;
  // A partly used unit comes along only with the whole stock; a part moves with full charges.
  const int charges = all ? item->charges : item->def->charges;
  CGVehicle* vehicle = item->CarriedVehicle();
  // The container is changed only after the inventory has accepted the units, so a refusal leaves
  // the stock where it was.
  if (!ApplyIncInvItem(held, fit, charges, vehicle)) return 1;
  if (vehicle) {
    item->TakeContents();  // the inventory item owns the vehicle now
  } else if (item->contents) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed and TakeContents could run first.
    const int type = item->contentsType;
    held->SetContents(type, item->TakeContents());
  }
  UpdateStatusForItem(held);
  // The item stays in the container with its smaller stock, so it must not be unlinked or deleted.
  if (!all) return contents->DecItem(item, fit, capacity);
  if (contents->contents.GetAt(position) != item || !contents->Remove(position, capacity)) {
    PrintMessage("ERROR (TakeFromContainer): Could not remove item %d", item->id);
    return 0;
  }
  delete item;
  return 1;
}

int CGame::CombineContainerItem(CIContainer* contents, int capacity) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  PrintMessage("Source:");
  int from = 0;
  CGItem* source = ChooseContent(contents, "Which? ", &from);
  if (!source) return 1;
  if (source->def && source->def->kind == kItemVehicle) {
    PrintMessage("You may not combine vehicles");
    return 1;
  }
  PrintMessage("Destination:");
  int to = 0;
  CGItem* target = ChooseContent(contents, "Which? ", &to);
  if (!target) return 1;
  // Merging an item with itself would add its units to it and then delete it.
  if (target == source) {
    PrintMessage("You must choose different items of the same type");
    return 1;
  }
  if (target->defId != source->defId) {
    PrintMessage("You may not combine these items; they must be the same type");
    return 1;
  }
  // A copy, because CombineItemCharges may lower it when the merged charges use up a unit. The
  // source's own quantity is still needed for the weight below.
  int units = source->quantity;
  if (!CombineItemCharges(&units, target, source->charges)) {
    PrintMessage("ERROR (CombineContainerItem): Failed to combine item charges");
    return 0;
  }
  target->quantity += units;
  // The capacity of 0 leaves the weight alone here; only lost units are taken off further down.
  if (contents->contents.GetAt(from) != source || !contents->Remove(from, 0)) {
    PrintMessage("ERROR (CombineContainerItem): Could not remove item %d", source->id);
    return 0;
  }
  // The units moved weigh the same where they are now; a unit whose charges the merge used up
  // is gone, and its weight with it.
  if (capacity != 0 && units < source->quantity) {
    // If 3 source units of weight 500 arrive as 2, one unit is gone and the weight drops by 500.
    contents->weight = static_cast<std::int32_t>(contents->weight - UnitWeight(source) * (source->quantity - units));
    // A negative total shows that the running weight was off, so it is counted afresh; the source
    // is already unlinked and does not count.
    if (contents->weight < 0) contents->RecalcWeight();
  }
  delete source;
  return 1;
}

int CGame::SplitContainerItem(CIContainer* contents) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  int position = 0;
  CGItem* item = ChooseContent(contents, "Which? ", &position);
  if (!item) return 1;
  if (item->quantity <= 1) {
    PrintMessage("You may only split an item with a quantity of 2 or more");
    return 1;
  }
  PrintPrompt("How many of %d? ", item->quantity);
  std::int32_t n = 0;
  InputInt(&n);
  if (n <= 0) return 1;
  // At least one unit has to stay behind, so a stack of 5 gives up 4 at most.
  if (n >= item->quantity) {
    PrintMessage("You may only split up to %d", item->quantity - 1);
    return 1;
  }
  // The units stay in the container: neither the new item nor the old one changes the weight.
  if (!CreateContainerItem(contents, 0, item->defId, n)) {
    PrintMessage("ERROR (SplitContainerItem): Could not create inventory object");
    return 0;
  }
  // The old stack shrinks only after the new item exists, so a failed creation leaves it whole.
  // Splitting 2 off 5 leaves 3 and 2.
  return contents->DecItem(item, n, 0);
}

int CGame::ReorderContainerItem(CIContainer* contents) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  int from = 0;
  CGItem* item = ChooseContent(contents, "Move which? ", &from);
  if (!item) return 1;
  const int to = AskNumber("To where? ");
  int count = 0;
  for (const CVPLinkedList::Node* node = contents->contents.head; node; node = node->next) ++count;
  if (to < 1 || to > count) {
    PrintMessage("None");
    return 1;
  }
  // The typed place counts from 1 and from counts from 0. Choosing the item's own place changes
  // nothing.
  if (to - 1 == from) return 1;
  // The second argument of 1 also takes the node out of the list; the 0 used below only looks.
  CVPLinkedList::Node* node = contents->contents.GetNodeAt(from, 1);
  if (!node || node->item != item) {
    PrintMessage("Get/remove source failed for item %d", item->id);
    return 1;
  }
  // Without the moved node, entry to - 1 is the one it goes behind.
  CVPLinkedList::Node* after = to > 1 ? contents->contents.GetNodeAt(to - 2, 0) : nullptr;
  // In A B C D, moving A to place 3 first leaves B C D; entry 1 is then C, and the result is B C A
  // D. For place 1 after is null and the node goes to the front.
  contents->contents.InsertNode(node, after);
  return 1;
}

int CGame::DestroyContainerItem(CIContainer* contents, int capacity) {
  if (displays.mainText) SwitchTextDisplay(displays.mainText);
  int position = 0;
  CGItem* item = ChooseContent(contents, "Which? ", &position);
  if (!item) return 1;
  PrintPrompt("Are you sure? ");
  if (!AskYesNo()) return 1;
  // Given the real capacity, unlike the removal when combining, because here the units' weight
  // leaves the container with them.
  if (contents->contents.GetAt(position) != item || !contents->Remove(position, capacity)) {
    PrintMessage("ERROR (DestroyContainerItem): Could not remove item %d", item->id);
    return 0;
  }
  delete item;
  return 1;
}
