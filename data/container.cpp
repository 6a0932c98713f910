/*
 * Keeps a list of owned items together with a running total of their weight. Adding and removing
 * adjust that total only when the caller passes a nonzero capacity, so one container has to be
 * used with the same capacity throughout or the total drifts from the contents. Losses share one
 * helper, which recounts the list when the total would turn negative. The lookups report positions
 * that the removing methods accept, but a position holds only until the list next changes.
 */
#include "data/container.h"

#include <cstdint>

#include "data/item.h"
#include "data/item_def.h"
#include "data/vehicle.h"
#include "framework/console.h"

namespace {

// The result is 64 bits wide so that the callers' product with a quantity is too: 3000000 x 1000
// passes the 32-bit limit.
std::int64_t UnitWeight(const CGItem* item) { return item && item->def ? item->def->weight : 0; }

std::int32_t Clamp32(std::int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

const char* ItemName(const CGItem* item) { return item->def && item->def->name ? item->def->name : ""; }

// An item without a definition matches only type 0.
bool OfType(const CGItem* item, int type) { return type == 0 || (item->def && item->def->kind == type); }

}  // namespace

CIContainer::~CIContainer() { Init(); }

int CIContainer::Init() {
  // The items are deleted first, while the nodes that point to them still exist.
  for (CVPLinkedList::Node* node = contents.head; node; node = node->next) delete static_cast<CGItem*>(node->item);
  contents.FreeNodes();
  weight = 0;
  return 1;
}

int CIContainer::GetOverflow(const CGItemDef* def, int n, int capacity) const {
  if (!def || capacity == 0 || def->weight == 0) return 0;
  // A held weight above the capacity (a file's INV: weight is taken as written) leaves no room
  // rather than a negative one, so the overflow never exceeds n.
  std::int64_t room = static_cast<std::int64_t>(capacity) - weight;
  if (room < 0) room = 0;
  // With capacity 10000, weight 7000 and a unit weight of 900, room is 3000 and 3 units fit, so 2
  // of 5 overflow. The early return for weightless items also keeps this division from dividing by
  // 0.
  const std::int64_t fit = room / def->weight;
  return fit < n ? static_cast<int>(n - fit) : 0;
}

int CIContainer::Add(CGItem* item, int capacity) {
  if (!item) return 0;
  // In 64 bits: a quantity whose weight passes 32 bits is over any capacity, not a wrapped one.
  const std::int64_t heavier = static_cast<std::int64_t>(weight) + UnitWeight(item) * item->quantity;
  // A weight exactly equal to the capacity is accepted. After a refusal the item still belongs to
  // the caller.
  if (capacity != 0 && heavier > capacity) return 0;
  if (!contents.AddHead(item)) return 0;
  if (capacity != 0) weight = Clamp32(heavier);
  return 1;
}

namespace {

// The weight after a loss; a negative one says so and is recomputed from the contents.
void Lighten(CIContainer& container, std::int64_t loss, const char* routine) {
  const std::int64_t left = static_cast<std::int64_t>(container.weight) - loss;
  if (left >= 0) {
    container.weight = Clamp32(left);
    return;
  }
  PrintMessage("ERROR (CIContainer::%s): Container weight has attempted to drop to %d; recalculating", routine,
               Clamp32(left));
  // The recount reads the list, so callers must unlink the item or lower its quantity before they
  // report the loss.
  container.RecalcWeight();
}

}  // namespace

CGItem* CIContainer::Remove(int position, int capacity) {
  if (position < 0) return nullptr;
  auto* item = static_cast<CGItem*>(contents.RemovePos(position));
  if (item && capacity != 0) Lighten(*this, UnitWeight(item) * item->quantity, "Remove");
  return item;
}

int CIContainer::DecItem(CGItem* item, int n, int capacity) {
  if (!item || n < 0 || item->quantity < n) return 0;
  // An item brought down to 0 units stays in the list; unlinking it is left to the caller.
  item->quantity -= n;
  if (capacity != 0) Lighten(*this, UnitWeight(item) * n, "DecItem");
  return 1;
}

int CIContainer::DecDelItemNC(CGItem* item, int position, int capacity) {
  if (!item) return 0;
  if (item->quantity != 1) {
    PrintMessage("ERROR (CIContainer::DecDelItemNC): Cannot decrement item with quantity %d", item->quantity);
    return 0;
  }
  // The item at the position is compared before anything is unlinked, so an outdated position
  // cannot remove a different item.
  if (position < 0 || contents.GetAt(position) != item || !contents.RemovePos(position)) {
    PrintMessage("ERROR (CIContainer::DecDelItemNC): Content remove of item object failed");
    return 0;
  }
  // The weight is taken off before the delete because it is read through the item.
  if (capacity != 0) Lighten(*this, UnitWeight(item), "DecDelItemNC");
  delete item;
  return 1;
}

std::int32_t CIContainer::RecalcWeight() {
  std::int64_t sum = 0;
  for (const CVPLinkedList::Node* node = contents.head; node; node = node->next) {
    const auto* item = static_cast<const CGItem*>(node->item);
    sum += UnitWeight(item) * item->quantity;
  }
  weight = Clamp32(sum);
  return weight;
}

int CIContainer::List() const { return ListType(0, 0); }

int CIContainer::ListType(int type, int offset) const {
  int listed = 0;
  for (const CVPLinkedList::Node* node = contents.head; node; node = node->next) {
    const auto* item = static_cast<const CGItem*>(node->item);
    if (!OfType(item, type)) continue;
    // Only matching items are numbered, so a printed number less the offset is the n that GetNth
    // takes for the same type: with offset 10, number 13 is n = 3.
    ++listed;
    const CGVehicle* vehicle = item->CarriedVehicle();
    if (vehicle && vehicle->ownName)
      PrintMessage("%d: %d %s (%s)", offset + listed, item->quantity, ItemName(item), vehicle->ownName);
    else
      PrintMessage("%d: %d %s", offset + listed, item->quantity, ItemName(item));
  }
  return listed;
}

CGItem* CIContainer::GetNth(int type, int n, int* position) const {
  int seen = 0;
  int at = 0;
  for (const CVPLinkedList::Node* node = contents.head; node; node = node->next, ++at) {
    auto* item = static_cast<CGItem*>(node->item);
    // n counts matching items while the position counts all nodes: for kinds 2, 5, 2, the second
    // item of type 2 is at position 2.
    if (!OfType(item, type) || ++seen != n) continue;
    if (position) *position = at;
    return item;
  }
  return nullptr;
}

CGItem* CIContainer::FindByID(int id, int* position) const {
  int at = 0;
  for (const CVPLinkedList::Node* node = contents.head; node; node = node->next, ++at) {
    auto* item = static_cast<CGItem*>(node->item);
    if (item->defId != id) continue;
    if (position) *position = at;
    return item;
  }
  return nullptr;
}

std::int64_t CIContainer::CountByID(int id) const {
  std::int64_t count = 0;
  for (const CVPLinkedList::Node* node = contents.head; node; node = node->next) {
    const auto* item = static_cast<const CGItem*>(node->item);
    if (item->defId == id) count += item->quantity;
  }
  return count;
}
