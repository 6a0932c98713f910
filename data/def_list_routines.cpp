/*
 * Frees each kind of definition and instance list by handing it to DeleteListAndItems under its
 * own record type. The record headers are included because delete needs the complete class: with a
 * forward declaration alone, the destructor that releases names, powers or private definitions
 * would not be run properly.
 */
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
#include "framework/typed_lists.h"

void FreeCreatureDefList(CCreatureDefList* list) { DeleteListAndItems(list); }
void FreeNPCDefList(CNPCDefList* list) { DeleteListAndItems(list); }
void FreeLocationDefList(CLocationDefList* list) { DeleteListAndItems(list); }
void FreeVehicleDefList(CVehicleDefList* list) { DeleteListAndItems(list); }
void FreeItemDefList(CItemDefList* list) { DeleteListAndItems(list); }
void FreeCreatureList(CCreatureList* list) { DeleteListAndItems(list); }
void FreeLocationList(CLocationList* list) { DeleteListAndItems(list); }
void FreeVehicleList(CVehicleList* list) { DeleteListAndItems(list); }
void FreeItemList(CItemList* list) { DeleteListAndItems(list); }
