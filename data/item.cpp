#include "data/item.h"

#include "data/container.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/treasure_ex.h"
#include "data/vehicle.h"

CGItem::~CGItem() {
  if (!def || !contents) return;
  switch (def->kind) {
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

int CGItem::Init(std::uint16_t instanceId, CGItemDef* definition) {
  if (!definition) return 0;
  id = instanceId;
  def = definition;
  defId = definition->id;
  if (charges == 0) charges = definition->charges;
  return 1;
}
