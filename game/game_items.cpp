// The game object's item list: loading it, binding each item (and the vehicle or contents it
// carries) to its definitions and placing it, and making new items on the map.
#include <new>

#include "data/container.h"
#include "data/item.h"
#include "data/item_binding.h"
#include "data/item_def.h"
#include "data/keyword_codes.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/console.h"
#include "framework/typed_lists.h"
#include "game/game.h"
#include "game/qmap.h"

namespace {

// What an item of type VEHICLE or ICONTAINER carries is bound with the item; contents given
// as another kind are left as they are.
void BindItemContents(CGItem* item, CVPList* itemDefs, CVPList* vehicleDefs, const char* routine) {
  if (item->def->kind == kItemVehicle && item->contentsType == kItemVehicle) {
    auto* vehicle = static_cast<CGVehicle*>(item->contents);
    if (!vehicleDefs) {
      PrintMessage("ERROR (%s): Could not apply vehicle - no definitions", routine);
      return;
    }
    CGVehicleDef* def = ListItemAt<CGVehicleDef>(vehicleDefs, vehicle->defId);
    if (!def) {
      PrintMessage("ERROR (%s, item %d): Could not apply vehicle item - no definition for %d", routine, item->id,
                   vehicle->defId);
      return;
    }
    vehicle->Init(vehicle->id, def);
    return;
  }
  if (item->def->kind != kItemIContainer) return;
  // A chest the file gave no contents starts empty.
  if (!item->contents) item->SetContents(kItemIContainer, new (std::nothrow) CIContainer);
  if (item->contentsType != kItemIContainer || !item->contents) {
    PrintMessage("ERROR (%s, item %d): Container object missing item list", routine, item->id);
    return;
  }
  if (!InitLLInv(&static_cast<CIContainer*>(item->contents)->contents, itemDefs, vehicleDefs))
    PrintMessage("ERROR (%s, item %d): Could not init container item", routine, item->id);
}

}  // namespace

int CGame::LoadItemList() {
  world.items.reset();
  CVPList* list = nullptr;
  if (!LoadObjectList(&list, 'I')) return 0;
  world.items.reset(static_cast<CItemList*>(list));
  return 1;
}

int CGame::ApplyItemList() {
  CItemList* list = world.items.get();
  if (!list || !scenario.itemDefs) return 1;
  for (int pos = 1; pos <= list->capacity; ++pos) {
    CGItem* item = list->At(pos);
    if (!item) continue;
    CGItemDef* def = ListItemAt<CGItemDef>(scenario.itemDefs, item->defId);
    if (!def) {
      PrintMessage("ERROR (ApplyItemList): Could not get definition %d", item->defId);
      continue;
    }
    item->Init(item->id, def);
    BindItemContents(item, scenario.itemDefs, scenario.vehicleDefs, "ApplyItemList");
    if (item->state == 1) continue;
    PlaceListedObject(kQMapItem, pos, item->x, item->y, 0, "ApplyItemList");
  }
  return 1;
}

int CGame::SetUpItem(CGItem* item, std::uint16_t defId) {
  if (!item) return 0;
  if (!scenario.itemDefs) {
    PrintMessage("ERROR (SetUpItem): Undefined item definition list");
    return 0;
  }
  CGItemDef* def = ListItemAt<CGItemDef>(scenario.itemDefs, defId);
  if (!def) {
    PrintMessage("ERROR (SetUpItem): Could not get definition %d", defId);
    return 0;
  }
  if (!item->Init(item->id, def)) {
    PrintMessage("ERROR (SetUpItem): Init failed");
    return 0;
  }
  BindItemContents(item, scenario.itemDefs, scenario.vehicleDefs, "SetUpItem");
  return 1;
}

CGItem* CGame::CreateItem(std::uint16_t defId) {
  auto* item = new (std::nothrow) CGItem;
  if (!item) {
    PrintMessage("ERROR (CreateItem): Could not create item object");
    return nullptr;
  }
  if (!SetUpItem(item, defId)) {
    delete item;
    return nullptr;
  }
  return item;
}

int CGame::PushItemToMap(CGItem* item) {
  if (!item) return 0;
  std::uint16_t oh = 0, fp = 0;
  GetObjectTiles(kQMapItem, item->id, &oh, &fp);
  return AddQMapObject(item->x, item->y, oh, fp, kQMapItem, item->id) ? 1 : 0;
}

CGItem* CGame::CreateApplyItem(std::uint16_t defId, int x, int y) {
  CItemList* list = world.items.get();
  if (!list) {
    PrintMessage("ERROR (CreateApplyItem): Undefined item list");
    return nullptr;
  }
  CGItem* item = CreateItem(defId);
  if (!item) {
    PrintMessage("ERROR (CreateApplyItem): Could not create item object");
    return nullptr;
  }
  item->x = static_cast<std::int16_t>(x);
  item->y = static_cast<std::int16_t>(y);
  int pos = 0;
  if (!list->AddFree(&pos, item)) {
    delete item;
    PrintMessage("ERROR (CreateApplyItem): Could not add item to list");
    return nullptr;
  }
  item->id = static_cast<std::uint16_t>(pos);
  if (!PushItemToMap(item)) {
    list->SetAt(pos, nullptr);
    delete item;
    PrintMessage("ERROR (CreateApplyItem): Could not push item to map");
    return nullptr;
  }
  return item;
}
