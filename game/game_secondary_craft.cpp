// The game object's crafts carried as items: boarding one from the inventory or the cargo
// hold (the escape craft of a destroyed vehicle), and the ammunition readied from the hold.
#include <cstdint>
#include <memory>
#include <new>

#include "data/container.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/pc.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/text_display.h"
#include "framework/typed_lists.h"
#include "framework/vp_linked_list.h"
#include "game/game.h"

namespace {

constexpr int kListQuantityName = 0;  // "%d: %d %s", as the cargo lists

// Results of BoardSecondaryCraft.
constexpr int kBoarded = 1;
constexpr int kAskAgain = 2;
constexpr int kNone = 3;

// Modes: what becomes of the vehicle left.
constexpr int kDiscardOld = 1;
constexpr int kParkOld = 2;

// A step's answer when the change goes on.
constexpr int kGoOn = -1;

// A change of craft: the vehicle left with its hold, and the craft chosen with the item that
// carries it, in the inventory or at a position of the hold.
struct CraftChange {
  int mode = 0;
  CGVehicle* old = nullptr;
  CIContainer* cargo = nullptr;
  int capacity = 0;
  int carried = 0;  // the crafts in the inventory, numbered first
  std::int32_t n = 0;
  CGItem* item = nullptr;
  int position = -1;
  CGVehicle* craft = nullptr;
  bool FromInventory() const { return n <= carried; }
};

// The crafts carried, listed, and the number of one asked for: kGoOn with it, or kNone or
// kAskAgain.
int AskCraftNumber(CGame& game, CraftChange* change) {
  if (game.displays.mainText) game.displays.mainText->SetAutoPause(0);
  PrintMessage("0 (or <RETURN>): Select none");
  PrintMessage("Vehicles in standard inventory:");
  change->carried = game.ListInvItemsByType(kItemVehicle, kListQuantityName);
  if (!change->carried) PrintMessage("None");
  int held = 0;
  if (change->cargo) {
    PrintMessage("Vehicles in cargo:");
    held = change->cargo->ListType(kItemVehicle, change->carried);
    if (!held) PrintMessage("None");
  }
  const int total = change->carried + held;
  if (total == 0) return kNone;
  game.TextPause();
  PrintPrompt("Which? ");
  if (!InputInt(&change->n) || change->n == 0) return kNone;
  if (change->n < 1 || change->n > total) {
    PrintMessage("INVALID SELECTION");
    return kAskAgain;
  }
  return kGoOn;
}

// The chosen item out of the inventory or the hold, and the craft it carries; false after
// the ERROR line.
bool FindChosenCraft(CGame& game, CraftChange* change) {
  if (change->FromInventory()) {
    change->item = game.SelectInvItemByType(kItemVehicle, change->n);
    if (!change->item) {
      PrintMessage("ERROR (BoardSecondaryCraft): Inventory selection mismatch");
      return false;
    }
  } else {
    change->item = change->cargo->GetNth(kItemVehicle, change->n - change->carried, &change->position);
    if (!change->item) {
      PrintMessage("ERROR (BoardSecondaryCraft): Cargo selection mismatch");
      return false;
    }
  }
  change->craft = change->item->CarriedVehicle();
  if (!change->craft || !change->craft->def) {
    PrintMessage("ERROR (BoardSecondaryCraft): Item not applied to inventory");
    return false;
  }
  return true;
}

// Out of the old vehicle and aboard the craft, the old one parked or discarded and the
// craft's item used up: kBoarded, or 0 after the ERROR line.
int ChangeToCraft(CGame& game, const CraftChange& change) {
  CGVehicle* old = change.old;
  const int mode = change.mode;
  if (old && !game.ExitVehicle()) {
    PrintMessage("ERROR (BoardSecondaryCraft): Exit failed");
    return 0;
  }
  if (!game.BoardVehicle(change.craft)) {
    if (old) game.BoardVehicle(old);  // back aboard the old one
    PrintMessage("ERROR (BoardSecondaryCraft): Board failed");
    return 0;
  }
  game.displays.redrawNeeded = 1;
  if (old && mode == kParkOld && !game.PlaceVehicle(old, game.world.partyX, game.world.partyY)) {
    // Back as it was: the craft in its item, the character aboard the old vehicle.
    game.ExitVehicle();
    game.BoardVehicle(old);
    PrintMessage("ERROR (BoardSecondaryCraft): Could not place vehicle on map");
    return 0;
  }
  // The craft belongs to the character now, not to its item.
  (void)change.item->TakeContents();
  if (old && mode == kDiscardOld) delete old;
  if (change.FromInventory()) {
    game.RemoveInvItemOne(change.item);
  } else {
    // The hold went with the old vehicle when that was discarded: its items went too.
    CGItem* removed = mode == kDiscardOld ? nullptr : change.cargo->Remove(change.position, change.capacity);
    if (mode != kDiscardOld && !removed) {
      PrintMessage("ERROR (BoardSecondaryCraft): Cargo item remove failed");
      return 0;
    }
    delete removed;
  }
  return kBoarded;
}

}  // namespace

