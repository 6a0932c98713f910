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

}  // namespace

int CGame::BoardSecondaryCraft(int mode) {
  CGPC* pc = turn.currentPC;
  if (!pc) return 0;
  CGVehicle* old = pc->vehicle;
  CIContainer* cargo = old ? old->cargo : nullptr;
  const int capacity = old && old->def ? old->def->cargoCapacity : 0;

  if (displays.mainText) displays.mainText->SetAutoPause(0);
  PrintMessage("0 (or <RETURN>): Select none");
  PrintMessage("Vehicles in standard inventory:");
  const int carried = ListInvItemsByType(kItemVehicle, kListQuantityName);
  if (!carried) PrintMessage("None");
  int held = 0;
  if (cargo) {
    PrintMessage("Vehicles in cargo:");
    held = cargo->ListType(kItemVehicle, carried);
    if (!held) PrintMessage("None");
  }
  const int total = carried + held;
  if (total == 0) return kNone;
  TextPause();
  PrintPrompt("Which? ");
  std::int32_t n = 0;
  if (!InputInt(&n) || n == 0) return kNone;
  if (n < 1 || n > total) {
    PrintMessage("INVALID SELECTION");
    return kAskAgain;
  }

  CGItem* item = nullptr;
  int position = -1;
  if (n <= carried) {
    item = SelectInvItemByType(kItemVehicle, n);
    if (!item) {
      PrintMessage("ERROR (BoardSecondaryCraft): Inventory selection mismatch");
      return 0;
    }
  } else {
    item = cargo->GetNth(kItemVehicle, n - carried, &position);
    if (!item) {
      PrintMessage("ERROR (BoardSecondaryCraft): Cargo selection mismatch");
      return 0;
    }
  }
  CGVehicle* craft = item->CarriedVehicle();
  if (!craft || !craft->def) {
    PrintMessage("ERROR (BoardSecondaryCraft): Item not applied to inventory");
    return 0;
  }
  if (mode != kParkOld && IsPosBlocked(craft->def->terrain, world.partyX, world.partyY)) {
    PrintMessage("NOT HERE!");
    return kAskAgain;
  }
  // A vehicle parked on the map needs a free slot in the list: found before anything moves.
  if (mode == kParkOld && old && (!world.vehicles || world.vehicles->CountUsed() >= world.vehicles->GetCount())) {
    PrintMessage("ERROR (BoardSecondaryCraft): Could not place vehicle on map");
    return 0;
  }

  if (old && !ExitVehicle()) {
    PrintMessage("ERROR (BoardSecondaryCraft): Exit failed");
    return 0;
  }
  if (!BoardVehicle(craft)) {
    if (old) BoardVehicle(old);  // back aboard the old one
    PrintMessage("ERROR (BoardSecondaryCraft): Board failed");
    return 0;
  }
  displays.redrawNeeded = 1;
  if (old && mode == kParkOld && !PlaceVehicle(old, world.partyX, world.partyY)) {
    // Back as it was: the craft in its item, the character aboard the old vehicle.
    ExitVehicle();
    BoardVehicle(old);
    PrintMessage("ERROR (BoardSecondaryCraft): Could not place vehicle on map");
    return 0;
  }
  // The craft belongs to the character now, not to its item.
  (void)item->TakeContents();
  if (old && mode == kDiscardOld) delete old;
  if (n <= carried) {
    RemoveInvItemOne(item);
  } else {
    // The hold went with the old vehicle when that was discarded: its items went too.
    CGItem* removed = mode == kDiscardOld ? nullptr : cargo->Remove(position, capacity);
    if (mode != kDiscardOld && !removed) {
      PrintMessage("ERROR (BoardSecondaryCraft): Cargo item remove failed");
      return 0;
    }
    delete removed;
  }
  return kBoarded;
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
