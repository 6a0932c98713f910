#include "data/def_list_routines.h"

#include <gtest/gtest.h>

#include "data/creature.h"
#include "data/creature_def.h"
#include "data/item.h"
#include "data/item_def.h"
#include "data/location.h"
#include "data/location_def.h"
#include "data/npc_def.h"
#include "data/power.h"
#include "data/vehicle.h"
#include "data/vehicle_def.h"
#include "framework/vp_list.h"

namespace {

// Definition lists are made as the typed view of their records, as the loaders make them;
// map-object lists are plain lists.
template <typename T, typename List = CVPListOf<T>>
List* ListOf(int n) {
  auto* list = new List;
  list->Init(n + 1);  // the last position stays empty
  for (int pos = 1; pos <= n; ++pos) {
    auto* record = new T;
    list->SetAt(pos, record);
  }
  return list;
}

// Every routine frees its records and the list; the sanitizers see leaks and wrong deletes.
TEST(DefListRoutinesTest, FreeEveryRecordThenTheList) {
  CCreatureDefList* creatures = ListOf<CGCreatureDef>(2);
  creatures->Get(1)->power = new CGPower;
  creatures->Get(2)->SetName("Rat");
  FreeCreatureDefList(creatures);
  CNPCDefList* npcs = ListOf<CGNPCDef>(2);
  npcs->Get(1)->offer = new CGNPCOffer;
  FreeNPCDefList(npcs);
  FreeLocationDefList(ListOf<CGLocationDef>(3));
  FreeVehicleDefList(ListOf<CGVehicleDef>(1));
  FreeItemDefList(ListOf<CGItemDef>(2));
  FreeCreatureList(ListOf<CGCreature, CVPList>(2));
  FreeLocationList(ListOf<CGLocation, CVPList>(2));
  FreeVehicleList(ListOf<CGVehicle, CVPList>(2));
  FreeItemList(ListOf<CGItem, CVPList>(2));
  FreeCreatureDefList(nullptr);
  FreeItemList(nullptr);
}

}  // namespace
