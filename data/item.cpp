/*
 * Keeps an item's owned contents and its link to a definition. The contents are an untyped
 * pointer, so contentsType changes together with it and decides how it is deleted, whatever the
 * definition says.
 */
#include "data/item.h"

#include "data/container.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/treasure_ex.h"
#include "data/vehicle.h"

namespace {

// Deleting needs the real class, or the destructor of the contents would not run.
void DeleteContents(int type, void* contents) {
  if (!contents) return;
  switch (type) {
    case kItemContainer:
      delete static_cast<CGTreasureTableEx*>(contents);
      break;
    case kItemVehicle:
      delete static_cast<CGVehicle*>(contents);
      break;
    case kItemIContainer:
      delete static_cast<CIContainer*>(contents);
      break;
    default:
      break;
  }
}

}  // namespace

CGItem::~CGItem() { DeleteContents(contentsType, contents); }

void CGItem::SetContents(int type, void* owned) {
  // The same pointer given again only updates the type; deleting first would leave the item
  // holding freed memory.
  if (owned == contents) {
    contentsType = static_cast<std::uint8_t>(owned ? type : 0);
    return;
  }
  DeleteContents(contentsType, contents);
  contents = owned;
  contentsType = static_cast<std::uint8_t>(owned ? type : 0);
}

void* CGItem::TakeContents() {
  void* taken = contents;
  contents = nullptr;
  contentsType = 0;
  return taken;
}

CGVehicle* CGItem::CarriedVehicle() const {
  return contentsType == kItemVehicle ? static_cast<CGVehicle*>(contents) : nullptr;
}

int CGItem::Init(std::uint16_t instanceId, CGItemDef* definition) {
  if (!definition) return 0;
  id = instanceId;
  def = definition;
  defId = definition->id;
  // Charges already set survive binding: an item with 3 left of 10 keeps 3.
  if (charges == 0) charges = definition->charges;
  return 1;
}
