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
#include "game/game_object_making.h"
#include "game/qmap.h"

namespace {

// What an item of type VEHICLE or ICONTAINER carries is bound with the item; contents given
// as another kind are left as they are.
void BindItemContents(CGItem* item, CVPList* itemDefs, CVPList* vehicleDefs, const char* routine) {
  if (item->def->kind == kItemVehicle && item->CarriedVehicle()) {
    BindCarriedVehicle(item, vehicleDefs, routine);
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
  ApplyListedObjects<CGItemDef>(
      *this, world.items.get(), scenario.itemDefs.get(), kQMapItem, "ApplyItemList",
      [this](CGItem* item) {
        BindItemContents(item, scenario.itemDefs.get(), scenario.vehicleDefs.get(), "ApplyItemList");
      },
      [](const CGItem*) { return 0; });
  return 1;
}

int CGame::SetUpItem(CGItem* item, std::uint16_t defId) {
  if (!SetUpFromDefinition<CGItemDef>(item, scenario.itemDefs.get(), defId, "SetUpItem", "item")) return 0;
  BindItemContents(item, scenario.itemDefs.get(), scenario.vehicleDefs.get(), "SetUpItem");
  return 1;
}

CGItem* CGame::CreateItem(std::uint16_t defId) { return MakeObject(*this, &CGame::SetUpItem, defId, "CreateItem", "item"); }

int CGame::PushItemToMap(CGItem* item) { return item && PushListedObject(kQMapItem, item->id, item->x, item->y, 0); }

CGItem* CGame::CreateApplyItem(std::uint16_t defId, int x, int y) {
  return CreateApplyObject(*this, world.items.get(), [&] { return CreateItem(defId); }, x, y, 0,
                           &CGame::PushItemToMap, "CreateApplyItem", "item");
}
