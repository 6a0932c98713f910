// Freeing the definition and instance lists: every record at positions 1 to the list's
// size, then the list. A null list does nothing. The definition lists are made as typed
// views of their records (and freed as them); the map-object lists are plain lists.
#pragma once

#include "framework/typed_lists.h"

class CGCreatureDef;
class CGItemDef;
class CGLocationDef;
class CGNPCDef;
class CGVehicleDef;

using CCreatureDefList = CVPListOf<CGCreatureDef>;
using CNPCDefList = CVPListOf<CGNPCDef>;
using CLocationDefList = CVPListOf<CGLocationDef>;
using CVehicleDefList = CVPListOf<CGVehicleDef>;
using CItemDefList = CVPListOf<CGItemDef>;

void FreeCreatureDefList(CCreatureDefList* list);
void FreeNPCDefList(CNPCDefList* list);
void FreeLocationDefList(CLocationDefList* list);
void FreeVehicleDefList(CVehicleDefList* list);
void FreeItemDefList(CItemDefList* list);
void FreeCreatureList(CVPList* list);
void FreeLocationList(CVPList* list);
void FreeVehicleList(CVPList* list);
void FreeItemList(CVPList* list);