int CGame::BoardSecondaryCraft(int mode) {
  CGPC* pc = turn.currentPC;
  if (!pc) return 0;
  CraftChange change;
  change.mode = mode;
  change.old = pc->vehicle;
  change.cargo = change.old ? change.old->cargo : nullptr;
  change.capacity = change.old && change.old->def ? change.old->def->cargoCapacity : 0;
  const int asked = AskCraftNumber(*this, &change);
  if (asked != kGoOn) return asked;
  if (!FindChosenCraft(*this, &change)) return 0;
  if (mode != kParkOld && IsPosBlocked(change.craft->def->terrain, world.partyX, world.partyY)) {
    PrintMessage("NOT HERE!");
    return kAskAgain;
  }
  // A vehicle parked on the map needs a free slot in the list: found before anything moves.
  if (mode == kParkOld && change.old &&
      (!world.vehicles || world.vehicles->CountUsed() >= world.vehicles->GetCount())) {
    PrintMessage("ERROR (BoardSecondaryCraft): Could not place vehicle on map");
    return 0;
  }
  return ChangeToCraft(*this, change);
}

int CGame::ReadyVehicleAmmo() {
  CGPC* pc = turn.currentPC;
  CGVehicle* vehicle = pc ? pc->vehicle : nullptr;
  if (!vehicle || !vehicle->cargo) {
    PrintMessage("You have no cargo");
    return 1;
  }
  int count = 0;
  for (const CVPLinkedList::Node* node = vehicle->cargo->contents.head; node; node = node->next) ++count;
  auto* matches = new (std::nothrow) std::uint16_t[count > 0 ? count : 1];
  if (!matches) {
    PrintMessage("ERROR (ReadyVehicleAmmo): Could not allocate definition matches array of size %d", count);
    return 0;
  }
  std::unique_ptr<std::uint16_t[]> owned(matches);
  if (displays.mainText) displays.mainText->SetAutoPause(0);
  PrintMessage("0: Unready");
  int listed = 0;
  for (const CVPLinkedList::Node* node = vehicle->cargo->contents.head; node; node = node->next) {
    const auto* item = static_cast<const CGItem*>(node->item);
    if (!item || !item->def || item->def->kind != kItemAmmo) continue;
    bool seen = false;
    for (int i = 0; i < listed && !seen; ++i) seen = matches[i] == item->defId;
    if (seen) continue;
    matches[listed++] = item->defId;
    PrintMessage("%d: %s", listed, item->def->name ? item->def->name : "");
  }
  TextPause();
  PrintPrompt("? ");
  std::int32_t n = 0;
  if (!InputInt(&n) || n < 0 || n > listed) return 1;
  if (n == 0) {
    vehicle->ammo = 0;
    PrintMessage("%s ready.", "No ammo");
    return 1;
  }
  const CGItemDef* def = ListItemAt<CGItemDef>(scenario.itemDefs.get(), matches[n - 1]);
  if (!def) {
    PrintMessage("ERROR (ReadyVehicleAmmo): Could not get def %d", matches[n - 1]);
    return 0;
  }
  vehicle->ammo = matches[n - 1];
  PrintMessage("%s ready.", def->name ? def->name : "");
  return 1;
}
