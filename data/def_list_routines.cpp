#include "data/def_list_routines.h"

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/npc_def.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/vp_list.h"

namespace {

// Records are plain classes: each is deleted through its own type.
template <typename T>
void FreeList(CVPList* list) {
  if (!list) return;
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    delete static_cast<T*>(list->Get(pos));
    list->SetAt(pos, nullptr);
  }
  delete list;
}

}  // namespace

void FreeCreatureDefList(CVPList* list) { FreeList<CGCreatureDef>(list); }
void FreeNPCDefList(CVPList* list) { FreeList<CGNPCDef>(list); }
void FreeLocationDefList(CVPList* list) { FreeList<CGLocationDef>(list); }
void FreeVehicleDefList(CVPList* list) { FreeList<CGVehicleDef>(list); }
void FreeItemDefList(CVPList* list) { FreeList<CGItemDef>(list); }
void FreeCreatureList(CVPList* list) { FreeList<CGCreature>(list); }
void FreeLocationList(CVPList* list) { FreeList<CGLocation>(list); }
void FreeVehicleList(CVPList* list) { FreeList<CGVehicle>(list); }
void FreeItemList(CVPList* list) { FreeList<CGItem>(list); }
