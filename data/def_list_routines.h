// Freeing the definition and instance lists: every record at positions 1 to the list's
// size, then the list. A null list does nothing.
#pragma once

class CVPList;

void FreeCreatureDefList(CVPList* list);
void FreeNPCDefList(CVPList* list);
void FreeLocationDefList(CVPList* list);
void FreeVehicleDefList(CVPList* list);
void FreeItemDefList(CVPList* list);
void FreeCreatureList(CVPList* list);
void FreeLocationList(CVPList* list);
void FreeVehicleList(CVPList* list);
void FreeItemList(CVPList* list);
