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
void FreeDefs(CVPListOf<T>* list) {
  if (!list) return;
  for (int pos = 1; pos <= list->GetCount(); ++pos) {
    delete list->At(pos);
    list->SetAt(pos, nullptr);
  }
  delete list;
}

}  // namespace

void FreeCreatureDefList(CCreatureDefList* list) { FreeDefs(list); }
void FreeNPCDefList(CNPCDefList* list) { FreeDefs(list); }
void FreeLocationDefList(CLocationDefList* list) { FreeDefs(list); }
void FreeVehicleDefList(CVehicleDefList* list) { FreeDefs(list); }
void FreeItemDefList(CItemDefList* list) { FreeDefs(list); }
void FreeCreatureList(CCreatureList* list) { FreeDefs(list); }
void FreeLocationList(CLocationList* list) { FreeDefs(list); }
void FreeVehicleList(CVehicleList* list) { FreeDefs(list); }
void FreeItemList(CItemList* list) { FreeDefs(list); }
