// Freeing the definition and instance lists: every record at positions 1 to the list's
// size, then the list. A null list does nothing. Every list is made as the typed view of its
// records and freed as it.
#pragma once

#include "framework/typed_lists.h"

class CGCreature;
class CGCreatureDef;
class CGItem;
class CGItemDef;
class CGLocation;
class CGLocationDef;
class CGNPCDef;
class CGVehicle;
class CGVehicleDef;

using CCreatureDefList = CVPListOf<CGCreatureDef>;
using CNPCDefList = CVPListOf<CGNPCDef>;
using CLocationDefList = CVPListOf<CGLocationDef>;
using CVehicleDefList = CVPListOf<CGVehicleDef>;
using CItemDefList = CVPListOf<CGItemDef>;
// A map's four object lists: position = instance ID.
using CCreatureList = CVPListOf<CGCreature>;
using CLocationList = CVPListOf<CGLocation>;
using CVehicleList = CVPListOf<CGVehicle>;
using CItemList = CVPListOf<CGItem>;

void FreeCreatureDefList(CCreatureDefList* list);
void FreeNPCDefList(CNPCDefList* list);
void FreeLocationDefList(CLocationDefList* list);
void FreeVehicleDefList(CVehicleDefList* list);
void FreeItemDefList(CItemDefList* list);
void FreeCreatureList(CCreatureList* list);
void FreeLocationList(CLocationList* list);
void FreeVehicleList(CVehicleList* list);
void FreeItemList(CItemList* list);
